/*
 * Keeps one seat's record, panel and gun in step, and turns a press or an automatic volley into a
 * bullet in the room plus a report of it. ShotAutoBoot and MainActor::Shot share one path: the
 * balance is held against PricePerShot, NewShot fills a record, aiming gives it a velocity, Fire
 * hands the bullet to the room, and the shot is reported. Both are called through hooks that
 * TouchManager holds under the actor's pointer, so the hooks have to be taken out before the actor
 * is freed.
 */
#include "fish_b/logic/Actor.h"

#include <algorithm>
#include <cmath>

#include "core/VerrinLocalization.h"
#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/logic/ILogicOffline.h"
#include "fish_b/logic/MyNetworkManager.h"
#include "fish_b/logic/SendRequest.h"
#include "fish_b/logic/SyncTimeControl.h"
#include "fish_b/logic/UIManager.h"
#include "fish_b/logic/VurevGameLogic.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/physics/Physics2D.h"

namespace Vantora {

Actor::Actor(std::shared_ptr<ActorProperties> record, int32_t mirrorSeat, VurevGameLogic* room)
    : record_(std::move(record)), room_(room) {
    // A null record is replaced by a default one, because the accessors and the lines below
    // dereference record_ without a test.
    if (!record_) record_ = std::make_shared<ActorProperties>();
    if (!record_->isViewer) {
        CreateActorUI(mirrorSeat);
        SetInGameBalance(record_->money);
    }
    // The hook captures `this`; ClearEventActionBoot removes it again by the same pointer.
    if (record_->isBoot)
        if (TouchManager* touch = TouchManager::instance) touch->RegisterActionAutoBoot(this, [this] { ShotAutoBoot(); });
}

// Covers an actor destroyed without Dispose. After a Dispose the views are already null, so
// DisposeViews finds nothing left to drop.
Actor::~Actor() {
    ClearEventActionBoot();
    DisposeViews();
}

void Actor::CreateActorUI(int32_t mirrorSeat) {
    // This also empties onInfoChanged_, so a callback registered before a rebuild is gone and has
    // to be registered again. Without a view factory the actor stays without views.
    DisposeViews();
    ISeatViewFactory* seats = RoomViews::Seats();
    if (!seats) return;
    actorUI_ = seats->CreateActorUI();
    gunUI_ = seats->CreateGunUI();
    if (actorUI_) {
        actorUI_->Setup(*this, mirrorSeat);
        actorUI_->UpdatePriceShot();
    }
    if (gunUI_) gunUI_->Setup(*this, mirrorSeat);
    // The new panel knows nothing of a target turn already running, so the recorded state is
    // applied to it again.
    ChangeTurnTarget(record_->isTurnTarget);
}

void Actor::SetInGameBalance(int64_t money) {
    // Stored before the callbacks run, so they read the new balance through Properties().
    record_->money = std::max<int64_t>(money, 0);
    // A callback may register another; run the ones present now.
    const size_t count = onInfoChanged_.size();
    for (size_t i = 0; i < count; ++i)
        if (onInfoChanged_[i]) onInfoChanged_[i]();
}

void Actor::ChangeTurnTarget(bool on) {
    record_->isTurnTarget = on;
    if (actorUI_) actorUI_->EffectTargetInUser(on);
}

void Actor::ChangeGun(int32_t gunId) {
    record_->currentGunID = gunId;
    if (gunUI_) gunUI_->ChangeGunUI();
    if (actorUI_) actorUI_->UpdatePriceShot();
}

void Actor::EffectShootingOtherPlayer(float dx, float dy) {
    if (!gunUI_) return;
    gunUI_->EffectShot();
    gunUI_->GunLookAt(dx, dy);
}

void Actor::EffectKillBigFish(int64_t value) {
    if (actorUI_) actorUI_->OnShowHightScore(value);
}

void Actor::DisposeViews() {
    // Emptied before the views go, so a later SetInGameBalance cannot call back into a dropped
    // panel.
    onInfoChanged_.clear();
    if (actorUI_) actorUI_->Dispose();
    if (gunUI_) gunUI_->Dispose();
    actorUI_.reset();
    gunUI_.reset();
}

void Actor::ClearEventActionBoot() {
    if (TouchManager* touch = TouchManager::instance) touch->RemoveActionAutoBoot(this);
}

// Runs once. With room_ null afterwards, ShotAutoBoot, Shot and AimAt return early if a hook still
// reaches them.
void Actor::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    ClearEventActionBoot();
    DisposeViews();
    room_ = nullptr;
}

