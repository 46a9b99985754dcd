#include "payments/ConfirmChuyenKhoan.h"

#include <algorithm>
#include <cctype>

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "payments/IShopConnector.h"
#include "payments/OtpKinds.h"
#include "payments/PaymentForm.h"
#include "payments/SuccessChuyenKhoan.h"

using Platform::Handle;

namespace {

std::string LowerTrimmed(const std::string& text) {
    constexpr const char* space = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return {};
    std::string out = text.substr(first, text.find_last_not_of(space) - first + 1);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

std::string ConfirmChuyenKhoan::Question(const std::string& receiver) {
    return PaymentForm::Phrase("iap212") + " <color=yellow>" + Utils::EscapeRichText(receiver) + "</color>";
}

void ConfirmChuyenKhoan::Start() {
    LayoutKit::Bind(this, confirm, &ConfirmChuyenKhoan::confirmEvent);
    LayoutKit::Bind(this, back, &ConfirmChuyenKhoan::Back);
    LayoutKit::Bind(this, BtnGetOtp, &ConfirmChuyenKhoan::GetOtp);
}

void ConfirmChuyenKhoan::OnEnable() {
    Loadinformation();
    if (ShowListObject* kinds = lsOTP.Get()) {
        Handle<ConfirmChuyenKhoan> self(this);
        otpListener_ = kinds->OnChooseItem.Subscribe(this, [self] {
            if (ConfirmChuyenKhoan* step = self.Get()) step->OnChooseOtp();
        });
    }
}

void ConfirmChuyenKhoan::OnDisable() {
    Clear();
    if (ShowListObject* kinds = lsOTP.Get()) kinds->OnChooseItem.Unsubscribe(otpListener_);
    otpListener_ = 0;
}

void ConfirmChuyenKhoan::Back() {
    if (auto* input = panelChuyenKhoan.Get()) input->SetActive(true);
    GetGameObject()->SetActive(false);
}

void ConfirmChuyenKhoan::Loadinformation() {
    if (TotalGoldBalance) TotalGoldBalance->SetText(Utils::NumberGroupAll(PaymentForm::GoldBalance()));
    if (lsNickNameDaiLy.empty()) GetListNickNameDaily();
    if (TxtGoldGet) TxtGoldGet->SetText(GoldSend);
}

void ConfirmChuyenKhoan::GetListNickNameDaily() {
    Handle<ConfirmChuyenKhoan> self(this);
    IShopConnector::Current().GetAgencies(
        1,
        [self](const std::vector<AgencyModel>& agencies) {
            ConfirmChuyenKhoan* step = self.Get();
            if (!step) return;
            step->lsNickNameDaiLy.clear();
            for (const AgencyModel& a : agencies) step->lsNickNameDaiLy.push_back(LowerTrimmed(a.Nickname));
        },
        [](const std::string&) {});
}

void ConfirmChuyenKhoan::Clear() {
    for (auto* text : {&TotalGoldBalance, &TxtGoldGet, &txtNickNameGet, &notify})
        if (Platform::Text* t = text->Get()) t->SetText("");
    PaymentForm::Clear(inputOtp.Get());
}

std::string ConfirmChuyenKhoan::OtpKind() const { return lsOTP ? lsOTP->ValueObject() : std::string(); }

void ConfirmChuyenKhoan::OnChooseOtp() { OtpKinds::Apply(OtpKind(), BtnGetOtp.Get(), TxtNote.Get()); }

void ConfirmChuyenKhoan::GetOtp() { OtpKinds::Request(OtpKind(), SmsServiceId, notify); }

void ConfirmChuyenKhoan::confirmEvent() {
    const std::string otp = PaymentForm::Read(inputOtp.Get());
    if (otp.empty()) {
        PaymentForm::Notice(notify.Get(), PaymentForm::Phrase("me-999000"), false);
        return;
    }
    PaymentForm::Clear(inputOtp.Get());
    auto gm = GameManager::Instance();
    MessageConfirm* dialog = gm ? gm->MessageYesNoConfirmer.Get() : nullptr;
    if (!dialog) return;
    Handle<ConfirmChuyenKhoan> self(this);
    dialog->Show(Question(txtNickNameGet ? txtNickNameGet->GetText() : std::string()), [self, otp] {
        if (ConfirmChuyenKhoan* step = self.Get()) step->Send(otp);
    });
}

void ConfirmChuyenKhoan::Send(const std::string& otp) {
    PaymentForm::ShowLoading();
    Handle<ConfirmChuyenKhoan> self(this);
    IShopConnector::Current().TransferAccountConfirm(
        otp, OtpKind(),
        [self](const std::optional<int64_t>& balance) {
            PaymentForm::HideLoading();
            ConfirmChuyenKhoan* step = self.Get();
            // The new balance counts whatever is open: the success view writes it when it shows; a
            // closed shop gets it written here and tells the player by a toast.
            if (!PaymentForm::Seen(step)) PaymentForm::TransferDone(step, balance);
            if (!step) return;
            if (Platform::GameObject* done = step->panelSuccess.Get()) {
                if (auto* success = done->GetComponent<SuccessChuyenKhoan>()) success->TotalGold = balance;
                step->GetGameObject()->SetActive(false);
                done->SetActive(true);
            }
            PaymentForm::Clear(step->inputOtp.Get());
            if (step->notify) step->notify->SetText("");
        },
        [self](const std::string& text) {
            PaymentForm::HideLoading();
            ConfirmChuyenKhoan* step = self.Get();
            if (PaymentForm::Seen(step))
                PaymentForm::Notice(step->notify.Get(), text, true);
            else
                PaymentForm::Toast(text);
        });
}
