#pragma once
// Test views of a seat's panel and gun: one label each
// under the room's "Seats" and "Guns" nodes, named after the seat id, showing the player's name,
// balance and place (the seat table's place mirrored for the own seat), and the gun with its
// last turn.

#include <optional>
#include <string>

#include "fish_b/logic/IRoomViews.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace Vantora {

class HeadlessActorUI : public IActorUI {
public:
    explicit HeadlessActorUI(Platform::GameObject* seats) : seats_(seats) {}
    ~HeadlessActorUI() override { Dispose(); }
    void Setup(Actor& actor, int32_t mirrorSeat) override;
    void UpdatePriceShot() override;
    void EffectTargetInUser(bool on) override;
    void OnShowHightScore(int64_t value) override;
    void Dispose() override;
    std::optional<Platform::Vector2> Place() const override { return at_; }

private:
    void Refresh();

    Platform::Handle<Platform::GameObject> seats_;
    Platform::Handle<Platform::Text> label_;
    Actor* actor_ = nullptr;
    std::optional<Platform::Vector2> at_;
    std::string place_;
    int64_t price_ = 0;
    bool target_ = false;
};

class HeadlessGunUI : public IGunUI {
public:
    explicit HeadlessGunUI(Platform::GameObject* guns) : guns_(guns) {}
    ~HeadlessGunUI() override { Dispose(); }
    void Setup(Actor& actor, int32_t mirrorSeat) override;
    void ChangeGunUI() override { Refresh(); }
    void EffectShot() override { ++shots_; }
    void GunLookAt(float dx, float dy) override;
    void Dispose() override;
    std::optional<Platform::Vector2> Place() const override { return at_; }

private:
    void Refresh();

    Platform::Handle<Platform::GameObject> guns_;
    Platform::Handle<Platform::Text> label_;
    Actor* actor_ = nullptr;
    std::optional<Platform::Vector2> at_;
    std::string place_;
    std::string aim_;
    int shots_ = 0;
};

}  // namespace Vantora
