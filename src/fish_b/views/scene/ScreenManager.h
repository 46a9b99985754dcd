#pragma once
// Vantora::ScreenManager: which screen the game's scene shows, and the switch between the lobby,
// the online game, the offline game and leaving the game (LOGIN: disconnect, the system cursor,
// the portal's "MenuScene" 0.5 s later, popups left as they are). A switch shows its panels,
// background and music first and records the new screen after them, so code run inside the
// steps still sees the previous screen; last of all, play-field touch is on exactly when no
// popup is showing. Installed as the logic's screen manager while it lives.

#include <functional>

#include "fish_b/logic/UIManager.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"

namespace Vantora {

class ITouchControl;

class ScreenManager : public Platform::Component, public IScreenManager {
public:
    // The scene's one, made on an empty object when the scene has none.
    static ScreenManager* Instance();

    void ShowScreen(SCREEN_CODE code) override;
    SCREEN_CODE CurrentScreen() const override { return currentScreen; }
    void OnBack() override;

    SCREEN_CODE currentScreen = SCREEN_CODE::UNSET;
    // The play field's touch switch (absent until the table's touch controller exists).
    ITouchControl* touch = nullptr;
    bool touchActive = false;
    // Told of every switch to the lobby or a game screen, after its steps (views that follow
    // the screen from outside the UI root).
    std::function<void(SCREEN_CODE)> onScreenShown;

    std::string TypeName() const override { return "Vantora.ScreenManager"; }
    std::string Describe() const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Routine LeaveGame();
    void SetTouch();
};

}  // namespace Vantora
