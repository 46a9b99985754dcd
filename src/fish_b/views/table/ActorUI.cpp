/*
 * Binds one seated player's shared property record to the widgets of a panel, and animates its
 * effects. Setup finds the children once, stores the actor, record and board, and subscribes
 * ShowActorInfo to the actor's change notice before Place positions everything from the record's
 * seat. The show methods for the big win and the jackpot only reset progress and raise a flag;
 * Update then advances whichever flag is up. Button clicks leave as requests through
 * GunChangeRoute, so the gun id changes only when someone else writes the record. Dispose drops
 * the record, after which the text updates return early.
 */
#include "fish_b/views/table/ActorUI.h"

#include <cstdio>

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "fish_b/logic/Actor.h"
#include "fish_b/logic/AppUtils.h"
#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/logic/SlicePosition.h"
#include "fish_b/logic/UIManager.h"
#include "fish_b/views/scene/ObjectPoolManager.h"
#include "fish_b/views/scene/PrefabManager.h"
#include "fish_b/views/table/ApprehendUI.h"
#include "fish_b/views/table/GunChangeRoute.h"
#include "fish_b/views/table/ItemLockFishUI.h"
#include "fish_b/views/table/KillElectricFishUI.h"
#include "fish_b/views/table/TableSprites.h"
#include "fish_b/logic/PelumoUtils.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Vantora {

using Platform::GameObject;
using Platform::Vector3;

namespace {

// Gives null when the lookup finds nothing, and the helpers below accept null, so a template
// without some child still works.
template <class T>
T* At(GameObject* root, const char* path) {
    return PelumoUtils::FindChildByName<T>(root, path);
}

void SetShown(Platform::Component* c, bool shown) {
    if (c) c->GetGameObject()->SetActive(shown);
}

void SetAngle(Platform::Component* c, float z) {
    if (c) c->GetTransform()->SetLocalEulerAngles({0, 0, z});
}

void SetScale(Platform::Component* c, Vector3 scale) {
    if (c) c->GetTransform()->SetLocalScale(scale);
}

// The configured delay is in milliseconds: 300 gives 0.3 s. Until the game parameters are loaded
// the delay is 0 and no click is held back.
float ChangeGunDelaySeconds() {
    auto* config = Darorud2ApiConfig::Current();
    if (!config || !config->GameData || !config->GameData->GameParameter) return 0;
    return static_cast<float>(config->GameData->GameParameter->ChangeGunDelayTime) / 1000.f;
}

}  // namespace

void ActorUI::Awake() { FindChildren(); }

// Runs from both Awake and Setup, because Setup may come first on a panel that has not woken. The
// flag keeps the second call from adding the button listeners again, which would make one click
// count twice.
void ActorUI::FindChildren() {
    if (found_) return;
    found_ = true;
    GameObject* go = GetGameObject();
    usernameText = At<Platform::Text>(go, "ImgBoxTextName/TextName");
    inGameBalanceText = At<Platform::Text>(go, "ImgBoxMoney/TextMoney");
    bulletPriceText = At<Platform::Text>(go, "ImgBoxGun/TextMoneyPerShot");
    hightScore = At<Platform::Image>(go, "ImgHighScore");
    textHightScore = At<Platform::Text>(go, "TextHighScore");
    btnGunUp = At<Platform::Button>(go, "BtnGunUp");
    btnGunDown = At<Platform::Button>(go, "BtnGunDown");
    imgUserEffectTarget = At<Platform::Image>(go, "ImgUserEffectTarget");
    imgEffectKillJackpot = At<Platform::Image>(go, "ImgEffectKillJackpot");
    imgIconVip = At<Platform::Image>(go, "ImgVip");
    imgAvatar = At<Platform::Image>(go, "ImgBoxAvata/ImgAvatar");
    // The bundle's templates carry only the child; the total's view goes on it here.
    if (GameObject* electric = go->Find("EffectKillElectricFish")) {
        killElectricUI = electric->GetComponent<KillElectricFishUI>();
        if (!killElectricUI) killElectricUI = electric->AddComponent<KillElectricFishUI>();
    }
    // The listeners hold a handle instead of a bare pointer, so a click that arrives after the
    // panel is gone does nothing.
    Platform::Handle<ActorUI> self(this);
    if (btnGunUp)
        btnGunUp->OnClick().AddListener([self] {
            if (auto* s = self.Get()) s->ChangeGunButtonClick(true);
        });
    if (btnGunDown)
        btnGunDown->OnClick().AddListener([self] {
            if (auto* s = self.Get()) s->ChangeGunButtonClick(false);
        });
}

