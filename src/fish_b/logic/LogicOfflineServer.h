#pragma once
// LogicOfflineServer: the local server of the practice table. It takes the shot and hit texts the
// real-time server would take, decides charges, damage, kills, the jackpot, the electric chain,
// the double fish and the double-money gamble, and answers at once through OflineLogicManager,
// which applies every answer with the room's own operations. While a table runs it is the bound
// offline server (LogicOffline::Bound, ILogicOffline.h). Its money is play money held in the
// offline room's player records; nothing of it is sent, stored or reaches the portal balance.
//
// The fish supply and the timed events (turns, special fish, target turns, the gamble's offer)
// are the scheduler's (ICheckLogicOffline below), which sends through the Send... operations here.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fish_b/logic/ILogicOffline.h"

namespace Platform {
class RandomSource;
}

namespace Vantora {

class OflineLogicManager;
class VurevGameLogic;
class Actor;
class Fish;
struct ActorProperties;
struct GameDataConfig;
struct RoomProperties;

// The offline table's fish supply and event scheduler, as the local server uses it.
class ICheckLogicOffline {
public:
    virtual ~ICheckLogicOffline() = default;
    // One turn of fish texts, counted onto the board (the first turn of a table, and the new fish
    // after an electric payout).
    virtual std::vector<std::string> CreateFishProPerties() = 0;
    // True once per electric fish: the current electric fish may be paid out; clears the flag.
    virtual bool HaveKillElectricFish() = 0;
    // The electric fish was paid out: no longer planned, so the next turn plans another.
    virtual void ClearElectricFish() = 0;
    // A double fish is created and present.
    virtual bool CheckDoubleFishInGame() const = 0;
    // `n` fish fewer on the board.
    virtual void UpdateCurrentFish(int32_t n) = 0;
    // The gamble may be offered again while the double fish lives.
    virtual void HaveSendGamBlingDoubleMoney() = 0;
    // The target-item button: a target turn when none runs and items are left.
    virtual void StartEventTarget() = 0;
    // The item draw after a kill of the local player.
    virtual void CheckBonusItemTarget() = 0;
    // The table is left: forget the server and stop.
    virtual void Destroy() = 0;
};

class LogicOfflineServer : public ILogicOffline {
public:
    static constexpr int64_t START_MONEY = 1000000;
    static constexpr int64_t START_JACKPOT = 50000000;
    static constexpr int64_t JACKPOT_REFILL = 10000000;  // added when a win leaves less than this
    static constexpr int32_t START_TARGET_ITEMS = 10;
    static constexpr int32_t ELECTRIC_BASE_MULTIPLIER = 25;
    static constexpr int32_t DOUBLE_FISH_LIFETIME = 80;  // seconds
    static constexpr const char* ROOM_NAME = "Ngu Si";

    // The one server of the run.
    static LogicOfflineServer& Instance();

    LogicOfflineServer();
    ~LogicOfflineServer() override;
    LogicOfflineServer(const LogicOfflineServer&) = delete;
    LogicOfflineServer& operator=(const LogicOfflineServer&) = delete;

    VurevGameLogic* vurevGameLogic = nullptr;          // the offline room; none between tables
    OflineLogicManager* offlineLogicManager = nullptr;  // the receiver of the answers
    ICheckLogicOffline* checkLogicOffline = nullptr;    // the scheduler of the running table
    std::vector<int64_t> LIST_VALUE_DOUBLE;             // the gamble's amounts, taken at SetUp
    int32_t createFishId = 1;                           // the last fish id given out
    int64_t currentJackpot = 0;                         // the offline jackpot pool
    float energyX2 = 0;                                 // the local player's double-money energy, 0 to 1
    int32_t currentMainGunId = 0;                       // the local player's gun; carries over tables

    // The draws of damage, guns and the supply; the engine's shared source unless set (tests seed
    // their own).
    Platform::RandomSource& Random() const;
    void SetRandom(Platform::RandomSource* source) { random_ = source; }

    // The server clock of the table: the engine clock's seconds since the app started.
    double Now() const;
    // The game configuration of the scene; none before it arrived.
    static const GameDataConfig* GameData();

