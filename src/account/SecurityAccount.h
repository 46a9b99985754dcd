#pragma once
// SecurityAccount: what the security window's dialogs and forms ask of the window and the app
// core: a message on the window's message line, and an account refresh behind the loading
// overlay (the refresh redraws the window and closes its dialogs).

#include <functional>
#include <string>

class SecurityAccount {
public:
    static void Notify(const std::string& text);
    // Shows the overlay and fetches the account; `then` runs after a successful fetch.
    static void Refresh(std::function<void()> then = {});
};
