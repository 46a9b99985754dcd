#pragma once
// CountTimeInGame: the idle timer of a seated normal-room player (120 s without a request, then
// the question whether the player is still there) and the watching limit of a normal-room viewer
// (60 s; a bad viewer first gets the shop and may stay by buying gems). Counts with the frame time.

#include "platform/engine/core/Component.h"

namespace Vurev {

class CountTimeInGame : public Platform::Component {
public:
    static constexpr double kIdleSeconds = 120;
    static constexpr double kViewerSeconds = 60;

    // The last one created; null when none exists.
    static CountTimeInGame* instance() { return instance_; }

    float time = 0;
    bool isCountTime = false;
    float timeViewer = 0;
    bool isBuyMoney = false;

    // A request went out (or the table was set up): the idle count restarts.
    void OnAction();
    void StartCountTimeViewer();
    // Asks the current message handler to leave the room.
    void ExitGame();

    // OnAction on the current timer, when one exists.
    static void NotifyAction() {
        if (instance_) instance_->OnAction();
    }

protected:
    void Awake() override { instance_ = this; }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }
    void Update() override;

private:
    static inline CountTimeInGame* instance_ = nullptr;
};

}  // namespace Vurev
