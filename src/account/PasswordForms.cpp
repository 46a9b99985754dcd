/*
 * Builds the forgot-password window and the change-password page in code, node by node, and hands
 * each component the widgets it works with. The way from page to page lies in those handles: the
 * way chooser knows the forms, the e-mail request page knows its confirm page, and the reset forms
 * share one success page. Both builders return a finished but hidden page, which the profile
 * window or its tabs show later. A widget must exist before it is assigned, which fixes much of
 * the order here.
 */
#include "account/PasswordForms.h"

#include "account/AccountLayout.h"
#include "account/ChangePassWord.h"
#include "account/ChooseWayChangePassword.h"
#include "account/ConfirmResetPasswordEmail.h"
#include "account/PanelQuenMatKhau.h"
#include "account/ResetPasswordInputEmail.h"
#include "account/ResetPasswordTavlo.h"
#include "lobby/LayoutKit.h"

using Platform::GameObject;
using namespace LayoutKit;
using AccountLayout::HiddenText;
using AccountLayout::Page;

namespace {

constexpr Platform::Color kErrorRed{1, 0, 0, 1};

// The SMS and Tavlo forms share their layout.
template <class Form>
Form* OtpResetForm(GameObject* parent, const char* name, GameObject* success, GameObject* reset) {
    // Form needs no common base class: it only has to declare the fields assigned below under
    // these same names. Renaming one in either form class breaks the build here.
    GameObject* page = Page(parent, name);
    auto* form = page->AddComponent<Form>();
    form->inputAccount = AddInput(page, "InputAccount", "Account", false);
    form->BtnGetOtp = AddButton(page, "BtnGetOtp", "Get code");
    form->inputOTP = AddInput(page, "InputOTP", "Code", false);
    form->inputPassword = AddInput(page, "InputPassword", "New password", true);
    form->inputRepeatPassword = AddInput(page, "InputRepeatPassword", "Repeat the new password", true);
    form->inputCaptcha = AddInput(page, "InputCaptcha", "Captcha", false);
    form->imgCaptcha = AddRawImage(page, "ImgCaptcha");
    form->btnResetCaptcha = AddButton(page, "BtnResetCaptcha", "New captcha");
    form->notify = HiddenText(page, "Notify");
    form->btnResetpassword = AddButton(page, "BtnResetPassword", "Reset password");
    // Both forms get the same two pages, so a success in either can swap the shared reset page for
    // the shared success page.
    form->panelSuccess = success;
    form->panelResetPassword = reset;
    // The component is returned, not the page, and the caller reaches the page through
    // GetGameObject.
    return form;
}

}  // namespace

