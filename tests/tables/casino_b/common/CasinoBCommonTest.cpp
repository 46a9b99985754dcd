// What the three second-family casino tables share: seat mapping around the local player, the
// once-per-account guide list, the chip split and pool, the event bar and the dealer's chat.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Settings.h"
#include "support/EngineTest.h"
#include "tables/casino_b/common/CasinoChipPool.h"
#include "tables/casino_b/common/CasinoSeating.h"
#include "tables/casino_b/common/CasinoTableShows.h"
#include "tables/framework/CasinoGuideList.h"
#include "tables/framework/PlayerGameState.h"

namespace {

// Sets just the account id and position, which is what the seating tests vary; the other fields
// keep their defaults.
PlayerGameState Player(const std::string& key, int32_t position) {
    PlayerGameState p;
    p.AccountId = key;
    p.Position = position;
    return p;
}

TEST(CasinoSeating, MapsServerPositionsAroundTheLocalPlayer) {
    // Seat 0 is the local player's, and seats count up from his position, wrapping at the table
    // size: with 7 seats and mine 3, position 0 gives 0 - 3 + 7 = 4. A position outside the table
    // gives -1 instead of being wrapped onto a seat.
    struct Case {
        int32_t seats, mine, position, seat;
    } cases[] = {
        {7, 3, 3, 0}, {7, 3, 4, 1}, {7, 3, 6, 3}, {7, 3, 0, 4}, {7, 3, 2, 6}, {7, 0, 6, 6},
        {5, 2, 2, 0}, {5, 2, 4, 2}, {5, 2, 0, 3}, {5, 2, 1, 4}, {5, 4, 0, 1},
        {7, 0, 9, -1}, {7, 3, -5, -1},  // outside the table
    };
    for (const auto& c : cases) {
        CasinoSeating seating(c.seats);
        seating.Reset("me");
        // The other player comes first, so a lookup that took the first entry instead of matching
        // the id would shift the seats.
        std::vector<PlayerGameState> players{Player("other", 0), Player("me", c.mine)};
        // FindMe has to run before SeatOf, since it stores the position the seats are counted
        // from.
        ASSERT_NE(seating.FindMe(players), nullptr);
        EXPECT_EQ(seating.SeatOf(c.position), c.seat) << c.seats << " seats, mine " << c.mine << ", position " << c.position;
    }
}

TEST(CasinoSeating, KeepsTheLastPositionWhenASnapshotLacksTheLocalPlayer) {
    CasinoSeating seating(7);
    seating.Reset("me");
    std::vector<PlayerGameState> with{Player("me", 2), Player("other", 5)};
    ASSERT_NE(seating.FindMe(with), nullptr);
    std::vector<PlayerGameState> without{Player("other", 5)};
    EXPECT_EQ(seating.FindMe(without), nullptr);
    // Still counted from position 2 of the earlier snapshot: 5 - 2 = 3.
    EXPECT_EQ(seating.SeatOf(5), 3);
    EXPECT_TRUE(seating.IsMe("me"));
    EXPECT_FALSE(seating.IsMe(""));
}

class CasinoGuideListTest : public ::testing::Test {
protected:
    static constexpr const char* kKey = "GuideListTestAccount";
    // Settings are shared by the whole process, so the key is cleared before and after each test
    // to keep stored lists from leaking between them.
    void SetUp() override { Platform::Settings::Shared().DeleteKey(kKey); }
    void TearDown() override { Platform::Settings::Shared().DeleteKey(kKey); }
};

TEST_F(CasinoGuideListTest, ReadsMissingEmptyAndUnreadableValuesAsEmpty) {
    // A null `stored` stands for a missing key. One element of the wrong type empties the whole
    // list: [1,"x"] does not read as [1].
    struct Case {
        const char* stored;
        std::vector<int64_t> read;
    } cases[] = {{nullptr, {}}, {"", {}}, {"[]", {}}, {"garbage", {}}, {"{\"a\":1}", {}}, {"[1,\"x\"]", {}}, {"[5,9]", {5, 9}}};
    for (const auto& c : cases) {
        if (c.stored) Platform::Settings::Shared().SetString(kKey, c.stored);
        else Platform::Settings::Shared().DeleteKey(kKey);
        EXPECT_EQ(CasinoGuideList::Load(kKey), c.read) << (c.stored ? c.stored : "(missing)");
    }
}

TEST_F(CasinoGuideListTest, ShowsTheGuideOncePerAccount) {
    // Starting from an unreadable value shows that the first call replaces it with a fresh list
    // and does not fail on it.
    Platform::Settings::Shared().SetString(kKey, "garbage");
    EXPECT_TRUE(CasinoGuideList::FirstTime(kKey, 1001));
    EXPECT_FALSE(CasinoGuideList::FirstTime(kKey, 1001));
    EXPECT_TRUE(CasinoGuideList::FirstTime(kKey, 1002));
    EXPECT_EQ(Platform::Settings::Shared().GetString(kKey), "[1001,1002]");
}

TEST(CasinoChipSplit, SplitsLargestChipFirstAndDropsTheRest) {
    const std::vector<int64_t> chips{10, 50, 100, 500, 1000};
    using Split = CasinoChipSplit::Split;
    // 1234 takes one 1000, two 100s and three 10s; the last 4 is below the smallest chip and is
    // dropped. Chips that are not used, here 500 and 50, get no entry, and zero or negative totals
    // give an empty split.
    struct Case {
        int64_t total;
        Split split;
    } cases[] = {{1234, {{1000, 1}, {100, 2}, {10, 3}}}, {0, {}}, {4, {}}, {-50, {}}, {1560, {{1000, 1}, {500, 1}, {50, 1}, {10, 1}}},
                 {3000, {{1000, 3}}}};
    for (const auto& c : cases) EXPECT_EQ(CasinoChipSplit::Convert(c.total, chips), c.split) << c.total;
    EXPECT_EQ(CasinoChipSplit::Convert(1234, {}), Split{});
    // Count adds up the pieces, not the kinds of chip: 1 + 2 + 3 = 6.
    EXPECT_EQ(CasinoChipSplit::Count(CasinoChipSplit::Convert(1234, chips)), 6);
}

class CasinoSharedShowsTest : public Platform::Testing::EngineTest {};

TEST_F(CasinoSharedShowsTest, ThePoolReusesHiddenChipsWithoutGrowing) {
    auto* root = Platform::GameObject::Create("Root");
    auto* hidden = Platform::GameObject::Create("Hidden", root, false);
    auto* sample = Platform::GameObject::Create("Chip", root, false);
    CasinoChipPool pool;
    pool.SetTemplate(sample);
    auto* a = pool.Get();
    // Get does not reserve a chip; showing it is what marks it taken, so the next Get has to make
    // another.
    a->SetActive(true);
    auto* b = pool.Get();
    EXPECT_NE(a, b);
    b->SetActive(true);
    b->SetParent(hidden, false);  // shown, but inside a hidden panel: free
    EXPECT_EQ(pool.Get(), b);
    a->SetActive(false);
    // Both chips are free now, and the one made first is returned. As it stays hidden, each call
    // finds it again.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.Size(), 2u);
}

TEST_F(CasinoSharedShowsTest, TheEventBarFillsAPercentAFrameAndLightsAtNinety) {
    auto* bar = Platform::GameObject::Create("Bar");
    auto* fill = bar->AddComponent<Platform::Image>();
    fill->SetFillAmount(0);
    auto* light = Platform::GameObject::Create("Light", bar, false);
    auto* host = Platform::GameObject::Create("Host")->AddComponent<Platform::Image>();
    // The cases run in order on one bar. 89.5 is cut to 89 steps and stays unlit; 50 after 90
    // leaves the fill at 0.90, since it does not run backwards, yet the light goes out because it
    // follows the percent. 0 empties the bar, so 12.5 climbs from nothing to 0.12.
    struct Case {
        double percent;
        float fill;
        bool lit;
    } cases[] = {{89.5, 0.89f, false}, {90, 0.90f, true}, {50, 0.90f, false}, {0, 0.f, false}, {12.5, 0.12f, false}};
    for (const auto& c : cases) {
        host->StartCoroutine(CasinoEventBar::Fill(fill, light, c.percent));
        // Has to last longer than the longest climb, 89 frames from empty, or the fill would be
        // read midway.
        RunFor(3);
        EXPECT_NEAR(fill->FillAmount(), c.fill, 0.001) << c.percent;
        EXPECT_EQ(light->ActiveSelf(), c.lit) << c.percent;
    }
    // One percent a frame from where it stands.
    fill->SetFillAmount(0);
    host->StartCoroutine(CasinoEventBar::Fill(fill, light, 50));
    for (int i = 0; i < 10; ++i) Step();
    // The tolerance lets the count be one frame off.
    EXPECT_NEAR(fill->FillAmount(), 0.10f, 0.011);
}

TEST_F(CasinoSharedShowsTest, TheDealerChatsTwoLinesAfterAQuarterOfTheTime) {
    auto* object = Platform::GameObject::Create("Toast");
    auto* toast = object->AddComponent<FlashMessageManager>();
    toast->Content = Platform::GameObject::Create("Content", object)->AddComponent<Platform::Text>();
    auto* host = Platform::GameObject::Create("Host")->AddComponent<Platform::Image>();
    // Of the 12 seconds, a quarter is 3, so the checks at 2.9 and 3.1 close in on the first line.
    // The later ones, at 7.9 and 8.2, do the same for the second, about five seconds after the
    // first.
    host->StartCoroutine(CasinoDealerChat::Run(toast, "first", "second", 12));
    RunFor(2.9);
    EXPECT_EQ(toast->Content->GetText(), "");
    RunFor(0.2);
    EXPECT_EQ(toast->Content->GetText(), "first");
    RunFor(4.8);
    EXPECT_EQ(toast->Content->GetText(), "first");
    RunFor(0.3);
    EXPECT_EQ(toast->Content->GetText(), "second");
}

}  // namespace
