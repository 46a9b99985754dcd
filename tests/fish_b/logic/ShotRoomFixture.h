/*
 * Turns what the room does into plain text lists that a test can compare. The two recorders
 * register themselves with the room's static hooks on construction and withdraw on destruction, so
 * each works just for its own lifetime. The fixture loads the path, joins the room, then empties
 * the list of sent messages, so a test starts from a known state. A test then places fish, adds
 * bullets or calls the room's handlers, and reads the effect log, the local server calls and the
 * sent requests.
 */
#pragma once
// A joined room for the shot tests: recording effect views and a recording local server of the
// offline game, and fish on one straight path.

#include <memory>
#include <string>
#include <vector>

#include "RoomFixture.h"
#include "fish_b/logic/Bullet.h"
#include "fish_b/logic/ILogicOffline.h"
#include "fish_b/logic/PathStore.h"

namespace Vantora::Testing {

using Platform::Vector2;

// Records every effect the room asks for.
struct FakeEffects : IEffectViews {
    struct Bullet : IBulletUI {
        void Setup(int32_t, Vector2) override {}
        void SetPose(Vector2, Vector2) override {}
        void Dispose() override {}
    };
    // One text per call, in call order. Tests compare the whole list, so a changed wording or
    // order fails them; bullet views add nothing here.
    std::vector<std::string> log;
    std::vector<std::vector<CoinFlight>> coins;
    std::vector<std::pair<int32_t, std::vector<Vector2>>> moves;  // chains moved after their fish
    FakeEffects() { RoomViews::InstallEffects(this); }
    ~FakeEffects() override { RoomViews::UninstallEffects(this); }
    std::unique_ptr<IBulletUI> CreateBulletUI() override { return std::make_unique<Bullet>(); }
    void ShowFishNet(Vector2, int32_t gun) override { log.push_back("net " + std::to_string(gun)); }
    void ShowCoins(const std::vector<CoinFlight>& c) override {
        coins.push_back(c);
        log.push_back("coins " + std::to_string(c.size()));
    }
    void ShowScore(Vector2, int64_t v) override { log.push_back("score " + std::to_string(v)); }
    void ShowLightning(int32_t id, const std::vector<Vector2>& balls, float) override {
        log.push_back("chain " + std::to_string(id) + " balls " + std::to_string(balls.size()));
    }
    void ClearLightning(int32_t id) override { log.push_back("chain end " + std::to_string(id)); }
    // Kept out of the log, so a chain that follows its fish still logs just its start and its end.
    void MoveLightning(int32_t id, const std::vector<Vector2>& balls) override { moves.push_back({id, balls}); }
    void ShowEffectKillElectricFish(Vector2, int64_t total) override { log.push_back("total " + std::to_string(total)); }
    void ShowBoom(Vector2, bool big) override { log.push_back(big ? "big boom" : "boom"); }
    void ShowJackpotBanner(int64_t amount, float shake) override {
        // The cast drops the decimals: a shake of 4 gives "shake 4", where to_string on the float
        // would give "4.000000".
        log.push_back("banner " + std::to_string(amount) + " shake " + std::to_string(static_cast<int>(shake)));
    }
    void ShowEffectKillJackpot(Vector2) override { log.push_back("glow"); }
    void EffectLuckyEnergy(Vector2) override { log.push_back("energy"); }
};

// Records the offline game's local server calls.
struct FakeOffline : ILogicOffline {
    std::vector<std::string> calls;
    FakeOffline() { LogicOffline::Bind(this); }
    ~FakeOffline() override { LogicOffline::Unbind(this); }
    void ListenShot(const std::string& s, int32_t seat, int32_t) override {
        // Keeps the text before the first comma; without a comma, find gives npos and the whole
        // text is kept.
        calls.push_back("shot " + std::to_string(seat) + " " + s.substr(0, s.find(',')));
    }
    void ListenHitFish(const std::string& h, int32_t type, int32_t) override {
        calls.push_back("fish " + h + " type " + std::to_string(type));
    }
    void ListenHitJackpot(const std::string& h, int32_t) override { calls.push_back("jackpot " + h); }
    void ListenHitElectricFish(const std::string& h, const std::vector<int32_t>& ids, const std::vector<int32_t>&,
                               int32_t) override {
        calls.push_back("electric " + h + " reach " + std::to_string(ids.size()));
    }
    void ListenHitDoubleFish(const std::string& h, int32_t) override { calls.push_back("double " + h); }
};

// A joined room (own seat 2, so nothing is mirrored) with fish on one straight path along y = 0
// at 100 units a second from x = -600.
class ShotRoomTest : public RoomFixture {
protected:
    ShotRoomTest() {
        PathStore::Reset();
        PathStore::Inst().ReadPathtCfg(
            R"({"path":{"9":{"id":9,"x":[-600,1400],"y":[0,0],"radius":[0],"duration":[20]}},)"
            R"("listRoad":{"301":{"listRoad":[9]}}})");
        Handle(Join({Player("me", 2, 5000), Player("other", 3, 7000)}, Player("me", 2, 5000)));
        // Belongs to this join. A test that handles another join or a resynchronisation must call
        // Room() again instead of using this pointer.
        room_ = Room();
        network.connected = true;
        CONFIG::ConfigSetting->gun_id_1_money = 100;
        // Drops what the join itself sent, so tests count their own requests only.
        network.sent.clear();
    }
    ~ShotRoomTest() override { PathStore::Reset(); }

    // A fish of `type` at x = `x` now.
    Fish* AddFish(int32_t id, int32_t type, float x) {
        FishProperties f;
        f.fishId = id;
        f.fishType = type;
        // Counts back from the clock time 1000 used below: x = 0 gives 1000 - 600 / 100 = 994, six
        // seconds of swimming from -600. An x under -600 would put the start after 1000.
        f.startTimeCreated = 1000 - (x + 600) / 100.0;
        f.pathArray = {9};
        f.timeMove = 10;
        room_->fishCollection.CreateFish(f);
        room_->fishCollection.HandleCheckListFish(1000);
        return room_->fishCollection.GetFishById(id);
    }
    // Puts the bullet straight into the collection, bypassing Shot, so neither money nor a shot
    // request is involved. Gun 1 and id "25" form the tail of the hit texts, such as "3,1,25" for
    // fish 3.
    Bullet* Fire(int32_t target = -1, bool mine = true) {
        BulletProperties record;
        record.sittingId = 2;
        record.gunType = 1;
        record.bulletId = "25";
        record.fishIdTarget = target;
        record.isMainActor = mine;
        // The collection owns the bullet; the returned pointer must not be used after a contact
        // that removes it.
        return room_->bulletCollection.AddBullet(std::make_unique<Bullet>(room_->mainActor, room_, record, Vector2{}));
    }
    // What was sent beside the clock's pings.
    std::vector<FakeNetwork::Sent> Requests() const {
        // Holds copies, so a result stays valid after network.sent is cleared.
        std::vector<FakeNetwork::Sent> out;
        for (const auto& s : network.sent)
            if (s.code != REQUEST_CODE::MST_CLIENT_PING) out.push_back(s);
        return out;
    }
    std::vector<std::string> SentCodes() const {
        std::vector<std::string> out;
        for (const auto& s : Requests()) out.push_back(std::to_string(static_cast<int>(s.code)));
        return out;
    }

    // Built before the constructor body runs, so the effect views are already installed when the
    // join is handled.
    FakeEffects effects;
    VurevGameLogic* room_ = nullptr;
};


}  // namespace Vantora::Testing
