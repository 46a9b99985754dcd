#pragma once
// PasswordForms: builds the profile window's forgot-password window (way chooser, SMS, Tavlo and
// e-mail reset forms, success page) and the profile tabs' change-password page.

namespace Platform {
class GameObject;
}

class PasswordForms {
public:
    // The forgot-password window as the page "PanelForgetPassword" of the window root `root`
    // (which its close button hides); hidden.
    static Platform::GameObject* BuildForgetPassword(Platform::GameObject* root);
    // The change-password page "PanelChangePassWord" in the tab host `tabs`; its success view goes
    // back to `summary`. Hidden.
    static Platform::GameObject* BuildChangePassword(Platform::GameObject* tabs, Platform::GameObject* summary);
};
