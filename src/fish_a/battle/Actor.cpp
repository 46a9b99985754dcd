/*
 * Turns a seat's input, timers and server messages into bullets, sounds and view updates. Manual
 * shots enter through Shot and automatic ones through Tick; both test the price with
 * IsEnoughtMoney and then fire with CreateBulletObject, which takes a bullet from the pool by
 * SpawnBullet. Shots reported by the server use the BulletInfo overload and skip the price test.
 * Calls that change what the seat shows store the value on the seat first and then pass it to the
 * view or panel if there is one. SetupProperty must fill the record before AttachPanel shows it,
 * and DetachViews must run before the seat goes back to the pool.
 */
#include "fish_a/battle/Actor.h"

#include <cmath>

#include "fish_a/battle/ActorCollection.h"
#include "fish_a/battle/ActorView.h"
#include "fish_a/battle/Bullet.h"
#include "fish_a/battle/Fish.h"
#include "fish_a/battle/GameLogic.h"
#include "fish_a/battle/ObjectPool.h"
#include "fish_a/core/model/Config.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/core/protocol/InGameControl.h"
#include "fish_a/core/protocol/ModeController.h"
#include "fish_a/core/util/AudioManager.h"
#include "core/Utils.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

using Platform::Vector3;

namespace {

GameLogic* Table() { return GameLogic::instance.Get(); }

// With no table every state test is false, so callers that fire only in a given state stay quiet.
bool IsState(GAME_STATE state) {
    const GameLogic* logic = Table();
    return logic && logic->gameState == state;
}

}  // namespace

int32_t Actor::GunSlot(int32_t gunId) {
    const auto config = Config::GetInstance();
    if (!config->configSetting) return -1;
    const auto& s = *config->configSetting;
    // The order here must match the price list in SlotPrice, because the index found here is used
    // there. If two slots hold the same id, the lower slot wins.
    const int32_t ids[] = {s.gun_id_1, s.gun_id_2, s.gun_id_3, s.gun_id_4, s.gun_id_5, s.gun_id_6, s.gun_id_7,
                           s.gun_id_special};
    for (int32_t i = 0; i < 8; ++i)
        if (ids[i] == gunId) return i;
    return -1;
}

// An unknown gun gives slot -1, which SlotPrice turns into a price of 0.
int64_t Actor::GunPrice(int32_t gunId) { return SlotPrice(GunSlot(gunId)); }

int64_t Actor::SlotPrice(int32_t slot) {
    const auto config = Config::GetInstance();
    if (slot < 0 || slot > 7 || !config->configSetting) return 0;
    const auto& s = *config->configSetting;
    const int64_t prices[] = {s.gun_id_1_money, s.gun_id_2_money, s.gun_id_3_money, s.gun_id_4_money,
                              s.gun_id_5_money, s.gun_id_6_money, s.gun_id_7_money, s.gun_id_special_money};
    return prices[slot];
}

ActorView* Actor::View() const { return GetGameObject()->GetComponent<ActorView>(); }

InfoActorView* Actor::Panel() const {
    const ActorView* view = View();
    return view ? view->infoActorView.Get() : nullptr;
}

// Reads property and shownMoney, so SetupProperty must have run. The panel is linked to the view
// first; from then on Panel() finds it and later updates reach it.
void Actor::AttachPanel(InfoActorView* panel) {
    ActorView* view = View();
    if (!view || !panel) return;
    view->infoActorView = panel;
    panel->GetGameObject()->SetActive(true);
    // The progress bar is hidden on battle tables and shown on the others.
    if (Platform::GameObject* bar = panel->progressContent.Get()) bar->SetActive(!IsBattleTable());
    panel->UpdateNamePlayer(property.nickName);
    panel->UpdateMoneyPlayer(shownMoney);
    panel->SetVip(property.vipPoint);
    view->SetAvatar(property.avatarID, property.peerId);
    panel->UpdateMoneyPerShot(property.currentGunID);
}

void Actor::DetachViews() {
    ActorView* view = View();
    if (!view) return;
    // The gun is reset even when the seat has no panel. The panel is cleaned while the view still
    // points to it, and the link is cut last.
    view->ResetGun();
    if (InfoActorView* panel = view->infoActorView.Get()) {
        if (HightScoreView* high = panel->hightScoreView.Get()) high->Reset();
        panel->HideUIChat();
        panel->GetGameObject()->SetActive(false);
    }
    view->infoActorView = nullptr;
}

void Actor::ShowChatIcon(int32_t iconType) {
    chatIcon = iconType;
    if (InfoActorView* panel = Panel()) panel->ShowChatIcon(iconType);
}