GameObject* PasswordForms::BuildForgetPassword(GameObject* root) {
    GameObject* window = Page(root, "PanelForgetPassword", "Forgot password");
    auto* host = window->AddComponent<PanelQuenMatKhau>();
    host->BtnClose = AddButton(window, "BtnClose", "X");
    // The close button acts on this object. Passing the page itself would leave the rest of the
    // profile window open.
    host->ProfileContainer = root;
    // The reset page starts shown and the success page hidden, the same state that
    // PanelQuenMatKhau restores when it is disabled.
    GameObject* reset = Node("PanelResetPassword", window);
    GameObject* success = Page(window, "PanelSuccess");
    AddText(success, "Text", "Your password has been reset. Sign in with the new one.");
    host->PanelResetPassword = reset;
    host->PanelSuccess = success;

    Platform::Button* chooserButton = AddButton(reset, "ChooseWay", "Ways");
    // The chooser component sits on the button's own object, while its label, message line and
    // list of ways are siblings or children elsewhere in the reset page.
    auto* chooser = chooserButton->GetGameObject()->AddComponent<ChooseWayChangePassword>();
    chooser->nameWay = AddText(reset, "NameWay", "");
    chooser->notify = AddText(reset, "Notify", "");
    // The list starts hidden, and its three buttons are children of it, so they appear and vanish
    // together.
    GameObject* ways = Node("ListWays", reset, false);
    chooser->chooseWay = ways;
    chooser->BtnSms = AddButton(ways, "BtnSms", "SMS");
    chooser->BtnTavlo = AddButton(ways, "BtnTavlo", "Tavlo");
    chooser->BtnEmail = AddButton(ways, "BtnEmail", "E-mail");

    // One template call per way gives two separate pages with their own inputs, so text typed in
    // one does not show up in the other.
    auto* sms = OtpResetForm<ResetPasswordSMS>(reset, "PanelResetPasswordSms", success, reset);
    auto* tavlo = OtpResetForm<ResetPasswordTavlo>(reset, "PanelTavlo", success, reset);
    chooser->panelSMS = sms->GetGameObject();
    chooser->PanelTavlo = tavlo->GetGameObject();
    host->PanelResetPasswordSms = sms->GetGameObject();

    // An untitled node holds the two e-mail steps, so the host can hide both through one handle.
    // The chooser gets this node and also each step, assigned further down once they exist.
    GameObject* mail = Node("PanelResetPasswordEmail", reset, false);
    chooser->panelEmail = mail;
    host->PanelResetPasswordEmail = mail;
    GameObject* requestPage = Page(mail, "PanelInputEmail");
    auto* request = requestPage->AddComponent<ResetPasswordInputEmail>();
    request->inputAccount = AddInput(requestPage, "InputAccount", "Account", false);
    request->inputEmail = AddInput(requestPage, "InputEmail", "E-mail", false);
    request->inputCaptcha = AddInput(requestPage, "InputCaptcha", "Captcha", false);
    request->imgCaptcha = AddRawImage(requestPage, "ImgCaptcha");
    request->resetCaptcha = AddButton(requestPage, "BtnResetCaptcha", "New captcha");
    request->notify = HiddenText(requestPage, "Notify");
    request->confirmEmail = AddButton(requestPage, "BtnConfirmEmail", "Send code");
    // The second e-mail step. It shows the account and e-mail as plain texts, not inputs, and they
    // start blank.
    GameObject* confirmPage = Page(mail, "PanelConfirmEmail");
    auto* confirm = confirmPage->AddComponent<ConfirmResetPasswordEmail>();
    confirm->accountName = AddText(confirmPage, "TxtAccountName", "");
    confirm->email = AddText(confirmPage, "TxtEmail", "");
    confirm->inputNewPassword = AddInput(confirmPage, "InputNewPassword", "New password", true);
    confirm->inputRepeatNewPassword = AddInput(confirmPage, "InputRepeatNewPassword", "Repeat the new password", true);
    confirm->inputOTPMail = AddInput(confirmPage, "InputOTPMail", "Code from the e-mail", false);
    confirm->notify = HiddenText(confirmPage, "Notify");
    confirm->btnResetPass = AddButton(confirmPage, "BtnResetPass", "Reset password");
    // The e-mail way ends on the same success page as the other two ways.
    confirm->panelSuccess = success;
    confirm->panelResetPassword = reset;

    // The request page gets the confirm component itself, not its GameObject. The link can be made
    // only now, after both pages exist.
    request->panelConfirmResetPassword = confirm;
    chooser->panelInputEmail = requestPage;
    chooser->panelConfirmEmail = confirmPage;
    return window;
}

GameObject* PasswordForms::BuildChangePassword(GameObject* tabs, GameObject* summary) {
    GameObject* go = Page(tabs, "PanelChangePassWord", "Change password");
    // The component sits on the page, above the form and the success view, so it stays active
    // while one of the two replaces the other.
    auto* page = go->AddComponent<ChangePassWord>();
    // The summary page is created by the caller beforehand, so the way back needs no search.
    page->PanelHoso = summary;
    GameObject* form = Node("PanelChange", go);
    page->PanelChange = form;
    page->OldPassword = AddInput(form, "OldPassword", "Old password", true);
    page->NewPassword = AddInput(form, "NewPassword", "New password", true);
    page->RepeatPassword = AddInput(form, "RepeatPassword", "Repeat the new password", true);
    page->Captcha = AddInput(form, "Captcha", "Captcha", false);
    page->ImgCaptcha = AddRawImage(form, "ImgCaptcha");
    page->ResetCaptcha = AddButton(form, "ResetCaptcha", "New captcha");
    // The raw pointer is kept for a moment to set the colour before the text goes into the
    // component's handle.
    Platform::Text* notify = HiddenText(form, "Notify");
    notify->SetColor(kErrorRed);
    page->Notify = notify;
    page->ChangePassword = AddButton(form, "ChangePassword", "Change");
    // The success view is a sibling of the form, not its child, so hiding the form does not hide
    // it.
    GameObject* success = Node("PanelSuccess", go, false);
    page->PanelSuccess = success;
    AddText(success, "Text", "Your password has been changed.");
    page->BtnSuccessBack = AddButton(success, "BtnSuccessBack", "Back");
    return go;
}
