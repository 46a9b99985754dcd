/*
 * Fills its labels from the order held in topupTelcoResponse and phoneNumber, sends the typed
 * code, and hands over to the success panel or back to the input panel. The two order fields must
 * be set before the object is enabled, because OnEnable is where the labels are written from them.
 * The server's answer comes back through callbacks that find the view again through a handle.
 */
#include "payments/PanelNapTruocConfirm.h"

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "payments/IShopConnector.h"
#include "payments/PaymentForm.h"
#include "payments/PhoneTopupForm.h"

using Platform::Handle;

void PanelNapTruocConfirm::Start() {
    LayoutKit::Bind(this, btnConfirm, &PanelNapTruocConfirm::Confirm);
    LayoutKit::Bind(this, btnBack, &PanelNapTruocConfirm::Back);
}

void PanelNapTruocConfirm::OnEnable() {
    if (txtPhoneNumber) txtPhoneNumber->SetText(phoneNumber);
    if (txtMoneyValue) txtMoneyValue->SetText(Utils::NumberGroupAll(topupTelcoResponse.Amount) + " VND");
    if (txtTelcoName) txtTelcoName->SetText(topupTelcoResponse.TelcoName);
    if (txtMoxValue) txtMoxValue->SetText(Utils::NumberGroupAll(topupTelcoResponse.TotalMoney) + " MOX");
}

void PanelNapTruocConfirm::Confirm() {
    // The loading display goes up before the code is checked, so the empty-code return below has
    // to take it down itself.
    PaymentForm::ShowLoading();
    const std::string otp = PaymentForm::Read(inputOtp.Get(), true);
    if (otp.empty()) {
        PaymentForm::Notice(notify.Get(), PaymentForm::Phrase(PhoneTopupForm::NotFilledKey), false);
        PaymentForm::HideLoading();
        return;
    }
    Handle<PanelNapTruocConfirm> self(this);
    IShopConnector::Current().ConfirmTopupTelco(
        otp, lsOTP ? lsOTP->ValueObject() : std::string(),
        [self](const std::string& text) {
            // Loading ends before the handle is tested, so it also ends when the view is gone by
            // the time the answer comes.
            PaymentForm::HideLoading();
            PanelNapTruocConfirm* view = self.Get();
            if (!view) return;
            if (view->txtNotifySuccess) view->txtNotifySuccess->SetText(text);
            view->GetGameObject()->SetActive(false);
            if (Platform::GameObject* done = view->panelSuccess.Get()) done->SetActive(true);
            PaymentForm::FetchAccount();
        },
        [self](const std::string& text) {
            PaymentForm::HideLoading();
            if (PanelNapTruocConfirm* view = self.Get()) PaymentForm::Notice(view->notify.Get(), text, false);
        });
}

void PanelNapTruocConfirm::Back() {
    if (Platform::GameObject* input = panelInput.Get()) input->SetActive(true);
    GetGameObject()->SetActive(false);
}

// A handle field added to the class needs a line here too, or it is left out of the remapping when
// the panel is cloned.
void PanelNapTruocConfirm::OnCloned(const Platform::CloneMap& map) {
    map.Remap(panelInput);
    map.Remap(panelSuccess);
    for (auto* t : {&txtNotifySuccess, &txtMoneyValue, &txtMoxValue, &txtTelcoName, &txtPhoneNumber, &notify}) map.Remap(*t);
    map.Remap(inputOtp);
    map.Remap(lsOTP);
    map.Remap(btnConfirm);
    map.Remap(btnBack);
}