void Actor::UpdateProgressSpin(float value) {
    spinProgress = value;
    if (InfoActorView* panel = Panel()) panel->UpdateProgressSpin(0, value);
}

void Actor::TurnOnOffButtonChangeGun(bool active) {
    gunButtonsOn = active;
    if (InfoActorView* panel = Panel()) panel->TurnOnOffButtonChangeGun(active);
}

// Takes over the server's record except for its status, which starts as WAITING. AI seats begin
// with automatic fire on, since Tick needs that flag for them too. A player's flag is left as it
// was; ResetInfo is what clears it when a seat is freed.
void Actor::SetupProperty(const ActorProperty& record) {
    property = record;
    property.status = ACTOR_STATUS::WAITING;
    isShotInSpecial = true;
    if (property.isBoot) isAutoShooting = true;
    shownMoney = IsBattleTable() ? property.battleMoney : property.money;
}

// A seat without a peer id is never the local one, even while the main player's id is empty too.
bool Actor::IsLocal() const { return !property.peerId.empty() && property.peerId == MainPlayerInfo::Instance().id; }

bool Actor::IsBattleTable() const {
    const GameLogic* logic = Table();
    return logic && logic->gameType == static_cast<int32_t>(GAME_TYPE::BATTLE_GAME_TYPE);
}

int64_t Actor::GetMoney() const { return IsBattleTable() ? property.battleMoney : property.money; }

// Battle money stays on the seat's record. Only the ordinary balance of the local player is also
// written to MainPlayerInfo, so a battle result does not touch the stored gems.
void Actor::SetMoney(int64_t money) {
    if (!IsBattleTable()) {
        property.money = money;
        if (IsLocal()) MainPlayerInfo::Instance().StoreGem(money);
    } else {
        property.battleMoney = money;
    }
    UpdateMoneyView(money);
}

void Actor::UpdateMoneyView(int64_t money) {
    // Kept even when there is no view, because AttachPanel and Describe read it later.
    shownMoney = money;
    if (ActorView* view = View()) view->UpdateMoneyView(money);
}

bool Actor::IsEnoughtMoney(int64_t money) { return IsEnoughtMoney(money, property.currentGunID); }

// More than a test: when it passes for the local player, it also takes the price off the displayed
// gem balance, so a second call for the same shot would take it twice. The seat's own record is
// not changed. With a gun price of 3 and a room base of 100 the shot costs 300: 299 is refused,
// 300 passes. Without a room the base is 0 and so is the price.
bool Actor::IsEnoughtMoney(int64_t money, int32_t gunId) {
    const GameLogic* logic = Table();
    const int64_t base = logic && logic->roomProperty ? logic->roomProperty->multiBaseMoney : 0;
    const int64_t price = GunPrice(gunId) * base;
    if (money < price) return false;
    // The shown balance drops at once; the server's shot answer sets the true one.
    if (MainPlayerInfo::Instance().GetActorId() == property.peerId) MainPlayerInfo::Instance().gem -= price;
    return true;
}

// The lucky box and an open popup each hold fire. A seat without an owner, or a missing screen
// manager, does not block it.
bool Actor::CanShootNow() const {
    if (owner && owner->LuckyBoxShowing()) return false;
    const IScreenManager* screens = IScreenManager::getInst();
    return !(screens && screens->IsShowPopup());
}

void Actor::Shot(Vector3 target) {
    GameLogic* logic = Table();
    if (!IsEnoughtMoney(GetMoney())) {
        // Battle tables refuse the shot silently; elsewhere the player gets the popup.
        if (!IsBattleTable() && logic && logic->inGameControl) logic->inGameControl->ShowNotEnoughMoneyPopup();
        return;
    }
    if (!CanShootNow()) return;
    // In SPECIAL the seat fires only while isShotInSpecial is set; otherwise the player sees a
    // toast. In any other state the press does nothing.
    if (IsState(GAME_STATE::NORMAL) || (IsState(GAME_STATE::SPECIAL) && isShotInSpecial)) {
        CreateBulletObject(target);
    } else if (IsState(GAME_STATE::SPECIAL)) {
        if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowToastPopup("NOT_ENOUGH_CONDITION");
    }
}

// Returns null when the table, its bullet prefab or the pooled object's Bullet component is
// missing, so callers test the result before Init. Only a usable bullet goes into the table's
// list.
Bullet* Actor::SpawnBullet() {
    GameLogic* logic = Table();
    if (!logic || !logic->prefabs || !logic->prefabs->bullet) return nullptr;
    Platform::GameObject* parent = owner ? owner->bulletPack.Get() : nullptr;
    Platform::GameObject* go = ObjectPool::Spawn(logic->prefabs->bullet, parent, GetTransform()->LocalPosition());
    Bullet* bullet = go ? go->GetComponent<Bullet>() : nullptr;
    if (bullet) logic->listBullet.emplace_back(bullet);
    return bullet;
}

