#pragma once
// Fish: one live fish of a room: its record, its course and its view (made when its entry time
// comes, on the server clock). FishCollection: the room's fish in creation order.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fish_b/logic/FishMove.h"
#include "fish_b/logic/FishProperties.h"
#include "fish_b/logic/IRoomViews.h"

namespace Vantora {

class VurevGameLogic;

class Fish {
public:
    static constexpr double TIME_TO_ANIMATION_DIE = 1.0;

    Fish(FishProperties record, VurevGameLogic* room) : fishProperties(std::move(record)), room_(room) {}
    ~Fish() { Dispose(); }
    Fish(const Fish&) = delete;
    Fish& operator=(const Fish&) = delete;

    FishProperties fishProperties;
    FishMove fishMove;

    IFishUI* FishUI() const { return fishUI_.get(); }
    bool HasView() const { return created_; }
    Platform::Vector2 LocalPosition() const { return position_; }

    // Makes the course and the view when the entry time has come, placed where the fish has got
    // to by then. False when its course cannot be built: the fish is to be dropped.
    bool CheckCreateFish(double now);
    // Dying: removed by the status check once TIME_TO_ANIMATION_DIE has passed.
    void SetFishDie(double now);
    void SetFishSockWare();
    void SetFishRedundancy();
    // The per-frame step by status; true when a leaving fish has passed to its next path.
    bool Step(float dt);
    void Dispose();

private:
    void Place(float courseTime);

    VurevGameLogic* room_;
    std::unique_ptr<IFishUI> fishUI_;
    bool created_ = false;
    Platform::Vector2 position_;
};

class FishCollection {
public:
    explicit FishCollection(VurevGameLogic* room) : room_(room) {}

    // False, creating nothing, when the id is in the room.
    bool CreateFish(FishProperties record);
    // In order; stops at the first id already in the room (false).
    bool CreateFishByFishPropertiesArray(std::vector<FishProperties> records);
    bool CheckFishExists(int32_t id) const { return GetFishById(id) != nullptr; }
    Fish* GetFishById(int32_t id) const;
    // The fish whose view's body is `hit` or holds it; none for an object of no fish.
    Fish* GetFishByBody(const Platform::GameObject* hit) const;
    void KillFish(int32_t id);
    void RemoveALlFish();
    void RemoveListFishRedundancy();
    void RemoveFishReduncy(int32_t id);
    // The fish for auto fire: the last choice while it stays eligible, else the first eligible
    // one scanning from the last fish down to the second (the first is never taken). Eligible:
    // able to move, not a double fish, inside `canvas` (centred). None without one.
    Fish* GetFishObjectInGame(Platform::Vector2 canvas);
    int32_t fishAuto = -1;

    // The status check: views made when due, dead fish removed when their time has passed.
    void HandleCheckListFish(double now);
    // The per-frame step of every fish; leaving fish that are done are removed.
    void Step(float dt);

    const std::vector<std::unique_ptr<Fish>>& List() const { return fish_; }

private:
    VurevGameLogic* room_;
    std::vector<std::unique_ptr<Fish>> fish_;
};

}  // namespace Vantora
