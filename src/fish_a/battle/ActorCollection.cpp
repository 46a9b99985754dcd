/*
 * Creates the seats, turns them into the local player's view and runs them each frame. SetupPlayer
 * makes a seat through CreateObject at its server corner; once the local seat exists, a placement
 * pass mirrors the new seats, gives them panels and hands out their gun rates. That pass needs the
 * local player's corner, so earlier seats wait in the list with their rates in rateGuns. Update
 * then ticks the seats, and RemoveActor detaches a seat and returns it to the pool.
 */
#include "fish_a/battle/ActorCollection.h"

#include <algorithm>

#include "fish_a/battle/GameLogic.h"
#include "fish_a/battle/ObjectPool.h"
#include "fish_a/battle/ShotController.h"
#include "fish_a/core/model/Config.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/model/RivuDazaruApiConfig.h"
#include "fish_a/core/protocol/IFishAudio.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"

namespace Vurev {

using Platform::GameObject;
using Platform::Vector2;
using Platform::Vector3;

namespace {

// Degrees of turn by corner, in the same order as the configured corners and the panels.
// CreateObject reads it by server slot, PlaceOf by the corner seen locally.
constexpr float kSlotAngles[] = {-45, 45, 135, -135};

// The slot of a server seat number, compared with the four configured numbers in order.
int32_t SlotOf(int32_t sittingId) {
    const auto config = Config::GetInstance();
    // Without settings no seat number can be matched, and SetupPlayer then logs the seat and does
    // not make it.
    if (!config->configSetting) return -1;
    const auto& s = *config->configSetting;
    const int32_t ids[] = {s.sitting_1_id, s.sitting_2_id, s.sitting_3_id, s.sitting_4_id};
    for (int32_t i = 0; i < 4; ++i)
        if (ids[i] == sittingId) return i;
    return -1;
}

Vector2 SlotCorner(int32_t slot) {
    const auto config = Config::GetInstance();
    const Vector2 corners[] = {config->CONST_SITTINGID_1, config->CONST_SITTINGID_2, config->CONST_SITTINGID_3,
                               config->CONST_SITTINGID_4};
    return slot >= 0 && slot < 4 ? corners[slot] : Vector2{};
}

}  // namespace

Vector2 ActorCollection::CornerOf(int32_t sittingId) { return SlotCorner(SlotOf(sittingId)); }

// Adds the collection to the table node and builds its layers in one go. The seats themselves come
// later, through SetupPlayer.
ActorCollection* ActorCollection::Build(GameObject* tableNode) {
    auto* self = tableNode->AddComponent<ActorCollection>();
    // The fire area lies under every button of the table screen.
    GameObject* area = LayoutKit::Node("FireArea", tableNode);
    area->SetAsFirstSibling();
    // Anchors from corner to corner with no extra size stretch the area over the whole table node;
    // the zero alpha below keeps it unseen.
    area->GetTransform()->SetAnchors({0, 0}, {1, 1});
    area->GetTransform()->SetSizeDelta({0, 0});
    area->AddComponent<Platform::Image>()->SetColor({0, 0, 0, 0});
    self->shotController = area->AddComponent<ShotController>();
    self->actorPack = LayoutKit::Node("ActorPack", tableNode);
    self->bulletPack = LayoutKit::Node("BulletPack", tableNode);
    GameObject* toggleNode = LayoutKit::Node("ToggleAuto", tableNode);
    auto* toggle = toggleNode->AddComponent<Platform::Toggle>();
    toggle->SetIsOnWithoutNotify(false);
    toggle->OnValueChanged().AddListener([](bool on) {
        // The local seat is looked up at each change, because it does not exist yet when the
        // toggle is built and may be replaced later. The flag is set directly, as the toggle
        // already shows the new value.
        if (auto* local = dynamic_cast<Actor*>(MainPlayerInfo::Instance().actor)) local->isAutoShooting = on;
    });
    self->autoToggle = toggle;
    for (size_t i = 0; i < 4; ++i) {
        const auto config = Config::GetInstance();
        const auto* c = config->configSetting ? &*config->configSetting : nullptr;
        // Seat numbers fall back to 1 to 4 while there are no settings.
        const int32_t ids[] = {c ? c->sitting_1_id : 1, c ? c->sitting_2_id : 2, c ? c->sitting_3_id : 3,
                               c ? c->sitting_4_id : 4};
        self->infoActorViewArray[i] = InfoActorView::Build(tableNode, "InfoActor" + std::to_string(i + 1), ids[i], i == 0);
    }
    return self;
}

void ActorCollection::SetupPlayer(const ActorProperty* property, float rateGun) {
    // A viewer takes no seat, so neither the list nor the waiting rates change.
    if (property && property->sittingId == Config::Viewer_Sitting_Id) return;
    if (property) {
        const int32_t slot = SlotOf(property->sittingId);
        if (slot >= 0) CreateObject(slot, *property);
        else Platform::Log::Warning("fish: seat id " + std::to_string(property->sittingId) + " is none of the table's four; not seated");
        // The local seat is still missing, so the new seat keeps its unturned place and its rate
        // is stored. CreateObject sets this pointer when the local player's own seat is made, and
        // that same call goes on to place everyone.
        if (!MainPlayerInfo::Instance().actor) {
            rateGuns.push_back(rateGun);
            return;
        }
    }
    const Vector2 local = CornerOf(MainPlayerInfo::Instance().GetActorSittingId());
    for (size_t i = 0; i < list.size(); ++i) {
        Actor* actor = list[i].Get();
        // Each seat is mirrored once. With a local factor of -1, an x of -233 becomes 233; a
        // second pass would send it back to -233.
        if (!actor || actor->isReChangePosititionBySittingId) continue;
        actor->isReChangePosititionBySittingId = true;
        const Vector3 at = actor->GetTransform()->LocalPosition();
        actor->GetTransform()->SetLocalPosition({at.x * local.x, at.y * local.y, 0});
        SetupInfoView(*actor);
        // Seats that waited take their kept rates in list order; the last seat takes this call's.
        const bool last = i + 1 == list.size();
        // If two seats waited with rates 0.2 and 0.5 and the local seat arrives with 0.7, the list
        // gives them 0.2, 0.5 and 0.7 in turn. A player who joins later is last in the list and
        // takes the rate of that call.
        if (last) actor->UpdateProgress(rateGun, actor->PeerId());
        else if (i < rateGuns.size()) actor->UpdateProgress(rateGuns[i], actor->PeerId());
        // Manual shots are tied to the local player's seat only now, after it has its final place.
        if (actor->PeerId() == MainPlayerInfo::Instance().id)
            if (ShotController* shots = shotController.Get()) shots->Init(actor);
        const bool battle = actor->IsBattleTable();
        actor->UpdateInfoActor(battle ? actor->property.battleMoney : actor->property.money, false);
    }
    // The kept rates are matched by list index, so they must not stay for a later pass.
    rateGuns.clear();
}

// Makes the seat at its server corner, before any turning for the local view. Nothing is added to
// the list when the gun prefab or its Actor component is missing.
void ActorCollection::CreateObject(int32_t index, const ActorProperty& property) {
    for (size_t i = 0; i < 4; ++i) {
        const Vector2 p = SlotCorner(static_cast<int32_t>(i));
        // The base place is multiplied by the corner factor and the screen scale. With scale 1, a
        // factor of (1, 1) gives (-233, -305) and (-1, 1) gives (233, -305).
        pos[i] = {kPlayerPosition.x * p.x * Constant::scaleX, kPlayerPosition.y * p.y * Constant::scaleY, 0};
        rot[i] = {0, 0, kSlotAngles[i]};
        size[i] = sizeActor;
    }
    GameLogic* logic = GameLogic::instance.Get();
    GameObject* tmpl = logic && logic->prefabs ? logic->prefabs->gun : nullptr;
    GameObject* go = tmpl ? ObjectPool::Spawn(tmpl, actorPack.Get(), pos[static_cast<size_t>(index)],
                                              rot[static_cast<size_t>(index)])
                          : nullptr;
    Actor* actor = go ? go->GetComponent<Actor>() : nullptr;
    if (!actor) {
        Platform::Log::Warning("fish: no seat template; seat " + std::to_string(property.sittingId) + " not made");
        return;
    }
    // The object comes from the pool, so the enabled state and scale are set again rather than
    // taken as found.
    actor->SetEnabled(true);
    go->GetTransform()->SetLocalScale({1, 1, 1});
    actor->owner = this;
    actor->SetupProperty(property);
    list.emplace_back(actor);
    // Holds the server-side corner, not the local one. PanelFor multiplies it by the local
    // direction, so it must stay unturned.
    actor->vectorDirection = SlotCorner(index);
    // From here on SetupPlayer stops holding seats back.
    if (property.peerId == MainPlayerInfo::Instance().id) MainPlayerInfo::Instance().actor = actor;
}

std::optional<ActorCollection::SeatPlace> ActorCollection::PlaceOf(Vector2 relative) {
    // The match is exact, without tolerance; a direction that is not precisely one of the
    // configured corners has no place.
    for (int32_t i = 0; i < 4; ++i)
        if (const Vector2 corner = SlotCorner(i); corner.x == relative.x && corner.y == relative.y) return SeatPlace{i, kSlotAngles[i]};
    return std::nullopt;
}

InfoActorView* ActorCollection::PanelFor(Actor& actor) {
    const Vector2i local = MainPlayerInfo::Instance().GetActorDirection();
    // With corner factors of 1 and -1, the local seat times itself is always (1, 1), which puts it
    // in the same corner for every client. For a local direction of (-1, 1), a seat at (1, 1)
    // shows at (-1, 1).
    const Vector2 d{actor.vectorDirection.x * static_cast<float>(local.x), actor.vectorDirection.y * static_cast<float>(local.y)};
    const std::optional<SeatPlace> place = PlaceOf(d);
    if (!place) {
        Platform::Log::Warning("fish: seat " + std::to_string(actor.SittingId()) + " has no place on the table; no panel");
        return nullptr;
    }
    actor.infoPanel = place->panel;
    // Replaces the turn given by the server slot in CreateObject with that of the corner where the
    // seat now shows.
    actor.GetTransform()->SetLocalEulerAngles({0, 0, place->angle});
    return infoActorViewArray[static_cast<size_t>(place->panel)].Get();
}

void ActorCollection::SetupInfoView(Actor& actor) {
    InfoActorView* panel = PanelFor(actor);
    if (!panel) return;
    // The panel is attached first, because the gun buttons are reached through the view's link to
    // it.
    actor.AttachPanel(panel);
    actor.TurnOnOffButtonChangeGun(true);
}

Actor* ActorCollection::GetActorById(const std::string& id) const {
    for (const auto& h : list)
        if (Actor* a = h.Get(); a && a->property.peerId == id) return a;
    return nullptr;
}

Actor* ActorCollection::GetActorBySittingId(int32_t id) const {
    for (const auto& h : list)
        if (Actor* a = h.Get(); a && a->property.sittingId == id) return a;
    return nullptr;
}

int32_t ActorCollection::GetSittingIdByPlayerId(const std::string& userID) const {
    const Actor* a = GetActorById(userID);
    // Gives 0 when no seat has this player.
    return a ? a->property.sittingId : 0;
}

// The order matters. The shared pointer goes first, the views are released while the seat still
// has them, and the object is recycled only after it has left the list. An unknown id changes
// nothing.
void ActorCollection::RemoveActor(const std::string& peerId) {
    Actor* actor = GetActorById(peerId);
    if (!actor) return;
    if (MainPlayerInfo::Instance().actor == actor) MainPlayerInfo::Instance().actor = nullptr;
    actor->DetachViews();
    actor->ResetInfo();
    // Compares pointers, since ResetInfo has already wiped the seat's id. Handles whose seat is
    // gone are dropped in the same pass.
    std::erase_if(list, [&](const Platform::Handle<Actor>& h) { return !h.Get() || h.Get() == actor; });
    ObjectPool::Recycle(actor->GetGameObject());
}

void ActorCollection::RemoveActorById(const std::string& playerId) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& h) { return h.Get() && h->property.peerId == playerId; });
    if (it != list.end()) list.erase(it);
}

