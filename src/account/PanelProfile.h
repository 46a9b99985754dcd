#pragma once
// PanelProfile: the profile window that the shared overlay installs into every scene, as the
// account screens build it. It switches between its large pages: the profile tabs (HoSo), the
// shop, the forgot-password window, the nickname form, the VIP-code and gift-code window and the
// agency list; each page operation first runs Clear, which shows the window's root and hides the
// others (the VIP-code and gift-code window excepted). Pages the layout lacks are skipped.
//
// It keeps the calls the lobby, the header and the launcher make of the overlay's profile window
// (ProfileWindow) and is the connector's profile panel (the nickname form of a new account). The
// overlay keeps an inactive template of the window for the whole run; a call that reaches the
// template goes to the scene's window instead. Which page is open is OpenPage (the base's own
// page record stays unused).

#include <string>

#include "account/INapTieu.h"
#include "account/IVipAndGiftCode.h"
#include "core/BSingleton.h"
#include "lobby/ProfileWindow.h"
#include "net/rest/SignInScreens.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"

class HoSo;
class UpdateProfileManager;

class PanelProfile : public BSingleton<PanelProfile, ProfileWindow>, public IProfilePanel {
public:
    Platform::Handle<Platform::GameObject> panelProfile;  // the window root
    Platform::Handle<HoSo> panelHoso;
    Platform::Handle<Platform::GameObject> panelNapTieu;
    Platform::Handle<INapTieu> naptieu;
    Platform::Handle<Platform::Image> imgAvatar;
    Platform::Handle<Platform::GameObject> panelForgetPassword;
    Platform::Handle<UpdateProfileManager> panelUpdateProfile;
    Platform::Handle<IVipAndGiftCode> panelVipAndGiftCode;
    Platform::Handle<Platform::GameObject> panelDSDL;

    // ---- the overlay's calls ----
    void Init() override;
    void RemoveSomeItems() override;
    void Close() override;
    void ShowProflie() override;
    void ShowInbox() override;
    void ShowHistory() override;
    void ShowForgetPassword() override;

    // ---- pages ----
    void Clear();
    void BuyGold();
    void BuyXu();
    void ShowTieu();
    void CashOut();
    void KetGold();
    void ShowGiftCode();
    void ShowVipCode();
    void ShowDSDL();
    void ShowUpdateProfile() override;

    // The window's picture shows avatar `index`; an index outside the app core's avatar pictures
    // leaves it unchanged.
    void ShowAvatarPicture(int index);

    // The page on show ("closed" while the root is hidden), for the screen dump and tests.
    std::string OpenPage() const;
    std::string Describe() const override;
    std::string TypeName() const override { return "PanelProfile"; }
    void OnCloned(const Platform::CloneMap& map) override;

private:
    // The scene's window when this one is the overlay's template (else none).
    PanelProfile* SceneWindow() const;
    void OpenShop(void (INapTieu::*page)());
};
