#pragma once
// What the fish table's message handler asks of the table model and its seats (the battle
// scene's GameLogic, ActorCollection, Actor, shot controller, path store and object pools), which
// the table screen builds.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fish_a/core/model/FishRecords.h"
#include "fish_a/core/model/IFishSeat.h"
#include "fish_a/core/protocol/ActorProperty.h"
#include "fish_a/core/protocol/FishTexts.h"
#include "fish_a/core/protocol/IGameLogic.h"

namespace Vurev {

enum class GAME_STATE : int32_t { NONE = 0, NORMAL = 1, SPECIAL = 2 };
enum class FISH_REWARD_TYPE : int32_t {
    NONE = 0, FISH_MASK_REWARD = 1, FISH_JACKPOT_REWARD = 2, FISH_NORMAL_REWARD = 3
};

// One seat at the table (Actor with its views).
class ITableSeat : public IFishSeat {
public:
    virtual const ActorProperty& Property() const = 0;
    virtual void ChangeGunType(int32_t gunId) = 0;
    // Fires a remote seat's bullet from a shot record.
    virtual void CreateBulletObject(const BulletInfo& shot) = 0;
    virtual void UpdateMoneyView(int64_t money) = 0;
    // The seat's progress bar; for the local player also the lucky-box button (shown at >= 1).
    virtual void UpdateProgress(float value, const std::string& peerId) = 0;
    virtual void ShowChatIcon(int32_t iconType) = 0;
    virtual void UpdateProgressSpin(float value) = 0;
    // Remembers and switches off auto shooting around popups, or restores it.
    virtual void TurnOnOffAuto() = 0;
    // The seat panel's gun buttons and own-seat marker.
    virtual void TurnOnOffButtonChangeGun(bool active) = 0;
};

// The object templates whose pools a table start fills.
struct PoolSize {
    std::string tmpl;  // "gun", "bullet", "fish0" ... "fish15", "snare" ...
    int32_t idle;
};

class ITableLogic : public IGameLogic {
public:
    // The table state the handlers read and write.
    std::optional<RoomProperty> roomProperty;
    int32_t gameType = 1;  // GAME_TYPE
    GAME_STATE gameState = GAME_STATE::NORMAL;
    bool startGame = false;
    bool isViewer = false;
    bool isBadViewer = false;
    double curTimeServer = 0;

    bool IsGameStarted() const override { return startGame; }
    int32_t GameType() const override { return gameType; }
    bool IsViewer() const override { return isViewer; }
    bool IsBadViewer() const override { return isBadViewer; }
    void SetBadViewer(bool badViewer) override { isBadViewer = badViewer; }

    // Fish.
    // Makes a released fish live (none when one with its id is alive); a first path id above
    // 1000 switches to the special turn, any other back to normal.
    virtual void CreateFish(const FishProperty& fish, int64_t curTimeServer) = 0;
    virtual bool IsExistFish(int32_t fishId) const = 0;
    virtual void RemoveListFishRedundancy() = 0;
    virtual void RemoveFishRedundancy(int32_t fishId) = 0;
    // Every live fish of a type above 999 leaves.
    virtual void RemoveJackpot() = 0;
    virtual void ClearFish() = 0;
    virtual void ClearBullet() = 0;
    virtual void ClearAllPrefabs() = 0;
    virtual void KillFish(int32_t fishId, const std::string& userId, int64_t money, const std::string& bulletId,
                          int32_t fishValue, FISH_REWARD_TYPE rewardType, bool isSpecialFish) = 0;
    virtual void NotFindFish(int32_t fishId) = 0;
    virtual void TakeJackpot(int32_t jackPotId, const std::string& accountId, int64_t prize, int64_t fund,
                             int64_t balance) = 0;

    // Seats.
    virtual bool HasSeatList() const = 0;
    virtual void CreateSeatList() = 0;
    // Places the seat of `property` (none: arranges the seats already placed) with its gun rate.
    virtual void SetupPlayer(const ActorProperty* property, float rateGun) = 0;
    virtual ITableSeat* GetActorById(const std::string& peerId) = 0;
    virtual ITableSeat* GetActorBySittingId(int32_t sittingId) = 0;
    virtual void RemoveActor(const std::string& peerId) = 0;
    // The seats in list order.
    virtual std::vector<ITableSeat*> Seats() = 0;
    // The seat positions the end-of-battle coin flight uses.
    virtual void SaveSeatPositions() = 0;

    // Shots, templates, pools, paths.
    virtual void ClearShotController() = 0;
    // Tags the fish templates "Fish" for the bullets' hit test.
    virtual void TagFishTemplates() = 0;
    virtual int32_t CountPooled(const std::string& tmpl) const = 0;
    virtual void CreatePool(const std::string& tmpl, int32_t idle) = 0;
    // The path ids of a road.
    virtual std::vector<int32_t> GetPathNormal(int32_t roadId) = 0;
};

}  // namespace Vurev
