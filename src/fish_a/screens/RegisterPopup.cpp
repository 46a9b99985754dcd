/*
 * Collects a user name and two passwords, checks them and starts the registration steps. A click
 * runs ClickRegister, which either reports a format error or goes on to RegisterProcess; that
 * shows the loading overlay and calls GetCookie with a callback leading to RequestRegister.
 * GetCookie does not call the callback, so the chain ends there.
 */
#include "fish_a/screens/RegisterPopup.h"

#include "core/VerrinLocalization.h"
#include "fish_a/core/model/Config.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/core/util/AppUtils.h"
#include "fish_a/screens/MenuPanel.h"
#include "lobby/LayoutKit.h"
#include "platform/json/ValueIO.h"

namespace Vurev {

using Platform::GameObject;
using Platform::Handle;

namespace {

// A field that is unset or gone reads as empty text, so the click handler needs no null checks.
std::string FieldText(const Handle<Platform::InputField>& field) {
    const Platform::InputField* input = field.Get();
    return input ? input->GetText() : std::string();
}

}  // namespace

RegisterPopup* RegisterPopup::Build(GameObject* node) {
    auto* popup = node->GetComponent<RegisterPopup>();
    if (!popup) popup = node->AddComponent<RegisterPopup>();
    popup->usernameInput = LayoutKit::AddInput(node, "InputUserName", "User name", false);
    popup->passwordInput = LayoutKit::AddInput(node, "InputPassword", "Password", true);
    popup->passwordAgainInput = LayoutKit::AddInput(node, "InputPasswordAgain", "Password again", true);
    LayoutKit::Bind(popup, Handle<Platform::Button>(LayoutKit::AddButton(node, "BtnRegister", "Register")),
                    &RegisterPopup::ClickRegister);
    return popup;
}

bool RegisterPopup::ValidateInput(const std::string& name, const std::string& password,
                                  const std::string& passwordAgain) {
    using Platform::Json::Detail::TrimSpace;
    // The trimmed values are views into the arguments, valid only during this call. Outer spaces
    // do not count in the comparison: "abc " and "abc" are equal passwords.
    const std::string_view user = TrimSpace(name), first = TrimSpace(password), again = TrimSpace(passwordAgain);
    return AppUtils::ValidateUsername(user) && AppUtils::ValidatePassword(first) && AppUtils::ValidatePassword(again) &&
           first == again;
}

void RegisterPopup::ClickRegister() {
    const std::string name = FieldText(usernameInput), password = FieldText(passwordInput),
                      again = FieldText(passwordAgainInput);
    // Bad input returns here, before the loading overlay or any later step starts.
    if (!ValidateInput(name, password, again)) {
        if (IScreenManager* screens = IScreenManager::getInst())
            screens->ShowCommandPopup(VerrinLocalization::GetTranslationText("INCORRECT_REGISTER_FORMAT"),
                                      COMMAND_SERVER::LOGIN_ERROR);
        return;
    }
    RegisterProcess(name, password);
}

void RegisterPopup::RegisterProcess(const std::string& userName, const std::string& password) {
    if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowLoadingScreen(nullptr, "");
    // The name is captured by copy, because a callback may run after this call and its reference
    // arguments are gone.
    GetCookie(userName, password, [userName](const std::string& token) { RequestRegister(userName, token); });
}

void RegisterPopup::GetCookie(const std::string&, const std::string&, const std::function<void(const std::string&)>&) {
    if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowLoadingScreen(nullptr, "");
}

void RegisterPopup::RequestRegister(const std::string& name, const std::string& token) {
    if (token.empty()) return;
    // The parameters are keyed by number, 1 to 4. The password is not among them; the token stands
    // for the account.
    MenuPanel::Send(REQUEST_CODE::MST_CLIENT_REGISTER,
                    {{1, name}, {2, token}, {3, Config::PlatformCode}, {4, Config::Merchant}});
}

}  // namespace Vurev
