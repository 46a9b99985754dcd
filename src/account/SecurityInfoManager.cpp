/*
 * Draws the information view from the account held by GameManager and handles its update, verify
 * and change buttons. Start binds the buttons, while OnEnable and OnDisable open and end the
 * subscription to account refreshes. LoadingSecurityInfo redraws the view, using ShowValue for the
 * values and ShowChannel for the confirmation states. Callbacks that use the view after a request
 * or a dialog hold a Handle and test it first, since the view may be gone by then.
 */
#include "account/SecurityInfoManager.h"

#include "account/FormFields.h"
#include "account/PanelBaoMat.h"
#include "account/SecurityAccount.h"
#include "account/SecurityStatus.h"
#include "account/Visibility.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "net/rest/RestAnswer.h"

using namespace FormFields;
using Platform::GameObject;
using Platform::Handle;
using Visibility::SetShown;

namespace {

// A value row: the value shown, or (for a value the account lacks) an empty input instead.
void ShowValue(const std::optional<std::string>& value, const Handle<Platform::Text>& text, GameObject* row,
               const Handle<Platform::InputField>& input) {
    // A missing value and an empty string are treated alike: both hide the row and show an emptied
    // input. With "abc" the row appears and the input is hidden with its content untouched. A
    // redraw therefore also clears what was typed into a shown input.
    const bool has = value && !value->empty();
    if (row) row->SetActive(has);
    SetShown(input, !has);
    if (has)
        SetText(text, *value);
    else
        Empty(input);
}

// A confirmed channel has its verify button disabled but not hidden, and its change button hidden.
// The verify button's visibility is not touched here; BindChange is what hides it.
void ShowChannel(bool confirmed, const char* confirmedKey, const char* openKey, const Handle<Platform::Text>& status,
                 const Handle<Platform::Button>& verify, const Handle<Platform::Button>& change) {
    SetText(status, Phrase(confirmed ? confirmedKey : openKey));
    if (auto* b = verify.Get()) b->SetInteractable(!confirmed);
    SetShown(change, !confirmed);
}

// The change button opens its form in place of the verify button.
void BindChange(SecurityInfoManager* owner, const Handle<Platform::Button>& change,
                const Handle<Platform::Button>& verify, const Handle<GameObject>& form) {
    // The listener copies both handles, so it does not depend on the references passed in, which
    // need not outlive this call.
    if (auto* b = change.Get())
        b->OnClick().AddListener(owner, [verify, form] {
            SetShown(verify, false);
            SetShown(form, true);
        });
}

}  // namespace

void SecurityInfoManager::Start() {
    LayoutKit::Bind(this, BtnUpdateSecurity, &SecurityInfoManager::UpdateSecurityInfo);
    LayoutKit::Bind(this, BtnVerifyEmail, &SecurityInfoManager::VerifyEmail);
    LayoutKit::Bind(this, BtnVerifyPhone, &SecurityInfoManager::VerifyPhone);
    LayoutKit::Bind(this, BtnVerifyTavlo, &SecurityInfoManager::VerifyTavlo);
    BindChange(this, BtnChangeEmail, BtnVerifyEmail, PanelChangeEmail);
    BindChange(this, BtnChangePhone, BtnVerifyPhone, PanelChangePhone);
    BindChange(this, BtnChangeTavlo, BtnVerifyTavlo, PanelChangeTavlo);
}

void SecurityInfoManager::OnEnable() {
    Handle<SecurityInfoManager> self(this);
    // The subscription lasts only while the view is enabled, so a hidden view does no redrawing.
    // Its id is kept because OnDisable needs it to unsubscribe.
    accountSub_ = GameManager::OnGetAccountInfo.Subscribe(this, [self] {
        if (auto* view = self.Get()) view->LoadingSecurityInfo();
    });
    // Draws at once, since refreshes that came while the view was disabled did not reach it.
    LoadingSecurityInfo();
}

void SecurityInfoManager::OnDisable() {
    GameManager::OnGetAccountInfo.Unsubscribe(accountSub_);
    accountSub_ = 0;
}

// Uses the account already fetched and sends no request. Without a manager or an account it leaves
// the view as it stands.
void SecurityInfoManager::LoadingSecurityInfo() {
    auto gm = GameManager::Instance();
    if (!gm || !gm->AccountInfo) return;
    const AccountModel& a = *gm->AccountInfo;
    SetText(TxtAccount, a.Username.value_or(""));
    // Without a passport text the row is null; ShowValue then skips the row but still handles the
    // input.
    GameObject* passportRow = TxtPassport ? TxtPassport->GetGameObject()->Parent() : nullptr;
    ShowValue(a.Passport, TxtPassport, passportRow, IfPassport);
    ShowValue(a.Email, TxtEmail, EmailObj.Get(), IfEmail);
    ShowValue(a.Mobile, TxtPhoneNum, PhoneObj.Get(), IfPhoneNum);
    ShowValue(a.Tavlo, TxtTavlo, VeskObj.Get(), IfTavlo);
    // The single status value is split into one flag per channel, so each channel's text and
    // buttons are drawn independently of the others.
    const auto channels = SecurityStatus::Of(a.SecurityStatus);
    ShowChannel(channels.email, "se08", "se05", TxtEmailStatus, BtnVerifyEmail, BtnChangeEmail);
    ShowChannel(channels.mobile, "se07", "se06", TxtPhoneStatus, BtnVerifyPhone, BtnChangePhone);
    ShowChannel(channels.tavlo, "se79", "se78", TxtTavloStatus, BtnVerifyTavlo, BtnChangeTavlo);
    SetShown(BtnUpdateSecurity, a.ConfirmStatus != 7);
}

