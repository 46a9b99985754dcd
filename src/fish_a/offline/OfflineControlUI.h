#pragma once
// OfflineControlUI: the offline table's screen: the simulation and the controller, the two
// balances and info panels (with the gun buttons), the kills, the count-down, the fire area, the
// folding button column (sound, auto fire, help, back), the computer-player and back buttons.
// Back (also the device's back key) asks to leave, or with the command window up presses its OK;
// the time-out command stops all shooting and its OK leaves; leaving clears the table and shows
// the lobby with lobby type NONE.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class CountDownOffline;
class ListBtnInGameOffline;
class OfflineLogic;

class OfflineControlUI : public Platform::Component {
public:
    static inline Platform::Handle<OfflineControlUI> instance;

    // Builds the screen, hidden, under the canvas `root`.
    static OfflineControlUI* Build(Platform::GameObject* root);

    void ShowInGameScreen();
    void ClickAuto();
    // The auto-fire toggle pressed.
    void ToggleAuto();
    void ClickAI();
    void CancelShoot();
    void OnBack();
    void HandleClickYesPopup();
    void Hide();

    OfflineLogic* gameLogic = nullptr;
    CountDownOffline* countDown = nullptr;
    ListBtnInGameOffline* listBtn = nullptr;
    bool autoOn = false;  // the auto-fire toggle
    bool aiOn = true;     // the computer-player toggle

    std::string Describe() const override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The two toggles' states on their buttons.
    void ShowToggles();
    Platform::Handle<Platform::Text> moneyText_, moneyAIText_, gunText_, killText_, autoText_, aiText_;
};

}  // namespace Vurev