void Actor::CreateBulletObject(Vector3 target) {
    const Vector3 g = GetTransform()->LocalPosition();
    if (AudioManager* audio = AudioManager::getInst()) audio->PlayGunShotFor(property.currentGunID, true);
    Bullet* bullet = SpawnBullet();
    if (!bullet) return;
    // The slope is unsigned and taken after undoing the screen scale on each axis; the two signs
    // are handed to Init separately. With both scales 1, a gun at (-200, -300) and a target at
    // (100, 300), the slope is 600 / 300 = 2 with signs 1 and 1. A target at (-350, 0) gives 300 /
    // 150 = 2 with signs -1 and 1.
    const float tan = std::fabs((target.y - g.y) / Constant::scaleY) / std::fabs((target.x - g.x) / Constant::scaleX);
    GameLogic* logic = Table();
    // The control's server clock is preferred; the table's own curTimeServer stands in when there
    // is no control.
    const double now = logic && logic->inGameControl ? logic->inGameControl->GetCurrentTimeServer()
                                                     : (logic ? logic->curTimeServer : 0);
    if (ActorView* view = View()) {
        view->GunLookAt({target.x - g.x, target.y - g.y});
        view->PlayTweenScaleGun();
    }
    bullet->Init(property.sittingId, property.currentGunID, tan, target.x < g.x ? -1 : 1, target.y < g.y ? -1 : 1,
                 static_cast<int64_t>(std::trunc(now)), "", property.isBoot);
}

// Draws a shot the server has already reported, so neither money nor game state is checked. Init
// gets -1 in place of a seat number, and the bullet id and creation time come from the message.
void Actor::CreateBulletObject(const BulletInfo& shot) {
    if (AudioManager* audio = AudioManager::getInst()) audio->PlayGunShotFor(property.currentGunID, true);
    BulletInfo info = shot;
    // The velocity is turned into the local player's view on a copy of the message. With a local
    // direction of (-1, 1), a velocity of (3, 6) becomes (-3, 6): slope 2, signs -1 and 1.
    const Vector2i d = MainPlayerInfo::Instance().GetActorDirection();
    info.velocityX *= static_cast<float>(d.x);
    info.velocityY *= static_cast<float>(d.y);
    Bullet* bullet = SpawnBullet();
    if (!bullet) return;
    const float vx = info.velocityX, vy = info.velocityY;
    bullet->Init(-1, property.currentGunID, std::fabs(vy / vx), vx > 0 ? 1 : -1, vy > 0 ? 1 : -1,
                 static_cast<int64_t>(std::trunc(info.timeCreated)), info.bulletId, false);
    if (ActorView* view = View()) {
        view->GunLookAt({vx, vy});
        view->PlayTweenScaleGun();
    }
}

void Actor::ChangeGunType(int32_t gunId) {
    // The record changes before the view and sound, so the next price test already uses the new
    // gun.
    property.currentGunID = gunId;
    if (ActorView* view = View()) view->ChangeGunImage(gunId);
    AudioManager* audio = AudioManager::getInst();
    if (!audio) return;
    const auto config = Config::GetInstance();
    if (config->configSetting && gunId == config->configSetting->gun_id_special) audio->PlayChangeGunAudioFree();
    else audio->PlayChangeGunAudio();
}

void Actor::UpdateInfoActor(int64_t money, bool) {
    UpdateMoneyView(money);
    // Setting the gun it already has redraws the gun image; it also plays the gun-change sound.
    ChangeGunType(property.currentGunID);
}

void Actor::UpdateProgress(float value, const std::string& peerId) {
    progress = value;
    if (ActorView* view = View()) view->UpdateProgress(value, peerId);
}

// Clears the player's record and firing timers so the pooled seat can take another player.
// Clearing isReChangePosititionBySittingId matters most: SetupPlayer skips seats where it is set,
// so a reused seat would otherwise never be placed or given a panel.
void Actor::ResetInfo() {
    isAutoShooting = false;
    timeCount = timeCountAI = timeAIShooting = 0;
    property = ActorProperty{};
    vectorDirection = {};
    isReChangePosititionBySittingId = false;
    infoPanel = -1;
    gunButtonsOn = false;
    isShotInSpecial = true;
}

