#pragma once
// PaymentForm: the steps every payment form shares. A captcha is fetched when the form is shown,
// on its refresh button and after each answer; the connector keeps the one pending token, which
// the next request sends beside the typed text. An answer's text goes to the form's notice label,
// shown (red for a failed request); the way back is the profile window's gold page.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"

class PaymentForm {
public:
    PaymentForm() = delete;

    static constexpr Platform::Color NoticeRed{1, 0, 0, 1};

    // Shows `text` on `label`; `red` also colours it.
    static void Notice(Platform::Text* label, const std::string& text, bool red);
    // Fetches a captcha from `url`: the picture goes into `image`, `input` is emptied and `then`
    // runs. A fetch that fails leaves the old picture and calls nothing.
    static void FetchCaptcha(const std::string& url, Platform::RawImage* image, Platform::InputField* input,
                             std::function<void()> then = {});
    // The same with `refresh` made unusable while the fetch is asked (forms whose refresh button
    // is held so).
    static void FetchCaptchaHolding(Platform::Button* refresh, const std::string& url, Platform::RawImage* image,
                                    Platform::InputField* input);
    // The same from the game captcha address.
    static void FetchGameCaptcha(Platform::RawImage* image, Platform::InputField* input,
                                 std::function<void()> then = {});
    // The captcha addresses of the top-up forms and of the transfer forms.
    static std::string TopupCaptchaUrl();
    static std::string TransferCaptchaUrl();
    // The typed text; `clear` empties the input as it is read.
    static std::string Read(Platform::InputField* input, bool clear = false);
    static void Clear(Platform::InputField* input);
    static std::string Phrase(const std::string& key);
    // The number of characters (code points) of UTF-8 `text`.
    static size_t CharCount(std::string_view text);
    // A toast of `text` for 3.5 s.
    static void Toast(const std::string& text);
    // Whether the player can see `form` now: the shop may have closed while an answer travelled.
    static bool Seen(const Platform::Component* form);
    // A transfer's success whatever is open: the gold balance is written at once and, when the
    // form is no longer seen, the player is told by a toast ("app012" with the balance).
    // Without a balance (the answer's did not read) the account is asked again and the toast
    // names none.
    static void TransferDone(const Platform::Component* form, std::optional<int64_t> gold);
    // Hands `page` to the system browser (a warning in the log when none opens).
    static void OpenPage(const std::string& page, const char* what);
    // A typed amount read as a signed 64-bit whole number, as the connector reads amounts
    // (AmountInput: the screens' thousands dots, white space around and a leading sign pass);
    // and the same within 32 bits.
    static std::optional<int64_t> WholeNumber(std::string_view text);
    static std::optional<int32_t> WholeNumber32(std::string_view text);
    // `amount` × `numerator` / `denominator` with the fraction dropped; none when the text is not
    // a whole number or the product leaves 64 bits (a preview then stays as it was).
    static std::optional<int64_t> Scaled(std::string_view amount, int64_t numerator, int64_t denominator = 1);
    // The signed-in player's gold and coin balances (0 when signed out).
    static int64_t GoldBalance();
    // Writes the balances an answer carried into the signed-in account and tells every balance
    // display; nothing while signed out, nor for the answer to an older request than the one
    // whose balances stand.
    static void WriteBalances(std::optional<int64_t> gold, std::optional<int64_t> coin);
    // Asks the server for the account again (the displays redraw when it arrives).
    static void FetchAccount();
    static void ShowLoading();
    static void HideLoading();
    // The profile window on its gold top-up page.
    static void BackToGold();
};
