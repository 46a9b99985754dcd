#pragma once
// What the UI root and the screen switcher ask of the panels they make and of the play field:
// the back key of the lobby and game-screen panels, the popup host's open popups, and the touch
// switch of the play field. A panel's component implements the contract; a panel without one
// has no back action and no popups.

namespace Vantora {

class IBackKeyPanel {
public:
    virtual ~IBackKeyPanel() = default;
    // The lobby asks whether to leave the game; the game screen closes its chat or asks whether
    // to leave the room.
    virtual void ClickBackBtnHandle() = 0;
};

class IPopupHost {
public:
    virtual ~IPopupHost() = default;
    // Hides every popup; true when at least one was showing.
    virtual bool HideAllPopup() = 0;
    // A popup other than the loading popup is showing.
    virtual bool CheckShowPopup() const = 0;
};

class ITouchControl {
public:
    virtual ~ITouchControl() = default;
    virtual void SetActive(bool active) = 0;
};

}  // namespace Vantora
