/*
 * Builds the security window's object tree and stores every control in the component field that
 * uses it. BuildSecurity makes the page, the header and the information panel, which holds
 * InfoView's objects and three code dialogs. ChangeForm and CodeDialog are templates for pages
 * that differ mainly in one field. SecurityTabs::Build runs last, because it needs the page, the
 * header and the information view.
 */
#include "account/SecurityForms.h"

#include "account/AccountLayout.h"
#include "account/ChangeEmail.h"
#include "account/ChangePhone.h"
#include "account/ChangeTavlo.h"
#include "account/HeaderBaoMat.h"
#include "account/PanelBaoMat.h"
#include "account/SecurityTabs.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/ui/Image.h"

using Platform::GameObject;
using namespace LayoutKit;

namespace {

// `name` and `input` become object names, while `hint` is the input's caption. The caller still
// has to link the finished form to the information view, as InfoView does.
template <class Form>
Form* ChangeForm(GameObject* parent, const char* name, const char* input, const char* hint) {
    // A veil over the page that takes its taps while the form is open, the form's frame
    // on it.
    GameObject* go = AccountLayout::Page(parent, name);
    Node("Frame", go)->AddComponent<Platform::Image>();
    auto* form = go->AddComponent<Form>();
    // Each form type has its own name for the input field. The branches for the other types are
    // discarded at compile time, so ChangePhone gets one input, stored in InputNewPhone, and needs
    // no InputNewEmail member.
    if constexpr (std::is_same_v<Form, ChangePhone>) form->InputNewPhone = AddInput(go, input, hint, false);
    if constexpr (std::is_same_v<Form, ChangeEmail>) form->InputNewEmail = AddInput(go, input, hint, false);
    if constexpr (std::is_same_v<Form, ChangeTavlo>) form->InputTavlo = AddInput(go, input, hint, false);
    form->BtnChange = AddButton(go, "BtnChange", "Change");
    form->BtnBack = AddButton(go, "BtnBack", "Back");
    return form;
}

// The title, account name and value start empty because SecurityOtpDialog::Show sets all three
// each time a dialog opens.
template <class Dialog>
Dialog* CodeDialog(GameObject* parent, const char* name, const char* valueName) {
    GameObject* go = AccountLayout::Page(parent, name);
    auto* dialog = go->AddComponent<Dialog>();
    dialog->TxtTitle = AddText(go, "TxtTitle", "");
    dialog->TxtAccountName = AddText(go, "TxtAccountName", "");
    Platform::Text* value = AddText(go, valueName, "");
    // The value text is made once under the caller's name, then stored in the field that the
    // dialog type has for it: TxtPhoneNum or TxtTavlo.
    if constexpr (std::is_same_v<Dialog, ConfirmPhoneBaoMat>) dialog->TxtPhoneNum = value;
    if constexpr (std::is_same_v<Dialog, ConfirmTavlo>) dialog->TxtTavlo = value;
    dialog->InputOtp = AddInput(go, "InputOtp", "Code", false);
    dialog->BtnGetOtp = AddButton(go, "BtnGetOtp", "Get code");
    dialog->BtnConfirm = AddButton(go, "BtnConfirm", "Confirm");
    dialog->BtnClose = AddButton(go, "BtnClose", "X");
    return dialog;
}

// Each value text sits inside a row object, while its input hangs directly under the view.
// ShowValue depends on this split: it hides one and shows the other, which would fail if the input
// were a child of the row.
SecurityInfoManager* InfoView(GameObject* parent) {
    GameObject* go = Node("PanelSecurityInfo", parent);
    auto* view = go->AddComponent<SecurityInfoManager>();
    view->TxtAccount = AddText(go, "TxtAccount", "");
    // PassportObj has no field in the view. LoadingSecurityInfo reaches it as the parent of
    // TxtPassport, so the text must stay a direct child of this node.
    view->TxtPassport = AddText(Node("PassportObj", go), "TxtPassport", "");
    view->IfPassport = AddInput(go, "IfPassport", "Passport number", false);

    // The status text and both buttons belong to the view and not to this row, so they remain when
    // the row is hidden for an account without an e-mail. The phone and Tavlo groups follow the
    // same layout.
    GameObject* email = Node("EmailObj", go);
    view->EmailObj = email;
    view->TxtEmail = AddText(email, "TxtEmail", "");
    view->IfEmail = AddInput(go, "IfEmail", "E-mail", false);
    view->TxtEmailStatus = AddText(go, "TxtEmailStatus", "");
    view->BtnVerifyEmail = AddButton(go, "BtnVerifyEmail", "Verify");
    view->BtnChangeEmail = AddButton(go, "BtnChangeEmail", "Change");

    GameObject* phone = Node("PhoneObj", go);
    view->PhoneObj = phone;
    view->TxtPhoneNum = AddText(phone, "TxtPhoneNum", "");
    view->IfPhoneNum = AddInput(go, "IfPhoneNum", "Mobile", false);
    view->TxtPhoneStatus = AddText(go, "TxtPhoneStatus", "");
    view->BtnVerifyPhone = AddButton(go, "BtnVerifyPhone", "Verify");
    view->BtnChangePhone = AddButton(go, "BtnChangePhone", "Change");

    GameObject* tavlo = Node("VeskObj", go);
    view->VeskObj = tavlo;
    view->TxtTavlo = AddText(tavlo, "TxtTavlo", "");
    view->IfTavlo = AddInput(go, "IfTavlo", "Tavlo account", false);
    view->TxtTavloStatus = AddText(go, "TxtTavloStatus", "");
    view->BtnVerifyTavlo = AddButton(go, "BtnVerifyTavlo", "Verify");
    view->BtnChangeTavlo = AddButton(go, "BtnChangeTavlo", "Change");

    view->BtnUpdateSecurity = AddButton(go, "BtnUpdateSecurity", "Update");
    // The change forms: pages of their own over the information page, drawn over its fields.
    auto* changeEmail = ChangeForm<ChangeEmail>(parent, "PanelChangeEmail", "InputNewEmail", "New e-mail");
    // The form is given the verify button's object, the one BindChange hides when it opens the
    // form. The button must therefore exist before this line; the same goes for the phone and
    // Tavlo forms.
    changeEmail->OldEmail = view->BtnVerifyEmail->GetGameObject();
    view->PanelChangeEmail = changeEmail->GetGameObject();
    auto* changePhone = ChangeForm<ChangePhone>(parent, "PanelChangePhone", "InputNewPhone", "New mobile");
    changePhone->OldPhone = view->BtnVerifyPhone->GetGameObject();
    view->PanelChangePhone = changePhone->GetGameObject();
    auto* changeTavlo = ChangeForm<ChangeTavlo>(parent, "PanelChangeTavlo", "InputTavlo", "New Tavlo account");
    changeTavlo->OldTavlo = view->BtnVerifyTavlo->GetGameObject();
    view->PanelChangeTavlo = changeTavlo->GetGameObject();
    return view;
}

}  // namespace