// Stops AI seats as well, as their shots depend on the same flag. The toggle on screen is not
// changed.
void ActorCollection::StopShootingAllPlayer() {
    for (const auto& h : list)
        if (Actor* a = h.Get()) a->isAutoShooting = false;
}

// Gives a new list of the seats that still exist, leaving out dead handles.
std::vector<Actor*> ActorCollection::Seats() const {
    std::vector<Actor*> out;
    for (const auto& h : list)
        if (Actor* a = h.Get()) out.push_back(a);
    return out;
}

bool ActorCollection::TurnOnOffButtonTreasure(bool isActive) {
    const auto& data = RivuDazaruApiConfig::Instance().gameData;
    InfoActorView* first = infoActorViewArray[0].Get();
    Platform::Button* button = first ? first->btnOpenTreasure.Get() : nullptr;
    if (!button) return false;
    const bool shown = button->GetGameObject()->ActiveSelf();
    // With the feature off or its data absent, the button is left alone and its present state is
    // returned.
    if (!data || !data->LockFunction.IsOpenTreasure) return shown;
    // The sound plays only on the change from hidden to shown, so repeated calls with true stay
    // silent.
    if (isActive && !shown)
        if (IFishAudio* audio = IFishAudio::getInst()) audio->PlayShowTreasureIconAudio();
    if (shown != isActive) button->GetGameObject()->SetActive(isActive);
    return isActive;
}

void ActorCollection::SetAutoToggle(bool on) {
    if (Platform::Toggle* toggle = autoToggle.Get()) toggle->SetIsOnWithoutNotify(on);
}

void ActorCollection::Update() {
    const float dt = static_cast<float>(Platform::Time::deltaTime());
    // Seats() returns a copy, so a change to the list during a Tick does not invalidate this
    // loop's iterators.
    for (Actor* actor : Seats()) actor->Tick(dt);
}

std::string ActorCollection::Describe() const {
    // For example "seats: 2, 1 rates waiting"; the second part is left out when no rate is kept.
    return "seats: " + std::to_string(list.size()) + (rateGuns.empty() ? "" : ", " + std::to_string(rateGuns.size()) + " rates waiting");
}

}  // namespace Vurev
