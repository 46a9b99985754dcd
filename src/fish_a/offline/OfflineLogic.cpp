/*
 * Holds the offline table's simulation: seats, fish, bullets, hits and money. CreateListFish
 * splits a wave into fish for now and fish in listCreateFishBonus, which Update releases when they
 * are due; both pass through inGameControl's queue and return to CreateNormalFish. A hit runs from
 * FishCollider through inGameControl to KillFish and RemoveFish. The lists hold handles that can
 * become empty, so the loops here test them before use. Init has to run before play, since it
 * loads the paths and seats both sides.
 */
#include "fish_a/offline/OfflineLogic.h"

#include <algorithm>
#include <cmath>

#include "fish_a/battle/Actor.h"
#include "fish_a/battle/ActorView.h"
#include "fish_a/battle/EffectManager.h"
#include "fish_a/battle/GameLogic.h"
#include "fish_a/battle/InfoActorView.h"
#include "fish_a/battle/JackpotScript.h"
#include "fish_a/battle/ObjectPool.h"
#include "fish_a/battle/PathStore.h"
#include "fish_a/battle/ITweenService.h"
#include "fish_a/core/model/ClientConfigModel.h"
#include "fish_a/core/model/Config.h"
#include "fish_a/core/model/RivuDazaruApiConfig.h"
#include "fish_a/core/protocol/PhotonServer.h"
#include "fish_a/core/util/AudioManager.h"
#include "fish_a/offline/OfflineActor.h"
#include "fish_a/offline/OfflineBullet.h"
#include "fish_a/offline/OfflineConfig.h"
#include "fish_a/offline/OfflineFish.h"
#include "fish_a/offline/OfflineInGameControl.h"
#include "fish_a/offline/OfflineMainPlayerInfo.h"
#include "fish_a/offline/OfflineShotCOntroler.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/ui/LookImage.h"