GameObject* SecurityForms::BuildSecurity(GameObject* tabs) {
    GameObject* go = AccountLayout::Page(tabs, "PanelBaoMat");
    auto* window = go->AddComponent<PanelBaoMat>();
    GameObject* headerObject = Node("Header", go);
    auto* header = headerObject->AddComponent<HeaderBaoMat>();
    header->btnThongTin = AddButton(headerObject, "BtnThongTin", "Information");
    // Field names and captions don't pair up by wording: btnSMSPlus reads "Mobile and Tavlo" and
    // btnBaoMatDangNhap reads "SMS Plus". SecurityTabs keeps to the field names, so panelSMSPlus
    // is the contacts tab and panelBaoMatDangNhap the SMS Plus tab.
    header->btnSMSPlus = AddButton(headerObject, "BtnSMSPlus", "Mobile and Tavlo");
    header->btnBaoMatDangNhap = AddButton(headerObject, "BtnBaoMatDangNhap", "SMS Plus");
    header->btnKetAnToan = AddButton(headerObject, "BtnKetAnToan", "Safe");
    header->btnQuanLiGame = AddButton(headerObject, "BtnQuanLiGame", "Game blocking");
    // The window and the header refer to the same four buttons, the header through the Button
    // components and the window through their game objects. The information button is given to the
    // header alone.
    window->btnSMSPlus = header->btnSMSPlus->GetGameObject();
    window->btnBaoMatDangNhap = header->btnBaoMatDangNhap->GetGameObject();
    window->btnKetAnToan = header->btnKetAnToan->GetGameObject();
    window->btnQuanLyGame = header->btnQuanLiGame->GetGameObject();
    window->txtNotifyNewAccount = AccountLayout::HiddenText(go, "TxtNotify");

    GameObject* info = Node("PanelThongTin", go, false);
    header->panelThongTin = info;
    window->PanelSecurityInfo = InfoView(info);
    window->PanelPhoneBaoMat = CodeDialog<ConfirmPhoneBaoMat>(info, "PanelPhoneBaoMat", "TxtPhoneNum");
    window->PanelConfirmTavlo = CodeDialog<ConfirmTavlo>(info, "PanelConfirmTavlo", "TxtTavlo");
    // This dialog does not fit CodeDialog: it has no title, account name or get-code button.
    // VerifyEmail requests the code before the dialog opens.
    GameObject* mail = AccountLayout::Page(info, "PanelEmailBaoMat");
    auto* mailDialog = mail->AddComponent<ConfirmEmailBaoMat>();
    mailDialog->TxtEmail = AddText(mail, "TxtEmail", "");
    mailDialog->IfOtp = AddInput(mail, "IfOtp", "Code from the e-mail", false);
    mailDialog->BtnConfirm = AddButton(mail, "BtnConfirm", "Confirm");
    mailDialog->BtnBack = AddButton(mail, "BtnBack", "Back");
    window->PanelEmailBaoMat = mailDialog;

    SecurityTabs::Build(go, header, window->PanelSecurityInfo->GetGameObject());
    return go;
}