void ActorUI::Setup(Actor& actor, int32_t mirrorSeat, ApprehendUI* board) {
    FindChildren();
    actorLogic = &actor;
    actorProperties = actor.PropertiesRecord();
    apprehendUI = board;
    Platform::Handle<ActorUI> self(this);
    actor.RegisterActionWhenChangeInfo([self] {
        if (auto* s = self.Get()) s->ShowActorInfo();
    });
    // Needs the record and the board stored above: it reads the seat from the one and moves the
    // other.
    Place(mirrorSeat);
    StopAnimations();

    ActorProperties& p = *actorProperties;
    // The viewer sits at mirrorSeat, so only the panel of that same seat gets gun buttons and the
    // own-player board.
    const bool own = mirrorSeat == p.sittingId;
    SetShown(btnGunUp, own);
    SetShown(btnGunDown, own);
    if (apprehendUI) apprehendUI->SetUIPlayer(own);
    auto gm = GameManager::Instance();
    const size_t avatars = gm ? gm->AvatarSprites.size() : 0;
    // Corrects the shared record itself, not just the picture: with 12 sprites, ids 12 and -1 both
    // become 0. With no sprites loaded the id also becomes 0 and the picture is left as it was.
    if (p.avatarID < 0 || static_cast<size_t>(p.avatarID) >= avatars) p.avatarID = 0;
    if (imgAvatar && avatars > 0) imgAvatar->SetSprite(gm->AvatarSprites[static_cast<size_t>(p.avatarID)]);
    // The icon starts at level 4.
    SetShown(imgIconVip, p.currentLevel > 3);
}

// Requires actorProperties to be set, as it is read without a check. The panel's scale is the
// viewer's direction times the seat's own mirror, axis by axis: a direction of -1 and a mirror of
// 1 flip that axis, while two -1 values cancel out.
void ActorUI::Place(int32_t mirrorSeat) {
    const int32_t seat = actorProperties->sittingId;
    const Vector3 position = AppUtils::GetActorInfoLocalPositionBySittingId(seat);
    const Vector3 mirror = AppUtils::GetActorInfoLocalScaleBySittingId(seat);
    const Platform::Vector2 d = SlicePosition::GetVectorDirectionBySittingID(mirrorSeat);
    const Platform::Vector2 at = AppUtils::PlaceForSeat(position, mirrorSeat);
    const Vector3 placed{at.x, at.y, 0};
    const Vector3 scale{d.x * mirror.x, d.y * mirror.y, 1};
    GetTransform()->SetLocalPosition(placed);
    GetTransform()->SetLocalScale(scale);
    // A child with the panel's own scale cancels the mirror and reads upright.
    for (Platform::Component* c : std::initializer_list<Platform::Component*>{
             usernameText, inGameBalanceText, bulletPriceText, textHightScore, imgEffectKillJackpot, killElectricUI,
             imgAvatar})
        SetScale(c, scale);
    // Must follow the loop, which has just given the name the full scale. On an axis flipped to -1
    // the name gets -0.8, and -1 times -0.8 shows it upright at 0.8 of its size.
    SetScale(usernameText, {scale.x * 0.8f, scale.y * 0.8f, 0.8f});
    if (apprehendUI) {
        apprehendUI->GetTransform()->SetLocalPosition(placed);
        apprehendUI->GetTransform()->SetLocalScale(scale);
    }
}

// Ends only the stepping; visibility, angles and progress stay as they are.
void ActorUI::StopAnimations() {
    hightScoreRunning_ = false;
    jackpotRunning_ = false;
}

int64_t ActorUI::GetMoneyPerShotByCurrentGunId(int32_t gunId) { return CONFIG::GUN_ID_MONEY(CONFIG::GunSlot(gunId) + 1); }

// ShowActorInfo does not touch the price, so this has to be called as well whenever the record's
// gun id changes.
void ActorUI::UpdatePriceShot() {
    if (!actorProperties || !bulletPriceText) return;
    bulletPriceText->SetText(std::to_string(GetMoneyPerShotByCurrentGunId(actorProperties->currentGunID)));
}

