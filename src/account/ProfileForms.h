#pragma once
// ProfileForms: builds the account screens' register form ("PanelRegister", RegisterManager) into
// the lobby scene and the profile window (PanelProfile with its tabs, summary, avatar picker and
// nickname form) into the overlay's templates, and gives the lobby's opener buttons their
// ProfileShow, in place of the lobby's plain panels. Install hands the builders to the lobby
// before its scene is built; the program does it once at start, tests in their fixture.
//
// Pages of screens not built yet (change password, history, security, inbox, VIP, forgot
// password, agency list) are plain titled panels; the shop and the VIP-code and gift-code window
// are stand-ins that only show their page.

namespace Platform {
class GameObject;
}

class ProfileForms {
public:
    // Avatar buttons on one page of the picker.
    static constexpr int AvatarsPerPage = 8;

    static void Install();
    static Platform::GameObject* BuildRegisterPanel(Platform::GameObject* canvas);
    static Platform::GameObject* BuildProfileWindow(Platform::GameObject* holder);
    static void AddProfileOpener(Platform::GameObject* opener, int showType);
};
