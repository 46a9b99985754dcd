#pragma once
// Vantora::ShopPopup: exchanges between Mox (the portal balance) and Gem (the game's balance)
// behind a captcha. The Gem tab buys Gem with Mox (request 13), the Mox tab sells Gem for Mox
// (request 14); the game screen offers only the Gem tab. The amount field shows its number
// grouped by "." while typing; quick values add to the typed amount. An exchange is sent only
// after the captcha check passed, with the amount validated at the confirm press; every check
// uses up its captcha and loads a new one. Minimum amounts are the server's to refuse. A check is
// waited for behind the loading popup until its deadline: a check answered after it sends nothing
// (the player was told the server did not answer).
// A sent exchange is waited for behind the loading popup (the new captcha's arrival leaves it
// shown) until its answer, a refusal (a confirm message or a command) or kExchangeSeconds: then the
// player is told the server did not answer and the shop is usable again. A late answer still
// brings the balances the server set.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/MessageContext.h"
#include "fish_b/logic/IRoomViews.h"
#include "fish_b/logic/ResponseData.h"
#include "fish_b/views/popups/BasePopup.h"
#include "platform/engine/assets/Picture.h"
#include "platform/engine/assets/Sprite.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class InputField;
class RawImage;
class Text;
}  // namespace Platform

namespace Vantora {

class ShopPopup : public BasePopup {
public:
    // The captcha service: the game's REST calls unless replaced (tests).
    struct CaptchaService {
        std::function<void(std::function<void(const Platform::Picture&)>)> fetch;
        std::function<void(const std::string& text, std::function<void(const ResponseData&)>)> verify;
    };
    static inline CaptchaService captchaService;

    // An amount as the field shows it back to a number: every "." removed, then a whole signed
    // 64-bit decimal number; none for an empty, non-numeric or out-of-range text.
    static std::optional<int64_t> ParseAmount(const std::string& text);
    // `amount` + `add`, none when the sum leaves the 64-bit range.
    static std::optional<int64_t> AddAmount(int64_t amount, int64_t add);
    // The shop's layout under `go` (the popup's own object).
    static void AddLayout(Platform::GameObject* go);

    void Show(SHOP_STATE stateShow);
    void ClickTabGem();
    void ClickTabMox();
    void ClearValue();
    void ReloadCaptcha();
    void ClickAddValue(int index);
    void ConfirmValue();
    void CloseShopPopup();
    // The amount field's change and end-of-editing events (the field's own text is read).
    void FormatMoney(const std::string& str);
    void UpdateTextInput(int64_t moneyValue);
    void CallBackVerifyShop(const ResponseData& responseData);
    // The loading popup's time-out while a captcha loads.
    void LoadCaptchaFail();
    // The server answered the exchange (its balances, a confirm message or a command).
    void ExchangeAnswered();
    bool AwaitsExchange() const { return exchange_.Waiting(kExchangeWait); }

    // How long an exchange's answer is waited for; shorter than the loading popup's own deadline,
    // which the captcha loaded meanwhile started, so the player is told once.
    static constexpr double kExchangeSeconds = 10;

    bool isViewer = false;
    SHOP_STATE state = SHOP_STATE::NONE;
    int64_t moneyBalance = 0;
    std::vector<int32_t> gemValues, moxValues;
    // The amount checked at the confirm press, sent once its captcha check passes.
    std::optional<int64_t> confirmedAmount;

    std::string TypeName() const override { return "Vantora.ShopPopup"; }
    std::string Describe() const override;

protected:
    void Awake() override;

private:
    void ShowTab(SHOP_STATE tab);
    void SendExchange(int64_t value);
    void ExchangeGivenUp();
    void CheckGivenUp();
    std::optional<int64_t> FieldAmount() const;

    // The captcha check whose answer is awaited: a newer check, or the loading's deadline, drops it.
    RequestGate captchaChecks{"fish b shop: a captcha check"};

    Platform::InputField* valueInput = nullptr;
    Platform::InputField* captchaInput = nullptr;
    std::vector<Platform::Button*> valueArrayBtn;
    std::vector<Platform::Text*> valueArrayText;
    Platform::Image* tabMoxImg = nullptr;
    Platform::Image* tabGemImg = nullptr;
    Platform::GameObject* tabGemInGameImg = nullptr;
    Platform::RawImage* captchaImg = nullptr;
    Platform::Text* noticeText = nullptr;
    Platform::SpritePtr tabGemNormalSprite, tabGemHoverSprite, tabMoxNormalSprite, tabMoxHoverSprite;
    static constexpr const char* kExchangeWait = "exchange";
    MessageContext exchange_{"fish b exchange"};
};

}  // namespace Vantora
