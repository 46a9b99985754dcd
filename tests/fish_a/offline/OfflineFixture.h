#pragma once
// The offline table on the manual clock: the stand-in screens, a small path table in the game
// data (every road falls back to road 301, straight across the table), the offline table built
// and, when asked, a known sequence of draws in place of the random source.

#include <deque>
#include <string>

#include "fish_a/core/model/Config.h"
#include "fish_a/core/model/RivuDazaruApiConfig.h"
#include "fish_a/support/HeadlessScreenManager.h"
#include "fish_a/offline/OfflineActor.h"
#include "fish_a/offline/OfflineBullet.h"
#include "fish_a/offline/OfflineFish.h"
#include "fish_a/offline/OfflineInGameControl.h"
#include "fish_a/offline/OfflineLogic.h"
#include "fish_a/offline/OfflineMainPlayerInfo.h"
#include "fish_a/screens/TweenManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "support/EngineTest.h"

namespace OfflineTesting {

// Path 1 runs from x -600 to 600 at y 0 in 10 s at time scale 1.
inline constexpr const char* kPaths = R"({"path":{
  "1":{"id":1,"x":[-600,600],"y":[0,0],"radius":[0],"duration":[100]}},
 "listRoad":{"301":{"id":301,"listRoad":[1]}}})";

// The game data the offline table reads: the path table, the bullet speed and the auto-fire pace;
// and the screens' tween manager as the table's tween service.
inline void InstallGameData() {
    Vurev::TweenManager::Install();
    RivuDazaruApiConfig::Instance() = RivuDazaruApiConfig{};
    Vurev::GameData data;
    data.pathData = kPaths;
    data.gameParameter.BulletVelocity = 30;
    data.gameParameter.AutoShootingVelocity = 200;
    data.LockFunction.IsOpenOffline = true;
    RivuDazaruApiConfig::Instance().gameData = data;
}

class OfflineFixture : public Platform::Testing::EngineTest {
protected:
    OfflineFixture() {
        InstallGameData();
        screens = Vurev::HeadlessScreenManager::Build(Platform::GameObject::Create("FishCanvas"), false);
        node = Platform::GameObject::Create("Offline");
        logic = Vurev::OfflineLogic::Build(node);
        control = logic->inGameControl;
    }

    // The next draws of the random source, oldest first; the engine's source once they run out.
    void Draws(std::deque<int> draws) {
        queued = std::move(draws);
        logic->random = [this](int min, int max) {
            if (queued.empty()) return Platform::Random::Range(min, max);
            const int r = queued.front();
            queued.pop_front();
            return r;
        };
    }

    Vurev::OfflineActor* Me() const { return logic->GetActorById(Vurev::OfflineConfig::OFFLINE_PEER_ID); }
    Vurev::OfflineActor* Computer() const { return logic->GetActorById(Vurev::OfflineConfig::OFFLINE_PEER_ID_AI); }

    // A record of one fish of `type` on road 301, released at once.
    Vurev::OfflineFishProperty FishRecord(int32_t fishId, int32_t type) const {
        Vurev::OfflineFishProperty p;
        p.fishId = fishId, p.fishTypeID = type, p.timeMove = 1;
        p.pathArray = {1};
        return p;
    }
    // An offline bullet of a seat, as fired from the seat, not yet moved.
    Vurev::OfflineBullet* BulletOf(Vurev::OfflineActor* seat, int32_t gun) {
        seat->ChangeGunType(gun);
        EXPECT_TRUE(logic->Shoot(seat, {0, 0, 0}));
        return logic->listBullet.back().Get();
    }

    Vurev::HeadlessScreenManager* screens = nullptr;
    Platform::GameObject* node = nullptr;
    Vurev::OfflineLogic* logic = nullptr;
    Vurev::OfflineInGameControl* control = nullptr;
    std::deque<int> queued;
};

}  // namespace OfflineTesting
