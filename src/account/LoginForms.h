#pragma once
// LoginForms: builds the account screens' sign-in forms into the lobby scene: the full login
// form ("PanelLogin", LoginManager) and the second-factor form ("PanelLoginOTP", LoginOTP), in
// place of the lobby's plain panels. Install hands the builders to the lobby before its scene is
// built; the program does it once at start, tests in their fixture.

namespace Platform {
class GameObject;
}

class LoginForms {
public:
    static void Install();
    static Platform::GameObject* BuildLoginPanel(Platform::GameObject* canvas);
    static Platform::GameObject* BuildLoginOtpPanel(Platform::GameObject* canvas);
};
