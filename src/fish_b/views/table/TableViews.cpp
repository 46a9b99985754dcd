/*
 * Turns the room model's requests into game objects under named layers of the room node. Build
 * makes the layers and returns an inactive root; once that root is activated, Awake registers the
 * component with RoomViews and the object pools, and OnDestroy takes it out again. The factory
 * methods return small adapters that hold their objects through handles, so a call arriving when
 * the object is gone does nothing or returns an empty result. Seat panels and guns are copies of
 * templates, while fish, bullets and effects are borrowed from ObjectPoolManager.
 */
#include "fish_b/views/table/TableViews.h"

#include <algorithm>
#include <cmath>

#include "fish_b/logic/Actor.h"
#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/Fish.h"
#include "fish_b/logic/PelumoUtils.h"
#include "fish_b/views/scene/ObjectPoolManager.h"
#include "fish_b/views/scene/PrefabManager.h"
#include "fish_b/views/scene/BackgroundManager.h"
#include "fish_b/views/scene/UIManager.h"
#include "fish_b/views/scene/VantoraScene.h"
#include "fish_b/views/table/ActorUI.h"
#include "fish_b/views/table/ApprehendUI.h"
#include "fish_b/views/table/BoomUI.h"
#include "fish_b/views/table/BulletUI.h"
#include "fish_b/views/table/CoinUI.h"
#include "fish_b/views/table/FireControl.h"
#include "fish_b/views/table/FishUI.h"
#include "fish_b/views/table/GunUI.h"
#include "fish_b/views/table/KillJackpotUI.h"
#include "fish_b/views/table/LuckyEnergyUI.h"
#include "fish_b/views/table/ScoreUI.h"
#include "fish_b/views/table/SnareUI.h"
#include "fish_b/views/table/StartJackpotUI.h"
#include "fish_b/views/tween/TweenManager.h"
#include "fish_b/views/tween/WaitLoopCoin.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectMask2D.h"

