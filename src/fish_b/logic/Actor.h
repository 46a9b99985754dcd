#pragma once
// Actor: one player of a room with the seat panel and gun that show them (none for a viewer,
// who watches without a seat). MainActor is the own player's actor. The record is shared with
// whoever built it; its balance is never stored negative.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "fish_b/logic/BulletProperties.h"
#include "fish_b/logic/IRoomViews.h"
#include "fish_b/logic/TouchManager.h"
#include "fish_b/logic/RoomRecords.h"

namespace Vantora {

class Bullet;
class Fish;
class VurevGameLogic;

class Actor {
public:
    // Unless the record is a viewer's, the seat panel and gun are made for `mirrorSeat` and the
    // balance shown. A computer player's record (`isBoot`) joins the fire control's volleys.
    Actor(std::shared_ptr<ActorProperties> record, int32_t mirrorSeat, VurevGameLogic* room);
    virtual ~Actor();
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    ActorProperties& Properties() const { return *record_; }
    const std::shared_ptr<ActorProperties>& PropertiesRecord() const { return record_; }
    void SetProperties(std::shared_ptr<ActorProperties> record) { record_ = std::move(record); }
    bool IsViewer() const { return record_->isViewer; }
    IActorUI* ActorUI() const { return actorUI_.get(); }
    IGunUI* GunUI() const { return gunUI_.get(); }
    VurevGameLogic* Room() const { return room_; }

    // Replaces the seat panel and gun by new ones placed for `mirrorSeat`.
    void CreateActorUI(int32_t mirrorSeat);
    // The balance (a negative one as 0), then every info-changed callback in registration order.
    void SetInGameBalance(int64_t money);
    void RegisterActionWhenChangeInfo(std::function<void()> action) { onInfoChanged_.push_back(std::move(action)); }
    void ChangeTurnTarget(bool on);
    void ChangeGun(int32_t gunId);
    void EffectShootingOtherPlayer(float dx, float dy);
    void EffectKillBigFish(int64_t value);
    // The price of one shot of the current gun.
    int64_t PricePerShot() const;
    // A computer player's share of a volley (offline): every other volley on average, when the
    // balance pays for a shot and auto fire has a fish, a bullet at it with lead, reported to
    // the local server for its own seat.
    void ShotAutoBoot();
    // Leaves the fire control's volleys.
    void ClearEventActionBoot();
    // Drops the views, the callbacks and the room; the record stays with its other holders.
    virtual void Dispose();

protected:
    // A new shot record of this seat and gun; its id is made of the seat and `secondsSinceStart`.
    BulletProperties NewShot(double secondsSinceStart) const;
    // Aims `record` at `target` with lead from this seat's gun; the aim point goes to `aim`.
    // False when there is no direction (the fish sits on the gun).
    bool AimAt(const Fish& target, BulletProperties& record, Platform::Vector2& aim) const;
    // The gun turns to `aim` and the bullet of `record` leaves it, added to the room.
    Bullet* Fire(BulletProperties record, Platform::Vector2 aim);

private:
    void DisposeViews();

    std::shared_ptr<ActorProperties> record_;
    std::vector<std::function<void()>> onInfoChanged_;
    std::unique_ptr<IActorUI> actorUI_;
    std::unique_ptr<IGunUI> gunUI_;
    VurevGameLogic* room_ = nullptr;
    bool disposed_ = false;
};

class MainActor : public Actor {
public:
    // Mirrored for the record's own seat; the local jackpot share follows its gun.
    MainActor(std::shared_ptr<ActorProperties> record, VurevGameLogic* room);
    // The fire control's hooks go with the actor.
    ~MainActor() override { ClearEventMainActor(); }
    // One shot of `kind` (the fire control's cadence has passed): a viewer is sent to the shop;
    // a balance below the gun's price stops auto fire and asks to buy; otherwise a bullet flies
    // from the seat and the shot is reported. The client charges nothing itself.
    void Shot(TYPE_SHOT kind, Platform::Vector2 pointer, double secondsSinceStart);
    // Where to aim from `gun` at `fish` for a bullet of `speed`: the fish's place on its course
    // when a bullet would reach where it is now.
    // The configured bullet speed (canvas units a second); 0 without a configuration.
    static float BulletVelocity();
    static Platform::Vector2 LeadAim(const Fish& fish, Platform::Vector2 gun, float speed);
    // The shot report: the server's while connected (INGAME), the local server's offline.
    void SendShotingInfo(BulletProperties& record);
    // In a target turn, a press locks the first fish body under `worldPoint` (the seat's marker
    // on it); a press on no fish keeps the lock.
    void HandleCheckFishTarget(Platform::Vector2 worldPoint);
    // Drops the own seat's input hooks.
    void ClearEventMainActor();
    // The own shot's gun sound by the current gun against the configured gun ids (slots 4, 7,
    // 8 and 9); a gun matching none is silent. Other seats' shots are silent.
    void PlayGunSound() const;
};

}  // namespace Vantora
