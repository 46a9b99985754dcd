#pragma once
// CheckLogicOffline: the practice table's scheduler. It keeps the count of fish on the board,
// makes the turns of fish, plans and times the jackpot, double and electric fish, runs the
// target turns and offers the double-money gamble. Every frame it steps its timers on game
// time; what it makes goes to the local server, which answers the room as the game server would.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fish_b/logic/LogicOfflineServer.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Random.h"

namespace Vantora {

struct GameDataConfig;

class CheckLogicOffline : public Platform::Component, public ICheckLogicOffline {
public:
    // What the scheduler needs of the local server (the practice table's server, or a test's).
    class IServer {
    public:
        virtual ~IServer() = default;
        virtual double Now() const = 0;  // the server clock, seconds since 0001-01-01 00:00
        virtual Platform::RandomSource& Random() = 0;
        virtual const GameDataConfig& GameData() const = 0;
        virtual int32_t NextFishId() = 0;  // the fish id counter raised by one
        virtual float EnergyX2() const = 0;
        virtual void SetEnergyX2(float energy) = 0;
        // The peer ids of the room's players other than the local one.
        virtual std::vector<std::string> OtherPeers() const = 0;
        // The fish is on the board and not dying.
        virtual bool IsFishOnBoard(int32_t fishId) const = 0;

        virtual void SendCreateFish(const std::vector<std::string>& texts) = 0;
        virtual void SendCreateElecticFish(const std::string& text) = 0;
        virtual void SendCreateJackpot(const std::string& text) = 0;
        virtual void SendCreateDoubleFish(const std::string& text, int32_t lifetime) = 0;
        virtual void SendClearJackpot() = 0;
        virtual void SendClearDoubleFish() = 0;
        virtual void SendStartTurnTarget() = 0;
        virtual void SendEndTurnTarget() = 0;
        virtual void SendTakeItemTarget(int32_t count) = 0;
        virtual void SendCanGamBlingDoubleMoney() = 0;
        virtual void SendChangeGunOffline(int32_t gunId, const std::string& peerId) = 0;
    };

    static constexpr int32_t MAX_CURRENT_FISH_IN_BOARD = 79;
    static constexpr int32_t kTurnBelow = 20;  // a count below this brings a turn
    static constexpr float TIME_LIVE_JACKPOT_FISH = 60;
    static constexpr float TIME_LIVE_DOUBLE_FISH = 80;
    static constexpr float kGambleEnergy = 0.2f;

    // The scene's scheduler, created on first use.
    static CheckLogicOffline* Instance();

    int32_t currentPoolFish = 0;
    bool isExistJackpot = false, isExistElectricFish = false, isExistDoubleFish = false;
    bool isCreateJackpot = false, isCreateDoubleFish = false, isCreateElectricFish = false;
    bool isHaveKillElectricFish = false;
    float timeLiveJackpotInGame = 0, timeLiveDoubleFish = 0;
    float timeCreateJackpot = 0, timeCreateElectricFish = 0, timeCreateDoubleFish = 0;
    bool isTurnTarget = false;
    float timeTurnTarget = 0;
    int32_t currentTarget = 10;
    bool isSendCanGamBlingDoubleMoney = false;
    int32_t jackpotFishId = 0;  // the jackpot fish made last

    CheckLogicOffline* Setup(IServer* server);
    // The practice table's server.
    CheckLogicOffline* Setup(LogicOfflineServer& server);
    // Forgets the server and destroys the scheduler's object (leaving the table).
    void Destroy() override;

    // One turn of fish texts (none when the board has no room left); plans the special fish and
    // gives the computer players new guns.
    std::vector<std::string> CreateFishProPerties() override;
    // One special fish entering 4 to 7 s from now.
    std::string CreateFishPropertiesBonus(int32_t type);
    // The part of `n` new fish that fits under the cap, counted onto the board.
    int32_t CheckNumberCurrentFishInBoard(int32_t n);
    void UpdateCurrentFish(int32_t n) override { currentPoolFish -= n; }

    // The frame's step, in order: a turn when the board runs low, the jackpot, double and
    // electric fish, the target turn.
    void Step(float dt);
    void CreateNewTurnFish();
    void CheckCreateBonusFish();
    void CheckCreateJackpot(float dt);
    void CheckCreateDoubleFish(float dt);
    void CheckCreateElectricFish(float dt);
    void CreateJackpot();
    void CreateDoubleFish();
    void CreateElectricFish();
    void ClearJackpot();
    void ClearDoubleFIsh();

    // True once for the current electric fish, clearing the flag.
    bool HaveKillElectricFish() override;
    // The electric fish was paid out: the next turn plans another.
    void ClearElectricFish() override;
    bool CheckDoubleFishInGame() const override { return isCreateDoubleFish && isExistDoubleFish; }
    void HaveSendGamBlingDoubleMoney() override { isSendCanGamBlingDoubleMoney = false; }

    // The target-item button: a turn of `TargetObjectItemInfo[0]` seconds when none runs and an
    // item is left.
    void StartEventTarget() override;
    // After a kill of the local player: a target item with a chance of 1 in 10.
    void CheckBonusItemTarget() override;

    std::string Describe() const override;
    std::string TypeName() const override { return "CheckLogicOffline"; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static inline CheckLogicOffline* instance_ = nullptr;
    IServer* server_ = nullptr;
    std::unique_ptr<IServer> link_;  // the practice table's server seen as an IServer
    LogicOfflineServer* owner_ = nullptr;
    int32_t lastBonusId_ = 0;
};

}  // namespace Vantora
