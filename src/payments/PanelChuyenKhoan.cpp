/*
 * Handles the first step of a gold transfer: it collects the fields, checks them locally, sends
 * the request and hands over to the confirmation step. Leaving a field triggers side work only, an
 * account check or a preview, and neither result is consulted when sending. SendTranferRequest is
 * the one path to the confirmation step, which it fills from this form before Reset empties it.
 * Callbacks hold a Handle, so an answer that arrives after the form is gone touches none of its
 * widgets.
 */
#include "payments/PanelChuyenKhoan.h"

#include "account/PanelProfile.h"
#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "net/rest/ClientMessageCode.h"
#include "payments/ConfirmChuyenKhoan.h"
#include "payments/IShopConnector.h"
#include "payments/PaymentForm.h"

using Platform::Handle;

// Computes amount × 98 / 100 and drops the fraction: "150" gives 147, and "99" gives 97 from
// 97.02. No value from Scaled means no preview.
std::optional<std::string> PanelChuyenKhoan::ReceivePreview(const std::string& amount) {
    const auto receives = PaymentForm::Scaled(amount, ReceivePercent, 100);
    if (!receives) return std::nullopt;
    return Utils::NumberGroupAll(*receives);
}

void PanelChuyenKhoan::Start() {
    ShowGoldBalance();
    Handle<PanelChuyenKhoan> self(this);
    if (auto* field = InputAccountGetGold.Get())
        field->OnEndEdit().AddListener(this, [self](const std::string& text) {
            if (PanelChuyenKhoan* form = self.Get(); form && !text.empty()) form->checkAccountExist();
        });
    if (auto* field = InputSendValue.Get())
        field->OnEndEdit().AddListener(this, [self](const std::string& text) {
            PanelChuyenKhoan* form = self.Get();
            if (!form || text.empty()) return;
            // A text without a preview leaves the shown value unchanged.
            if (auto preview = ReceivePreview(text); preview && form->TxtGoldReceive) form->TxtGoldReceive->SetText(*preview);
        });
    LayoutKit::Bind(this, BtnResetCaptcha, &PanelChuyenKhoan::getCaptcha);
    LayoutKit::Bind(this, BtnContinue, &PanelChuyenKhoan::SendTranferRequest);
    LayoutKit::Bind(this, BtnBack, &PanelChuyenKhoan::Back);
    LayoutKit::Bind(this, BtnDaily, &PanelChuyenKhoan::ShowAgency);
    LayoutKit::Bind(this, BtnGuide, &PanelChuyenKhoan::ShowGuide);
    // Opens the guide page and with it sets the first state of the two page buttons.
    ShowGuide();
}

void PanelChuyenKhoan::OnEnable() {
    // Every showing starts with a new captcha, since OnDisable emptied the typed one.
    getCaptcha();
    ShowGoldBalance();
}

// Puts all three panels back by hand, because the form may be hidden during any step and the next
// showing must begin at the input.
void PanelChuyenKhoan::OnDisable() {
    Reset();
    if (auto* input = panelInputChuyenKhoan.Get()) input->SetActive(true);
    if (ConfirmChuyenKhoan* step = panelConfirmChuyenKhoan.Get()) step->GetGameObject()->SetActive(false);
    if (auto* done = panelSuccessChuyenKhoan.Get()) done->SetActive(false);
}

void PanelChuyenKhoan::ShowGoldBalance() {
    if (TxtGoldBalance) TxtGoldBalance->SetText(Utils::NumberGroupAll(PaymentForm::GoldBalance()));
}

// The button of the open page is made unusable and the other usable, so exactly one page can be
// switched to. ShowAgency is the mirror image.
void PanelChuyenKhoan::ShowGuide() {
    if (BtnGuide) BtnGuide->SetInteractable(false);
    if (BtnDaily) BtnDaily->SetInteractable(true);
    if (auto* page = PanelAgency.Get()) page->SetActive(false);
    if (auto* page = PanelGuide.Get()) page->SetActive(true);
}

void PanelChuyenKhoan::ShowAgency() {
    if (BtnGuide) BtnGuide->SetInteractable(true);
    if (BtnDaily) BtnDaily->SetInteractable(false);
    if (auto* page = PanelGuide.Get()) page->SetActive(false);
    if (auto* page = PanelAgency.Get()) page->SetActive(true);
}

void PanelChuyenKhoan::getCaptcha() {
    PaymentForm::FetchCaptcha(PaymentForm::TopupCaptchaUrl(), imgCaptcha.Get(), inputCaptcha.Get());
}

void PanelChuyenKhoan::Back() {
    if (auto window = PanelProfile::Instance()) window->ShowProflie();
}

