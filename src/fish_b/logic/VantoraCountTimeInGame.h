#pragma once
// VantoraCountTimeInGame: the player's activity on the game screen. After 120 s without a
// request a connected player is asked "VTR_ONLINE_CONFIRM" with 10 s to answer; no answer or
// cancel leaves the room (LEAVE_ROOM). A viewer is never asked; disconnected, the count starts
// over. Any request sent, the own join answer and the question's OK restart it. On other screens
// the count holds still.

#include <string>

#include "fish_b/logic/IVurevGameLogic.h"
#include "platform/engine/core/Component.h"

namespace Vantora {

class VantoraCountTimeInGame : public Platform::Component {
public:
    static constexpr double kIdleSeconds = 120;
    static constexpr int kAnswerSeconds = 10;
    static inline VantoraCountTimeInGame* instance = nullptr;

    IVurevGameLogic* vurevGamelogic = nullptr;
    double time = 0;
    bool isCountTime = false;
    float timeViewer = 0;
    bool isBuyMoney = false;

    void OnAction() {
        time = 0;
        isCountTime = true;
    }
    VantoraCountTimeInGame* Setup(IVurevGameLogic* roomModel) {
        vurevGamelogic = roomModel;
        return this;
    }
    void HandleEndTurnTargetClient() {
        if (vurevGamelogic) vurevGamelogic->HandleEndTurnTargetClient();
    }
    void StartCountTimeViewer() {
        timeViewer = 0;
        isBuyMoney = false;
    }
    void ExitGame();

    std::string Describe() const override;
    std::string TypeName() const override { return "VantoraCountTimeInGame"; }

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    void Update() override;
};

}  // namespace Vantora
