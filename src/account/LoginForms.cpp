/*
 * Assembles the two sign-in forms as trees of child nodes and fills each form component's handles
 * with the widgets it has just made. Install only stores the two builders in function pointers, so
 * they count for a lobby built after it ran. The builders attach no click handlers: LoginManager
 * and LoginOTP bind their buttons in their own Start, from the handles set here, so a new button
 * needs both its handle here and its binding there. Each builder returns the root of its panel.
 */
#include "account/LoginForms.h"

#include "account/LoginManager.h"
#include "account/LoginOTP.h"
#include "lobby/LayoutKit.h"
#include "lobby/LobbyNeighbours.h"
#include "platform/engine/ui/Image.h"
#include "platform/look/Layouts.h"

using Platform::GameObject;
using namespace LayoutKit;

void LoginForms::Install() {
    LobbyNeighbours::BuildLoginPanel = &LoginForms::BuildLoginPanel;
    LobbyNeighbours::BuildLoginOtpPanel = &LoginForms::BuildLoginOtpPanel;
}

GameObject* LoginForms::BuildLoginPanel(GameObject* canvas) {
    GameObject* panel = Node("PanelLogin", canvas, false);
    panel->AddComponent<Platform::Image>();
    // The form's frame behind its rows, on the veil over the lobby.
    Node("Frame", panel)->AddComponent<Platform::Image>();
    auto* form = panel->AddComponent<LoginManager>();
    AddText(panel, "Title", "Login");
    form->userName = AddInput(panel, "InputUserName", "User name", false);
    form->password = AddInput(panel, "InputPassword", "Password", true);
    // One captcha input serves as the typed text and as the row that is shown and hidden.
    Platform::InputField* captcha = AddInput(panel, "InputCaptcha", "Captcha", false);
    form->userCaptcha = captcha;
    form->inputCaptcha = captcha;
    form->imgCaptcha = AddRawImage(panel, "ImgCaptcha");
    form->BtnReCaptcha = AddButton(panel, "BtnReCaptcha", "New captcha");
    form->txtLoginMessage = AddText(panel, "TxtLoginMessage", "");
    form->BtnLogin = AddButton(panel, "BtnLogin", "Login");
    form->BtnLoginFacebook = AddButton(panel, "BtnLoginFacebook", "Facebook");
    form->BtnForgetPassword = AddButton(panel, "BtnForgetPassword", "Forgot password");
    // The layout is applied last, when every row it may have to place exists; a row added below
    // this call would miss it.
    Platform::Layouts::Apply(panel, "Account/Login");
    return panel;
}

GameObject* LoginForms::BuildLoginOtpPanel(GameObject* canvas) {
    GameObject* panel = Node("PanelLoginOTP", canvas, false);
    panel->AddComponent<Platform::Image>();
    // The form's frame behind its rows, on the veil over the lobby.
    Node("Frame", panel)->AddComponent<Platform::Image>();
    auto* form = panel->AddComponent<LoginOTP>();
    AddText(panel, "Title", "One-time password");
    form->showListObject = AddDropdown(panel, "OtpKind", ShowListObject::KindShowList::OTP);
    form->TxtNote = AddText(panel, "TxtNote", "");
    form->inputOTP = AddInput(panel, "InputOTP", "Code", false);
    form->BtnGetOtp = AddButton(panel, "BtnGetOtp", "Get code");
    Platform::Text* notify = AddText(panel, "Notify", "");
    // The status line starts hidden: LoginOTP::Refused switches it on, and both OnDisable and a
    // completed sign-in switch it off.
    notify->GetGameObject()->SetActive(false);
    form->notify = notify;
    form->login = AddButton(panel, "BtnLogin", "Confirm");
    Platform::Layouts::Apply(panel, "Account/LoginOtp");
    return panel;
}
