#pragma once
// ProfileForms: builds the account screens' register form ("PanelRegister", RegisterManager) into
// the lobby scene and the profile window (PanelProfile with its tabs, summary, avatar picker and
// nickname form) into the overlay's templates, and gives the lobby's opener buttons their
// ProfileShow, in place of the lobby's plain panels. Install hands the builders to the lobby
// before its scene is built; the program does it once at start, tests in their fixture.
//
// The password pages and the history come from PasswordForms and HistoryForms. The shop and the
// VIP-code and gift-code window are the payment screens': they build them through BuildShop and
// BuildCodesWindow, which the program sets at start (tests set recording fakes).

#include <functional>

namespace Platform {
class GameObject;
}
class INapTieu;
class IVipAndGiftCode;

class ProfileForms {
public:
    // Avatar buttons on one page of the picker.
    static constexpr int AvatarsPerPage = 8;

    // The payment screens' shop: builds the shop window into the window's shop page `page` (the
    // window's root is `container`) and returns it; unset, the page stays a plain titled panel.
    static inline std::function<INapTieu*(Platform::GameObject* page, Platform::GameObject* container)> BuildShop;
    // The payment screens' VIP-code and gift-code window, built the same way into its page.
    static inline std::function<IVipAndGiftCode*(Platform::GameObject* page, Platform::GameObject* container)>
        BuildCodesWindow;

    static void Install();
    static Platform::GameObject* BuildRegisterPanel(Platform::GameObject* canvas);
    static Platform::GameObject* BuildProfileWindow(Platform::GameObject* holder);
    static void AddProfileOpener(Platform::GameObject* opener, int showType);
};
