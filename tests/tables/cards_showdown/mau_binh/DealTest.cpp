// The Mau Binh deal on the manual clock: the dealer's invite, thirteen backs to every other seat
// 0.05 s apart, the own fan, the turn and the panel, the first row check, and the pooled backs.
#include "MauBinhFixture.h"

#include "platform/engine/core/Transform.h"

namespace MauBinhTest {
namespace {

class MauBinhDealTest : public MauBinhFixture {
protected:
    void JoinSeats(int seats) {
        Json players = Json::object();
        for (int i = 0; i < seats; ++i) {
            const std::string key = std::to_string(10 + i) + ":1";
            players[key] = Player(key, i, 2);
        }
        Push("joinGame", Json::array({Session(players), Timer()}));
        peer->ClearMessages();
    }
    void StartHand(int seats, double seconds = 0) {
        Json players = Json::object();
        for (int i = 0; i < seats; ++i) {
            const std::string key = std::to_string(10 + i) + ":1";
            players[key] = Player(key, i, 1, i == 0 ? kStraightPairHigh : Ints{});
        }
        Push("startGame", Json::array({Session(players, 1, 30)}), 0);
        Step();
        if (seconds > 0) RunFor(seconds);
    }
    size_t Flying() const {
        size_t n = 0;
        for (auto& back : table->PoolListCardHide)
            if (back.Get() && back->ActiveSelf()) ++n;
        return n;
    }
    std::string Dealer() const { return background->AnimatorController->CurrentStateName(); }
};

TEST_F(MauBinhDealTest, ATableOfTwoDealsThirteenBacksEachAndOpensThePanel) {
    OpenTable();
    JoinSeats(2);
    StartHand(2);
    EXPECT_EQ(Dealer(), "Model_Invite");
    EXPECT_EQ(Flying(), 0u);
    RunFor(0.22);
    // The other seat's first back and the own thirteen at the dealer point.
    EXPECT_EQ(Flying(), 14u);
    RunFor(0.3);  // 0.52 s: seven launched 0.05 s apart, none landed yet
    EXPECT_EQ(Flying(), 13u + 7u);
    EXPECT_FALSE(Seat(1)->Cards()->IsShown());
    RunFor(0.38);  // 0.9 s: the thirteenth launch was at 0.8 s, the backs shown at 0.85 s
    EXPECT_EQ(RowFaces(1), Strings(13, "card_back"));
    EXPECT_FALSE(Seat(0)->Cards()->IsShown());
    RunFor(0.72);  // 1.62 s: the fan has settled into seat 0's backs
    EXPECT_EQ(RowFaces(0), Strings(13, "card_back"));
    EXPECT_EQ(Flying(), 0u);
    RunFor(1.1);  // the turn is done
    EXPECT_EQ(RowFaces(0), FacesOf(kStraightPairHigh));
    EXPECT_FALSE(Arranging());
    EXPECT_TRUE(Wire().empty());
    RunFor(0.3);  // 1.5 s after the turn began: the panel, the dealer idle, the check
    EXPECT_TRUE(Arranging());
    EXPECT_EQ(PanelFaces(), FacesOf(kStraightPairHigh));
    EXPECT_EQ(Dealer(), "Model_Idle");
    EXPECT_EQ(Wire(), Strings{"CheckChi([" + Join(kStraightPairHigh) + "])"});
}

TEST_F(MauBinhDealTest, TheOwnFanTakesItsPlaces) {
    OpenTable();
    JoinSeats(2);
    StartHand(2, 0.2 + 0.5 + 13 * 0.03 + 0.25);
    std::vector<Platform::Vector3> seen;
    for (auto& back : table->PoolListCardHide)
        if (back.Get() && back->ActiveSelf() && back->GetTransform()->LocalPosition().y < -50)
            seen.push_back({back->GetTransform()->LocalPosition().x, back->GetTransform()->LocalPosition().y,
                            back->GetTransform()->LocalEulerAngles().z});
    ASSERT_EQ(seen.size(), 13u);
    for (size_t j = 0; j < 13; ++j) {
        SCOPED_TRACE(j);
        const auto want = MauBinhNewManager::PosHandCards()[j];
        EXPECT_NEAR(seen[j].x, want.x, 0.01);
        EXPECT_NEAR(seen[j].y, want.y, 0.01);
        const float z = seen[j].z > 180 ? seen[j].z - 360 : seen[j].z;
        EXPECT_NEAR(z, want.z, 0.01);
    }
}

TEST_F(MauBinhDealTest, AFourSeatTableReusesItsBacksOnTheNextHand) {
    OpenTable();
    JoinSeats(4);
    StartHand(4, 0.9);
    for (size_t seat : {1u, 2u, 3u}) EXPECT_EQ(RowFaces(seat), Strings(13, "card_back")) << seat;
    RunFor(3);
    EXPECT_TRUE(Arranging());
    const size_t pool = table->PoolListCardHide.size();
    EXPECT_GE(pool, 13u + 3u * 10u);  // the own 13 and each seat's backs in flight at once
    EXPECT_LE(pool, 13u + 3u * 13u);
    StartHand(4, 4);
    EXPECT_EQ(table->PoolListCardHide.size(), pool);
    EXPECT_TRUE(Arranging());
}

TEST_F(MauBinhDealTest, WithoutTheOwnKeyTheDealStillEndsWithTheCheck) {
    OpenTable();
    JoinSeats(2);
    Push("startGame", Json::array({Session(Json{{"11:1", Player("11:1", 1, 1)}, {"12:1", Player("12:1", 2, 1)}}, 1, 30)}),
         0);
    RunFor(1);
    EXPECT_EQ(RowFaces(1), Strings(13, "card_back"));
    EXPECT_EQ(RowFaces(2), Strings(13, "card_back"));
    EXPECT_FALSE(Seat(0)->Cards()->IsShown());
    EXPECT_EQ(Dealer(), "Model_Idle");
    EXPECT_FALSE(Arranging());
    EXPECT_EQ(Wire(), Strings{"CheckChi([])"});
}

}  // namespace
}  // namespace MauBinhTest