// Aims at the first suitable fish in list order, not the nearest. A local player who runs out of
// money has automatic fire switched off and sees the popup; any other seat just skips this shot
// and tries again later.
void Actor::CreateBulletAuto() {
    if (!IsEnoughtMoney(GetMoney())) {
        if (IsLocal()) {
            TurnOnOffAuto(false);
            if (GameLogic* logic = Table(); logic && logic->inGameControl) logic->inGameControl->ShowNotEnoughMoneyPopup();
        }
        return;
    }
    GameLogic* logic = Table();
    if (!logic || logic->listFish.empty()) return;
    const Vector3 seat = GetTransform()->LocalPosition();
    Fish* target = nullptr;
    for (const auto& handle : logic->listFish) {
        Fish* fish = handle.Get();
        if (!fish) continue;
        const Vector3 f = fish->GetTransform()->LocalPosition();
        if (f.y > seat.y / kCanvasUnitsPerWorldUnit && OnCanvas(f)) {
            target = fish;
            break;
        }
    }
    if (!target) return;
    const Vector3 f = target->GetTransform()->LocalPosition();
    // The distance decides the aim. From a seat at (-233, -305) a fish at (7, 15) is 240 across
    // and 320 up, so 400 away, and the shot leads it. Below 300 the bullet goes to where the fish
    // is now.
    const float d = std::hypot(f.x - seat.x, f.y - seat.y);
    // Far fish: where it will be when the bullet gets there.
    CreateBulletObject(d >= 300 ? PredictedAim(target, *logic) : f);
}

bool Actor::OnCanvas(Vector3 f) {
    // The canvas is centred on the origin, and its edges count as inside.
    const float halfW = Constant::canvasWidth / 2, halfH = Constant::canvasHeight / 2;
    return f.x >= -halfW && f.x <= halfW && f.y >= -halfH && f.y <= halfH;
}

Vector3 Actor::PredictedAim(Fish* fish, const GameLogic& logic) const {
    const double now = std::trunc(logic.curTimeServer);
    const double created = std::trunc(fish->startTimeCreated);
    // The lead is a fixed 550, whatever the distance. With now at 10000 and a fish created at
    // 4000, the position is asked for at (10000 + 550 - 4000) / 1000 = 6.55.
    return fish->GetPositionByTime(static_cast<float>((now + 550 - created) / 1000.0));
}

int32_t Actor::GetGunIdSuitable(int32_t fishType) {
    static constexpr int32_t kGuns[] = {2, 3, 1, 2, 6, 3, 6, 5, 6, 7, 7, 6, 7, 7, 7, 8};
    // Types start at 1 and the table at 0: type 5 reads entry 4 and gets gun 6, type 16 gets gun
    // 8.
    return fishType >= 1 && fishType <= 16 ? kGuns[fishType - 1] : 1;
}

// Moves to the next index and drops the held fish, so the next call picks afresh. With five fish,
// index 3 goes to 4, and 4 goes back to 0 and sets endCheck. An empty list also ends at 0 with
// endCheck set.
void Actor::NextTargetFish() {
    const GameLogic* logic = Table();
    const auto count = logic ? static_cast<int32_t>(logic->listFish.size()) : 0;
    if (indexTarget < count - 1) {
        ++indexTarget;
    } else {
        indexTarget = 0;
        endCheck = true;
    }
    targetFish = nullptr;
}

