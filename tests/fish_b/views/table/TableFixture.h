#pragma once
// The table views on a manual clock: the game's bundle content, the seat ids given (2, 3, 5, 7
// unless told), guns 1..9 priced 100 × slot (slot 9: 1000), the table views installed over a
// room node, a screen switcher stand-in and a recording gun-change route.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "fish_b/logic/Actor.h"
#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/IRoomViews.h"
#include "fish_b/logic/UIManager.h"
#include "fish_b/views/scene/LoadResource.h"
#include "fish_b/views/scene/PrefabManager.h"
#include "fish_b/views/scene/VantoraAssets.h"
#include "fish_b/views/table/ActorUI.h"
#include "fish_b/views/table/GunChangeRoute.h"
#include "fish_b/views/table/GunUI.h"
#include "fish_b/views/table/TableViews.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"
#include "support/EngineTest.h"

namespace FishBTable {

using Platform::GameObject;
using Platform::Vector3;

class FakeScreens : public Vantora::IScreenManager {
public:
    void ShowScreen(Vantora::SCREEN_CODE screen) override { current = screen; }
    Vantora::SCREEN_CODE CurrentScreen() const override { return current; }
    void OnBack() override {}
    Vantora::SCREEN_CODE current = Vantora::SCREEN_CODE::INGAME;
};

// Records a request without answering it, so the actor's gun stays as it was until the test calls
// ChangeGun itself.
class FakeRoute : public Vantora::IGunChangeRoute {
public:
    void SendChangeGun(int32_t gunId) override { sent.push_back(gunId); }
    void OfflineChangeGun(int32_t gunId, int32_t sittingId) override { offline.push_back({gunId, sittingId}); }
    std::vector<int32_t> sent;
    std::vector<std::pair<int32_t, int32_t>> offline;
};

class TableFixture : public Platform::Testing::EngineTest {
protected:
    using SeatIds = std::array<int32_t, 4>;
    explicit TableFixture(SeatIds seats = {2, 3, 5, 7}) {
        Vantora::ConfigSetting s;
        s.sitting_1_id = seats[0], s.sitting_2_id = seats[1], s.sitting_3_id = seats[2], s.sitting_4_id = seats[3];
        s.gun_id_1 = 1, s.gun_id_2 = 2, s.gun_id_3 = 3, s.gun_id_4 = 4, s.gun_id_5 = 5, s.gun_id_6 = 6;
        s.gun_id_7 = 7, s.gun_id_8 = 8, s.gun_id_9 = 9;
        s.gun_id_1_money = 100, s.gun_id_2_money = 200, s.gun_id_3_money = 300, s.gun_id_4_money = 400;
        s.gun_id_5_money = 500, s.gun_id_6_money = 600, s.gun_id_7_money = 700, s.gun_id_8_money = 800;
        s.gun_id_9_money = 1000;
        Vantora::CONFIG::ConfigSetting = s;
        // Also done in the destructor; repeating it here means the assets built next do not depend
        // on how an earlier test ended.
        Vantora::PrefabManager::Forget();
        Vantora::VantoraAssets::Build();
        Vantora::UIManager::InstallScreenManager(&screens);
        Vantora::GunChangeRoute::Install(&route);
        loader = GameObject::Create("VantoraViews");
        loader->AddComponent<Vantora::LoadResource>();
        room = GameObject::Create("Room");
        table = Vantora::TableViews::Build(room);
        table->SetActive(true);
    }
    ~TableFixture() override {
        // The actors go first, while the table that holds their panels and guns still exists. The
        // route and the screen manager are members, so both must be uninstalled before this object
        // is gone.
        actors.clear();
        Platform::Destroy(table);
        Platform::Destroy(loader);
        Vantora::GunChangeRoute::Uninstall(&route);
        Vantora::UIManager::InstallScreenManager(nullptr);
        Vantora::CONFIG::ConfigSetting.reset();
        Vantora::PrefabManager::Forget();
    }

    // Drops every seat; their objects go at the end of the frame.
    void ClearSeats() {
        actors.clear();
        // Finishes the frame, so that a seat taken again is not confused with the old panel at the
        // same path.
        Step();
    }
    // A seated player seen from `ownSeat`.
    Vantora::Actor& Seat(int32_t seat, int32_t ownSeat, std::string name = "Player", int64_t money = 1000,
                         int32_t gun = 1) {
        auto record = std::make_shared<Vantora::ActorProperties>();
        record->sittingId = seat;
        record->nickName = std::move(name);
        record->money = money;
        record->currentGunID = gun;
        actors.push_back(std::make_unique<Vantora::Actor>(record, ownSeat, nullptr));
        // Each actor has its own allocation, so this reference survives further Seat calls even if
        // the vector grows. It ends with ClearSeats.
        return *actors.back();
    }
    Vantora::ActorUI* Panel(int32_t seat) const { return Find<Vantora::ActorUI>("Seats/Seat" + std::to_string(seat)); }
    Vantora::GunUI* Gun(int32_t seat) const { return Find<Vantora::GunUI>("Guns/Gun" + std::to_string(seat)); }
    template <class T>
    T* Find(const std::string& path) const {
        // A seat nobody has taken gives null here, which is why tests check a panel before using
        // it.
        GameObject* go = room->Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // The marker keeps a missing text apart from one that is there but empty, as with a player who
    // has no name.
    static std::string TextOf(const Platform::Text* text) { return text ? text->GetText() : "<none>"; }

    FakeScreens screens;
    FakeRoute route;
    GameObject* loader = nullptr;
    GameObject* room = nullptr;
    GameObject* table = nullptr;
    std::vector<std::unique_ptr<Vantora::Actor>> actors;
};

}  // namespace FishBTable