namespace Vurev {

using Platform::GameObject;
using Platform::Vector3;

namespace {
// Exclusive upper bound of the kill draw, so FishCollider draws 0 to 599.
constexpr int32_t kKillDraws = 600;
// The limit itself counts as a kill: draws 0 to 49 are 50 out of 600, or 1 contact in 12.
constexpr int32_t kJackpotKillAtMost = 49;
constexpr float kFallbackAutoSeconds = 0.2f;

// Seconds between automatic shots. A setting of 250 ms gives 0.25; with no game data, or a setting
// of 0 or less, the fallback of 0.2 is used, so the period is above 0.
float AutoPeriodSeconds() {
    const auto& data = RivuDazaruApiConfig::Instance().gameData;
    const int32_t ms = data ? data->gameParameter.AutoShootingVelocity : 0;
    return ms > 0 ? static_cast<float>(ms) / 1000.0f : kFallbackAutoSeconds;
}

// The first fish template copy gets an offline twin of its online fish component, switched off
// until the offline table takes the copy.
void AddOfflineTwin(GameObject* tmpl) {
    if (!tmpl || tmpl->GetComponent<OfflineFish>()) return;
    // Looked up before the twin is added, because an OfflineFish is itself a Fish and a later
    // lookup by the base type could find the twin.
    Fish* online = tmpl->GetComponent<Fish>();
    auto* twin = tmpl->AddComponent<OfflineFish>();
    if (online) {
        twin->fishImage = online->fishImage;
        twin->animator = online->animator;
        twin->moveSpeed = online->moveSpeed;
        twin->dieSpeed = online->dieSpeed;
        twin->sizeMove = online->sizeMove;
        twin->auraJackpot = online->auraJackpot;
    }
    twin->SetEnabled(false);
    tmpl->SetTag("Fish");
}
}  // namespace

OfflineLogic* OfflineLogic::Build(GameObject* node) {
    auto* logic = node->AddComponent<OfflineLogic>();
    instance = logic;  // the table may be built hidden
    logic->prefabs = PrefabsControl::Build(node);
    for (GameObject* tmpl : logic->prefabs->fish) AddOfflineTwin(tmpl);
    // The seat template carries the offline seat beside the online one, which this table keeps off.
    if (GameObject* seat = logic->prefabs->gun) {
        if (auto* online = seat->GetComponent<Actor>()) online->SetEnabled(false);
        auto* twin = seat->AddComponent<OfflineActor>();
        twin->actorView = seat->GetComponent<ActorView>();
        twin->SetEnabled(false);
    }
    GameObject* templates = logic->prefabs->GetGameObject();
    logic->bulletOffline = Platform::LookImage::On(GameObject::Create("BulletOffline", templates, true));
    logic->bulletOffline->AddComponent<OfflineBullet>();
    logic->bulletOffline->AddComponent<Platform::CircleCollider2D>()->SetIsTrigger(true);
    logic->bulletOffline->AddComponent<Platform::BoxCollider2D>()->SetIsTrigger(true);  // the way of the last frame
    logic->fishParent = GameObject::Create("FishLayer", node, true);
    logic->actorPack = GameObject::Create("SeatLayer", node, true);
    logic->bulletPack = GameObject::Create("BulletLayer", node, true);
    logic->inGameControl = node->AddComponent<OfflineInGameControl>();
    logic->inGameControl->offlineLogic = logic;
    ITweenService* tweens = ITweenService::AddTo(node);
    logic->effectManager = EffectManager::Build(node, logic->prefabs, tweens, GameObject::Create("JackpotPack", node, true));
    // Looks the table up through instance when called and captures no pointer, so once the table
    // is gone it answers null. A user without a seat gives null too.
    logic->effectManager->offlineSeat = [](const std::string& userId) -> Platform::Transform* {
        const OfflineLogic* self = instance.Get();
        OfflineActor* seat = self ? self->GetActorById(userId) : nullptr;
        return seat ? seat->GetTransform() : nullptr;
    };
    // The fire area takes the pointer through a clear look image (the layout gives its colour).
    logic->shotController =
        Platform::LookImage::On(GameObject::Create("FireArea", node, true))->AddComponent<OfflineShotCOntroler>();
    logic->infoActorView = InfoActorView::Build(node, "InfoPlayer", OfflineConfig::SITTING_ID_OFFLINE, true);
    logic->infoActorViewAI = InfoActorView::Build(node, "InfoComputer", OfflineConfig::SITTING_ID_OFFLINE_AI, false);
    Platform::Handle<OfflineInGameControl> control(logic->inGameControl);
    // The local panel alone gets a gun callback; the computer's gun is changed by the controller
    // between waves.
    logic->infoActorView->onChangeGun = [control](bool isAdd) {
        if (OfflineInGameControl* c = control.Get()) c->ChangeGunButtonClickOff(isAdd);
    };
    return logic;
}

void OfflineLogic::Awake() {
    if (!instance) instance = this;
}

void OfflineLogic::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

// All draws of the simulation pass through here, and a `random` function, when set, replaces the
// engine's. The upper bound is exclusive: Draw(0, 50) gives 0 to 49.
int OfflineLogic::Draw(int min, int maxExclusive) const {
    return random ? random(min, maxExclusive) : Platform::Random::Range(min, maxExclusive);
}

void OfflineLogic::Init() {
    // The packaged path table; a build without one swims the game data's roads. The packaged
    // one comes first even when the game data has arrived.
    PathStore& offline = PathStore::Offline();
    // The store keeps its roads between games, so once it is filled neither source is read again.
    if (offline.pathCfg.listRoad.empty())
        if (auto asset = Platform::Resources::Current().LoadText("Config/Path")) offline.ReadPathtCfg(asset->text);
    if (offline.pathCfg.listRoad.empty())
        if (const auto& data = RivuDazaruApiConfig::Instance().gameData; data && !data->pathData.empty())
            offline.ReadPathtCfg(data->pathData);
    // Runs before anyone joins, because it shows the table and makes the pools from which seats
    // and fish are spawned.
    if (inGameControl) inGameControl->Init();
    kills = wins = shots = 0;  // every game counts its own
    lastKill.clear();
    SetHandleOnJoinRoom();
}

ActorProperty OfflineLogic::PlayerRecord() {
    ActorProperty p;
    p.actorName = "RurIv", p.nickName = "ruriv", p.money = 1000000, p.battleMoney = 500;
    p.peerId = OfflineConfig::OFFLINE_PEER_ID, p.sittingId = OfflineConfig::SITTING_ID_OFFLINE;
    p.currentGunID = 1, p.vipPoint = 1;
    return p;
}

// The balance is the caller's choice: 1000000 at the start of a game, 10000 when the toggle brings
// the computer back.
ActorProperty OfflineLogic::ComputerRecord(int64_t money) {
    ActorProperty p;
    p.actorName = "Computer", p.nickName = "computer", p.money = money, p.battleMoney = 500;
    p.peerId = OfflineConfig::OFFLINE_PEER_ID_AI, p.sittingId = OfflineConfig::SITTING_ID_OFFLINE_AI;
    p.currentGunID = 3, p.vipPoint = 1, p.isBoot = true;
    return p;
}

void OfflineLogic::SetHandleOnJoinRoom() {
    const ActorProperty me = PlayerRecord();
    // Also fills listCreateFishBonus. Joining clears the controller's queue but not that list, so
    // the delayed fish of this wave outlast the clearing.
    std::vector<OfflineFishProperty> first = CreateListFish(1);
    // Without the fish server's connection the seat numbers and guns are ours.
    if (auto photon = PhotonServer::Instance(); !photon || !photon->isConnect) ClientConfigSetting();
    if (inGameControl) {
        // The player joins before the computer for two reasons: this call clears all seats, and
        // the computer's panel is chosen relative to the local seat.
        inGameControl->HandleOnJoinRoomOffline(me, first);
        inGameControl->HandleResponseOtherPlayerJoinBoard(ComputerRecord(1000000));
    }
    ChangeAvata();
}

void OfflineLogic::ChangeAvata() {
    for (auto* panel : {infoActorView.Get(), infoActorViewAI.Get()})
        if (panel) panel->SetAvatar(0);
}

void OfflineLogic::ClientConfigSetting() {
    Client_ConfigModel m;
    m.sitting_1_id = 2, m.sitting_2_id = 3, m.sitting_3_id = 5, m.sitting_4_id = 7;
    m.gun_id_1 = 1, m.gun_id_2 = 2, m.gun_id_3 = 3, m.gun_id_4 = 4, m.gun_id_5 = 5, m.gun_id_6 = 6, m.gun_id_7 = 7;
    m.string_gun_id_1_money = "1", m.string_gun_id_2_money = "2", m.string_gun_id_3_money = "3";
    m.string_gun_id_4_money = "4", m.string_gun_id_5_money = "5", m.string_gun_id_6_money = "7";
    m.string_gun_id_7_money = "10";
    m.stringBattle_Bet1 = "100000", m.stringBattle_Bet2 = "250000", m.stringBattle_Bet3 = "500000";
    m.stringBattle_Bet4 = "2500000", m.stringBattle_Bet5 = "5000000";
    m.stringBaseRoom1 = "10", m.stringBaseRoom2 = "100", m.stringBaseRoom3 = "1000";
    m.stringTime_receive_gift = "3000";
    // The twelve multipliers are the strings "1" to "12".
    for (int i = 0; i < 12; ++i) m.stringMultiFish[i] = std::to_string(i + 1);
    Config::GetInstance(m.GetConfigSetting());
}

void OfflineLogic::CreateAIJoinRoom() {
    if (inGameControl) inGameControl->HandleResponseOtherPlayerJoinBoard(ComputerRecord(10000));
}

int32_t OfflineLogic::DrawRoad(int32_t fishType) const {
    int32_t min = 0, max = 0;
    OfflineConfig::GetPathRangeByType(fishType, min, max);
    // The end of the type's range is exclusive, as in every Draw: a range of 3 to 6 gives road 3,
    // 4 or 5.
    return Draw(min, max);
}

OfflineFishProperty OfflineLogic::Record(int32_t fishType, float delay, int32_t roadId) {
    OfflineFishProperty p;
    // The counter goes up before use, so CreateListFish(1) gives its first fish the id 2. Ids keep
    // rising from wave to wave, so fish left over from the last wave share none with the new one.
    p.fishId = ++id;
    p.fishTypeID = fishType;
    p.timeDelay = delay;
    const PathStore& store = pathStore ? *pathStore : PathStore::GetInstance();
    p.pathArray = store.GetPathNormal(roadId);
    p.timeMove = OfflineConfig::GetTimeMoveByType(fishType);
    // Gives whole numbers from -5 to 4, so fish on the same road need not have the same radius.
    p.radius = static_cast<float>(Draw(-5, 5));
    p.healthFish = OfflineConfig::GetHeathFishByType(fishType);
    return p;
}

// Makes one wave: returns the fish for now and leaves the delayed ones in listCreateFishBonus. The
// entries of ARRAY_FISH_SPAWN say how many fish of types 1 to 12 come, and one jackpot fish is
// added to every wave.
std::vector<OfflineFishProperty> OfflineLogic::CreateListFish(int32_t startid) {
    id = startid;
    std::vector<OfflineFishProperty> now, later;
    for (int32_t type = 1; type <= 12; ++type) {
        const int32_t n = OfflineConfig::ARRAY_FISH_SPAWN[static_cast<size_t>(type - 1)];
        if (n == 0) continue;
        if (type <= 2) {
            const int32_t g = OfflineConfig::GetNumberFishInGroup(type);
            // The first two types swim in groups, and what does not fill a group comes at once on
            // roads of its own. With n = 10 and g = 4, two fish come now and two groups of four
            // follow. g must not be 0, as it divides n.
            for (int32_t i = 0; i < n % g; ++i) now.push_back(Record(type, 0, DrawRoad(type)));
            for (int32_t group = 0; group < n / g; ++group) {
                const int32_t road = DrawRoad(type);
                // A group shares one road and its fish start a second apart: four fish leave at 6,
                // 7, 8 and 9 s and so swim in a line.
                for (int32_t k = 0; k < g; ++k) later.push_back(Record(type, 6.0f + static_cast<float>(k), road));
            }
        } else {
            for (int32_t i = 0; i < n; ++i) {
                // Road and delay are drawn into locals because C++ does not fix the order in which
                // arguments are evaluated. With a scripted `random`, the same numbers therefore
                // give the same wave.
                const int32_t road = DrawRoad(type);
                const int delay = Draw(0, 50);
                (delay == 0 ? now : later).push_back(Record(type, static_cast<float>(delay), road));
            }
        }
    }
    const int32_t jackpotRoad = Draw(OfflineConfig::MIN_PATH_BIG_FISH, OfflineConfig::MAX_PATH_BIG_FISH);
    // The jackpot fish comes 15 to 39 s after the wave is made.
    const int jackpotDelay = Draw(15, 40);
    later.push_back(Record(OfflineConfig::FISH_TYPE_Jackpot, static_cast<float>(jackpotDelay), jackpotRoad));
    // Replaces the list, so records of the previous wave that are still waiting are dropped.
    listCreateFishBonus = std::move(later);
    return now;
}

void OfflineLogic::CreateNewTurnFish() {
    // Starts one past the last id used: after a last id of 50 the new wave begins with 52.
    std::vector<OfflineFishProperty> wave = CreateListFish(id + 1);
    if (inGameControl) inGameControl->HandleCreateFishOffline(wave);
}

void OfflineLogic::Update() {
    const auto dt = static_cast<float>(Platform::Time::deltaTime());
    // Runs from the back so that an erase does not shift records still to be visited. The delay is
    // tested before time is added, so a record is released in the Update after the one that
    // reaches its delay.
    for (size_t i = listCreateFishBonus.size(); i-- > 0;) {
        OfflineFishProperty& record = listCreateFishBonus[i];
        if (record.startTime >= record.timeDelay) {
            // Copied because the erase ends the life of the element that record refers to.
            const OfflineFishProperty due = record;
            listCreateFishBonus.erase(listCreateFishBonus.begin() + static_cast<std::ptrdiff_t>(i));
            if (inGameControl) inGameControl->HandleUpdateFish(due);
        } else {
            record.startTime += dt;
        }
    }
    // Bullets that ran out of wall contacts went back to the pool by themselves.
    std::erase_if(listBullet, [](const Platform::Handle<OfflineBullet>& b) {
        return !b || !b->GetGameObject()->ActiveSelf() || b->Spent();
    });
    const float autoPeriod = AutoPeriodSeconds();
    for (auto& handle : actors)
        if (OfflineActor* seat = handle.Get())
            for (int32_t n = seat->Tick(dt, autoPeriod); n > 0; --n) CreateBulletAuto(seat);
}

void OfflineLogic::CreateNormalFish(const OfflineFishProperty& fishProperty) {
    if (!prefabs) return;
    const int32_t type = fishProperty.fishTypeID;
    // Types 1 to 13 use templates 0 to 12. Others below 1000 are clamped, so 0 takes the first and
    // 500 the thirteenth, while 1000 and up take template 13.
    GameObject* tmpl = prefabs->fish[type < 1000 ? static_cast<size_t>(std::clamp(type, 1, 13) - 1) : 13];
    GameObject* go = ObjectPool::Spawn(tmpl, fishParent.Get());
    if (!go) return;
    go->GetTransform()->SetLocalPosition({0, 0, 0});
    auto* fish = go->GetComponent<OfflineFish>();
    // The comparison matters because a lookup for Fish may return the offline fish itself, which
    // must stay on.
    if (Fish* online = go->GetComponent<Fish>(); online && online != fish) online->SetEnabled(false);
    if (!fish) return ObjectPool::Recycle(go);
    fish->SetEnabled(true);
    if (!fish->Init(fishProperty)) {
        // Init can fail on the fish's road. The copy then goes back through the fish's own method,
        // which also wipes its bullet notes, and is never listed.
        fish->ReturnObjectToPool();
        return;
    }
    if (type > 999 && effectManager) {
        // The jackpot fish's announcement, with the room picture of the offline table.
        if (AudioManager* audio = AudioManager::getInst()) audio->BornJackpotAudio();
        if (GameObject* news = ObjectPool::Spawn(prefabs->startJackpotGame, effectManager->jackpotPack.Get())) {
            news->GetTransform()->SetLocalPosition({0, 0, 0});
            if (auto* show = news->GetComponent<EventGameScript>()) show->Show();
            if (auto* room = news->GetComponent<SetAvatRoomtJackpot>()) room->SetAvata(2);
        }
    }
    // Listed last, so that a fish which could not be set up neither counts towards the wave nor
    // draws automatic fire.
    listFish.emplace_back(fish);
}

// Finds listed fish only. One that is dying or running off has left the list and gives null, which
// KillFish and RemoveFish handle separately.
OfflineFish* OfflineLogic::GetFishById(int32_t fishId) const {
    for (const auto& handle : listFish)
        if (OfflineFish* fish = handle.Get(); fish && fish->offlineProperty.fishId == fishId) return fish;
    return nullptr;
}

void OfflineLogic::RemoveFishToList(OfflineFish* fish) {
    std::erase_if(listFish, [fish](const Platform::Handle<OfflineFish>& h) { return !h || h.Get() == fish; });
}

// Finds what listFish no longer holds, such as fish that are dying or running off; disabled copies
// are passed over. The result is a separate vector, so callers may return fish to the pool while
// they walk it.
std::vector<OfflineFish*> OfflineLogic::FishOnLayer() const {
    std::vector<OfflineFish*> out;
    if (GameObject* layer = fishParent.Get())
        for (GameObject* child : layer->Children())
            if (auto* fish = child->GetComponent<OfflineFish>(); fish && fish->Enabled()) out.push_back(fish);
    return out;
}

// Takes a seat from the pool and makes it the player's or the computer's, by sitting id; any other
// id gets null. The result is also null when the prefabs or the seat component are lacking.
OfflineActor* OfflineLogic::SetupPlayer(const ActorProperty& record) {
    const bool local = record.sittingId == OfflineConfig::SITTING_ID_OFFLINE;
    if (!local && record.sittingId != OfflineConfig::SITTING_ID_OFFLINE_AI) return nullptr;
    // A peer has one seat at most, so joining again replaces the old one.
    RemoveActorAI(record.peerId);
    const Vector3 at = local ? OfflineConfig::OFFLINE_PLAYER_POSITION : OfflineConfig::OFFLINE_AI_POSITION;
    GameObject* go = prefabs ? ObjectPool::Spawn(prefabs->gun, actorPack.Get(), {at.x * Constant::scaleX, at.y * Constant::scaleY, 0},
                                                 {0, 0, -45})
                             : nullptr;
    auto* seat = go ? go->GetComponent<OfflineActor>() : nullptr;
    if (!seat) {
        if (go) ObjectPool::Recycle(go);
        return nullptr;
    }
    go->SetName(local ? "SeatPlayer" : "SeatComputer");
    if (auto* online = go->GetComponent<Actor>()) online->SetEnabled(false);
    seat->SetEnabled(true);
    go->GetTransform()->SetLocalScale({1, 1, 1});
    seat->SetupProperty(record);
    const auto config = Config::GetInstance();
    if (config->configSetting) {
        // The direction must be set before GetInfoActorByActor, which picks the panel and the
        // seat's turn from it.
        if (record.sittingId == config->configSetting->sitting_1_id) seat->vectorDirection = config->CONST_SITTINGID_1;
        else if (record.sittingId == config->configSetting->sitting_2_id) seat->vectorDirection = config->CONST_SITTINGID_2;
    }
    // Listed before the panel is looked up, because GetInfoActorByActor searches this list for the
    // local seat. Otherwise the player's own seat would be compared with the default direction {1,
    // 1}.
    actors.emplace_back(seat);
    seat->SetupInfoView(GetInfoActorByActor(seat));
    seat->UpdateInfoActor();
    if (record.peerId == OfflineMainPlayerInfo::_instance().id) {
        auto& me = OfflineMainPlayerInfo::_instance();
        me.money = record.money;
        me.username = record.actorName;
        me.seated = true;
        // Points the fire area at the new seat, since an earlier game's seat may be back in the
        // pool.
        if (OfflineShotCOntroler* area = shotController.Get()) area->shotActor = seat;
    }
    return seat;
}

OfflineActor* OfflineLogic::GetActorById(const std::string& peerId) const {
    for (const auto& h : actors)
        if (OfflineActor* seat = h.Get(); seat && seat->property.peerId == peerId) return seat;
    return nullptr;
}

OfflineActor* OfflineLogic::GetActorBySittingId(int32_t sittingId) const {
    for (const auto& h : actors)
        if (OfflineActor* seat = h.Get(); seat && seat->property.sittingId == sittingId) return seat;
    return nullptr;
}

// Chooses the panel by where the seat lies as seen from the local one, and turns the seat to
// match. The directions are multiplied part by part: with parts of 1 or -1, the local seat against
// itself gives {1, 1}. A product that fits neither constant gives null and leaves the turn as it
// was.
InfoActorView* OfflineLogic::GetInfoActorByActor(OfflineActor* seat) const {
    if (!seat) return nullptr;
    const OfflineActor* me = GetActorById(OfflineMainPlayerInfo::_instance().id);
    const Platform::Vector2 local = me ? me->vectorDirection : Platform::Vector2{1, 1};
    const Platform::Vector2 d{seat->vectorDirection.x * local.x, seat->vectorDirection.y * local.y};
    const auto config = Config::GetInstance();
    if (d == config->CONST_SITTINGID_1) {
        seat->GetTransform()->SetLocalEulerAngles({0, 0, -45});
        return infoActorView.Get();
    }
    if (d == config->CONST_SITTINGID_2) {
        seat->GetTransform()->SetLocalEulerAngles({0, 0, 135});
        return infoActorViewAI.Get();
    }
    return nullptr;
}

// Takes any seat off the table, the local one included, despite its name. An unknown peer id
// changes nothing.
void OfflineLogic::RemoveActorAI(const std::string& peerId) {
    // peerId is read here and not again, because ClearActors passes a reference into the very seat
    // that is reset below.
    OfflineActor* seat = GetActorById(peerId);
    if (!seat) return;
    std::erase_if(actors, [seat](const Platform::Handle<OfflineActor>& h) { return !h || h.Get() == seat; });
    if (seat->IsLocal()) OfflineMainPlayerInfo::_instance().seated = false;
    seat->ResetInfo();
    ObjectPool::Recycle(seat->GetGameObject());
}

void OfflineLogic::ClearActors() {
    for (size_t i = actors.size(); i-- > 0;)
        if (OfflineActor* seat = actors[i].Get()) RemoveActorAI(seat->property.peerId);
    actors.clear();
}

// Fires one bullet from the seat towards a point and takes the price of the gun. It returns false,
// with nothing paid, when the money is short or no bullet can be had.
bool OfflineLogic::Shoot(OfflineActor* seat, Vector3 target) {
    if (!seat || !seat->IsEnoughtMoney(seat->GetMoney()) || !bulletOffline) return false;
    const Vector3 g = seat->GetTransform()->LocalPosition();
    GameObject* go = ObjectPool::Spawn(bulletOffline, bulletPack.Get(), g);
    auto* bullet = go ? go->GetComponent<OfflineBullet>() : nullptr;
    if (!bullet) return false;
    if (AudioManager* audio = AudioManager::getInst()) audio->PlayGunShotFor(seat->property.currentGunID, false);
    // The slope is taken without its sign and with the canvas scale divided out; the two signs go
    // to the bullet separately. At scale 1, a gun at (0, 0) and a target at (-300, 400) give 400 /
    // 300, about 1.33, with signs -1 and 1.
    const float tan = std::fabs((target.y - g.y) / Constant::scaleY) / std::fabs((target.x - g.x) / Constant::scaleX);
    const double now = inGameControl ? inGameControl->GetCurrentTimeClient() : 0;
    bullet->Init(seat->property.peerId, seat->property.currentGunID, tan, target.x < g.x ? -1 : 1,
                 target.y < g.y ? -1 : 1, static_cast<int64_t>(std::trunc(now)));
    listBullet.emplace_back(bullet);
    seat->ShowShot({target.x - g.x, target.y - g.y});
    // Paid after the bullet is made, so a failed spawn costs nothing.
    SubtractMoneyShooting(seat);
    ++shots;
    return true;
}

bool OfflineLogic::CreateBulletAuto(OfflineActor* seat) {
    if (!seat || !seat->IsEnoughtMoney(seat->GetMoney())) return false;
    const float halfW = Constant::canvasWidth / 2, halfH = Constant::canvasHeight / 2;
    for (const auto& handle : listFish) {
        OfflineFish* fish = handle.Get();
        if (!fish) continue;
        const Vector3 f = fish->GetTransform()->LocalPosition();
        // Aims at the first listed fish within the canvas, edges included, not at the nearest. On
        // a canvas 1280 wide, x may run from -640 to 640. With no fish in view nothing is fired or
        // paid.
        if (f.x >= -halfW && f.x <= halfW && f.y >= -halfH && f.y <= halfH) return Shoot(seat, f);
    }
    return false;
}

void OfflineLogic::SubtractMoneyShooting(OfflineActor* seat) {
    const int64_t price = OfflineConfig::GetMoneyByGunId(seat->property.currentGunID);
    // Adds up what the seat has spent on shots, apart from its balance. The price is not checked
    // against the balance here; Shoot has already asked IsEnoughtMoney.
    seat->paid += price;
    seat->SetBalance(seat->property.money - price);  // also the seat's panel
}

void OfflineLogic::StopShootingAllPlayer() {
    for (auto& h : actors)
        if (OfflineActor* seat = h.Get()) seat->isAutoShooting = false;
}

bool OfflineLogic::IsKill(int64_t fishValue, bool isJackpot, int32_t draw) {
    if (isJackpot) return draw <= kJackpotKillAtMost;
    // The whole-number division sets the limit: a value of 10 gives 100, so draws 0 to 99 of 600
    // kill, or 1 in 6. A value of 1 gives 1000, which every draw is below, and one over 1000 gives
    // 0, which no draw is below. Testing for a value above 0 first prevents a division by zero.
    return fishValue > 0 && draw < 1000 / fishValue;
}

int64_t OfflineLogic::Win(int64_t fishValue, int64_t gunRatio, bool isJackpot) {
    // A jackpot pays a fixed sum whatever the gun. Otherwise a ratio of 5 and a value of 10 pay 50
    // times NUMBER_MONEY_ROOM.
    return isJackpot ? OfflineConfig::JACKPOT_WIN : gunRatio * fishValue * OfflineConfig::NUMBER_MONEY_ROOM;
}

void OfflineLogic::FishCollider(OfflineFish* fish, OfflineBullet* bullet) {
    if (!fish || !bullet) return;
    fish->ChangeFishImageCollision();
    // Comes before the kill is decided: the bullet is noted on the fish, so KillFish finds it
    // there and removes the fish at once. On a fish already waiting for this very bullet, this
    // call does the removing.
    fish->ColisionBullet(bullet->bulletIdClient);
    // Only a listed fish that is still swimming can be killed: a contact with one that is gone,
    // already killed or leaving decides nothing and pays nothing.
    const bool killable = GetFishById(fish->offlineProperty.fishId) == fish && !fish->CheckFishBeKilled() &&
                          !fish->IsLeaving();
    if (killable) {
        const int32_t type = fish->offlineProperty.fishTypeID;
        const bool jackpot = type >= 1000;
        // The draw is made per contact, so a fish's chance does not grow with the hits it has
        // taken.
        const int32_t draw = Draw(0, kKillDraws);
        if (IsKill(OfflineConfig::GetFishValueByType(type), jackpot, draw) && inGameControl)
            inGameControl->HandleFishHeadShotOffline(fish->offlineProperty.fishId, bullet->playerId,
                                                     bullet->bulletIdClient, type,
                                                     OfflineConfig::GetRatioByGunId(bullet->gunId), jackpot);
    }
    // Runs for every contact, killing or not: the bullet leaves a net and is used up.
    CreateSnare(bullet->GetTransform()->Position(), bullet->gunId);
    RecycleBullet(bullet);
}

void OfflineLogic::RecycleBullet(OfflineBullet* bullet) {
    std::erase_if(listBullet, [bullet](const Platform::Handle<OfflineBullet>& h) { return !h || h.Get() == bullet; });
    // A kill has already recycled its bullet in RemoveFish by the time FishCollider comes here.
    // The active test keeps the same copy from going to the pool twice.
    if (bullet && bullet->GetGameObject()->ActiveSelf()) ObjectPool::Recycle(bullet->GetGameObject());
}

void OfflineLogic::KillFish(int32_t fishId, const std::string& userId, int64_t money, const std::string& bulletId,
                            int32_t fishValue, bool isSpecialFish) {
    OfflineFish* fish = GetFishById(fishId);
    // No listed fish has this id, so nothing is counted; a copy still on the layer and not yet
    // killed is sent off.
    if (!fish) {
        for (OfflineFish* other : FishOnLayer())
            if (other->offlineProperty.fishId == fishId && !other->CheckFishBeKilled()) other->RemoveFishRedundancy();
        return;
    }
    fish->fishValue = fishValue;
    ++kills;
    // Kill and win count now, even if the fish goes on swimming until its bullet arrives or its
    // wait runs out.
    wins += money;
    lastKill = "fish " + std::to_string(fishId) + " by " + userId + " for " + std::to_string(money);
    if (fish->CheckFishBeKilledConstainBullet(bulletId)) {
        fish->SetKillFish(bulletId, userId, money, false);
        RemoveFish(fishId, userId, money, isSpecialFish);
    } else {
        fish->SetKillFish(bulletId, userId, money, true);
    }
}

void OfflineLogic::RemoveFish(int32_t fishId, const std::string& userId, int64_t money, bool isSpecialFish) {
    OfflineFish* fish = GetFishById(fishId);
    if (!fish) {
        for (OfflineFish* other : FishOnLayer())
            if (other->offlineProperty.fishId == fishId) other->RemoveFishRedundancy();
        return;
    }
    // With its colliders off, the dying fish takes no further bullets while it fades.
    for (auto* collider : fish->GetGameObject()->GetComponents<Platform::Collider2D>()) collider->SetEnabled(false);
    // Leaves the list before the fade, so it no longer counts as swimming and a second call with
    // this id does not find it.
    RemoveFishToList(fish);
    for (const auto& h : listBullet)
        if (OfflineBullet* b = h.Get(); b && b->bulletIdClient == fish->killBulletId) {
            RecycleBullet(b);
            // Needed because RecycleBullet erases from listBullet, which makes this loop's
            // iterator invalid.
            break;
        }
    if (!isSpecialFish) fish->PlayAnimationDie(userId);
    OfflineActor* seat = GetActorById(userId);
    if (seat && effectManager) {
        const Vector3 at = fish->GetTransform()->Position();
        effectManager->CreatScore(at, static_cast<int32_t>(money), FISH_REWARD_TYPE::NONE);
        // Types from 10 up, the jackpot fish among them, also get the blast and a display of the
        // win on the shooter's panel.
        if (fish->offlineProperty.fishTypeID > 9) {
            effectManager->CreateBoomEffect02(at);
            if (InfoActorView* panel = seat->panel.Get()) panel->ShowHideHighScore(static_cast<uint64_t>(money));
        }
    }
}

void OfflineLogic::RemoveListFishRedundancy() {
    for (size_t i = listFish.size(); i-- > 0;) {
        OfflineFish* fish = listFish[i].Get();
        if (!fish) {
            listFish.erase(listFish.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Sends off the ordinary fish and drops them from the list. A jackpot fish, whose type is
        // 1000 or more, stays listed and swims on into the next wave.
        if (fish->offlineProperty.fishTypeID < 100) {
            fish->RemoveFishRedundancy();
            listFish.erase(listFish.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void OfflineLogic::EffectJackpot(int32_t, const std::string& userId, int64_t moneyJackpot) {
    StartCoroutine(GameLogic::StartAudiojackPot());
    // The sound plays for either winner, but the banner is for the player. A win by the computer
    // shows on its own panel, if it is still seated.
    if (userId != OfflineConfig::OFFLINE_PEER_ID) {
        if (OfflineActor* seat = GetActorById(userId))
            if (InfoActorView* panel = seat->panel.Get()) panel->ShowHighScoreJackpot(static_cast<uint64_t>(moneyJackpot));
        return;
    }
    if (effectManager && prefabs) JackpotScript::ShowBanner(effectManager->jackpotPack.Get(), prefabs->jackpotEffect, moneyJackpot);
}

void OfflineLogic::CreateSnare(Vector3 at, int32_t gunId) {
    if (effectManager) effectManager->CreateSnare(at, gunId);
}

void OfflineLogic::ShowCoins(int32_t fishType, const std::string& userId, Vector3 at) {
    if (effectManager) effectManager->ShowCoinEffectOffline(fishType, userId, at);
}

void OfflineLogic::ClearFish() {
    for (auto& h : listFish)
        if (OfflineFish* fish = h.Get()) fish->ReturnObjectToPool();
    listFish.clear();
    // A second pass for fish that had already left the list and are still fading or running off;
    // without it they would stay on the cleared table.
    for (OfflineFish* fish : FishOnLayer()) fish->ReturnObjectToPool();
}

void OfflineLogic::ClearBullet() {
    for (size_t i = listBullet.size(); i-- > 0;)
        if (OfflineBullet* b = listBullet[i].Get(); b && b->GetGameObject()->ActiveSelf())
            ObjectPool::Recycle(b->GetGameObject());
    listBullet.clear();
}

void OfflineLogic::ClearAllPrefabs() {
    ClearFish();
    ClearBullet();
    if (effectManager) effectManager->ClearAllEffect();
}

}  // namespace Vurev
