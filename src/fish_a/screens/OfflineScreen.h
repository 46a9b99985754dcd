#pragma once
// OfflineScreen: the offline table (OfflineControlUI) as the screen manager shows and hides it.

#include "fish_a/screens/BaseScreen.h"

namespace Vurev {

class OfflineControlUI;

class OfflineScreen : public BaseScreen {
public:
    OfflineScreen() { screenCode = SCREEN_CODE::OFFLINE; }

    void Show(LOBBY_TYPE lobbyType) override;
    void Hide() override;
    void OnBack() override;
    void HandleClickYesPopup() override;
    void CancelShoot() override;

    Platform::Handle<OfflineControlUI> control;
};

}  // namespace Vurev