namespace Vantora {

using Platform::GameObject;
using Platform::Handle;

namespace {

// `go`'s view T, added when its template carries none.
template <class T>
T* ViewOn(GameObject* go) {
    // Null passes through, so a pool's result can be handed in unchecked and the caller tests only
    // the returned view.
    if (!go) return nullptr;
    T* view = go->GetComponent<T>();
    return view ? view : go->AddComponent<T>();
}

// A copy of `prefab` under `parent` carrying a `T`; none without a template or a parent.
template <class T>
T* Make(GameObject* prefab, GameObject* parent, const char* what) {
    if (!prefab || !parent) {
        Platform::Log::Error(std::string("Vantora table: no ") + what + " template");
        return nullptr;
    }
    GameObject* go = PelumoUtils::createGO(prefab, parent, {1, 1, 1}, {0, 0, 0});
    if (!go) return nullptr;
    go->SetActive(true);
    return ViewOn<T>(go);
}

// Adapter between the room and one ActorUI panel with its board. Before Setup, after Dispose, or
// once the panel has been destroyed, the forwarding calls do nothing and Place returns nullopt.
class SeatPanel final : public IActorUI {
public:
    SeatPanel(GameObject* boards, GameObject* seats) : boards_(boards), seats_(seats) {}
    ~SeatPanel() override { Dispose(); }
    void Setup(Actor& actor, int32_t mirrorSeat) override {
        // Setup may run again on the same adapter. The earlier panel is let go first, because
        // overwriting the handle would leave it with nobody to dispose of it.
        Dispose();
        ApprehendUI* board = Make<ApprehendUI>(PrefabManager::ApprehendActorPrefab(), boards_.Get(), "seat board");
        ActorUI* panel = Make<ActorUI>(PrefabManager::ActorInfoPrefab(), seats_.Get(), "seat panel");
        if (!panel) {
            // The board is made first because the panel's Setup takes it. Without a panel nothing
            // would own the board, so it is destroyed here; the other way round, a panel without a
            // board is still set up, with a null board.
            if (board) Platform::Destroy(board->GetGameObject());
            return;
        }
        const std::string seat = std::to_string(actor.Properties().sittingId);
        panel->GetGameObject()->SetName("Seat" + seat);
        if (board) board->GetGameObject()->SetName("Board" + seat);
        panel->Setup(actor, mirrorSeat, board);
        panel_ = Handle<ActorUI>(panel);
    }
    void UpdatePriceShot() override {
        if (auto* p = panel_.Get()) p->UpdatePriceShot();
    }
    void EffectTargetInUser(bool on) override {
        if (auto* p = panel_.Get()) p->EffectTargetInUser(on);
    }
    void OnShowHightScore(int64_t value) override {
        if (auto* p = panel_.Get()) p->OnShowHightScore(value);
    }
    void LockFishTargetUI(Fish& fish) override;
    void HideItemLockFish() override {
        if (auto* p = panel_.Get()) p->HideItemLockFish();
    }
    void ShowEffectKillElectricFish(int64_t total) override {
        if (auto* p = panel_.Get()) p->ShowEffectKillElectricFish(total);
    }
    void ShowEffectKillJackpot() override {
        if (auto* p = panel_.Get()) p->ShowEffectKillJackpot();
    }
    void ChangeGunButtonClick(bool up) override {
        if (auto* p = panel_.Get()) p->ChangeGunButtonClick(up);
    }
    // The panel's local position inside "Seats", the same frame SeatAt measures in, so a place
    // handed out here leads back to this panel while it stays put.
    std::optional<Platform::Vector2> Place() const override {
        auto* p = panel_.Get();
        if (!p) return std::nullopt;
        const Platform::Vector3 at = p->GetTransform()->LocalPosition();
        return Platform::Vector2{at.x, at.y};
    }
    void Dispose() override {
        // The adapter destroys nothing itself: the cleanup is left to ActorUI::Dispose, unlike
        // SeatGun, which destroys its gun's object.
        if (auto* p = panel_.Get()) p->Dispose();
        panel_ = nullptr;
    }

private:
    Handle<GameObject> boards_, seats_;
    Handle<ActorUI> panel_;
};

// Adapter for one GunUI, with the same handle rule as SeatPanel: without a live gun the calls are
// ignored, and GetTransFire returns null.
class SeatGun final : public IGunUI {
public:
    explicit SeatGun(GameObject* guns) : guns_(guns) {}
    ~SeatGun() override { Dispose(); }
    void Setup(Actor& actor, int32_t mirrorSeat) override {
        Dispose();
        GunUI* gun = Make<GunUI>(PrefabManager::GunPrefab(), guns_.Get(), "gun");
        if (!gun) return;
        gun->GetGameObject()->SetName("Gun" + std::to_string(actor.Properties().sittingId));
        gun->Setup(actor, mirrorSeat);
        gun_ = Handle<GunUI>(gun);
    }
    void ChangeGunUI() override {
        if (auto* g = gun_.Get()) g->ChangeGunUI();
    }
    void EffectShot() override {
        if (auto* g = gun_.Get()) g->EffectShot();
    }
    void GunLookAt(float dx, float dy) override {
        if (auto* g = gun_.Get()) g->GunLookAt(dx, dy);
    }
    void GunLookAt() override {
        if (auto* g = gun_.Get()) g->GunLookAt();
    }
    void GunLookAtAuto(float x, float y, float z) override {
        if (auto* g = gun_.Get()) g->GunLookAtAuto(x, y, z);
    }
    void RotationByKeyBoard(bool right, float step) override {
        if (auto* g = gun_.Get()) g->RotationByKeyBoard(right, step);
    }
    Platform::Transform* GetTransFire() const override {
        auto* g = gun_.Get();
        return g ? g->GetTransFire() : nullptr;
    }
    std::optional<Platform::Vector2> Place() const override {
        auto* g = gun_.Get();
        if (!g) return std::nullopt;
        const Platform::Vector3 at = g->GetTransform()->LocalPosition();
        return Platform::Vector2{at.x, at.y};
    }
    void Dispose() override {
        if (auto* g = gun_.Get()) {
            // Release needs the live component, so it comes before the object is destroyed. A
            // second Dispose, such as the destructor's, finds an empty handle and skips both.
            g->Release();
            Platform::Destroy(g->GetGameObject());
        }
        gun_ = nullptr;
    }

private:
    Handle<GameObject> guns_;
    Handle<GunUI> gun_;
};

// Adapter for one pooled fish. `fish_` is a plain pointer that StatusChanged reads, so the Fish
// has to stay alive from Setup until Dispose or the next Setup.
class FishView final : public IFishUI {
public:
    explicit FishView(GameObject* field) : field_(field) {}
    ~FishView() override { Dispose(); }
    void Setup(Fish& fish) override {
        Dispose();
        fish_ = &fish;
        GameObject* field = field_.Get();
        if (!field) return;
        const int32_t type = fish.fishProperties.fishType;
        // Types from JACKPOT_TYPE upwards come from the jackpot pools and lower ones from the
        // ordinary pools; both go back through the same RemoveFish.
        GameObject* go = type >= CONFIG::JACKPOT_TYPE ? ObjectPoolManager::Inst().GetFishJackpotByType(type, field)
                                                       : ObjectPoolManager::Inst().GetFishObjectByType(type, field);
        if (!go) return;
        // Named after the fish, as the room knows it.
        go->SetName("Fish" + std::to_string(fish.fishProperties.fishId));
        FishUI* view = ViewOn<FishUI>(go);
        view->Setup(fish);
        view_ = Handle<FishUI>(view);
    }
    void SetPose(Platform::Vector2 position, float angle, Platform::Vector3 scale) override {
        FishUI* view = view_.Get();
        if (!view) return;
        view->GetTransform()->SetLocalPosition({position.x, position.y, 0});
        view->GetTransform()->SetLocalEulerAngles({0, 0, angle});
        view->GetTransform()->SetLocalScale(scale);
    }
    void SetSpeedAnimation(const std::vector<float>& speeds) override {
        if (auto* view = view_.Get()) view->SetSpeedAnimation(speeds);
    }
    void StatusChanged() override {
        FishUI* view = view_.Get();
        if (!view || !fish_) return;
        // The view holds its own record of the fish. It is brought up to date before the switch,
        // so the view methods called below already find the new status there; statuses without a
        // case change only this record.
        view->fishProperties.currentFishStatus = fish_->fishProperties.currentFishStatus;
        switch (fish_->fishProperties.currentFishStatus) {
            case FISH_STATUS::PLAY_ANIMTION_DIE: view->SetAnimationDie(); break;
            case FISH_STATUS::SHOCK_WARE: view->TurnOffCollider(); break;
            default: break;
        }
    }
    // The template's root carries the fish's hit boxes (tagged "Fish").
    GameObject* Body() const override {
        FishUI* view = view_.Get();
        return view ? view->GetGameObject() : nullptr;
    }
    // Not part of IFishUI: SeatPanel::LockFishTargetUI reaches it by casting to FishView.
    Platform::Transform* ViewTransform() const {
        FishUI* view = view_.Get();
        return view ? view->GetTransform() : nullptr;
    }
    void Dispose() override {
        if (auto* view = view_.Get()) {
            // Cleared while the object still belongs to this fish, since once it is back in the
            // pool another fish may be given it.
            view->ClearFishUI();
            ObjectPoolManager::Inst().RemoveFish(view->GetGameObject());
        }
        // A pooled object can outlive its return, so the handle could still resolve. Emptying it
        // keeps a late SetPose from moving an object that another fish now uses.
        view_ = nullptr;
        fish_ = nullptr;
    }

private:
    Handle<GameObject> field_;
    Handle<FishUI> view_;
    Fish* fish_ = nullptr;
};

// Defined here because the cast needs the complete FishView. A fish without a view, or with a view
// of another class, casts to null and is not locked.
void SeatPanel::LockFishTargetUI(Fish& fish) {
    auto* p = panel_.Get();
    auto* view = dynamic_cast<FishView*>(fish.FishUI());
    if (p && view) p->LockFishTargetUI(view->ViewTransform(), fish.fishProperties.fishType);
}

// A flying bullet: a copy from the bullet pool in the bullet container, with the gun's picture
// and its trigger box sized for the gun; its body meets the fish bodies.
class BulletView final : public IBulletUI {
public:
    explicit BulletView(GameObject* container) : container_(container) {}
    ~BulletView() override { Dispose(); }
    void Setup(int32_t gunId, Platform::Vector2 start) override {
        Dispose();
        GameObject* container = container_.Get();
        GameObject* go = container ? ObjectPoolManager::Inst().GetBulletObject(container) : nullptr;
        if (!go) return;
        // A copy that already has its box, from the template or from an earlier flight, keeps it;
        // the trigger flag is set on every use.
        if (!go->GetComponent<Platform::BoxCollider2D>()) go->AddComponent<Platform::BoxCollider2D>();
        go->GetComponent<Platform::BoxCollider2D>()->SetIsTrigger(true);
        BulletUI* view = ViewOn<BulletUI>(go);
        BulletProperties record;
        record.gunType = gunId;
        // `start` is in the container's frame, but the view's Setup is given a world point.
        // SetPose afterwards works in local coordinates again.
        view->Setup(record, container->GetTransform()->TransformPoint({start.x, start.y, 0}));
        view_ = Handle<BulletUI>(view);
    }
    void SetPose(Platform::Vector2 position, Platform::Vector2 velocity) override {
        BulletUI* view = view_.Get();
        if (!view) return;
        Platform::Transform* transform = view->GetTransform();
        // Read before the move overwrites it, because Sweep is given the distance travelled: going
        // from (0, 0) to (3, 4) passes 5.
        const Platform::Vector3 was = transform->LocalPosition();
        transform->SetLocalPosition({position.x, position.y, 0});
        // A zero velocity has no direction, so the bullet then keeps its last angle.
        if (velocity.x != 0 || velocity.y != 0) transform->SetLocalEulerAngles({0, 0, GunUI::AngleOf(velocity.x, velocity.y)});
        view->Sweep(std::hypot(position.x - was.x, position.y - was.y));
    }
    GameObject* Body() const override {
        BulletUI* view = view_.Get();
        return view ? view->GetGameObject() : nullptr;
    }
    void Dispose() override {
        if (auto* view = view_.Get()) ObjectPoolManager::Inst().RemoveBullet(view->GetGameObject());
        view_ = nullptr;
    }

private:
    Handle<GameObject> container_;
    Handle<BulletUI> view_;
};

}  // namespace

// Only stores the builder; no object is made until the scene calls it with a room.
void TableViews::Install() { VantoraScene::buildTable = [](GameObject* room) { return Build(room); }; }

// Layers already in the room are kept and only missing ones are created. The returned root has no
// parent and is inactive, so the caller has to activate it before the room gets these views.
GameObject* TableViews::Build(GameObject* room) {
    if (!room) return nullptr;
    // Bottom to top: the fish and the bullets, the seats' boards, panels and guns over them (a fish
    // passing under a seat does not hide its name and balance), the coins flying to the seats, the
    // chains and the banners.
    for (const char* name : {"Fish", "Bullets", "Boards", "Seats", "Guns", "Coins", "Lightning", "Banners"})
        if (!room->Find(name)) GameObject::Create(name, room);
    // Fish swim in from past the edge and bullets, nets, chains and the lucky energy follow them
    // there: what lies past the table's edge is clipped (the layout makes these layers fill the table).
    for (const char* name : {"Fish", "Bullets", "Coins", "Lightning", "Banners"})
        if (GameObject* layer = room->Find(name); !layer->GetComponent<Platform::RectMask2D>())
            layer->AddComponent<Platform::RectMask2D>();
    // The boards lie under the panels.
    room->Find("Boards")->SetSiblingIndex(room->Find("Seats")->SiblingIndex());
    // The fire area over the fish and bullets, under the boards, the seat panels and the guns.
    FireControl::Build(room);
    // Runs after FireControl::Build, because Find must return the area, and after "Boards" has
    // been moved, because its current index is read here.
    room->Find("FireControl")->SetSiblingIndex(room->Find("Boards")->SiblingIndex());
    // Created inactive so that Awake, which installs the views, cannot run before `room_` is set
    // on the next line.
    auto* go = GameObject::Create("VantoraTable", nullptr, false);
    go->AddComponent<TableViews>()->room_ = Handle<GameObject>(room);
    return go;
}

// Looked up by name on each call instead of being cached. The result is null once the room is gone
// or the layer is missing, so callers have to test it.
GameObject* TableViews::Container(const char* name) const {
    GameObject* room = room_.Get();
    return room ? room->Find(name) : nullptr;
}

// Holds just the three slots this component fills. Awake adds the other installed views before
// Install, while OnDestroy passes the set as it is, so Uninstall is told only about the table's
// own. The casts are needed because the slots take non-const pointers.
RoomViewSet TableViews::Mine() const {
    RoomViewSet set;
    set.seats = const_cast<TableViews*>(this);
    set.fish = const_cast<TableViews*>(this);
    set.effects = const_cast<TableViews*>(this);
    return set;
}

// Returns at once while this table is the installed one. Otherwise the views found there become
// the ones to give back, replacing any remembered before: if A was displaced in Awake and B
// installs itself later, B is what the room gets back. An empty slot leaves the remembered views
// unchanged.
void TableViews::ClaimEffects() {
    IEffectViews* current = RoomViews::Effects();
    if (current == this) return;
    if (current) {
        others_ = current;
        // `others_` alone cannot tell whether its object still exists, so the same object is also
        // held as a component handle. Effect views that are not components give an empty handle,
        // and Others then returns null.
        othersOwner_ = Handle<Platform::Component>(dynamic_cast<Platform::Component*>(current));
    }
    RoomViews::InstallEffects(this);
}

void TableViews::Update() {
    // Effect views that woke after these become the ones the room gets back when the table goes;
    // the table's stay the room's.
    ClaimEffects();
}

void TableViews::Awake() {
    // Has to come before RoomViews::Install. Once this table sat in the effects slot, ClaimEffects
    // would find itself there and the displaced views would never be remembered.
    ClaimEffects();
    RoomViewSet set = Mine();
    // These three belong to others. They are read back into the set so that Install receives the
    // current views and not empty slots.
    set.inGamePanel = RoomViews::InGamePanel();
    set.popups = RoomViews::Popups();
    set.messages = RoomViews::MessageController();
    RoomViews::Install(set);
    ObjectPoolManager::Inst().bannerViews = this;
    RoomViews::InstallPools(this);
}

void TableViews::CreateObjectPoolInGame() { ObjectPoolManager::Inst().CreateObjectPoolInGame(); }

void TableViews::OnDestroy() {
    // Cleared only while it still points here, so a table that has taken over in the meantime
    // keeps its registration.
    if (ObjectPoolManager::Inst().bannerViews == this) ObjectPoolManager::Inst().bannerViews = nullptr;
    RoomViews::UninstallPools(this);
    // Asked before Uninstall, which may empty the slot. The effects are given back only if this
    // table still held them, and as null when the earlier views no longer exist.
    const bool effects = RoomViews::Effects() == this;
    RoomViews::Uninstall(Mine());
    if (effects) RoomViews::InstallEffects(Others());
}

void TableViews::ShowStartJackpot(GameObject* banner) {
    if (auto* view = ViewOn<StartJackpotUI>(banner)) view->Show();
}

void TableViews::ShowKillJackpot(GameObject* banner, int64_t value) {
    if (auto* view = ViewOn<KillJackpotUI>(banner)) view->ShowEffect(value);
}

// The layers are resolved now and kept as handles in the adapter, as in the three factories below.
// With a layer missing the room still gets an adapter, but its Setup makes no object.
std::unique_ptr<IActorUI> TableViews::CreateActorUI() {
    return std::make_unique<SeatPanel>(Container("Boards"), Container("Seats"));
}

std::unique_ptr<IGunUI> TableViews::CreateGunUI() { return std::make_unique<SeatGun>(Container("Guns")); }

std::unique_ptr<IFishUI> TableViews::CreateFishUI() { return std::make_unique<FishView>(Container("Fish")); }

std::unique_ptr<IBulletUI> TableViews::CreateBulletUI() { return std::make_unique<BulletView>(Container("Bullets")); }

// The raw pointer may outlast its object, so it is returned only while the handle still finds the
// component.
IEffectViews* TableViews::Others() const { return othersOwner_.Get() ? others_ : nullptr; }

namespace {

// `position` of `container`'s frame in the world.
Platform::Vector3 World(GameObject* container, Platform::Vector2 position) {
    // Does not check `container`; callers must make sure that it exists.
    return container->GetTransform()->TransformPoint({position.x, position.y, 0});
}

}  // namespace

void TableViews::ShowFishNet(Platform::Vector2 position, int32_t gunId) {
    GameObject* bullets = Container("Bullets");
    GameObject* go = bullets ? ObjectPoolManager::Inst().GetSnareObject(bullets) : nullptr;
    // `net` can be non-null only if `bullets` was, which is what makes the World call valid here.
    // ShowScore relies on the same chain of checks.
    if (auto* net = ViewOn<SnareUI>(go)) net->Init(World(bullets, position), gunId);
}
namespace {

// A straight flight of `coin` in the coin container from `from` to `to`, after `delay`; with
// `back`, the coin goes back to its pool when the flight ends.
void Fly(Platform::Transform* coin, Platform::Vector2 from, Platform::Vector2 to, float duration, float delay,
         bool back) {
    // Both ends are local positions in the coin layer, and the start is given explicitly, so the
    // flight does not depend on where the pooled coin last lay.
    TweenManager::Instance().PlayTween(coin, TWEEN_TYPE::localPosition, 0, {from.x, from.y, 0}, {to.x, to.y, 0},
                                       duration, delay, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::NONE, -1, false, "", back);
}

}  // namespace

void TableViews::ShowCoins(const std::vector<CoinFlight>& coins) {
    GameObject* field = Container("Coins");
    if (!field) return;
    for (size_t i = 0; i < coins.size(); ++i) {
        const CoinFlight c = coins[i];
        GameObject* go = ObjectPoolManager::Inst().GetCoinObject(field);
        if (!go) return;  // no coin template: the pool has said so
        CoinUI* coin = ViewOn<CoinUI>(go);
        if (GameObject* image = go->Find("Image")) ViewOn<WaitLoopCoin>(image);
        coin->Init(!c.gold, static_cast<int>(i));
        // A coin reused from the pool may still have this call pending from its previous flight,
        // which would send it along the old path.
        coin->CancelInvoke("FlyToSeat");
        go->GetTransform()->SetLocalScale({1, 1, 1});
        // No burst: one flight from start to target after the coin's own delay, and then back to
        // the pool.
        if (c.popDuration <= 0) {
            Fly(go->GetTransform(), c.start, c.target, c.duration, c.delay, true);
            continue;
        }
        // A jackpot coin bursts out first; its flight to the seat starts from there once the
        // burst is over (a second tween started now would jump it there at once).
        Fly(go->GetTransform(), c.start, c.popOut, c.popDuration, c.popDelay, false);
        const float burstEnd = c.popDelay + c.popDuration;
        // The coin may be destroyed before the burst is over; the delayed call then finds null and
        // starts nothing.
        Handle<Platform::Transform> coinPlace(go->GetTransform());
        coin->Invoke("FlyToSeat", burstEnd, [coinPlace, c, burstEnd] {
            // `delay` counts from the ShowCoins call, but this runs `burstEnd` later, so the time
            // already spent is taken off. With popDelay 0.2 and popDuration 0.5, burstEnd is 0.7:
            // a delay of 1.0 leaves 0.3 to wait, while a delay of 0.5 would give -0.2 and is
            // raised to 0, so the coin leaves at once.
            if (auto* t = coinPlace.Get()) Fly(t, c.popOut, c.target, c.duration, std::max(0.f, c.delay - burstEnd), true);
        });
    }
}
void TableViews::ShowScore(Platform::Vector2 position, int64_t value) {
    GameObject* field = Container("Lightning");
    GameObject* go = field ? ObjectPoolManager::Inst().GetScoreObject(field) : nullptr;
    if (auto* score = ViewOn<ScoreUI>(go)) score->Show(World(field, position), value);
}

// The chain stays until the room clears it, on the room's own timer; the room moves it after its
// fish meanwhile.
void TableViews::ShowLightning(int32_t chainId, const std::vector<Platform::Vector2>& balls, float /*seconds*/) {
    // Showing a known id replaces its chain. Without this the new parts would be appended behind
    // the old ones, and MoveLightning would place the old ones first.
    ClearChain(chainId);
    GameObject* field = Container("Lightning");
    if (!field) return;
    Chain& chain = chains_[chainId];
    auto& pools = ObjectPoolManager::Inst();
    for (size_t i = 0; i < balls.size(); ++i) {
        GameObject* ball = pools.GetLightingBallObject(field);
        // Stops instead of skipping, so that ball i always stands for position i.
        if (!ball) break;
        ball->GetTransform()->SetLocalScale({1, 1, 1});
        chain.balls.emplace_back(ball);
    }
    // A line from each chain fish to the next.
    for (size_t i = 1; i < balls.size(); ++i) {
        // One line fewer than there are positions: four give three lines, and one or none gives no
        // line.
        GameObject* line = pools.GetLightingLineObject(field);
        if (!line) break;
        line->GetTransform()->SetLocalScale({1, 1, 1});
        chain.lines.emplace_back(line);
    }
    // Places the new parts within the same call, so they need not wait for the room's next move to
    // leave the spot where the pool handed them out.
    MoveLightning(chainId, balls);
}

void TableViews::MoveLightning(int32_t chainId, const std::vector<Platform::Vector2>& balls) {
    auto it = chains_.find(chainId);
    // A move for a chain that was cleared or never shown is ignored.
    if (it == chains_.end()) return;
    const Chain& chain = it->second;
    // Runs to the shorter of the two counts, as the pool may have supplied fewer balls than there
    // are positions; balls beyond the given positions stay where they are.
    for (size_t i = 0; i < chain.balls.size() && i < balls.size(); ++i)
        if (GameObject* ball = chain.balls[i].Get()) ball->GetTransform()->SetLocalPosition({balls[i].x, balls[i].y, 0});
    // Line i joins positions i and i + 1, hence the bound on i + 1. From (0, 0) to (30, 40) the
    // line is placed at (0, 0), turned to the direction (30, 40), and its image made 50 long. A
    // line without an image is still placed and turned.
    for (size_t i = 0; i < chain.lines.size() && i + 1 < balls.size(); ++i) {
        GameObject* line = chain.lines[i].Get();
        if (!line) continue;
        const Platform::Vector2 from = balls[i], to = balls[i + 1];
        const float dx = to.x - from.x, dy = to.y - from.y;
        line->GetTransform()->SetLocalPosition({from.x, from.y, 0});
        line->GetTransform()->SetLocalEulerAngles({0, 0, GunUI::AngleOf(dx, dy)});
        if (auto* image = line->GetComponentInChildren<Platform::Image>())
            image->GetTransform()->SetSizeDelta({std::sqrt(dx * dx + dy * dy), 62});
        // Beneath the balls.
        line->SetAsFirstSibling();
    }
}

void TableViews::ClearChain(int32_t chainId) {
    auto it = chains_.find(chainId);
    if (it == chains_.end()) return;
    // Lines go back before balls, each list from its end, which is the reverse of how
    // ShowLightning took them. Parts that no longer exist are skipped.
    for (auto* parts : {&it->second.lines, &it->second.balls})
        for (auto part = parts->rbegin(); part != parts->rend(); ++part)
            if (GameObject* go = part->Get()) ObjectPoolManager::Inst().RemoveEffect(go);
    // Erased last, because the loops above walk lists stored inside this record.
    chains_.erase(it);
}

void TableViews::ClearLightning(int32_t chainId) {
    ClearChain(chainId);
}

// Returns null only when there is no panel with actor properties. There is no distance limit, so
// any position finds some seat as long as one is taken.
ActorUI* TableViews::SeatAt(Platform::Vector2 position) const {
    GameObject* seats = Container("Seats");
    if (!seats) return nullptr;
    // The room names a seat by its panel's place; the panels sit in the four corners.
    ActorUI* nearest = nullptr;
    float best = 0;
    for (GameObject* child : seats->Children()) {
        auto* panel = child->GetComponent<ActorUI>();
        if (!panel || !panel->actorProperties) continue;
        const Platform::Vector3 p = child->GetTransform()->LocalPosition();
        // The squared distance is enough for comparing. For position (10, 0), a panel at (13, 4)
        // gives 25 and one at (-10, 0) gives 400, so the first is chosen.
        const float d = (p.x - position.x) * (p.x - position.x) + (p.y - position.y) * (p.y - position.y);
        // The `!nearest` test accepts the first panel whatever `best` starts as; on a tie the
        // earlier child stays.
        if (!nearest || d < best) nearest = panel, best = d;
    }
    return nearest;
}

void TableViews::ShowEffectKillElectricFish(Platform::Vector2 position, int64_t total) {
    if (ActorUI* seat = SeatAt(position)) seat->ShowEffectKillElectricFish(total);
}

void TableViews::ShowBoom(Platform::Vector2 position, bool bigFish) {
    GameObject* field = Container("Bullets");
    if (!field) return;
    // Fish 15 to 17 share the one big explosion; the jackpot fish takes the normal one.
    auto& pools = ObjectPoolManager::Inst();
    GameObject* go = bigFish ? pools.GetBoomEffect17Object(field) : pools.GetBoomEffectNormalObject(field);
    BoomUI* boom = ViewOn<BoomUI>(go);
    if (!boom) return;
    // A pooled copy may still have the scale and place of its last use, so both are set before
    // Show.
    go->GetTransform()->SetLocalScale({1, 1, 1});
    go->GetTransform()->SetLocalPosition({position.x, position.y, 0});
    boom->Show();
}

void TableViews::ShowJackpotBanner(int64_t amount, float shakeSeconds) {
    // Banner and shake are independent: if the layer or the background manager is missing, the
    // other still happens.
    if (GameObject* banners = Container("Banners")) ObjectPoolManager::Inst().ShowEffectKillJackpot(banners, amount);
    if (auto* background = Platform::Engine::Current().FindObjectOfType<BackgroundManager>())
        background->VibrateScreen(shakeSeconds);
}

void TableViews::ShowEffectKillJackpot(Platform::Vector2 seat) {
    if (ActorUI* panel = SeatAt(seat)) panel->ShowEffectKillJackpot();
}

void TableViews::EffectLuckyEnergy(Platform::Vector2 from) {
    GameObject* room = room_.Get();
    GameObject* banners = Container("Banners");
    if (!room || !banners) return;
    // To the X2 button of the game screen's HUD (made by the UI root), or of one over the room.
    GameObject* x2 = room->Find("MiniGameX2/BtnX2");
    // The UI root's HUD is consulted only when the room has no such button of its own.
    if (auto* ui = Platform::Engine::Current().FindObjectOfType<View::UIManager>(); !x2 && ui)
        if (GameObject* hud = ui->ingamePanel.Get()) x2 = hud->Find("MiniGameX2/BtnX2");
    // Without a target, the method leaves before taking an item, so none is borrowed that would
    // have nowhere to fly.
    if (!x2) return;
    GameObject* go = ObjectPoolManager::Inst().GetItemLuckyEnergyObject(banners);
    if (auto* item = ViewOn<LuckyEnergyUI>(go)) {
        go->GetTransform()->SetLocalScale({1, 1, 1});
        // Both ends are passed in world space, because the start is in the room's frame while the
        // button may sit under another root.
        item->Show(World(room, from), x2->GetTransform()->Position());
    }
}

}  // namespace Vantora