// The name is shortened before it is escaped, so the cut cannot fall inside an escape.
void ActorUI::ShowActorInfo() {
    if (!actorProperties) return;
    // A name's own markup would style the panel (or show cut in half): its plain letters only.
    if (usernameText) usernameText->SetText(Utils::EscapeRichText(AppUtils::FormatUsername(actorProperties->nickName, 10)));
    if (inGameBalanceText) inGameBalanceText->SetText(AppUtils::FormatMoney4(actorProperties->money));
}

// A new win during a running spin replaces the amount and starts the three turns over, without
// hiding the badge in between.
void ActorUI::OnShowHightScore(int64_t value) {
    if (textHightScore) textHightScore->SetText(AppUtils::FormatMoney4(value));
    progressHightScore = 0;
    if (hightScore && !hightScore->GetGameObject()->ActiveSelf()) {
        SetShown(hightScore, true);
        SetShown(textHightScore, true);
    }
    hightScoreRunning_ = true;
}

// Progress counts turns, from 0 to 3, each lasting durationHightScore. At 0.5 s a turn, a first
// frame of 0.1 s adds 0.2: the badge stands at 72 degrees and the text at 24. The badge is hidden
// on the step after progress reaches 3.
void ActorUI::StepHightScore(float dt) {
    if (progressHightScore >= 3) {
        SetShown(hightScore, false);
        SetShown(textHightScore, false);
        hightScoreRunning_ = false;
        return;
    }
    const float p0 = progressHightScore;
    progressHightScore += dt / durationHightScore;
    const float p = progressHightScore;
    if (p0 < 1) {
        SetAngle(hightScore, Platform::Mathf::Lerp(0, 360, p));
        SetAngle(textHightScore, Platform::Mathf::Lerp(40, -40, p));
    } else if (p0 > 1 && p0 < 2) {
        // Subtracting the finished turn brings progress back to 0..1: at 1.6 the badge is at 576
        // degrees and the text at 8.
        SetAngle(hightScore, Platform::Mathf::Lerp(360, 720, p - 1));
        SetAngle(textHightScore, Platform::Mathf::Lerp(-40, 40, p - 1));
    } else {
        SetAngle(hightScore, Platform::Mathf::Lerp(720, 1080, p - 2));
        SetAngle(textHightScore, Platform::Mathf::Lerp(40, -40, p - 2));
    }
}

void ActorUI::ShowEffectKillJackpot() {
    progressJackpot = 0;
    index = 0;
    SetShown(imgEffectKillJackpot, true);
    jackpotRunning_ = true;
}

// Plays nine swings, index 0 to 8, of about 0.5 s each, then hides the glow on the following step.
void ActorUI::StepJackpot(float dt) {
    if (index > 8) {
        SetShown(imgEffectKillJackpot, false);
        jackpotRunning_ = false;
        return;
    }
    progressJackpot += dt / 0.5f;
    // The surplus of a frame is dropped, so the next swing begins exactly at the angle where this
    // one ends.
    if (progressJackpot >= 1) {
        ++index;
        progressJackpot = 0;
    }
    // Even swings go from -20 to 20 and odd ones back, which keeps the motion joined: a quarter
    // into swing 0 the angle is -10.
    SetAngle(imgEffectKillJackpot,
             index % 2 == 0 ? Platform::Mathf::Lerp(-20, 20, progressJackpot) : Platform::Mathf::Lerp(20, -20, progressJackpot));
}

void ActorUI::Update() {
    const float dt = TableSprites::DeltaTime();
    if (hightScoreRunning_) StepHightScore(dt);
    if (jackpotRunning_) StepJackpot(dt);
}

// Creates the marker on first use and keeps it for later locks until Dispose. Without a prefab a
// bare object stands in, and either kind ends up with an ItemLockFishUI.
GameObject* ActorUI::LockMarker() {
    if (!itemLockFish) {
        GameObject* prefab = PrefabManager::ItemLockFishPrefab();
        itemLockFish = prefab ? PelumoUtils::createGO(prefab, GetGameObject(), {1, 1, 1}, {0, 0, 0})
                              : GameObject::Create("ItemLockFish", GetGameObject());
        if (itemLockFish && !itemLockFish->GetComponent<ItemLockFishUI>()) itemLockFish->AddComponent<ItemLockFishUI>();
    }
    return itemLockFish;
}

