#pragma once
// BetGateBauCuaManager: the board of the six Bau Cua gates (index = gate number - 1). It writes
// everybody's totals and the player's stakes from the server's pushes and keeps `totalBet`, the
// sum of this client's unconfirmed chips of the session. A gate number outside 1..6 in a push is
// logged and skipped, never used as an index.
//
// After the dice it marks the gates won or lost and sets their badges. When the server draws the
// session's bonus multiplier, a badge runs round the ring of gates 1, 2, 3, 6, 5, 4 and stops on
// the gate that carries it: the window's first run takes 3 s in steps of 0.05 s, later ones 2 s
// in steps of 0.1 s, each spreading its last second over the steps left to the target. Shown
// again in the session of the run, the board puts the badge on the target at once.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "minigames/frame/BetOfAccountBauCua.h"
#include "minigames/frame/CurrentResultBauCua.h"
#include "minigames/frame/CurrentRoomsInfoBauCua.h"
#include "minigames/session/baucua/BetGateBauCua.h"
#include "minigames/session/baucua/MoneyBetImageBauCuaManager.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"

class BetGateBauCuaManager : public Platform::Component {
public:
    static constexpr int Gates = 6;
    static constexpr Platform::Color GoldTotalColor{1, 0, 122.f / 255.f, 1};
    // The window's gates and prize draw on a dark ground, where black reads as nothing: the
    // player's confirmed stake shows white and coin amounts Xu silver.
    static constexpr Platform::Color ConfirmedStakeColor{1, 1, 1, 1};
    static constexpr Platform::Color CoinColor{192.f / 255.f, 200.f / 255.f, 208.f / 255.f, 1};

    std::vector<Platform::Handle<BetGateBauCua>> lsBetGate;
    std::vector<Platform::Handle<MoneyBetImageBauCuaManager>> lsBetMoneyGate;
    std::vector<Platform::Handle<Platform::Button>> lsButton;
    int64_t totalBet = 0;

    // ---- the bonus-multiplier run ----
    static constexpr int Ring[Gates] = {1, 2, 3, 6, 5, 4};  // gate at each ring position
    std::vector<Platform::Handle<BetGateBauCua>> lsGateShowExtend;  // the gates in ring order
    int32_t position = 0;
    bool isRunExtend = false;
    float timeRunExtend = 3;
    float timeNextBetGate = 0.05f;
    float timeRunNextBetGate = 0.05f;
    Platform::Handle<BetGateBauCua> currentExtend;
    int32_t targetPosition = 3;
    int32_t _extend = 0;
    bool isChangeTimeRun = false;
    int64_t currentSessionID = 0;

    // The stack of gate `gate`, or none (logged) for a number outside 1..6.
    MoneyBetImageBauCuaManager* Stack(int64_t gate, const char* from) const;

    void ResetNewGame();
    void ResetBetGate();
    void UpdateBetGateInfo(const CurrentRoomsInfoBauCua& info);
    void UpdateMyMoneyBetInGate(const std::vector<BetOfAccountBauCua>& list);
    void UpdateColorMoneyBet(int32_t bettype);
    void ActiveSetBet();
    void DeActiveSetBet();
    void FixedBetGate();

    // Counts the dice per gate (faces 1 to 6).
    void ExtendResult(const std::vector<int>& faces);
    void ShowWinAndLoseGate(const std::optional<CurrentResultBauCua>& r);
    void UpdateLastExtendResult();
    void GetExtend(int32_t extend, int32_t LocationID);
    void StartExtendRun(int32_t extend, int32_t LocationID);
    // One frame of the run with the frame time `dt`.
    void RunExtend(float dt);
    // The ring position of gate `gate` (1 to 6), else -1.
    static int32_t RingPosition(int32_t gate);
    // The gate `gate` (1 to 6), else none (logged).
    BetGateBauCua* Gate(int64_t gate, const char* from) const;

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "BetGateBauCuaManager"; }

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void SetUsable(bool on);
};
