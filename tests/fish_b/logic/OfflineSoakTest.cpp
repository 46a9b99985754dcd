// A whole practice table played headless on the manual clock at 40 frames a second: the local
// seat on auto fire and the three computer seats firing, no peer and no HTTP, the table's login
// settings and game configuration from a fixture. After every frame the table's invariants hold.
// CI plays 150 s; a longer or other game by hand:
//   test_fish_b_logic --gtest_filter='OfflineSoak*' --seconds=3600 --seed=7
// (or FISH_B_SOAK_SECONDS / FISH_B_SOAK_SEED in the environment).

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/CheckLogicOffline.h"
#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/support/HeadlessVantoraViews.h"
#include "fish_b/logic/ILogicOffline.h"
#include "fish_b/logic/LogicOfflineServer.h"
#include "fish_b/logic/OflineLogicManager.h"
#include "fish_b/logic/PathStore.h"
#include "fish_b/logic/SyncTimeControl.h"
#include "fish_b/logic/TouchManager.h"
#include "fish_b/logic/VantoraMainPlayerInfo.h"
#include "platform/engine/core/GameObject.h"
#include "platform/json/Json.h"
#include "support/EngineTest.h"
#include "support/ProgramRun.h"

namespace Vantora {
namespace {

// The fixture file's two parts go to different places: gameData to the holder component, settings
// to the global CONFIG::ConfigSetting. The audit later prices shots from the holder's copy.
struct TableFixture {
    ConfigSetting settings;
    GameDataConfig gameData;
    PORTAL_JSON_FIELDS(settings, gameData)
};

// `--name=value` or `--name value` from the command line, else the environment's `variable`.
double Option(const char* name, const char* variable, double fallback) {
    // The command line wins over the environment, and the first matching argument wins over later
    // ones. A flag given last without a value falls through to the environment.
    const std::string flag = std::string("--") + name;
    const auto args = ::testing::internal::GetArgvs();
    for (size_t i = 0; i < args.size(); ++i) {
        // rfind at position 0 is a prefix test, and the + 1 skips the equals sign: for
        // `--seconds=3600` the flag has 9 characters, so atof starts at index 10 and reads 3600.
        // Text that is no number reads as 0.
        if (args[i].rfind(flag + "=", 0) == 0) return std::atof(args[i].c_str() + flag.size() + 1);
        if (args[i] == flag && i + 1 < args.size()) return std::atof(args[i + 1].c_str());
    }
    const char* value = std::getenv(variable);
    return value ? std::atof(value) : fallback;
}

bool Finite(Platform::Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Sits between the room's shooters and the local server: every request goes on unchanged, and
// what it did to the shooter's money is checked against the configuration and summed up.
struct AuditedServer : ILogicOffline {
    LogicOfflineServer& server = LogicOfflineServer::Instance();
    // Must be set before the first shot or hit arrives, since Price reads through it without a
    // check.
    const GameDataConfig* data = nullptr;
    std::map<int32_t, int64_t> charged, paid;  // by seat
    int64_t shots = 0, kills = 0, jackpots = 0, electricPayouts = 0, doubleHits = 0, gambles = 0;
    // Ids of electric fish that have already paid; a second payout for the same id fails the test.
    std::set<int32_t> paidElectric;

    AuditedServer() { LogicOffline::Bind(this); }
    ~AuditedServer() override { LogicOffline::Unbind(this); }

    Actor* Seat(int32_t seat) const {
        return server.vurevGameLogic ? server.vurevGameLogic->actorCollection.GetActorBySittingId(seat) : nullptr;
    }
    // A seat without an actor counts as 0 money, so an actor that vanishes with money left shows
    // up as a broken balance in the frame check.
    int64_t Money(int32_t seat) const {
        const Actor* a = Seat(seat);
        return a ? a->Properties().money : 0;
    }
    int64_t Price(int32_t gun) const { return data->ListGunMoney.at(static_cast<size_t>(CONFIG::GunSlot(gun))); }
    // Field 0 starts the text and each later one follows a comma: in "12,3" index 1 finds the
    // comma at 2 and reads from 3, giving 3. atoi stops at the next comma by itself. The text must
    // hold at least `index` commas.
    static int32_t Field(const std::string& hit, int index) {
        size_t at = 0;
        for (int i = 0; i < index; ++i) at = hit.find(',', at) + 1;
        return std::atoi(hit.c_str() + at);
    }
    // Runs a hit, adds what it paid and gives it back.
    template <class Call>
    int64_t Paid(int32_t seat, Call call) {
        // `call` must change the money of this same seat, or the win is missed here and the frame
        // check fails.
        const int64_t before = Money(seat);
        call();
        const int64_t won = Money(seat) - before;
        EXPECT_GE(won, 0) << "a hit never costs";
        paid[seat] += won;
        return won;
    }

    void ListenShot(const std::string& shot, int32_t seat, int32_t gun) override {
        const int64_t before = Money(seat);
        server.ListenShot(shot, seat, gun);
        const int64_t cost = before - Money(seat);
        // A seat that can't cover the price pays what it has left: with price 100 and 30 in hand
        // the cost is 30 and the balance ends at 0, not below.
        EXPECT_EQ(cost, std::min(Price(gun), before)) << "seat " << seat << " gun " << gun;
        charged[seat] += cost;
        ++shots;
    }
    void ListenHitFish(const std::string& hit, int32_t type, int32_t seat) override {
        const int64_t won = Paid(seat, [&] { server.ListenHitFish(hit, type, seat); });
        // A hit that paid nothing is not counted as a kill and has no payout to check.
        if (won == 0) return;
        ++kills;
        // Types 1 to 17 use slot type - 1, so type 5 reads slot 4; a type outside that range falls
        // back to slot 0. The payout is the gun's price, found from field 1 of the hit, times that
        // slot's multiplier.
        const auto slot = static_cast<size_t>(type >= 1 && type <= 17 ? type - 1 : 0);
        EXPECT_EQ(won, Price(Field(hit, 1)) * data->FishMultiMoney.at(slot)) << hit << " type " << type;
    }
    void ListenHitJackpot(const std::string& hit, int32_t seat) override {
        if (Paid(seat, [&] { server.ListenHitJackpot(hit, seat); }) == 0) return;
        ++jackpots;
        // Checked after the payout, so it covers the pool as the win left it.
        EXPECT_GE(server.currentJackpot, LogicOfflineServer::JACKPOT_REFILL) << "the pool after a jackpot";
    }
    void ListenHitElectricFish(const std::string& hit, const std::vector<int32_t>& ids,
                               const std::vector<int32_t>& types, int32_t seat) override {
        const int64_t won = Paid(seat, [&] { server.ListenHitElectricFish(hit, ids, types, seat); });
        if (won == 0) return;
        ++electricPayouts;
        // insert reports false in `second` when the id is already in the set, which is how a
        // repeated payout is caught.
        EXPECT_TRUE(paidElectric.insert(Field(hit, 0)).second) << "one payout per electric fish: " << hit;
        EXPECT_GE(won, 25 * Price(Field(hit, 1)));
    }
    void ListenHitDoubleFish(const std::string& hit, int32_t seat) override {
        // Unlike the other hits there is no early return: a double fish hit must pay exactly one
        // shot's price, so a payout of 0 is a failure.
        const int64_t won = Paid(seat, [&] { server.ListenHitDoubleFish(hit, seat); });
        ++doubleHits;
        EXPECT_EQ(won, Price(Field(hit, 1))) << "the double fish refunds the shot";
    }
    void ListenChangeGun(int32_t gun, int32_t seat) override { server.ListenChangeGun(gun, seat); }
    // The player takes the offered gamble at its smallest amount, which is always won.
    void Gamble(int32_t seat) {
        const int64_t bet = server.LIST_VALUE_DOUBLE.at(0);
        // The bet call takes no seat, so the caller has to pass the seat the server pays, which is
        // the main player's.
        const int64_t won = Paid(seat, [&] { server.CheckDoubleValueBet(bet); });
        EXPECT_EQ(won, bet);
        // With the energy back at 0 the frame loop's energy test fails, so it does not gamble
        // again until the energy has built up.
        EXPECT_EQ(server.energyX2, 0);
        ++gambles;
    }
};

class OfflineSoakTest : public Platform::Testing::EngineTest {
protected:
    static constexpr double kFrame = 1.0 / 40;
    static constexpr int32_t kBoardCap = CheckLogicOffline::MAX_CURRENT_FISH_IN_BOARD + 3;  // and the specials

    OfflineSoakTest() {
        const std::string text =
            Platform::Testing::ReadFile(std::filesystem::path(PORTAL_SOURCE_DIR) /
                                        "tests/fish_b/logic/fixtures/fish-b-offline-table.json");
        std::string error;
        auto fixture = Platform::Json::Read<TableFixture>(text, &error);
        // ASSERT can't be used in a constructor, so a bad fixture is reported here and leaves
        // `holder` null; the test's first ASSERT then stops it before anything is used.
        EXPECT_TRUE(fixture) << error;
        if (!fixture) return;
        auto* holderObject = Platform::GameObject::Create("Holder");
        holder = holderObject->AddComponent<Darorud2ApiConfig>();
        holderObject->AddComponent<SyncTimeControl>();
        holder->GameData = fixture->gameData;
        CONFIG::ConfigSetting = fixture->settings;
        VantoraMainPlayerInfo::Instance().Reset();
        VantoraMainPlayerInfo::Instance().nickName = "Soak";
        PathStore::Reset();
        root = Platform::GameObject::Create("Vantora");
        HeadlessVantoraViews::Build(root);
        Step(kFrame);
    }
    ~OfflineSoakTest() override {
        // Covers a test that stopped at a failed ASSERT before reaching its own leave.
        if (LogicOfflineServer::Instance().checkLogicOffline) OflineLogicManager::Instance().HandleLeaveOffline();
        // The random source is a local of the test body and is gone by now, while the server
        // instance lives on; it must not keep the pointer.
        LogicOfflineServer::Instance().SetRandom(nullptr);
        OflineLogicManager::Instance().vurevGameLogic.reset();
        PathStore::Reset();
        CONFIG::ConfigSetting.reset();
        VantoraMainPlayerInfo::Instance().Reset();
    }

    Darorud2ApiConfig* holder = nullptr;
    Platform::GameObject* root = nullptr;
};

TEST_F(OfflineSoakTest, WholeTableHoldsItsInvariantsEveryFrame) {
    ASSERT_TRUE(holder);
    const double seconds = Option("seconds", "FISH_B_SOAK_SECONDS", 150);
    const auto seed = static_cast<uint64_t>(Option("seed", "FISH_B_SOAK_SEED", 1));
    // The engine's shared random and the server's own source both take the seed, so the same
    // --seed repeats the same draws.
    Platform::Random::Seed(seed);
    Platform::RandomSource random(seed);
    auto& server = LogicOfflineServer::Instance();
    // Set before joining, because the table's start already draws the first fish.
    server.SetRandom(&random);
    ASSERT_TRUE(OflineLogicManager::Instance().HandleJoinGameOfflineResponse());
    VurevGameLogic* room = server.vurevGameLogic;
    ASSERT_TRUE(room && room->mainActor);
    auto* scheduler = dynamic_cast<CheckLogicOffline*>(server.checkLogicOffline);
    ASSERT_TRUE(scheduler) << "the table runs the real supply";
    // No frame runs between this binding and the reading of the start balances, so the audit's
    // sums begin at zero together with them.
    AuditedServer audit;  // bound after the table's start, in front of the server
    audit.data = &*holder->GameData;
    TouchManager* fire = TouchManager::instance;  // the room's fire control
    ASSERT_TRUE(fire);
    fire->ChangeAuto(true);

    std::map<int32_t, int64_t> start;
    for (const auto& actor : room->actorCollection.Actors()) start[actor->Properties().sittingId] = actor->Properties().money;
    // The map is keyed by seat, so a size of 4 also proves that no two actors share one.
    ASSERT_EQ(start.size(), 4u);
    size_t peakFish = 0, peakBullets = 0;
    std::set<int32_t> specialsSeen;
    // 150 s at 1/40 s a frame make 6000 frames.
    const auto frames = static_cast<int64_t>(seconds / kFrame);
    const auto began = std::chrono::steady_clock::now();
    for (int64_t frame = 0; frame < frames; ++frame) {
        Step(kFrame);
        // Set after Step, so failures the audit raises inside Step carry no frame number; those of
        // the checks below do.
        SCOPED_TRACE("frame " + std::to_string(frame));
        // Taken before the balance check, so the won bet is already in `paid` when the sums are
        // compared.
        if (scheduler->isSendCanGamBlingDoubleMoney && server.energyX2 >= CheckLogicOffline::kGambleEnergy)
            audit.Gamble(room->mainActor->Properties().sittingId);
        for (const auto& [seat, money] : start) {
            const int64_t now = audit.Money(seat);
            ASSERT_GE(now, 0) << "seat " << seat;
            // For example, a seat that began with 1000, was charged 300 and was paid 250 must hold
            // 950.
            ASSERT_EQ(now, money - audit.charged[seat] + audit.paid[seat]) << "seat " << seat;
        }
        std::set<int32_t> ids;
        int32_t onBoard = 0;
        for (const auto& fish : room->fishCollection.List()) {
            const auto& f = fish->fishProperties;
            ASSERT_TRUE(ids.insert(f.fishId).second) << "fish id " << f.fishId << " twice";
            ASSERT_TRUE(Finite(fish->LocalPosition())) << "fish " << f.fishId;
            const auto status = f.currentFishStatus;
            // Fish in these three states are still in the list but no longer count against the
            // cap.
            if (status != FISH_STATUS::PLAY_ANIMTION_DIE && status != FISH_STATUS::DEATH &&
                status != FISH_STATUS::SHOCK_WARE)
                ++onBoard;
            if (f.fishType > 100) specialsSeen.insert(f.fishType);
        }
        ASSERT_LE(onBoard, kBoardCap);
        for (const auto& bullet : room->bulletCollection.List()) {
            ASSERT_GT(bullet->bulletMove.lifeTime, 0) << "a bullet past its eighth edge contact";
            ASSERT_TRUE(Finite(bullet->bulletMove.position));
        }
        peakFish = std::max(peakFish, room->fishCollection.List().size());
        peakBullets = std::max(peakBullets, room->bulletCollection.List().size());
        // The audit's EXPECTs don't end the test, so without this break one early fault would be
        // reported again in frame after frame.
        if (::testing::Test::HasFailure()) break;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    int64_t charged = 0, paid = 0;
    // `charged` here is the total over all seats and hides nothing of the audit, whose map is read
    // by name.
    for (const auto& [seat, c] : audit.charged) charged += c;
    for (const auto& [seat, p] : audit.paid) paid += p;
    std::printf(
        "fish b offline soak: seed %llu, %.0f s, %lld frames, %lld shots charged %lld, %lld kills, %lld electric "
        "payouts, %lld jackpots, %lld double-fish hits, %lld gambles, paid %lld, peak fish %zu, peak bullets %zu, %.3f ms a frame\n",
        static_cast<unsigned long long>(seed), seconds, static_cast<long long>(frames),
        static_cast<long long>(audit.shots), static_cast<long long>(charged), static_cast<long long>(audit.kills),
        static_cast<long long>(audit.electricPayouts), static_cast<long long>(audit.jackpots),
        static_cast<long long>(audit.doubleHits), static_cast<long long>(audit.gambles), static_cast<long long>(paid), peakFish, peakBullets,
        ms / static_cast<double>(std::max<int64_t>(frames, 1)));

    // Everyone fired and the table made money move; all three specials swam by 150 s.
    for (const auto& [seat, money] : start) EXPECT_GT(audit.charged[seat], 0) << "seat " << seat << " fired";
    EXPECT_GT(audit.kills, 0);
    // Shorter runs may end before every special has come, so the full set is asked only from 150 s
    // on.
    if (seconds >= 150) EXPECT_EQ(specialsSeen, (std::set<int32_t>{101, 102, 1000}));

    // Leaving drops the play money: the player's own balances come back.
    const int64_t own = VantoraMainPlayerInfo::Instance().InGameBalance;
    OflineLogicManager::Instance().HandleLeaveOffline();
    EXPECT_EQ(VantoraMainPlayerInfo::Instance().InGameBalance, own);
}

}  // namespace
}  // namespace Vantora
