#pragma once
// The battle table over the stand-in table's screen: the table model installed, a small path
// table in the game data, the shots and hit reports recorded instead of sent.

#include <string>
#include <vector>

#include "fish_a/battle/ActorCollection.h"
#include "fish_a/battle/ActorView.h"
#include "fish_a/battle/EffectTreasure.h"
#include "fish_a/battle/GameLogic.h"
#include "fish_a/battle/ObjectPool.h"
#include "fish_a/core/protocol/TableFixture.h"
#include "fish_a/screens/TweenManager.h"
#include "platform/engine/core/Transform.h"

namespace FishTesting {

// Path 1 runs straight from x -600 to 600 in 10 s at time scale 1; path 2 back in 5 s a little
// higher; path 0 is the bent three-point path; 1000 is an ordinary path, 1001 a special one.
inline constexpr const char* kPaths = R"({"path":{
  "0":{"id":0,"x":[0,100,200],"y":[0,0,0],"radius":[10,-10],"duration":[20,30]},
  "1":{"id":1,"x":[-600,600],"y":[0,0],"radius":[0],"duration":[100]},
  "2":{"id":2,"x":[600,-600],"y":[100,100],"radius":[0],"duration":[50]},
  "1000":{"id":1000,"x":[-600,600],"y":[50,50],"radius":[0],"duration":[100]},
  "1001":{"id":1001,"x":[-600,600],"y":[0,0],"radius":[0],"duration":[100]}},
 "listRoad":{"301":{"id":301,"listRoad":[1]},"302":{"id":302,"listRoad":[87]},
  "303":{"id":303,"listRoad":[1001]},"304":{"id":304,"listRoad":[1,2]},
  "305":{"id":305,"listRoad":[1000]}}})";

// The table model on the stand-in table's node, with the lucky box wired as the table screen
// wires it.
struct ModelInstalled {
    ModelInstalled() {
        using Vurev::GameLogic;
        Vurev::HeadlessTable::modelMaker = [](Platform::GameObject* node, Vurev::HeadlessTable& table) -> Vurev::ITableLogic* {
            GameLogic* logic = GameLogic::Build(node, &table, table.Control());
            Platform::Handle<GameLogic> handle(logic);
            table.luckyBox.button = [handle](bool shown) {
                GameLogic* self = handle.Get();
                return self && self->actors && self->actors->TurnOnOffButtonTreasure(shown);
            };
            table.luckyBox.show = [handle](int32_t prizeId, int64_t prizeValue, int64_t balance) {
                if (Vurev::EffectTreasure* box = handle.Get() ? handle->effectTreasure.Get() : nullptr)
                    box->Show(prizeId, prizeValue, balance);
            };
            table.luckyBox.hide = [handle] {
                Vurev::EffectTreasure* box = handle.Get() ? handle->effectTreasure.Get() : nullptr;
                if (box && box->GetGameObject()->ActiveSelf()) box->Reset();
            };
            return logic;
        };
        Vurev::TweenManager::Install();
    }
    ~ModelInstalled() {
        Vurev::HeadlessTable::modelMaker = nullptr;
        Vurev::ITweenService::maker = nullptr;
    }
};

class BattleFixture : protected ModelInstalled, public TableFixture {
protected:
    struct Hit {
        Vurev::REQUEST_CODE code;
        int32_t fishId;
        int32_t gun;
        std::string bulletId;
        bool operator==(const Hit&) const = default;
    };

    BattleFixture() {
        Vurev::GameData data;
        data.pathData = kPaths;
        RivuDazaruApiConfig::Instance().gameData = data;
        logic = Vurev::GameLogic::instance.Get();
        logic->sendHit = [this](Vurev::REQUEST_CODE code, int32_t fishId, int32_t gun, const std::string& bullet,
                                int32_t) { hits.push_back({code, fishId, gun, bullet}); };
        logic->isConnected = [this] { return connected; };
        logic->sendShot = [this](bool ai, int32_t sitting, float vx, float vy, int32_t gun, const std::string& id) {
            shots.push_back({ai, sitting, vx, vy, gun, id});
        };
    }

    struct SentShot {
        bool ai;
        int32_t sittingId;
        float vx, vy;
        int32_t gun;
        std::string bulletId;
    };
    // A seat record as the server sends it.
    static Vurev::ActorProperty Record(const std::string& peerId, int32_t sittingId, int64_t money = 100000,
                                       int32_t gun = 1, bool isBoot = false) {
        Vurev::ActorProperty p;
        p.peerId = peerId, p.sittingId = sittingId, p.money = money, p.currentGunID = gun, p.isBoot = isBoot;
        p.nickName = peerId;
        return p;
    }
    Vurev::Actor* SeatOf(const std::string& peerId) const { return logic->actors->GetActorById(peerId); }
    Vurev::ActorView* ViewOf(const std::string& peerId) const { return SeatOf(peerId)->View(); }
    Vurev::InfoActorView* PanelOf(const std::string& peerId) const { return SeatOf(peerId)->Panel(); }
    // Guns 11 to 17 at 10, 20, ... 70 a shot and the special gun 18 at 80.
    static void NumberGuns() {
        Vurev::ConfigSetting s = *Vurev::Config::GetInstance()->configSetting;
        s.gun_id_1 = 11, s.gun_id_2 = 12, s.gun_id_3 = 13, s.gun_id_4 = 14, s.gun_id_5 = 15, s.gun_id_6 = 16;
        s.gun_id_7 = 17, s.gun_id_special = 18;
        s.gun_id_1_money = 10, s.gun_id_2_money = 20, s.gun_id_3_money = 30, s.gun_id_4_money = 40;
        s.gun_id_5_money = 50, s.gun_id_6_money = 60, s.gun_id_7_money = 70, s.gun_id_special_money = 80;
        Vurev::Config::GetInstance(s);
    }
    size_t BulletsOut() const { return static_cast<size_t>(Vurev::ObjectPool::CountSpawned(logic->prefabs->bullet)); }

    static std::string FishText(int id, int type, double offsetMs, int road, float timeMove = 1, float radius = 0) {
        return std::to_string(id) + "," + std::to_string(type) + "," + Vurev::FishTime::Format(T0() + offsetMs) + "," +
               std::to_string(road) + "," + Vurev::FloatText(timeMove) + "," + Vurev::FloatText(radius);
    }
    // Opens the table with the clock synchronised, the join's fish released and placed.
    void Open(StringArray fish = {}) {
        Sync();
        OpenWith(Join(std::move(fish)));
        Step();
        Step();
    }
    Vurev::Fish* Live(int id) const { return logic->GetFishById(id); }
    // The fish with that id on the fish layer, listed or not.
    Vurev::Fish* OnLayer(int id) const {
        for (auto* child : logic->fishParent->Children())
            if (auto* fish = child->GetComponent<Vurev::Fish>(); fish && fish->fishId == id) return fish;
        return nullptr;
    }
    int32_t Idle(size_t fishTemplate) const { return Vurev::ObjectPool::CountPooled(logic->prefabs->fish[fishTemplate]); }
    float X(const Vurev::Fish* fish) const { return fish->GetTransform()->LocalPosition().x; }

    Vurev::GameLogic* logic = nullptr;
    std::vector<Hit> hits;
    std::vector<SentShot> shots;
    bool connected = true;
};

}  // namespace FishTesting
