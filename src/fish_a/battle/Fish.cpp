/*
 * Moves a pooled fish along a road of consecutive paths, from Init to its return to the pool. Init
 * builds the road with SetWay; then Update picks the work by fishState, and Move turns a time into
 * a place through UpdatePositionByTime and PathAt. That time comes from the server clock while the
 * fish swims normally and from timeStartRemoveRedundancy, the fish's own clock, once
 * isRemoveRedundancy is set. GameLogic::instance supplies the server time, the path store and the
 * effects, and RemoveFish hands the removal back to it.
 */
#include "fish_a/battle/Fish.h"

#include <cmath>

#include "fish_a/battle/GameLogic.h"
#include "fish_a/battle/ObjectPool.h"
#include "fish_a/battle/PathStore.h"
#include "fish_a/core/model/Config.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/ui/Graphic.h"

namespace Vurev {

using Platform::Vector3;

namespace {
constexpr Vector3 kParked{-9999, -9999, -9999};
constexpr Platform::Color kWhite{1, 1, 1, 1};
constexpr Platform::Color kBlack{0, 0, 0, 1};
}  // namespace

// Members missing from this list, such as seatMirrored, start from their in-class defaults, so a
// template value needs an entry here to reach the copy.
Fish::Fish(const Fish& o)
    : Component(o), fishImage(o.fishImage), baseSpeed(o.baseSpeed), moveSpeed(o.moveSpeed), dieSpeed(o.dieSpeed),
      animator(o.animator), sizeMove(o.sizeMove), fishCollisionColor(o.fishCollisionColor), auraJackpot(o.auraJackpot) {}

void Fish::OnCloned(const Platform::CloneMap& map) {
    for (auto& image : fishImage) map.Remap(image);
    for (auto& a : animator) map.Remap(a);
    map.Remap(auraJackpot);
}

bool Fish::Init(const FishProperty& fishProperty) {
    // Assigned directly because ChangeFishState can only raise the state, and a recycled fish
    // comes back as DIE or NOT_FIND_FISH.
    fishState = FISH_STATE::NORMAL;
    baseSpeed = moveSpeed;
    fishId = fishProperty.fishId;
    fishType = fishProperty.fishTypeID;
    startTimeCreated = fishProperty.startTimeCreated;
    InitObjectFromPool();
    ResetInfo();
    SetupProperty(fishProperty);
    // A later path can fail after earlier ones were added, so the partial road is dropped; the
    // fish stays parked and is not activated here.
    if (!SetWay()) {
        ResetInfo();
        return false;
    }
    GetGameObject()->SetActive(true);
    GetTransform()->SetLocalScale({1, 1, 1});
    Tint(RestColor());
    TurnOnCollider();
    canMove = true;
    return true;
}

void Fish::InitObjectFromPool() {
    TurnOnCollider();
    GetTransform()->SetLocalPosition(kParked);
    SetEnabled(true);
    if (Platform::GameObject* aura = auraJackpot.Get()) {
        // The glow swims beside the fish on the fish layer and follows its position.
        aura->SetParent(GetGameObject()->Parent(), false);
        aura->GetTransform()->SetLocalScale({1, 1, 1});
    }
}

// Leaves fishState as it is: a fish back in the pool still counts as killed until the next Init.
void Fish::ResetInfo() {
    listRoadProperty.clear();
    timeStartRemoveRedundancy = 0;
    totalDuration = 0;
    isRemoveRedundancy = isCountTimeOut = isCountTimePlayAnimationDie = false;
    countTime = 0;
    userId = kNoKiller;
    canMove = isSpecialTurn = false;
    rewardType = FISH_REWARD_TYPE::NONE;
    curRoadIndex = 0;
    curLap_ = 0;
}

void Fish::SetupProperty(const FishProperty& p) {
    property = FishProperty{};
    property.fishId = p.fishId;
    property.fishTypeID = p.fishTypeID;
    property.startTimeCreated = p.startTimeCreated;
    property.pathArray = p.pathArray;
    property.timeMove = p.timeMove;
    property.radius = p.radius;
    property.isX = p.isX;
    property.roadId = p.roadId;
}

bool Fish::SetWay() {
    const GameLogic* table = GameLogic::instance.Get();
    const PathStore& store = table && table->pathStore ? *table->pathStore : PathStore::GetInstance();
    if (property.pathArray.empty()) return false;
    // The road list keeps the paths in order while path ends up with the last one; paths of 12 s
    // and 8 s give a totalDuration of 20 s.
    for (int32_t id : property.pathArray) {
        path = PathData(id, property.timeMove, property.radius, store);
        RoadProperty road(path);
        if (!road.HashInfo(this)) {
            Platform::Log::Warning("fish: fish " + std::to_string(fishId) + " cannot swim path " + std::to_string(id));
            return false;
        }
        totalDuration += road.totalDuration;
        if (id > 1000) isSpecialTurn = true;
        listRoadProperty.push_back(std::move(road));
    }
    // A zero length is refused because placement divides by totalDuration.
    return totalDuration > 0;
}

void Fish::TurnOnCollider() {
    for (auto* collider : GetGameObject()->GetComponents<Platform::Collider2D>()) collider->SetEnabled(true);
}

void Fish::Update() {
    switch (fishState) {
        case FISH_STATE::NORMAL:
        case FISH_STATE::REDUNDANCY:
        case FISH_STATE::NOT_FIND_FISH: Move(); break;
        case FISH_STATE::TIME_OUT:
            Move();
            CheckFishTimeOut();
            break;
        case FISH_STATE::ANIMATION_DIE: CheckAndPlayAnimationDie(); break;
        default: break;
    }
}

void Fish::Move() {
    if (!canMove) return;
    if (isRemoveRedundancy) {
        // Continues from the last normal placement: a 0.02 s frame adds 0.1 s for type 100 and 0.3
        // s for type 101.
        timeStartRemoveRedundancy += Platform::Time::deltaTime() * (fishType < 101 ? 5 : 15);
        UpdatePositionByTime(static_cast<float>(timeStartRemoveRedundancy));
        return;
    }
    const GameLogic* table = GameLogic::instance.Get();
    if (!table) return;
    // Milliseconds are subtracted as integers before narrowing to float: 25500 now and 20000 at
    // creation give 5.5 s.
    const auto now = static_cast<int64_t>(std::trunc(table->curTimeServer));
    const auto created = static_cast<int64_t>(std::trunc(startTimeCreated));
    // A server clock set back by a resync gives a negative age: the fish waits at its start.
    const float elapsed = std::max(static_cast<float>(now - created) / 1000.0f, 0.0f);
    UpdatePositionByTime(elapsed);
}

// Takes a time along the road and leaves in it the time into the returned path: with paths of 12 s
// and 8 s, 15 becomes 3 and the result is 1. A time beyond the last path falls back to path 0.
size_t Fish::PathAt(float& time) const {
    float left = time;
    for (size_t i = 0; i < listRoadProperty.size(); ++i) {
        if (left - listRoadProperty[i].totalDuration < 0) {
            time = left;
            return i;
        }
        left -= listRoadProperty[i].totalDuration;
    }
    time = left;
    return 0;
}

void Fish::UpdatePositionByTime(float timeCheck) {
    if (listRoadProperty.empty() || !(totalDuration > 0)) return;
    if (isSpecialTurn && timeCheck >= totalDuration) {
        // The end of a special-turn road: the table removes the fish; one already running off
        // has reached the end of its path.
        if (isRemoveRedundancy) return ReturnObjectToPool();
        RemoveFish();
        return;
    }
    // Remembered so that a later run-off starts from the place now shown.
    if (!isRemoveRedundancy) timeStartRemoveRedundancy = timeCheck;
    // Ordinary roads repeat: at 47 s on a 20 s road the fish is 7 s into lap 2, with laps counted
    // from 0.
    float time = std::fmod(timeCheck, totalDuration);
    const size_t index = PathAt(time);
    const auto lap = static_cast<int64_t>(std::floor(timeCheck / totalDuration));
    if (isRemoveRedundancy) {
        // The path it was on has ended; on a road of one path the wrap to its start tells.
        if (static_cast<int32_t>(index) != curRoadIndex || lap != curLap_) {
            ReturnObjectToPool();
            return;
        }
        listRoadProperty[index].UpdatePositionByTime(time);
    } else {
        listRoadProperty[index].UpdatePositionByTime(time);
        // Recorded in normal swimming alone, so a run-off is measured against the path and lap it
        // began on.
        curRoadIndex = static_cast<int32_t>(index);
        curLap_ = lap;
    }
}

// A negative time counts as 0 and a time past the end wraps, on special-turn roads too; without a
// road the origin is returned.
Vector3 Fish::GetPositionByTime(float timeCheck) {
    if (listRoadProperty.empty() || !(totalDuration > 0)) return {};
    float time = std::fmod(std::max(timeCheck, 0.0f), totalDuration);
    const size_t index = PathAt(time);
    const Platform::Vector2 p = listRoadProperty[index].GetPositionByTime(time);
    return {p.x, p.y, 0};
}

// Since 6 outranks 5, a NOT_FIND_FISH fish keeps that state even when ReturnObjectToPool asks for
// DIE.
void Fish::ChangeFishState(FISH_STATE newState) {
    if (static_cast<int32_t>(newState) > static_cast<int32_t>(fishState)) fishState = newState;
}

bool Fish::CheckFishBeKilled() const {
    return fishState == FISH_STATE::ANIMATION_DIE || fishState == FISH_STATE::DIE || fishState == FISH_STATE::NOT_FIND_FISH;
}

void Fish::RemoveFishRedundancy() {
    // This flag, not the state, switches Move to the fish's own clock; a state that is already
    // higher stays.
    isRemoveRedundancy = true;
    ChangeFishState(FISH_STATE::REDUNDANCY);
}

void Fish::RemoveFishNotFind() {
    isRemoveRedundancy = true;
    ChangeFishState(FISH_STATE::NOT_FIND_FISH);
}

void Fish::SetKillFish(const std::string&, const std::string& killerId, int64_t killerMoney, FISH_REWARD_TYPE reward) {
    rewardType = reward;
    userId = killerId;
    money = killerMoney;
}

void Fish::SetPosition(Vector3 position) {
    GetTransform()->SetPosition({position.x, position.y, GetTransform()->Position().z});
    // Drops the local z to 0 after the world move, keeping the fish in its layer's plane.
    Vector3 local = GetTransform()->LocalPosition();
    GetTransform()->SetLocalPosition({local.x, local.y, 0});
}

void Fish::RemoveFish() {
    if (GameLogic* table = GameLogic::instance.Get()) table->RemoveFish(property.fishId, userId, 0, false);
}

void Fish::PlayAnimationDie(const std::string& killerId) {
    canMove = false;
    // countTime is shared with the time-out count, which must stop before the death is timed with
    // it.
    isCountTimeOut = false;
    isCountTimePlayAnimationDie = true;
    ChangeFishState(FISH_STATE::ANIMATION_DIE);
    countTime = 0;
    // Swapped before CalculatorSpeed runs on the road's segments, so that the death speeds are in
    // place by then.
    baseSpeed = dieSpeed;
    for (auto& road : listRoadProperty)
        for (auto& segment : road.listPathProperty) segment.CalculatorSpeed();
    GetTransform()->SetLocalScale({1, 1, 1});
    if (const GameLogic* table = GameLogic::instance.Get(); table && table->effectManager)
        table->effectManager->ShowCoinEffect(fishType, killerId, GetTransform()->Position());
}

void Fish::CheckAndPlayAnimationDie() {
    if (!isCountTimePlayAnimationDie) return;
    countTime += static_cast<float>(Platform::Time::deltaTime());
    if (countTime < Config::GetInstance()->TIME_PLAY_FISH_ANIMATION_DIE) return;
    countTime = 0;
    isCountTimePlayAnimationDie = false;
    ReturnObjectToPool();
}

void Fish::CheckFishTimeOut() {
    if (!isCountTimeOut) return;
    countTime += static_cast<float>(Platform::Time::deltaTime());
    if (countTime < Config::GetInstance()->FISH_TIME_OUT) return;
    if (const GameLogic* table = GameLogic::instance.Get(); table && table->effectManager)
        table->effectManager->CreateSnare(GetTransform()->Position(), 0);
    RemoveFish();
    countTime = 0;
    isCountTimeOut = false;
}

void Fish::ReturnObjectToPool() {
    ChangeFishState(FISH_STATE::DIE);
    GetTransform()->SetLocalPosition(kParked);
    SetEnabled(false);
    // InitObjectFromPool moved the glow out to the fish's parent; it goes back under the fish to
    // travel with it.
    if (Platform::GameObject* aura = auraJackpot.Get()) {
        aura->SetParent(GetGameObject(), false);
        aura->GetTransform()->SetLocalScale({1, 1, 1});
    }
    ObjectPool::Recycle(GetGameObject());
    ResetInfo();
}

Platform::Color Fish::RestColor() const { return property.isX == 1 && Config::isShowDebug ? kBlack : kWhite; }

void Fish::Tint(Platform::Color color) {
    for (auto& image : fishImage)
        if (auto* g = image.Get()) g->SetColor(color);
}

void Fish::ChangeFishImageCollision() {
    Tint(fishCollisionColor);
    StartCoroutine(ResetFishImageCollision());
}

Platform::Routine Fish::ResetFishImageCollision() {
    co_await Platform::WaitForSeconds(0.3);
    Tint(RestColor());
}

std::string Fish::Describe() const {
    // Indexed by the numeric FISH_STATE, so the names must keep the enum's order.
    static const char* const kStates[] = {"none", "swim", "redundant", "time-out", "dying", "dead", "not found"};
    const Vector3 p = GetTransform()->LocalPosition();
    return "fish " + std::to_string(fishId) + " type " + std::to_string(fishType) + " " +
           kStates[static_cast<int32_t>(fishState)] + " at (" + std::to_string(std::lround(p.x)) + ", " +
           std::to_string(std::lround(p.y)) + ")";
}

}  // namespace Vurev