// The four inputs go in one request, in the order phone, passport, e-mail, Tavlo, which differs
// from the order in which they are laid out. An answer counts as success only if its Code is Done;
// any other code is turned into a message.
void SecurityInfoManager::UpdateSecurityInfo() {
    ::Connector* connector = Rest();
    if (!connector) return;
    ShowLoading();
    Handle<SecurityInfoManager> self(this);
    // Every input goes as it stands, hidden ones too.
    connector->UpdateAccount(
        Read(IfPhoneNum), Read(IfPassport), Read(IfEmail), Read(IfTavlo),
        [self](const ClientMessage<Platform::Json::Raw>& m) {
            if (m.Code != ClientMessageCode::Done) {
                SecurityAccount::Notify(RestAnswer::CodeText(m));
                return;
            }
            // The new values are not taken from the inputs or the answer. A second fetch brings
            // the account as stored, and the view is redrawn from that.
            if (auto gm = GameManager::Instance())
                gm->GetAccountInfo([self] {
                    if (auto* view = self.Get()) view->LoadingSecurityInfo();
                });
        },
        [](const std::string& text) {
            SecurityAccount::Notify(text);
            HideLoading();
        });
}

// The code is requested first and the e-mail dialog opens only if that succeeds. The mobile and
// Tavlo dialogs work the other way round: they open first and request a code from their own
// button.
void SecurityInfoManager::VerifyEmail() {
    ::Connector* connector = Rest();
    if (!connector) return;
    ShowLoading();
    Handle<SecurityInfoManager> self(this);
    connector->SendOtpActiveEmail(
        [self] {
            // Comes before the view is tested, so the overlay goes away even if the view was
            // destroyed during the request.
            HideLoading();
            auto* view = self.Get();
            if (auto window = PanelBaoMat::Instance(); window && view) window->ShowConfirmEmail(view->Shown(view->TxtEmail));
        },
        [](const std::string& text) {
            HideLoading();
            SecurityAccount::Notify(text);
        });
}

std::string SecurityInfoManager::Shown(const Handle<Platform::Text>& text) const {
    return text ? text->GetText() : std::string();
}

// Binds the mobile in one or two steps. With CONFIRM_TAVLO, the Tavlo dialog opens first with
// isActive 0 and a callback; once its code is accepted, the callback opens the phone dialog with
// isActive 1 and no callback. With no confirmed Tavlo, only the phone dialog opens.
void SecurityInfoManager::VerifyPhone() {
    auto gm = GameManager::Instance();
    auto window = PanelBaoMat::Instance();
    if (!gm || !gm->AccountInfo || !window) return;
    const ESecurityType s = gm->AccountInfo->SecurityStatus;
    // A status with the mobile itself confirmed needs no case here, because ShowChannel has
    // disabled the verify button by then.
    if (s == ESecurityType::CONFIRM_TAVLO || s == ESecurityType::CONFIRM_TAVLO_AND_EMAIL) {
        Handle<SecurityInfoManager> self(this);
        window->ShowConfirmTavlo(Shown(TxtAccount), Shown(TxtTavlo), 0, [self] {
            if (auto* view = self.Get()) view->ConfirmPhoneAfterVerifyTavlo();
        });
    } else {
        ConfirmPhoneAfterVerifyTavlo();
    }
}

// Mirrors VerifyPhone with the channels swapped: a confirmed mobile must be proven before Tavlo is
// bound. A confirmed e-mail alone asks for no proof and goes straight to binding.
void SecurityInfoManager::VerifyTavlo() {
    auto gm = GameManager::Instance();
    auto window = PanelBaoMat::Instance();
    if (!gm || !gm->AccountInfo || !window) return;
    const ESecurityType s = gm->AccountInfo->SecurityStatus;
    if (s == ESecurityType::CONFIRM_MOBILE || s == ESecurityType::CONFIRM_EMAIL_AND_MOBILE) {
        Handle<SecurityInfoManager> self(this);
        window->ShowConfirmPhone(Shown(TxtAccount), Shown(TxtPhoneNum), 0, [self] {
            if (auto* view = self.Get()) view->ConfirmTavloAfterVerifySms();
        });
    } else {
        ConfirmTavloAfterVerifySms();
    }
}

// The 1 and the empty callback select the binding role, in which the dialog's confirm button calls
// Confirm instead of Verify.
void SecurityInfoManager::ConfirmPhoneAfterVerifyTavlo() {
    if (auto window = PanelBaoMat::Instance()) window->ShowConfirmPhone(Shown(TxtAccount), Shown(TxtPhoneNum), 1, {});
}

void SecurityInfoManager::ConfirmTavloAfterVerifySms() {
    if (auto window = PanelBaoMat::Instance()) window->ShowConfirmTavlo(Shown(TxtAccount), Shown(TxtTavlo), 1, {});
}

// Lists every handle field of the class. A new one belongs here too, so that a clone refers to its
// own children and not to those of its source.
void SecurityInfoManager::OnCloned(const Platform::CloneMap& map) {
    RemapAll(map, TxtAccount, TxtPassport, TxtEmail, TxtPhoneNum, TxtTavlo, EmailObj, PhoneObj, VeskObj, IfPassport,
             IfEmail, IfPhoneNum, IfTavlo, TxtEmailStatus, TxtPhoneStatus, TxtTavloStatus, BtnVerifyEmail,
             BtnVerifyPhone, BtnVerifyTavlo, BtnChangeEmail, BtnChangePhone, BtnChangeTavlo, PanelChangeEmail,
             PanelChangePhone, PanelChangeTavlo, BtnUpdateSecurity);
}