// Each call takes one step: it moves to another fish, presses the gun button once, or fires. The
// walk goes on across calls through indexTarget, targetFish and endCheck.
void Actor::CreateBulletAutoSuitable() {
    const int64_t money = GetMoney();
    GameLogic* logic = Table();
    if (!logic || logic->listFish.empty()) return;
    if (IsState(GAME_STATE::SPECIAL)) {
        // The special turn's free shots: the first fish on the canvas, no money needed.
        for (const auto& handle : logic->listFish)
            if (Fish* fish = handle.Get(); fish && OnCanvas(fish->GetTransform()->LocalPosition()))
                return CreateBulletObject(fish->GetTransform()->LocalPosition());
        return;
    }
    const auto count = static_cast<int32_t>(logic->listFish.size());
    // Wrapping here, before the list is indexed, also keeps the read below in range when fish have
    // left since the last call.
    if (indexTarget >= count - 1) return NextTargetFish();
    // A held fish that can no longer move is given up and the walk starts again from the front.
    if (Fish* held = targetFish.Get(); held && !held->canMove) {
        targetFish = nullptr;
        indexTarget = 0;
    }
    Fish* at = logic->listFish[static_cast<size_t>(indexTarget)].Get();
    // The list may have shifted under the index. If another fish now stands there, the walk moves
    // on instead of silently changing target.
    if (Fish* held = targetFish.Get(); held && (held != at || !held->canMove)) return NextTargetFish();
    targetFish = at;
    if (!at || at->fishType > 1000) return NextTargetFish();
    const int32_t suitable = GetGunIdSuitable(at->fishType);
    const int32_t current = property.currentGunID;
    // Until the list has been gone through once, only fish that suit the current gun are taken;
    // after that a gun change is allowed.
    if (suitable != current && !endCheck) return NextTargetFish();
    if (!IsEnoughtMoney(money, suitable) || !OnCanvas(at->GetTransform()->LocalPosition())) return NextTargetFish();
    if (suitable != current) {
        // One press towards it on the ring of seven guns; the server's answer changes the gun.
        const int32_t diff = suitable - current;
        // Picks the shorter way round the ring. From gun 2 to 4, diff is 2 and 7 - 2 = 5 > 2, so
        // it adds. From 1 to 6, diff is 5 and 2 > 5 fails, so it steps down through 7. From 6 to
        // 1, diff is -5 and 2 < 5, so it adds.
        const bool isAdd = current < suitable ? 7 - diff > diff : diff + 7 < -diff;
        if (logic->inGameControl) logic->inGameControl->ChangeGunButtonClick(isAdd);
        return;
    }
    CreateBulletObject(PredictedAim(at, *logic));
}

void Actor::TurnOnOffAuto(bool state) {
    isAutoShooting = state;
    // The toggle is set without running its handler, so this does not come back as a second
    // change.
    if (owner) owner->SetAutoToggle(state);
}

// Works in pairs: the first call stops automatic fire and remembers whether it was on, the next
// one restores it. If it was on, autoState goes to WAIT_AUTO and the following call switches it on
// again and returns to NONE.
void Actor::TurnOnOffAuto() {
    if (autoState == AUTO_STATE::NONE) {
        autoState = isAutoShooting ? AUTO_STATE::WAIT_AUTO : AUTO_STATE::WAIT_NOT_AUTO;
        TurnOnOffAuto(false);
        return;
    }
    // The remembered state is kept here, so a later call can still restore it.
    if (!CanShootNow()) return;  // a popup or the lucky box is still up
    TurnOnOffAuto(autoState == AUTO_STATE::WAIT_AUTO);
    autoState = AUTO_STATE::NONE;
}

void Actor::Tick(float dt) {
    if (isAutoShooting && !property.isBoot) {
        if (IsState(GAME_STATE::NORMAL) || (IsState(GAME_STATE::SPECIAL) && isShotInSpecial)) {
            timeCount += dt;
            // The mode decides which of the two automatic shots is used and returns the time to
            // carry into the next frame.
            timeCount = ModeController::Current().ShotAuto(timeCount, [this] { CreateBulletAuto(); },
                                                           [this] { CreateBulletAutoSuitable(); });
        }
        if (IsState(GAME_STATE::SPECIAL) && !isShotInSpecial && !Config::isBuildBoot)
            if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowToastPopup("NOT_ENOUGH_CONDITION");
    }
    // AI seats fire only in NORMAL. timeAIShooting starts at 0, so the first shot is tried on the
    // first such frame; each try, fired or not, then draws a new random wait between the
    // configured limits.
    if (property.isBoot && isAutoShooting && IsState(GAME_STATE::NORMAL)) {
        timeCountAI += dt;
        if (timeCountAI >= timeAIShooting) {
            timeCountAI = 0;
            CreateBulletAuto();
            const auto config = Config::GetInstance();
            timeAIShooting = Platform::Random::Range(config->MIN_TIME_AI_SHOOTING * 1000, config->MAX_TIME_AI_SHOOTING * 1000) / 1000;
        }
    }
}

void Actor::OnDestroy() {
    // Clears the shared pointer so that it does not outlive the local player's seat.
    if (MainPlayerInfo::Instance().actor == this) MainPlayerInfo::Instance().actor = nullptr;
}

std::string Actor::DescribeSeat(const ActorProperty& p, int64_t money, bool autoShooting) {
    // For example "seat 2 p7 AI money 500 gun 3 auto"; the AI and auto marks appear only when they
    // apply.
    return "seat " + std::to_string(p.sittingId) + " " + p.peerId + (p.isBoot ? " AI" : "") + " money " +
           std::to_string(money) + " gun " + std::to_string(p.currentGunID) + (autoShooting ? " auto" : "");
}

std::string Actor::Describe() const { return DescribeSeat(property, shownMoney, isAutoShooting); }

}  // namespace Vurev