// Turning the glow on does not place the marker; LockFishTargetUI does that once a fish is known.
void ActorUI::EffectTargetInUser(bool on) {
    SetShown(imgUserEffectTarget, on);
    if (!on) HideItemLockFish();
}

void ActorUI::LockFishTargetUI(Platform::Transform* fishView, int32_t fishType) {
    GameObject* marker = LockMarker();
    if (!marker || !fishView) return;
    marker->SetActive(true);
    // The parent is changed before position and scale are set, because both are relative to the
    // fish's view.
    marker->SetParent(fishView->GetGameObject(), false);
    marker->GetTransform()->SetLocalPosition(AppUtils::GetPositionLockIconByFishType(fishType));
    marker->GetTransform()->SetLocalScale({1, 1, 1});
}

// Brings the marker back under the panel, so it can serve the next lock whatever becomes of the
// fish. Hiding before any lock creates the marker, inactive.
void ActorUI::HideItemLockFish() {
    GameObject* marker = LockMarker();
    if (!marker) return;
    marker->SetActive(false);
    marker->SetParent(GetGameObject(), false);
}

void ActorUI::ShowEffectKillElectricFish(int64_t total) {
    if (!killElectricUI) return;
    killElectricUI->GetGameObject()->SetActive(true);
    killElectricUI->ShowEffect(total);
}

// Wraps at both ends: up from 9 gives 1, down from 1 gives 9. An id above 9 also goes up to 1, and
// one below 1 goes down to 9.
int32_t ActorUI::NextGunId(int32_t gunId, bool up) {
    if (up) return gunId > 8 ? 1 : gunId + 1;
    return gunId < 2 ? 9 : gunId - 1;
}

// Only an accepted click moves the time stamp, so hasty clicking does not prolong the wait. With a
// delay of 0.3 s and a click taken at 10.0, one at 10.2 is dropped and one at 10.4 passes.
void ActorUI::ChangeGunButtonClick(bool up) {
    auto* engine = Platform::Engine::CurrentOrNull();
    const float now = engine ? static_cast<float>(engine->Time()) : 0.f;
    if (now < lastClickChangeGun + ChangeGunDelaySeconds()) return;
    lastClickChangeGun = now;
    if (!actorProperties) return;
    // Steps from the recorded gun, not from the last request: two accepted clicks on gun 3 before
    // the record changes both ask for gun 4.
    SendRequestChangTypeGun(NextGunId(actorProperties->currentGunID, up));
}

// The offline route is also told the seat, or 0 without a record. On any other screen than these
// two the request is dropped.
void ActorUI::SendRequestChangTypeGun(int32_t gunId) {
    switch (UIManager::CurrentScreen()) {
        case SCREEN_CODE::OFFLINE:
            GunChangeRoute::Current().OfflineChangeGun(gunId, actorProperties ? actorProperties->sittingId : 0);
            break;
        case SCREEN_CODE::INGAME: GunChangeRoute::Current().SendChangeGun(gunId); break;
        default: break;
    }
}

// The marker goes to the pool before the panel is destroyed, since it may be the panel's child.
// The field is tested directly because LockMarker would create a marker just to remove it. The
// board is a separate object and needs its own destroy.
void ActorUI::Dispose() {
    if (itemLockFish) ObjectPoolManager::Inst().RemoveEffect(itemLockFish);
    itemLockFish = nullptr;
    if (apprehendUI) Platform::Destroy(apprehendUI->GetGameObject());
    apprehendUI = nullptr;
    actorLogic = nullptr;
    actorProperties.reset();
    Platform::Destroy(GetGameObject());
}

// Absent texts print as empty, and the scale is rounded to whole numbers, so a mirrored axis reads
// -1.
std::string ActorUI::Describe() const {
    auto text = [](const Platform::Text* t) { return t ? t->GetText() : std::string(); };
    const Vector3 p = GetTransform()->LocalPosition();
    const Vector3 s = GetTransform()->LocalScale();
    char place[96];
    std::snprintf(place, sizeof place, " at (%.0f, %.0f) scale (%.0f, %.0f)", p.x, p.y, s.x, s.y);
    return text(usernameText) + " " + text(inGameBalanceText) + " shot " + text(bulletPriceText) + place;
}

}  // namespace Vantora