// The record is passed on as a copy, not moved: the same call reads its sittingId, and the order
// in which arguments are evaluated is not fixed.
MainActor::MainActor(std::shared_ptr<ActorProperties> record, VurevGameLogic* room)
    : Actor(record, record ? record->sittingId : 0, room) {
    if (IInGamePanel* panel = RoomViews::InGamePanel()) panel->UpdateRatiusJackpot(Properties().currentGunID);
    if (TouchManager* touch = TouchManager::instance) {
        // The pointer position is read when the hook fires, not when it is registered, so each
        // shot uses the current one.
        touch->RegisterAction(this, [this, touch](TYPE_SHOT kind) {
            Shot(kind, touch->pointer, Platform::Time::realtimeSinceStartup());
        });
        touch->ChangeAutoTarget(false);
        // A viewer gets no lock hook but keeps the shot hook, which is how a viewer's press
        // reaches the shop popup in Shot.
        if (!IsViewer())
            touch->RegisterActionCheckFish(this, [this, touch] { HandleCheckFishTarget(touch->worldPointer); });
    }
}

}  // namespace Vantora

namespace Vantora {

float MainActor::BulletVelocity() {
    const auto* holder = Darorud2ApiConfig::Current();
    if (!holder || !holder->GameData || !holder->GameData->GameParameter) return 0;
    return static_cast<float>(holder->GameData->GameParameter->BulletVelocity);
}

namespace {

// (to - from) scaled to `speed`; none for a zero length.
bool Aim(Platform::Vector2 from, Platform::Vector2 to, float speed, BulletProperties& record) {
    // For example, from (0,0) to (30,40) at speed 100 the length is 50 and the velocity (60,80).
    const float dx = to.x - from.x, dy = to.y - from.y, length = std::hypot(dx, dy);
    // Written as a negated comparison so that a NaN length is refused along with zero.
    if (!(length > 0) || !std::isfinite(length)) return false;
    record.velocityX = dx / length * speed;
    record.velocityY = dy / length * speed;
    return true;
}

// The canvas auto fire chooses in, without a fire control.
constexpr Platform::Vector2 kCanvas{1280, 720};

}  // namespace

int64_t Actor::PricePerShot() const {
    // An actor without a panel, such as a viewer, takes the price from the configuration by the
    // gun's slot.
    const int32_t gun = Properties().currentGunID;
    return actorUI_ ? actorUI_->GetMoneyPerShotByCurrentGunId(gun) : CONFIG::GUN_ID_MONEY(CONFIG::GunSlot(gun) + 1);
}

// Velocity and fishIdTarget keep their defaults here; aiming fills them in.
BulletProperties Actor::NewShot(double secondsSinceStart) const {
    BulletProperties record;
    record.bulletId = BulletProperties::MakeBulletId(Properties().sittingId, secondsSinceStart);
    record.gunType = Properties().currentGunID;
    record.sittingId = Properties().sittingId;
    return record;
}

bool Actor::AimAt(const Fish& target, BulletProperties& record, Platform::Vector2& aim) const {
    if (!room_) return false;
    const Platform::Vector2 gun = room_->GunPosition(*this);
    const float speed = MainActor::BulletVelocity();
    // Lead: where the fish will be when a bullet from the gun reaches where it is now.
    aim = MainActor::LeadAim(target, gun, speed);
    if (!Aim(gun, aim, speed, record)) return false;
    // Outside a target turn the bullet names no fish, even though it was aimed at one.
    if (Properties().isTurnTarget) record.fishIdTarget = target.fishProperties.fishId;
    return true;
}

// Dereferences room_ without a test, so callers check the room first, and expects a record that
// already has its velocity. The bullet is handed to the room's collection; the returned pointer
// does not own it.
Bullet* Actor::Fire(BulletProperties record, Platform::Vector2 aim) {
    const Platform::Vector2 gun = room_->GunPosition(*this);
    EffectShootingOtherPlayer(aim.x - gun.x, aim.y - gun.y);
    return room_->bulletCollection.AddBullet(std::make_unique<Bullet>(this, room_, std::move(record), gun));
}

void Actor::ShotAutoBoot() {
    if (!room_) return;
    // Drawn first, so a skipped volley costs neither a price check nor a search for a fish.
    if (Platform::Random::Range(0, 2) == 0) return;
    if (Properties().money < PricePerShot()) return;
    TouchManager* touch = TouchManager::instance;
    Fish* target = room_->fishCollection.GetFishObjectInGame(touch ? touch->canvasSize : kCanvas);
    if (!target) return;
    BulletProperties record = NewShot(Platform::Time::realtimeSinceStartup());
    Platform::Vector2 aim;
    if (!AimAt(*target, record, aim)) return;
    Bullet* bullet = Fire(std::move(record), aim);
    const SyncTimeControl* clock = SyncTimeControl::Instance;
    const int32_t seat = Properties().sittingId;
    if (ILogicOffline* offline = LogicOffline::Bound())
        offline->ListenShot(bullet->bulletProperties.GetInfoStringJson(seat, clock ? clock->GetCurrentTimeServer() : 0),
                            seat, Properties().currentGunID);
}

void MainActor::Shot(TYPE_SHOT kind, Platform::Vector2 pointer, double secondsSinceStart) {
    VurevGameLogic* room = Room();
    if (!room) return;
    IRoomPopups* popups = RoomViews::Popups();
    // Tested before the balance, so a viewer gets the shop and not the prompt about missing money.
    if (IsViewer()) {
        if (popups) popups->ShowShopPopup(SHOP_STATE::CHANGE_GEM);
        return;
    }
    // A balance equal to the price still fires: at a price of 100, 100 shoots and 99 stops. Auto
    // fire and the locked fish are cleared before the popup, or the next automatic shot would end
    // up here again.
    if (Properties().money < PricePerShot()) {
        IInGamePanel* panel = RoomViews::InGamePanel();
        if (TouchManager* touch = TouchManager::instance) {
            touch->ChangeAuto(false);
            touch->ClearFishTarget();
        }
        if (IActorUI* seat = ActorUI()) seat->HideItemLockFish();
        if (panel) panel->OffAuto();
        if (popups)
            popups->ShowConfirmPopup(
                VerrinLocalization::GetTranslationText("VTR_NOT_ENOUGHT_MONEY_SHOOT"),
                [] {
                    // The popups are looked up at the time of the press, because the room's views
                    // may have changed while the prompt was open.
                    if (IRoomPopups* p = RoomViews::Popups()) p->ShowShopPopup(SHOP_STATE::CHANGE_GEM);
                },
                [] {
                    if (IInGamePanel* p = RoomViews::InGamePanel()) p->EventSendBack();
                },
                POPUP_LEVEL_PRIORITY::NONE, "BUTTON_ACCEPT");
        return;
    }
    BulletProperties record = NewShot(secondsSinceStart);
    Platform::Vector2 aim = pointer;
    // A normal shot goes straight at the pointer, with no lead and no target id. A pointer exactly
    // on the gun gives no direction and so no shot.
    if (kind == TYPE_SHOT::NORMAL) {
        if (!Aim(room->GunPosition(*this), pointer, BulletVelocity(), record)) return;
    } else if (kind == TYPE_SHOT::AUTO || kind == TYPE_SHOT::TARGET) {
        TouchManager* touch = TouchManager::instance;
        // AUTO lets the collection choose a fish within the canvas, while TARGET takes the locked
        // id, with -1 when there is no fire control.
        Fish* target = kind == TYPE_SHOT::AUTO ? room->fishCollection.GetFishObjectInGame(touch ? touch->canvasSize : kCanvas)
                                               : room->fishCollection.GetFishById(touch ? touch->GetFishTarget() : -1);
        if (!target || !AimAt(*target, record, aim)) return;
    } else {
        return;
    }
    Bullet* bullet = Fire(std::move(record), aim);
    PlayGunSound();
    // The local record has been moved from, so the report reads the one the bullet holds.
    SendShotingInfo(bullet->bulletProperties);
}

void MainActor::PlayGunSound() const {
    IRoomSounds* sounds = RoomViews::Sounds();
    if (!sounds) return;
    const int32_t gun = Properties().currentGunID;
    // The first two tests compare by order, so they rely on the configured ids rising with the
    // slot.
    if (gun < CONFIG::GUN_ID(4)) sounds->PlaySoundGun123();
    else if (gun < CONFIG::GUN_ID(7)) sounds->PlaySoundGun456();
    else if (gun == CONFIG::GUN_ID(7)) sounds->PlaySoundGun7();
    else if (gun == CONFIG::GUN_ID(8)) sounds->PlaySoundGun8();
    else if (gun == CONFIG::GUN_ID(9)) sounds->PlaySoundGun9();
}

Platform::Vector2 MainActor::LeadAim(const Fish& fish, Platform::Vector2 gun, float speed) {
    const Platform::Vector2 f = fish.LocalPosition();
    const float d = std::hypot(f.x - gun.x, f.y - gun.y);
    // A fish 300 units away and a bullet speed of 600 give 0.5 seconds of lead. The flight time is
    // measured to where the fish is now, not to the aim point, so the meeting point is an
    // estimate. Speed 0 means no lead.
    const float t = fish.fishMove.currentMoveTime + (speed > 0 ? d / speed : 0);
    return fish.fishMove.PositionAt(t).position;
}

void MainActor::SendShotingInfo(BulletProperties& record) {
    const SyncTimeControl* clock = SyncTimeControl::Instance;
    const double server = clock ? clock->GetCurrentTimeServer() : 0;
    const SCREEN_CODE screen = UIManager::CurrentScreen();
    if (screen == SCREEN_CODE::OFFLINE) {
        if (ILogicOffline* offline = LogicOffline::Bound())
            offline->ListenShot(record.GetInfoStringJson(Properties().sittingId, server), Properties().sittingId,
                                Properties().currentGunID);
        return;
    }
    // On other screens, or without a connection, the report is dropped and not queued; the bullet
    // is already flying.
    if (screen != SCREEN_CODE::INGAME || !MyNetworkManager::IsConnecting()) return;
    SendRequest::Table table;
    table.Set(1, record.GetInfoStringJson(Properties().sittingId, server));
    SendRequest::MST_Client_Shot(table);
}

void MainActor::HandleCheckFishTarget(Platform::Vector2 worldPoint) {
    VurevGameLogic* room = Room();
    TouchManager* touch = TouchManager::instance;
    if (!room || !touch || !Properties().isTurnTarget) return;
    for (Platform::Collider2D* collider : Platform::Physics2D::Current().OverlapPointAll(worldPoint)) {
        Platform::GameObject* hit = collider->GetGameObject();
        if (!hit || !hit->CompareTag("Fish")) continue;
        // The first fish body under the point; the later ones are not looked at.
        Fish* fish = room->fishCollection.GetFishByBody(hit);
        // A body tagged as a fish but not found in the collection ends the search, leaving the
        // earlier lock as it was.
        if (!fish) return;
        touch->AddFishTarget(fish->fishProperties.fishId);
        if (IActorUI* seat = ActorUI()) seat->LockFishTargetUI(*fish);
        return;
    }
}

// Dispose does not remove these hooks, the destructor does. In between, the null room makes both
// handlers return at once.
void MainActor::ClearEventMainActor() {
    if (TouchManager* touch = TouchManager::instance) {
        touch->RemoveAction(this);
        touch->RemoveActionCheckFish(this);
    }
}

}  // namespace Vantora
