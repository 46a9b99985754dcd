/*
 * Runs the life of each fish from waiting record to removal. FishCollection owns the fish;
 * HandleCheckListFish puts due ones on their course and removes those whose dying time is over,
 * while Step moves them and removes leaving ones that finish their stretch of road. The status in
 * fishProperties is the shared state that decides which of these applies. The view is optional:
 * position and status are kept without one.
 */
#include "fish_b/logic/Fish.h"

#include "fish_b/logic/AppUtils.h"
#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/PathStore.h"
#include "fish_b/logic/SlicePosition.h"
#include "fish_b/logic/VurevGameLogic.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

namespace Vantora {

// False means only that no course could be set up and the fish must be dropped; a fish not yet due
// or already created gives true.
bool Fish::CheckCreateFish(double now) {
    if (created_ || !fishProperties.IsCreate(now)) return true;
    const int32_t seat = room_ ? room_->GetMainActorSittingId() : 0;
    const Platform::Vector2 direction = SlicePosition::GetVectorDirectionBySittingID(seat);
    if (!fishMove.SetupRoadList(PathStore::Inst(), fishProperties.fishType, fishProperties.pathArray,
                                fishProperties.timeMove, fishProperties.radius, direction)) {
        Platform::Log::Error("fish b: fish " + std::to_string(fishProperties.fishId) + " of road " +
                             std::to_string(fishProperties.roadId) + " has no course (nor road 301); dropped");
        return false;
    }
    fishMove.baseSpeed = AppUtils::BaseSpeedAnimationFish(fishProperties.fishType);
    // The course starts at the time already moved by `now`, not at zero, so a fish created late
    // appears part-way along.
    fishMove.currentMoveTime = fishProperties.GetTimeMovedOfFish(now);
    if (IFishViewFactory* views = RoomViews::FishViews()) fishUI_ = views->CreateFishUI();
    created_ = true;
    fishProperties.SetFishStatus(FISH_STATUS::MOVE);
    if (fishUI_) fishUI_->Setup(*this);
    // Sets the index Step compares with, so that the first step does not take the starting section
    // for a change.
    fishMove.currentRoadIndex = fishMove.RoadIndexAt(fishMove.currentMoveTime);
    Place(fishMove.currentMoveTime);
    return true;
}

void Fish::Place(float courseTime) {
    std::vector<float> speeds;
    const FishPose pose = fishMove.PositionAt(courseTime, &speeds);
    // Kept before the view test because GetFishObjectInGame reads it through LocalPosition.
    position_ = pose.position;
    if (!fishUI_) return;
    fishUI_->SetPose(pose.position, pose.angle, pose.scale);
    fishUI_->SetSpeedAnimation(speeds);
}

void Fish::SetFishDie(double now) {
    fishProperties.SetFishStatus(FISH_STATUS::PLAY_ANIMTION_DIE);
    // The fish stays in the list until HandleCheckListFish finds this time passed, which leaves
    // room for the dying animation.
    fishProperties.timeKillFish = now + TIME_TO_ANIMATION_DIE;
    if (fishUI_) fishUI_->StatusChanged();
}

void Fish::SetFishSockWare() {
    fishProperties.SetFishStatus(FISH_STATUS::SHOCK_WARE);
    if (fishUI_) fishUI_->StatusChanged();
}

void Fish::SetFishRedundancy() {
    fishProperties.SetFishStatus(FISH_STATUS::REDUDANCY);
    if (fishUI_) fishUI_->StatusChanged();
}

bool Fish::Step(float dt) {
    if (!created_) return false;
    const FISH_STATUS status = fishProperties.currentFishStatus;
    // Waiting, shocked and dying fish do not advance along the course.
    if (status != FISH_STATUS::MOVE && status != FISH_STATUS::REDUDANCY) return false;
    const bool leaving = status == FISH_STATUS::REDUDANCY;
    fishMove.currentMoveTime += leaving ? dt * CONFIG::SPEED_REDUDANCY : dt;
    const int index = fishMove.RoadIndexAt(fishMove.currentMoveTime);
    // Compared before the stored index is overwritten. A leaving fish on section 2 is done in the
    // frame it reaches section 3; a fish in MOVE never ends here.
    const bool done = leaving && index != fishMove.currentRoadIndex;
    fishMove.currentRoadIndex = index;
    Place(fishMove.currentMoveTime);
    return done;
}

void Fish::Dispose() {
    fishProperties.SetFishStatus(FISH_STATUS::DEATH);
    if (fishUI_) fishUI_->Dispose();
    fishUI_.reset();
    room_ = nullptr;
}

bool FishCollection::CreateFish(FishProperties record) {
    if (CheckFishExists(record.fishId)) return false;
    fish_.push_back(std::make_unique<Fish>(std::move(record), room_));
    return true;
}

// Stops at the first id already present and keeps what was added before it: ids 5, 6, 5, 7 on an
// empty board leave 5 and 6, and 7 is not added.
bool FishCollection::CreateFishByFishPropertiesArray(std::vector<FishProperties> records) {
    for (auto& record : records)
        if (!CreateFish(std::move(record))) return false;
    return true;
}

Fish* FishCollection::GetFishById(int32_t id) const {
    for (const auto& f : fish_)
        if (f->fishProperties.fishId == id) return f.get();
    return nullptr;
}

Fish* FishCollection::GetFishByBody(const Platform::GameObject* hit) const {
    // The hit object may be a child of the fish's body, so the search climbs the parents until one
    // matches.
    for (const Platform::GameObject* at = hit; at; at = at->Parent())
        for (const auto& f : fish_)
            if (f->FishUI() && f->FishUI()->Body() == at) return f.get();
    return nullptr;
}

void FishCollection::KillFish(int32_t id) {
    for (auto it = fish_.begin(); it != fish_.end(); ++it)
        if ((*it)->fishProperties.fishId == id) {
            // Taken out of the list before Dispose, so a lookup made during it no longer finds the
            // fish.
            std::unique_ptr<Fish> gone = std::move(*it);
            fish_.erase(it);
            gone->Dispose();
            return;
        }
}

void FishCollection::RemoveALlFish() {
    while (!fish_.empty()) {
        fish_.back()->Dispose();
        fish_.pop_back();
    }
}

void FishCollection::RemoveListFishRedundancy() {
    for (auto& f : fish_) f->SetFishRedundancy();
}

void FishCollection::RemoveFishReduncy(int32_t id) {
    if (Fish* f = GetFishById(id)) f->SetFishRedundancy();
}

void FishCollection::HandleCheckListFish(double now) {
    // Ids are gathered first because KillFish erases from the list, which would invalidate the
    // running iterator.
    std::vector<int32_t> gone;
    for (auto it = fish_.rbegin(); it != fish_.rend(); ++it) {
        Fish& f = **it;
        if (f.fishProperties.currentFishStatus == FISH_STATUS::PRE_CREATE && !f.CheckCreateFish(now))
            gone.push_back(f.fishProperties.fishId);
        if (f.fishProperties.currentFishStatus == FISH_STATUS::PLAY_ANIMTION_DIE && f.fishProperties.CheckDie(now))
            gone.push_back(f.fishProperties.fishId);
    }
    for (int32_t id : gone) KillFish(id);
}

Fish* FishCollection::GetFishObjectInGame(Platform::Vector2 canvas) {
    auto eligible = [&](const Fish* f) {
        if (!f || !f->fishProperties.canMove || f->fishProperties.fishType == CONFIG::DOUBLE_FISH || !f->HasView())
            return false;
        const Platform::Vector2 p = f->LocalPosition();
        // The canvas is centred on the origin, edges included: a width of 1280 accepts x from -640
        // to 640.
        return p.x >= -canvas.x / 2 && p.x <= canvas.x / 2 && p.y >= -canvas.y / 2 && p.y <= canvas.y / 2;
    };
    // Needed before the loop, where size() - 1 is unsigned and would wrap on an empty list.
    if (fish_.empty()) return nullptr;
    // The current target is held while it stays eligible, so aim does not jump between fish from
    // call to call.
    if (Fish* chosen = GetFishById(fishAuto); eligible(chosen)) return chosen;
    for (size_t i = fish_.size() - 1; i >= 1; --i)
        if (eligible(fish_[i].get())) {
            fishAuto = fish_[i]->fishProperties.fishId;
            return fish_[i].get();
        }
    return nullptr;
}

void FishCollection::Step(float dt) {
    std::vector<int32_t> done;
    for (auto& f : fish_)
        if (f->Step(dt)) done.push_back(f->fishProperties.fishId);
    // Removal waits until every fish has moved, since erasing inside the loop would break it.
    for (int32_t id : done) KillFish(id);
}

}  // namespace Vantora
