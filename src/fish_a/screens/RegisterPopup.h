#pragma once
// RegisterPopup: a form for a fish-game account (a user name and a password typed twice). The
// game is entered with the portal's account, so nothing in the scene opens it. Input that breaks
// the name or password rules shows "INCORRECT_REGISTER_FORMAT" with the command LOGIN_ERROR,
// whose OK leaves for the portal. Good input only shows the loading overlay, which hides itself
// after its time-out: the account-token step has no source, so no registration is ever sent.

#include <functional>
#include <string>

#include "fish_a/screens/BasePopup.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/InputField.h"

namespace Vurev {

class RegisterPopup : public BasePopup {
public:
    // Adds the three fields and the submit button to the node.
    static RegisterPopup* Build(Platform::GameObject* node);

    void ClickRegister();
    // The three values with surrounding white space removed pass the name and password rules and
    // both passwords are equal.
    static bool ValidateInput(const std::string& name, const std::string& password, const std::string& passwordAgain);
    void RegisterProcess(const std::string& userName, const std::string& password);
    // The account-token step: shows the loading overlay; no token ever comes.
    void GetCookie(const std::string& userName, const std::string& password,
                   const std::function<void(const std::string&)>& onToken);
    // The game server's registration request; an empty token sends nothing.
    static void RequestRegister(const std::string& name, const std::string& token);

    Platform::Handle<Platform::InputField> usernameInput, passwordInput, passwordAgainInput;
};

}  // namespace Vurev
