#pragma once
// Fish: one fish on the online table, a pooled object made from the template of its type. It
// swims its road at the place the server time gives (so every client shows it at the same
// place), flashes when hit, runs off at a multiple of its own clock when the server drops it,
// plays its death when the server kills it, and goes back to the pool.

#include <cstdint>
#include <string>
#include <vector>

#include "fish_a/battle/PathData.h"
#include "fish_a/battle/RoadProperty.h"
#include "fish_a/core/protocol/FishTexts.h"
#include "fish_a/core/protocol/ITableLogic.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Routine.h"

namespace Platform {
class Animator;
class Graphic;
class GameObject;
}

namespace Vurev {

// A fish's state; every change but Init (and BornState) only raises it.
enum class FISH_STATE : int32_t {
    NONE = 0, NORMAL = 1, REDUNDANCY = 2, TIME_OUT = 3, ANIMATION_DIE = 4, DIE = 5, NOT_FIND_FISH = 6
};

class Fish : public Platform::Component {
public:
    static constexpr const char* kNoKiller = "-1:1";

    Fish() = default;
    // A copy takes the template's values; the road and the state start anew.
    Fish(const Fish& o);

    // Sets the fish up from its server data and starts it swimming; false (and the fish parked)
    // when its road cannot be built.
    bool Init(const FishProperty& fishProperty);
    void ChangeFishImageCollision();
    void PlayAnimationDie(const std::string& killerId);
    void ReturnObjectToPool();
    // The world position `timeCheck` seconds after creation, without moving the fish.
    Platform::Vector3 GetPositionByTime(float timeCheck);
    bool CheckFishBeKilled() const;
    void RemoveFishRedundancy();
    void RemoveFishNotFind();
    bool IsRedundacy() const { return isRemoveRedundancy; }
    void RemoveFish();
    void ChangeFishState(FISH_STATE newState);
    void BornState() { fishState = FISH_STATE::NORMAL; }
    void SetKillFish(const std::string& killBulletId, const std::string& killerId, int64_t killerMoney,
                     FISH_REWARD_TYPE reward);
    void SetPosition(Platform::Vector3 position);
    // Places the fish `timeCheck` seconds along its road (the running-off rules included).
    void UpdatePositionByTime(float timeCheck);

    int32_t fishId = 0;
    int32_t fishType = 0;
    double startTimeCreated = 0;
    FishProperty property;
    PathData path;
    int32_t fishValue = 0;
    std::vector<Platform::Handle<Platform::Graphic>> fishImage;
    std::vector<float> baseSpeed, moveSpeed, dieSpeed;
    std::vector<Platform::Handle<Platform::Animator>> animator;
    std::vector<Platform::Vector2> sizeMove;
    std::vector<RoadProperty> listRoadProperty;
    float totalDuration = 0;
    FISH_STATE fishState = FISH_STATE::NONE;
    bool canMove = false;
    std::string userId = kNoKiller;
    int64_t money = 0;
    float countTime = 0;
    bool isCountTimeOut = false;
    bool isCountTimePlayAnimationDie = false;
    bool isRemoveRedundancy = false;
    double timeStartRemoveRedundancy = 0;
    int32_t curRoadIndex = 0;
    Platform::Color fishCollisionColor{1, 0.6f, 0.6f, 1};
    bool isSpecialTurn = false;
    // The online table turns the roads by the local seat and keeps the swim animation's speed
    // within bounds; a table without seats of its own (offline) turns both off.
    bool seatMirrored = true, speedBounded = true;
    FISH_REWARD_TYPE rewardType = FISH_REWARD_TYPE::NONE;
    Platform::Handle<Platform::GameObject> auraJackpot;

    std::string Describe() const override;
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void Update() override;

private:
    void InitObjectFromPool();
    void ResetInfo();
    void SetupProperty(const FishProperty& fishProperty);
    bool SetWay();
    void TurnOnCollider();
    void Move();
    void CheckAndPlayAnimationDie();
    void CheckFishTimeOut();
    void Tint(Platform::Color color);
    Platform::Color RestColor() const;
    Platform::Routine ResetFishImageCollision();
    // The path index and the time into it for a time along the road.
    size_t PathAt(float& time) const;

    int64_t curLap_ = 0;  // laps of the road swum at the last normal placement
};

}  // namespace Vurev
