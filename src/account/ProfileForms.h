#pragma once
// ProfileForms: builds the account screens' register form ("PanelRegister", RegisterManager) into
// the lobby scene and the profile window (PanelProfile with its tabs, summary, avatar picker and
// nickname form) into the overlay's templates, and gives the lobby's opener buttons their
// ProfileShow, in place of the lobby's plain panels. Install hands the builders to the lobby
// before its scene is built; the program does it once at start, tests in their fixture.
//
// The password pages and the history come from PasswordForms and HistoryForms. Pages of screens
// not built yet (security, VIP, agency list) are plain titled panels; the VIP-code and
// gift-code window is a stand-in that only shows its page, and so is the shop until the payment
// screens hand in theirs.

#include <functional>

namespace Platform {
class GameObject;
}
class INapTieu;

class ProfileForms {
public:
    // Avatar buttons on one page of the picker.
    static constexpr int AvatarsPerPage = 8;

    // The payment screens' shop: builds the shop window into the window's shop page `page` (the
    // window's root is `container`) and returns it; without it a stand-in only shows its page.
    static inline std::function<INapTieu*(Platform::GameObject* page, Platform::GameObject* container)> BuildShop;

    static void Install();
    static Platform::GameObject* BuildRegisterPanel(Platform::GameObject* canvas);
    static Platform::GameObject* BuildProfileWindow(Platform::GameObject* holder);
    static void AddProfileOpener(Platform::GameObject* opener, int showType);
};
