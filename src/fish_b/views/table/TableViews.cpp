#include "fish_b/views/table/TableViews.h"

#include "fish_b/logic/Actor.h"
#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/Fish.h"
#include "fish_b/logic/PelumoUtils.h"
#include "fish_b/views/scene/ObjectPoolManager.h"
#include "fish_b/views/scene/PrefabManager.h"
#include "fish_b/views/scene/VantoraScene.h"
#include "fish_b/views/table/ActorUI.h"
#include "fish_b/views/table/ApprehendUI.h"
#include "fish_b/views/table/FishUI.h"
#include "fish_b/views/table/GunUI.h"
#include "fish_b/views/table/KillJackpotUI.h"
#include "fish_b/views/table/StartJackpotUI.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"

namespace Vantora {

using Platform::GameObject;
using Platform::Handle;

namespace {

// `go`'s view T, added when its template carries none.
template <class T>
T* ViewOn(GameObject* go) {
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

class SeatPanel final : public IActorUI {
public:
    SeatPanel(GameObject* boards, GameObject* seats) : boards_(boards), seats_(seats) {}
    ~SeatPanel() override { Dispose(); }
    void Setup(Actor& actor, int32_t mirrorSeat) override {
        Dispose();
        ApprehendUI* board = Make<ApprehendUI>(PrefabManager::ApprehendActorPrefab(), boards_.Get(), "seat board");
        ActorUI* panel = Make<ActorUI>(PrefabManager::ActorInfoPrefab(), seats_.Get(), "seat panel");
        if (!panel) {
            if (board) Platform::Destroy(board->GetGameObject());
            return;
        }
        panel->GetGameObject()->SetName("Seat" + std::to_string(actor.Properties().sittingId));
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
    void Dispose() override {
        if (auto* p = panel_.Get()) p->Dispose();
        panel_ = nullptr;
    }

private:
    Handle<GameObject> boards_, seats_;
    Handle<ActorUI> panel_;
};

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
    void Dispose() override {
        if (auto* g = gun_.Get()) {
            g->Release();
            Platform::Destroy(g->GetGameObject());
        }
        gun_ = nullptr;
    }

private:
    Handle<GameObject> guns_;
    Handle<GunUI> gun_;
};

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
        GameObject* go = type >= CONFIG::JACKPOT_TYPE ? ObjectPoolManager::Inst().GetFishJackpotByType(type, field)
                                                       : ObjectPoolManager::Inst().GetFishObjectByType(type, field);
        if (!go) return;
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
        view->fishProperties.currentFishStatus = fish_->fishProperties.currentFishStatus;
        switch (fish_->fishProperties.currentFishStatus) {
            case FISH_STATUS::PLAY_ANIMTION_DIE: view->SetAnimationDie(); break;
            case FISH_STATUS::SHOCK_WARE: view->TurnOffCollider(); break;
            default: break;
        }
    }
    void Dispose() override {
        if (auto* view = view_.Get()) {
            view->ClearFishUI();
            ObjectPoolManager::Inst().RemoveFish(view->GetGameObject());
        }
        view_ = nullptr;
        fish_ = nullptr;
    }

private:
    Handle<GameObject> field_;
    Handle<FishUI> view_;
    Fish* fish_ = nullptr;
};

}  // namespace

void TableViews::Install() { VantoraScene::buildTable = [](GameObject* room) { return Build(room); }; }

GameObject* TableViews::Build(GameObject* room) {
    if (!room) return nullptr;
    for (const char* name : {"Boards", "Seats", "Guns", "Fish"})
        if (!room->Find(name)) GameObject::Create(name, room);
    // The boards lie under the panels.
    room->Find("Boards")->SetSiblingIndex(room->Find("Seats")->SiblingIndex());
    auto* go = GameObject::Create("VantoraTable", nullptr, false);
    go->AddComponent<TableViews>()->room_ = Handle<GameObject>(room);
    return go;
}

GameObject* TableViews::Container(const char* name) const {
    GameObject* room = room_.Get();
    return room ? room->Find(name) : nullptr;
}

RoomViewSet TableViews::Mine() const {
    RoomViewSet set;
    set.seats = const_cast<TableViews*>(this);
    set.fish = const_cast<TableViews*>(this);
    return set;
}

void TableViews::Awake() {
    RoomViewSet set = Mine();
    set.inGamePanel = RoomViews::InGamePanel();
    set.popups = RoomViews::Popups();
    set.messages = RoomViews::MessageController();
    RoomViews::Install(set);
    ObjectPoolManager::Inst().bannerViews = this;
}

void TableViews::OnDestroy() {
    if (ObjectPoolManager::Inst().bannerViews == this) ObjectPoolManager::Inst().bannerViews = nullptr;
    if (RoomViews::Seats() == this) RoomViews::Install({RoomViews::InGamePanel(), nullptr, RoomViews::Popups(),
                                                         RoomViews::MessageController(), nullptr});
}

void TableViews::ShowStartJackpot(GameObject* banner) {
    if (auto* view = ViewOn<StartJackpotUI>(banner)) view->Show();
}

void TableViews::ShowKillJackpot(GameObject* banner, int64_t value) {
    if (auto* view = ViewOn<KillJackpotUI>(banner)) view->ShowEffect(value);
}

std::unique_ptr<IActorUI> TableViews::CreateActorUI() {
    return std::make_unique<SeatPanel>(Container("Boards"), Container("Seats"));
}

std::unique_ptr<IGunUI> TableViews::CreateGunUI() { return std::make_unique<SeatGun>(Container("Guns")); }

std::unique_ptr<IFishUI> TableViews::CreateFishUI() { return std::make_unique<FishView>(Container("Fish")); }

}  // namespace Vantora
