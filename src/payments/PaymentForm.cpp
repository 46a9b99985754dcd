/*
 * Static steps that payment forms call with their own widgets. This class holds no state: account
 * data comes from GameManager and requests go through IShopConnector. Captcha fetches share one
 * answer handler, which copes with widgets that are gone by the time the picture arrives. Amount
 * text goes through one parser, and the 32-bit and scaled readings build on its result. Balances
 * carried by an answer pass one check before they are stored and the displays are told.
 */
#include "payments/PaymentForm.h"

#include <charconv>
#include <memory>

#include "account/PanelProfile.h"
#include "core/AmountInput.h"
#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "payments/IShopConnector.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/device/Application.h"

using Platform::Handle;

void PaymentForm::Notice(Platform::Text* label, const std::string& text, bool red) {
    if (!label) return;
    label->SetText(text);
    if (red) label->SetColor(NoticeRed);
    label->GetGameObject()->SetActive(true);
}

namespace {

// The returned callback holds handles instead of raw pointers and looks each one up when it runs.
// A widget destroyed meanwhile is skipped, and `then` still runs if one was given.
IShopConnector::Captcha ShowCaptcha(Platform::RawImage* image, Platform::InputField* input,
                                    std::function<void()> then) {
    return [picture = Handle<Platform::RawImage>(image), field = Handle<Platform::InputField>(input),
            then = std::move(then)](const Platform::Picture& answer) {
        // `answer` is only a reference for the length of the call, so the texture gets its own
        // shared copy.
        if (auto* raw = picture.Get()) raw->SetTexture(std::make_shared<const Platform::Picture>(answer));
        if (auto* in = field.Get()) in->SetText("");
        if (then) then();
    };
}

}  // namespace

void PaymentForm::FetchCaptcha(const std::string& url, Platform::RawImage* image, Platform::InputField* input,
                               std::function<void()> then) {
    IShopConnector::Current().GetCaptchaPaymentAndAccount(url, ShowCaptcha(image, input, std::move(then)));
}

void PaymentForm::FetchCaptchaHolding(Platform::Button* refresh, const std::string& url, Platform::RawImage* image,
                                      Platform::InputField* input) {
    if (refresh) refresh->SetInteractable(false);
    FetchCaptcha(url, image, input);
    if (refresh) refresh->SetInteractable(true);
}

void PaymentForm::FetchGameCaptcha(Platform::RawImage* image, Platform::InputField* input,
                                   std::function<void()> then) {
    IShopConnector::Current().GetCaptchaGame(ShowCaptcha(image, input, std::move(then)));
}

std::string PaymentForm::TopupCaptchaUrl() {
    const ::DomainConfig* domain = GameManager::DomainInfo();
    // No domain configuration and an unset field both come out as an empty address.
    return domain ? domain->GetCaptchaPayment.value_or("") : std::string();
}

std::string PaymentForm::TransferCaptchaUrl() {
    const ::DomainConfig* domain = GameManager::DomainInfo();
    return domain ? domain->GetCaptchaPaymentUrl.value_or("") : std::string();
}

std::string PaymentForm::Read(Platform::InputField* input, bool clear) {
    if (!input) return {};
    // The text is copied out first, so emptying the input cannot affect what is returned.
    std::string text = input->GetText();
    if (clear) input->SetText("");
    return text;
}

void PaymentForm::Clear(Platform::InputField* input) {
    if (input) input->SetText("");
}

std::string PaymentForm::Phrase(const std::string& key) { return VerrinLocalization::GetTranslationText(key); }

size_t PaymentForm::CharCount(std::string_view text) {
    size_t count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted. "é" is C3 A9: C3
    // counts, A9 does not, giving 1.
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

void PaymentForm::Toast(const std::string& text) {
    if (auto gm = GameManager::Instance()) gm->ShowMessage(text, 3.5f);
}

bool PaymentForm::Seen(const Platform::Component* form) {
    // A form that is itself active but sits under a hidden parent counts as not seen, as does a
    // null form.
    return form && form->GetGameObject()->ActiveInHierarchy();
}

void PaymentForm::TransferDone(const Platform::Component* form, std::optional<int64_t> gold) {
    if (!gold) {
        FetchAccount();
        if (!Seen(form)) Toast(Utils::MappingMessage(static_cast<int32_t>(0)));
        return;
    }
    WriteBalances(gold, std::nullopt);
    // The toast uses the answer's own figure, so it appears even when WriteBalances() declined to
    // store it.
    if (!Seen(form)) Toast(Utils::FormatPhrase("app012", {Utils::NumberGroupAll(*gold)}));
}

void PaymentForm::OpenPage(const std::string& page, const char* what) {
    if (!Platform::Application::OpenURL(page))
        Platform::Log::Warning(std::string(what) + ": the browser could not be opened");
}

std::optional<int64_t> PaymentForm::WholeNumber(std::string_view text) { return AmountInput::ParseTyped(text); }

std::optional<int32_t> PaymentForm::WholeNumber32(std::string_view text) {
    const auto value = WholeNumber(text);
    // The range is tested before the cast: 3000000000 exceeds 2147483647 and gives nullopt, not a
    // truncated number.
    if (!value || *value < INT32_MIN || *value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(*value);
}

std::optional<int64_t> PaymentForm::Scaled(std::string_view amount, int64_t numerator, int64_t denominator) {
    const auto value = WholeNumber(amount);
    int64_t product = 0;
    // The order of the tests matters: the value is known to exist before it is dereferenced, and a
    // zero denominator is refused before the division below.
    if (!value || denominator == 0 || __builtin_mul_overflow(*value, numerator, &product)) return std::nullopt;
    // Multiplying first keeps precision: "15" with 85 and 100 gives 1275 / 100 = 12, where
    // dividing first would give 0.
    return product / denominator;
}

int64_t PaymentForm::GoldBalance() {
    auto gm = GameManager::Instance();
    return gm && gm->AccountInfo ? gm->AccountInfo->GoldBalance : 0;
}

void PaymentForm::WriteBalances(std::optional<int64_t> gold, std::optional<int64_t> coin) {
    auto gm = GameManager::Instance();
    // One Take() covers both balances, so the gold and coin of an answer are stored together or
    // not at all. It comes last, so it is not reached while signed out.
    if (!gm || !gm->AccountInfo || !gm->Balances.Take()) return;
    if (gold) gm->AccountInfo->GoldBalance = *gold;
    if (coin) gm->AccountInfo->CoinBalance = *coin;
    // Called after both writes, so the displays are told once, with both new values in place.
    gm->UpdateAccountInfo();
}

void PaymentForm::FetchAccount() { IShopConnector::Current().GetAccountInfo(); }

void PaymentForm::ShowLoading() {
    if (auto gm = GameManager::Instance()) gm->ShowLoading();
}

void PaymentForm::HideLoading() {
    if (auto gm = GameManager::Instance()) gm->HideLoading();
}

void PaymentForm::BackToGold() {
    if (auto window = PanelProfile::Instance()) window->BuyGold();
}
