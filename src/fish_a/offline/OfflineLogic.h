#pragma once
// OfflineLogic: the local simulation that stands in for the fish server in an offline game. It
// makes the waves of fish (80 records, the delayed ones released as their time comes), puts the
// fish on the table, fires the seats' bullets and takes each shot's price, decides by chance
// whether a hit kills, pays the win to the shooter's seat and clears the table. Nothing of it is
// sent or stored. The random source can be replaced so that tests draw known numbers. The
// table's effects (nets, score labels, explosions, coins, the jackpot banner) and the two seats'
// info panels live on the same node.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fish_a/battle/PrefabsControl.h"
#include "fish_a/core/protocol/ActorProperty.h"
#include "fish_a/offline/OfflineFishProperty.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace Vurev {

class EffectManager;
class InfoActorView;
class OfflineActor;
class OfflineBullet;
class OfflineFish;
class OfflineInGameControl;
class OfflineShotCOntroler;
class PathStore;

class OfflineLogic : public Platform::Component {
public:
    static inline Platform::Handle<OfflineLogic> instance;
    // Whole numbers from [min, maxExclusive).
    using RandomRange = std::function<int(int min, int maxExclusive)>;

    // Builds the offline table on `node`: its templates, fish and bullet layers, the controller.
    static OfflineLogic* Build(Platform::GameObject* node);

    // A new offline game: controller set-up, both seats with 1,000,000, the first wave.
    void Init();
    void SetHandleOnJoinRoom();
    // The local configuration of seat numbers and guns the offline seats read.
    static void ClientConfigSetting();
    // Avatar picture 0 on both panels.
    void ChangeAvata();
    // Seats the computer again, with 10,000.
    void CreateAIJoinRoom();
    static ActorProperty PlayerRecord();
    static ActorProperty ComputerRecord(int64_t money);

    // One wave from `startid`: returns the fish to create at once and keeps the delayed ones
    // (those of the wave before are dropped).
    std::vector<OfflineFishProperty> CreateListFish(int32_t startid);
    void CreateNewTurnFish();
    void CreateNormalFish(const OfflineFishProperty& fishProperty);
    OfflineFish* GetFishById(int32_t id) const;
    bool IsExistFish(int32_t fishId) const { return GetFishById(fishId) != nullptr; }
    void RemoveFishToList(OfflineFish* fish);

    // Seats.
    OfflineActor* SetupPlayer(const ActorProperty& record);
    OfflineActor* GetActorById(const std::string& peerId) const;
    OfflineActor* GetActorBySittingId(int32_t sittingId) const;
    // The panel of a seat by its direction relative to the local seat's, which also turns the
    // seat: the player's panel at -45 degrees, the computer's at 135; none (no turn) otherwise.
    InfoActorView* GetInfoActorByActor(OfflineActor* seat) const;
    void RemoveActorAI(const std::string& peerId);
    void ClearActors();
    // Fires one bullet of `seat` at a point of the table, when its money covers the price; the
    // price is taken only for a bullet that flies.
    bool Shoot(OfflineActor* seat, Platform::Vector3 target);
    // The automatic shot: at the first fish on the canvas; nothing when there is none.
    bool CreateBulletAuto(OfflineActor* seat);
    void SubtractMoneyShooting(OfflineActor* seat);
    void StopShootingAllPlayer();

    // The kill rule: a fish of value v dies when r < floor(1000 / v); a jackpot when r <= 49.
    static bool IsKill(int64_t fishValue, bool isJackpot, int32_t draw);
    // The win of a kill with gun multiplier m.
    static int64_t Win(int64_t fishValue, int64_t gunRatio, bool isJackpot);
    // A bullet touched a fish: hit flash, the chance kill, the net, the bullet back to the pool.
    void FishCollider(OfflineFish* fish, OfflineBullet* bullet);
    void KillFish(int32_t fishId, const std::string& userId, int64_t money, const std::string& bulletId,
                  int32_t fishValue, bool isSpecialFish);
    void RemoveFish(int32_t fishId, const std::string& userId, int64_t money, bool isSpecialFish);
    void RemoveListFishRedundancy();
    // The jackpot's sound; the banner for the local player, the label on the computer's panel.
    void EffectJackpot(int32_t fishId, const std::string& userId, int64_t moneyJackpot);
    void CreateSnare(Platform::Vector3 at, int32_t gunId);
    void ShowCoins(int32_t fishType, const std::string& userId, Platform::Vector3 at);
    void ClearAllPrefabs();
    void ClearFish();
    void ClearBullet();
    void RecycleBullet(OfflineBullet* bullet);

    std::vector<Platform::Handle<OfflineFish>> listFish;
    std::vector<Platform::Handle<OfflineBullet>> listBullet;
    std::vector<OfflineFishProperty> listCreateFishBonus;
    std::vector<Platform::Handle<OfflineActor>> actors;
    Platform::Handle<Platform::GameObject> fishParent, bulletPack, actorPack;
    PrefabsControl* prefabs = nullptr;
    Platform::GameObject* bulletOffline = nullptr;  // the offline bullet's template
    EffectManager* effectManager = nullptr;
    Platform::Handle<InfoActorView> infoActorView, infoActorViewAI;
    Platform::Handle<OfflineShotCOntroler> shotController;  // the fire area; the local seat drives it
    OfflineInGameControl* inGameControl = nullptr;
    const PathStore* pathStore = nullptr;  // unset: the store of the shown screen
    RandomRange random;
    int32_t id = 0;
    // What happened, for the table's text and the checks: kills and wins by player id.
    int64_t kills = 0, wins = 0, shots = 0;
    std::string lastKill;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    int Draw(int min, int maxExclusive) const;
    OfflineFishProperty Record(int32_t fishType, float delay, int32_t roadId);
    int32_t DrawRoad(int32_t fishType) const;
    std::vector<OfflineFish*> FishOnLayer() const;
};

}  // namespace Vurev
