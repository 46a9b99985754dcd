#include "payments/PanelGiftCode.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "payments/IShopConnector.h"
#include "payments/PaymentForm.h"

using Platform::Handle;

namespace {

// The second format argument of the amount-tied kinds: "10.000" for index 1 and so on.
const char* const kCod28Amounts[] = {"10.000", "50.000", "100.000"};
const char* const kCod29Amounts[] = {"10.000", "50.000", "100.000", "200.000", "500.000"};

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::string PanelGiftCode::FloatText(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    return buffer;
}

std::string PanelGiftCode::MapCurrency(int currencyId) {
    switch (currencyId) {
    case 1: return "VND-Zul";
    case 2: return "USD-Zul";
    default: return {};
    }
}

std::string PanelGiftCode::MapGiftType(const GiftCodeResponse& gift) {
    const int32_t kind = gift.GiftTypeID;
    const std::string value = std::to_string(gift.Value), currency = MapCurrency(gift.CurrencyID);
    switch (kind) {
    case 1: return Utils::NumberGroupAll(gift.Value) + " Xu";
    case 2: return Utils::NumberGroupAll(gift.Value) + " VPoint";
    case 11: return Utils::NumberGroupAll(gift.Value) + " Zul-VND";
    case 12: return Utils::NumberGroupAll(gift.Value) + " Zul-USD";
    case 60311:
    case 60312: return Utils::FormatPhrase("cod30", {value, currency});
    default: break;
    }
    // Five digits: a family (20, 40), a game or group digit, an index and the last digit 1 or 2.
    const int family = kind / 1000, group = kind / 100 % 10, index = kind / 10 % 10, last = kind % 10;
    if (kind < 10000 || kind > 99999 || (last != 1 && last != 2)) return {};
    if (family == 20 && (group == 1 || group == 3 || group == 5 || group == 7) && index >= 1 && index <= 3) {
        static const char* const keys[] = {"cod24", "", "cod25", "", "cod26", "", "cod27"};
        const auto power = static_cast<float>(std::pow(10.0, static_cast<double>(gift.RoomID) + 1));
        return Utils::FormatPhrase(keys[group - 1], {value, FloatText(power), currency});
    }
    if (family == 40 && group == 0 && index >= 1 && index <= 3)
        return Utils::FormatPhrase("cod28", {value, kCod28Amounts[index - 1], currency});
    if (family == 40 && group == 3 && index >= 1 && index <= 5)
        return Utils::FormatPhrase("cod29", {value, kCod29Amounts[index - 1], currency});
    return {};
}

std::string PanelGiftCode::ConvertSuccessMessenger(const std::vector<GiftCodeResponse>& gifts, const std::string& code) {
    std::string text = PaymentForm::Phrase("cod12") + "<color=yellow> " + Upper(code) + " </color> \n " +
                       PaymentForm::Phrase("cod18");
    for (const GiftCodeResponse& gift : gifts) text += ", " + MapGiftType(gift);
    return text;
}

void PanelGiftCode::Start() {
    LayoutKit::Bind(this, btnGiftCode, &PanelGiftCode::GiftCode);
    LayoutKit::Bind(this, btnResetCaptcha, &PanelGiftCode::GetCapcha);
}

void PanelGiftCode::OnEnable() { GetCapcha(); }

void PanelGiftCode::OnDisable() {
    PaymentForm::Clear(inputCaptcha.Get());
    PaymentForm::Clear(inputGiftCode.Get());
    if (auto* view = panelInput.Get()) view->SetActive(true);
    if (auto* done = panelSuccess.Get()) done->SetActive(false);
}

void PanelGiftCode::GetCapcha() {
    PaymentForm::ShowLoading();
    Handle<Platform::RawImage> image = imgCaptcha;
    PaymentForm::FetchGameCaptcha(imgCaptcha.Get(), inputCaptcha.Get(), [image] {
        if (auto* picture = image.Get()) picture->GetGameObject()->SetActive(true);
        PaymentForm::HideLoading();
    });
}

void PanelGiftCode::GiftCode() {
    const std::string code = PaymentForm::Read(inputGiftCode.Get()), captcha = PaymentForm::Read(inputCaptcha.Get());
    if (code.empty() || captcha.empty()) {
        PaymentForm::Notice(notify.Get(), PaymentForm::Phrase("me-999000"), false);
        return;
    }
    PaymentForm::ShowLoading();
    Handle<PanelGiftCode> self(this);
    IShopConnector::Current().UseGiftCode(
        code, captcha,
        [self, code](const std::vector<GiftCodeResponse>& gifts) {
            PanelGiftCode* panel = self.Get();
            if (!panel) {
                PaymentForm::HideLoading();
                return;
            }
            if (panel->txtSuccessMessenger) panel->txtSuccessMessenger->SetText(ConvertSuccessMessenger(gifts, code));
            // The balance views redraw now, and again once the account with the credited gifts is in.
            if (auto gm = GameManager::Instance()) gm->UpdateAccountInfo();
            PaymentForm::FetchAccount();
            PaymentForm::Clear(panel->inputCaptcha.Get());
            PaymentForm::Clear(panel->inputGiftCode.Get());
            panel->GetCapcha();
            if (auto* done = panel->panelSuccess.Get()) done->SetActive(true);
            if (auto* view = panel->panelInput.Get()) view->SetActive(false);
            PaymentForm::HideLoading();
        },
        [self](const std::string& text) {
            if (PanelGiftCode* panel = self.Get()) {
                PaymentForm::Notice(panel->notify.Get(), text, false);
                panel->GetCapcha();
            }
            PaymentForm::HideLoading();
        });
}

void PanelGiftCode::OnCloned(const Platform::CloneMap& map) {
    map.Remap(imgCaptcha);
    map.Remap(inputCaptcha);
    map.Remap(inputGiftCode);
    map.Remap(btnGiftCode);
    map.Remap(btnResetCaptcha);
    map.Remap(txtSuccessMessenger);
    map.Remap(notify);
    map.Remap(panelInput);
    map.Remap(panelSuccess);
}