    // Keeps the manager, the room and the scheduler, binds itself as the offline server, takes
    // the gamble's amounts and starts the fish ids (the first fish is number 2). When the local
    // gun was never set it becomes the first configured gun.
    void SetUp(OflineLogicManager& manager, VurevGameLogic& room, ICheckLogicOffline& scheduler);
    // Forgets the room and the manager, destroys the scheduler (unless the scene takes it down
    // itself), unbinds itself.
    void Clear(bool destroyScheduler = true);
    // The next fish id.
    int32_t GetIndexId() { return ++createFishId; }

    // The four seats' records as JSON texts: the local player first, then three computers.
    std::vector<std::string> CreateActorPropertiesOffline();
    // The offline room's record as a JSON text.
    static std::string CreateRoomProperties();
    // Sets the pool; the jackpot share of `gunId` of it.
    int64_t CreateJackpotValueByTypeGun(int64_t pool, int32_t gunId);

    // The requests of the table.
    void ListenShot(const std::string& shot, int32_t sittingId, int32_t gunId) override;
    void ListenHitFish(const std::string& hit, int32_t fishType, int32_t sittingId) override;
    void ListenHitJackpot(const std::string& hit, int32_t sittingId) override;
    void ListenHitElectricFish(const std::string& hit, const std::vector<int32_t>& ids,
                               const std::vector<int32_t>& types, int32_t sittingId) override;
    void ListenHitDoubleFish(const std::string& hit, int32_t sittingId) override;
    void ListenChangeGun(int32_t newGunId, int32_t sittingId) override;
    void CheckValueDoubleFish() override;
    void CheckDoubleValueBet(int64_t bet) override;
    void HandleEventTarget() override;
    void ListenLeaveOffline() override;

    // The gun slot (0 to 8) of a gun id; the price and jackpot share of a gun; 0 without a
    // configuration entry.
    static int32_t GetIntByTypeGun(int32_t gunId);
    static int64_t GunPrice(int32_t gunId);
    static float JackpotRate(int32_t gunId);
    // The configured multiplier of a fish type's slot; 0 without one.
    static int64_t FishMultiplier(int32_t type);
    // The fish of the room with that id, while it is on the board: none when it is gone, dying,
    // shocked or leaving (a later hit of the same frame on a fish already killed).
    Fish* LiveFish(int32_t fishId) const;

    // The answers, applied by the manager (the scheduler sends the fish and the timed events).
    void SendShotInGame(const std::string& shot, int32_t sittingId, int64_t balance);
    void SendFishDieResponse(const std::string& hit, const std::string& killer, int64_t balance, int64_t value,
                             int64_t share, float energy, int64_t pool);
    void SendJackpotDie(const std::string& winner, int64_t balance, int64_t prize, int64_t share, int64_t pool);
    void SendKillElecttricFish(const std::vector<int32_t>& reach, const std::vector<int32_t>& killed,
                               const std::vector<int64_t>& wins, int64_t total, const std::string& killer,
                               int64_t balance, float energy, const std::vector<std::string>& fish);
    void SendHitDoubleFish(const std::string& hitter, int64_t balance);
    void SendChangeGunOffline(int32_t gunId, const std::string& peerId);
    void SendDoubleMoney(const std::vector<int64_t>& amounts, const std::vector<bool>& selectable);
    void SendDoubleRewardMoney(int32_t outcome, int64_t bet, int64_t balance);
    void SendCreateFish(const std::vector<std::string>& fish);
    void SendCreateElecticFish(const std::vector<std::string>& fish);
    void SendCreateJackpot(const std::string& fish);
    void SendCreateDoubleFish(const std::string& fish, int32_t lifetime);
    void SendClearJackpot();
    void SendClearDoubleFish();
    void SendStartTurnTarget();
    void SendEndTurnTarget();
    void SendTakeItemTarget(int32_t count);
    void SendCanGamBlingDoubleMoney();

private:
    // The shooter of a seat and the fish a hit text names, while both are in the room.
    struct HitTarget {
        int32_t gunId = 0;
        Actor* shooter = nullptr;
        Fish* fish = nullptr;
    };
    std::optional<HitTarget> TargetOf(const std::string& hit, int32_t sittingId) const;
    Actor* ActorOfSeat(int32_t sittingId) const;
    bool IsLocal(const Actor& actor) const;
    // Damage of one hit: 1.0 to 1.5, doubled for the local player's seat.
    float Damage(const Actor& shooter) const;
    // The energy of a local win while a double fish is in the room.
    void AddEnergy(const Actor& shooter, int64_t value);

    Platform::RandomSource* random_ = nullptr;
};

}  // namespace Vantora
