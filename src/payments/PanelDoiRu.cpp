#include "payments/PanelDoiRu.h"

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "payments/IShopConnector.h"
#include "payments/PaymentForm.h"

using Platform::Handle;

std::optional<std::string> PanelDoiRu::MoxPreview(const std::string& amount) {
    const auto cost = PaymentForm::Scaled(amount, MoxPerRu);
    if (!cost) return std::nullopt;
    return std::to_string(*cost);
}

void PanelDoiRu::Start() {
    GetCaptcha();
    if (auto* field = ruTranfer.Get()) {
        Handle<PanelDoiRu> self(this);
        field->OnEndEdit().AddListener(this, [self](const std::string& text) {
            PanelDoiRu* form = self.Get();
            if (!form || text.empty()) return;
            if (auto preview = MoxPreview(text); preview && form->moxLost) form->moxLost->SetText(*preview);
        });
    }
    if (mox) mox->SetText(std::to_string(PaymentForm::GoldBalance()));
    LayoutKit::Bind(this, resetCaptcha, &PanelDoiRu::GetCaptcha);
    LayoutKit::Bind(this, changeRuBtn, &PanelDoiRu::TransferMoxToRu);
}

void PanelDoiRu::OnEnable() { GetCaptcha(); }

void PanelDoiRu::GetCaptcha() {
    PaymentForm::ShowLoading();
    if (resetCaptcha) resetCaptcha->SetInteractable(false);
    Handle<Platform::Button> refresh = resetCaptcha;
    PaymentForm::FetchCaptcha(PaymentForm::TopupCaptchaUrl(), imgCaptcha.Get(), inputCaptcha.Get(), [refresh] {
        if (auto* b = refresh.Get()) b->SetInteractable(true);
        PaymentForm::HideLoading();
    });
}

void PanelDoiRu::TransferMoxToRu() {
    const std::string amount = PaymentForm::Read(ruTranfer.Get()), captcha = PaymentForm::Read(inputCaptcha.Get());
    if (amount.empty() || captcha.empty()) {
        PaymentForm::Notice(notify.Get(), PaymentForm::Phrase(NotFilledKey), false);
        return;
    }
    PaymentForm::ShowLoading();
    Handle<PanelDoiRu> self(this);
    IShopConnector::Current().TransferZulToRu(
        amount, captcha,
        [self](const ResponseModel& answer) {
            PanelDoiRu* form = self.Get();
            if (!form) {
                PaymentForm::HideLoading();
                return;
            }
            if (form->mox) form->mox->SetText(Utils::NumberGroupAll(answer.MoxBalance));
            if (SuccessChangeToRu* done = form->panelSuccess.Get()) {
                done->RuValue = answer.RuBalance;
                done->MoxValue = answer.MoxBalance;
                done->GetGameObject()->SetActive(true);
            }
            if (form->notify) form->notify->SetText("");
            PaymentForm::Clear(form->ruTranfer.Get());
            PaymentForm::Clear(form->inputCaptcha.Get());
            form->GetCaptcha();
            if (auto* panel = form->panelChuyen.Get()) panel->SetActive(false);
            PaymentForm::HideLoading();
        },
        [self](const std::string& text) {
            PaymentForm::HideLoading();
            if (PanelDoiRu* form = self.Get()) PaymentForm::Notice(form->notify.Get(), text, false);
        });
}

void PanelDoiRu::OnCloned(const Platform::CloneMap& map) {
    map.Remap(mox);
    map.Remap(moxLost);
    map.Remap(ruTranfer);
    map.Remap(inputCaptcha);
    map.Remap(resetCaptcha);
    map.Remap(imgCaptcha);
    map.Remap(changeRuBtn);
    map.Remap(notify);
    map.Remap(panelSuccess);
    map.Remap(panelChuyen);
}