// The preview returns to "0" to match the emptied amount, and the mark goes with the receiver it
// described.
void PanelChuyenKhoan::Reset() {
    for (auto* field : {&InputAccountGetGold, &RepeatInputAccountGetGold, &InputSendValue, &inputCaptcha, &reason})
        PaymentForm::Clear(field->Get());
    if (TxtGoldReceive) TxtGoldReceive->SetText("0");
    if (auto* mark = ishave.Get()) mark->GetGameObject()->SetActive(false);
    if (notify) notify->SetText("");
}

void PanelChuyenKhoan::FillDL(const std::string& nickname) {
    // Both fields get the same name, so the comparison in SendTranferRequest holds. Setting the
    // text without notifying raises no field events, hence the explicit check afterwards.
    for (auto* field : {&InputAccountGetGold, &RepeatInputAccountGetGold})
        if (auto* f = field->Get()) f->SetTextWithoutNotify(nickname);
    checkAccountExist();
}

void PanelChuyenKhoan::checkAccountExist() {
    Handle<PanelChuyenKhoan> self(this);
    // One handler serves both answers; the account data itself is ignored, only whether it was
    // found counts.
    auto mark = [self](bool found, const std::string& text) {
        PanelChuyenKhoan* form = self.Get();
        if (!form) return;
        if (Platform::Image* image = form->ishave.Get()) {
            image->SetSprite(found ? form->haveAccount : form->noHaveAccount);
            image->GetGameObject()->SetActive(true);
        }
        if (found) {
            if (form->notify) form->notify->SetText("");
        } else {
            PaymentForm::Notice(form->notify.Get(), text, false);
        }
    };
    IShopConnector::Current().CheckAccountExist(
        PaymentForm::Read(InputAccountGetGold.Get()), [mark](const AccountModel&) { mark(true, ""); },
        [mark](const std::string& text) { mark(false, text); });
}

// The checks run in a fixed order and stop at the first failure, so the player sees one message at
// a time and no request leaves with a known fault.
void PanelChuyenKhoan::SendTranferRequest() {
    const std::string receiver = PaymentForm::Read(InputAccountGetGold.Get()),
                      repeated = PaymentForm::Read(RepeatInputAccountGetGold.Get()),
                      amount = PaymentForm::Read(InputSendValue.Get()),
                      why = PaymentForm::Read(reason.Get());
    if (receiver.empty() || repeated.empty() || amount.empty() || PaymentForm::Read(inputCaptcha.Get()).empty() ||
        why.empty()) {
        PaymentForm::Notice(notify.Get(), PaymentForm::Phrase("me-999000"), false);
        return;
    }
    if (receiver != repeated) {
        PaymentForm::Notice(notify.Get(), PaymentForm::Phrase("me-999001"), false);
        return;
    }
    // The amount travels as a 32-bit number: a text outside that range is refused here, never wrapped.
    if (!PaymentForm::WholeNumber32(amount)) {
        // For example 4294967296, one past the largest unsigned 32-bit value, ends here and
        // nothing is sent.
        PaymentForm::Notice(notify.Get(), Utils::MappingMessage(static_cast<int32_t>(ClientMessageCode::AmountInvalid)),
                            false);
        return;
    }
    const std::string captcha = PaymentForm::Read(inputCaptcha.Get(), true);
    PaymentForm::ShowLoading();
    auto gm = GameManager::Instance();
    Handle<PanelChuyenKhoan> self(this);
    // Without a game manager the currency id falls back to 1. The receiver is captured by value,
    // as its field is emptied once the request is accepted.
    IShopConnector::Current().TransferAccount(
        gm ? gm->CurrencyId : 1, receiver, amount, why, captcha,
        [self, receiver] {
            // Runs before the form test, so the loading sign does not outlive a destroyed form.
            PaymentForm::HideLoading();
            PanelChuyenKhoan* form = self.Get();
            if (!form) return;
            if (ConfirmChuyenKhoan* step = form->panelConfirmChuyenKhoan.Get()) {
                // Takes the previewed amount, not the typed one: 1000 typed hands over the grouped
                // text of 980. It has to be read before Reset sets the preview to "0", and the
                // step is filled before it becomes active.
                step->GoldSend = form->TxtGoldReceive ? form->TxtGoldReceive->GetText() : std::string();
                if (step->txtNickNameGet) step->txtNickNameGet->SetText(receiver);
                step->GetGameObject()->SetActive(true);
            }
            form->Reset();
            form->getCaptcha();
            if (auto* input = form->panelInputChuyenKhoan.Get()) input->SetActive(false);
        },
        [self](const std::string& text) {
            PaymentForm::HideLoading();
            PanelChuyenKhoan* form = self.Get();
            if (!form) return;
            // A refusal keeps receiver, amount and reason for another try and only brings a new
            // captcha.
            PaymentForm::Notice(form->notify.Get(), text, true);
            form->getCaptcha();
        });
}
