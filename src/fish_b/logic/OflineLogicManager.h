#pragma once
// OflineLogicManager: the practice table's side of the room. It starts the table (the offline
// room, its four seats and first fish, read from JSON records exactly as a join answer is read),
// applies every answer of the local server with the room's own operations, so that no table code
// knows it plays offline, and on leaving drops the play money and restores the balances the player
// had before the table.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fish_b/logic/VurevGameLogic.h"

namespace Vantora {

class ICheckLogicOffline;
class LogicOfflineServer;

class OflineLogicManager {
public:
    // The one manager of the run.
    static OflineLogicManager& Instance();

    OflineLogicManager();
    ~OflineLogicManager();

    std::unique_ptr<VurevGameLogic> vurevGameLogic;  // the offline room; kept empty after leaving
    LogicOfflineServer* server = nullptr;            // the local server (the run's one unless set)

    // Makes the scheduler of a new table for `server`; the real supply unless set (tests set a
    // stand-in).
    std::function<ICheckLogicOffline*(LogicOfflineServer&)> createScheduler;

    // The lobby's offline button (after the loading popup): the offline screen, a new table.
    // Without the login answer's settings or the game configuration it shows a command popup,
    // hides the loading popup and builds nothing; false then.
    bool HandleJoinGameOfflineResponse();
    // The table's back button: the player's own balances come back, the lobby shows.
    void HandleLeaveOffline();
    // Drops the table without a word (the scene going away, which takes the scheduler with it).
    void Reset();
    // A table runs.
    bool InTable() const { return vurevGameLogic && vurevGameLogic->mainActor; }

    // The answers of the local server.
    void ShotInGame(const std::string& shot, int32_t sittingId, int64_t balance);
    void HandleCheckFishDie(const std::string& hit, const std::string& killer, int64_t balance, int64_t value,
                            int64_t share, float energy, int64_t pool);
    void HandleTakeJackpotOffline(const std::string& winner, int64_t balance, int64_t prize, int64_t share,
                                  int64_t pool);
    void HandleRewardElectricFishOffline(const std::vector<int32_t>& reach, const std::vector<int32_t>& killed,
                                         const std::vector<int64_t>& wins, int64_t total, const std::string& killer,
                                         int64_t balance, float energy, const std::vector<std::string>& fish);
    void HandleHitDoubleFish(const std::string& hitter, int64_t balance);
    void ChangeGun(int32_t gunId, const std::string& peerId);
    void HandleDoubleMoneyOffline(const std::vector<int64_t>& amounts, const std::vector<bool>& selectable);
    void HandleDoubleRewardMoneyResponce(int32_t outcome, int64_t bet, int64_t balance);
    void CreateFish(const std::vector<std::string>& fish);
    void CreateElectricFish(const std::vector<std::string>& fish);
    void CreateJackpot(const std::string& fish);
    void CreateDoubleFish(const std::string& fish, int32_t lifetime);
    void ClearJackpot();
    void ClearDoubleFish();
    void StartTurnTarget();
    void EndturnTarget();
    void TakeItemTarget(int32_t count);
    void HandleCanGamBlingDoubleMoney();

private:
    LogicOfflineServer& Server() const;
    bool IsLocal(const std::string& peerId) const;
};

}  // namespace Vantora
