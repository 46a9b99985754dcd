#pragma once
// The table views under a room joined through the real handler: fish on a straight road, the own
// bullets, and the hits the room sends.

#include <memory>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "fish_b/logic/Bullet.h"
#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/logic/Fish.h"
#include "fish_b/logic/InGameLogicManager.h"
#include "fish_b/logic/PathStore.h"
#include "fish_b/logic/SyncTimeControl.h"
#include "fish_b/logic/VantoraMainPlayerInfo.h"
#include "fish_b/logic/VurevGameLogic.h"
#include "fish_b/logic/FakeNetwork.h"
#include "fish_b/logic/RoomFixture.h"

namespace FishBTable {

// A room joined through the real handler, seated at 2 (with `others` around), with a straight
// road along y = 0.
class TableRoomFixture : public TableFixture {
protected:
    explicit TableRoomFixture(std::vector<std::string> others = {}) {
        auto* go = GameObject::Create("Holder");
        Vantora::GameDataConfig data;
        data.ClientGameConfig.emplace().GemMinToShot = 100;
        go->AddComponent<Vantora::Darorud2ApiConfig>()->GameData = data;
        go->AddComponent<Vantora::SyncTimeControl>();
        Vantora::VantoraMainPlayerInfo::Instance().Reset();
        Vantora::InGameLogicManager::Instance().Reset();
        Vantora::PathStore::Reset();
        Vantora::PathStore::Inst().ReadPathtCfg(
            R"({"path":{"9":{"id":9,"x":[-600,1400],"y":[0,0],"radius":[0],"duration":[20]}},)"
            R"("listRoad":{"301":{"listRoad":[9]}}})");
        Step();
        using Vantora::Testing::Player;
        Platform::Realtime::StringArray players{Player("me", 2, 5000)};
        players.insert(players.end(), others.begin(), others.end());
        Vantora::InGameLogicManager::Instance().InGameHandleResponse(
            Vantora::Testing::Join(std::move(players), Player("me", 2, 5000)));
        logic = Vantora::InGameLogicManager::Instance().vurevGameLogic.get();
        network.connected = true;
    }
    ~TableRoomFixture() override {
        Vantora::InGameLogicManager::Instance().Reset();
        Vantora::PathStore::Reset();
        Vantora::VantoraMainPlayerInfo::Instance().Reset();
    }

    // A fish of `type` (type 3: an 80 × 40 box) whose road has brought it to x = `x` on y = 0 now.
    Vantora::Fish* AddFish(int32_t id, float x, int32_t type = 3) {
        Vantora::FishProperties f;
        f.fishId = id;
        f.fishType = type;
        const double now = Vantora::SyncTimeControl::Instance->GetCurrentTimeServer();
        f.startTimeCreated = now - (x + 600) / 100.0;
        f.pathArray = {9};
        f.timeMove = 10;
        logic->fishCollection.CreateFish(f);
        logic->fishCollection.HandleCheckListFish(now);
        return logic->fishCollection.GetFishById(id);
    }
    // The own bullet of `gun` from (x, 0) flying right at 600 units a second.
    Vantora::Bullet* Fire(int32_t gun, float x) {
        Vantora::BulletProperties record;
        record.sittingId = 2;
        record.gunType = gun;
        record.bulletId = "25";
        record.isMainActor = true;
        record.velocityX = 600;
        return logic->bulletCollection.AddBullet(
            std::make_unique<Vantora::Bullet>(logic->mainActor, logic, record, Platform::Vector2{x, 0}));
    }
    std::vector<std::string> Hits() const {
        std::vector<std::string> out;
        for (const auto& s : network.sent)
            if (s.code == Vantora::REQUEST_CODE::MST_CLIENT_FISH_HEAD_SHOOT) out.push_back(*s.table.Get<std::string>(1));
        return out;
    }

    Vantora::Testing::FakeNetwork network;
    Vantora::VurevGameLogic* logic = nullptr;
};

}  // namespace FishBTable
