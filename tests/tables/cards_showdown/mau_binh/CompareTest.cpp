// The Mau Binh settlement on the manual clock: the number and length of the compare steps, each
// seat's row effects and sums from recorded result sessions (real hands with the server's row
// results), the scoop, instant and mis-set hands, the final amounts and the clearing.
#include "MauBinhFixture.h"

namespace MauBinhTest {
namespace {

Json Entry(const std::string& who, int row, int64_t money, int family, const std::string& name) {
    return Json{{"AccountId", who}, {"ResultFamily", family}, {"Index", row}, {"Money", money}, {"ResultName", name}};
}

// The recorded three-player hand, 5,000 a pair: the own straight wins row 1 from both, the own
// pair of kings loses row 2 to both, the own ace high splits row 3 (loses to the rival's fives,
// beats the third's jack high). The entries come in the server's order, not sorted.
Json ThreeHandEntries() {
    return Json::array({Entry("10:1", 1, 5000, 4, "Sảnh"), Entry("10:1", 1, 5000, 4, "Sảnh"),
                        Entry("11:1", 1, -5000, 3, "Sám chi"), Entry("11:1", 1, 5000, 3, "Sám chi"),
                        Entry("12:1", 1, -5000, 2, "Thú"), Entry("12:1", 1, -5000, 2, "Thú"),
                        Entry("10:1", 2, -5000, 1, "Đôi"), Entry("10:1", 2, -5000, 1, "Đôi"),
                        Entry("11:1", 2, 5000, 2, "Thú"), Entry("11:1", 2, 5000, 2, "Thú"),
                        Entry("12:1", 2, 5000, 1, "Đôi"), Entry("12:1", 2, -5000, 1, "Đôi"),
                        Entry("10:1", 3, 5000, 0, "Mậu thầu"), Entry("10:1", 3, -5000, 0, "Mậu thầu"),
                        Entry("11:1", 3, 5000, 1, "Đôi"), Entry("11:1", 3, 5000, 1, "Đôi"),
                        Entry("12:1", 3, -5000, 0, "Mậu thầu"), Entry("12:1", 3, -5000, 0, "Mậu thầu")});
}

class MauBinhCompareTest : public MauBinhFixture {
protected:
    // Seated with the rival at place 1 and the third at place 2, waiting.
    void JoinThree() {
        Json players{{"10:1", Player("10:1", 0, 2)}, {"11:1", Player("11:1", 1, 2)}, {"12:1", Player("12:1", 2, 2)}};
        Push("joinGame", Json::array({Session(players), Timer()}));
    }
    Json Players(Json own = Json::object(), Json rival = Json::object(), Json third = Json::object()) {
        return Json{{"10:1", Player("10:1", 0, 1, kStraightPairHigh, std::move(own))},
                    {"11:1", Player("11:1", 1, 1, kRivalHand, std::move(rival))},
                    {"12:1", Player("12:1", 2, 1, kThirdHand, std::move(third))}};
    }
    void ShowResult(Json players, Json loop) { Push("showResult", Json::array({Session(std::move(players), 3, 0, std::move(loop))}), 0.05); }
    static Json Loop(Json entries, Json extra = Json::object()) {
        Json loop{{"SessionResult", {{"ResultFamily", 0}, {"MauBinhResultList", std::move(entries)}}}};
        for (auto& [k, v] : extra.items()) loop[k] = v;
        return loop;
    }
    std::string Rows(size_t seat) const { return Seat(seat)->Cards()->Describe(); }
};

TEST_F(MauBinhCompareTest, ThreePlayersCompareRowByRowFiveSecondsApartThenClear) {
    OpenTable();
    JoinThree();
    ShowResult(Players({{"Money", 0}}, {{"Money", 3000000000LL}}, {{"Money", -3000000000LL}}), Loop(ThreeHandEntries()));
    struct Step {
        const char* toast;
        // Seat 0 (own), 1 (rival), 2 (third): the effect, the amount that flies, the result image.
        const char* own[3];
        const char* rival[3];
        const char* third[3];
    };
    const std::vector<Step> steps = {
        {"ROW 1", {"WinEff", "+10.000", "MauBinh_Sanh"}, {"MbPairEff", "", "MauBinh_Sam"}, {"TlmnLoseEffect", "-10.000", "MauBinh_Thu"}},
        {"ROW 2", {"TlmnLoseEffect", "-10.000", "MauBinh_Doi"}, {"WinEff", "+10.000", "MauBinh_Thu"}, {"MbPairEff", "", "MauBinh_Doi"}},
        {"ROW 3", {"MbPairEff", "", "MauBinh_MauThau"}, {"WinEff", "+10.000", "MauBinh_Doi"}, {"TlmnLoseEffect", "-10.000", "MauBinh_MauThau"}},
    };
    auto effect = [&](size_t seat) {
        const std::string main = Seat(seat)->MainEffect(), other = Seat(seat)->OtherEffect();
        return main != "Idle" ? main : other;
    };
    auto result = [&](size_t seat) {
        auto* image = Seat(seat)->Cards()->ResultImage();
        return image->GetGameObject()->ActiveSelf() ? image->SpriteName() : "";
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& s = steps[i];
        EXPECT_EQ(FlashText(), s.toast);
        const char* const* expected[3] = {s.own, s.rival, s.third};
        for (size_t seat = 0; seat < 3; ++seat) {
            SCOPED_TRACE(seat);
            EXPECT_EQ(effect(seat), expected[seat][0]);
            EXPECT_EQ(Seat(seat)->FlyText(), expected[seat][1]);
            EXPECT_EQ(result(seat), expected[seat][2]);
        }
        EXPECT_NE(Seat(1)->Describe().find("timer 5 s"), std::string::npos) << Seat(1)->Describe();  // the owner's
        EXPECT_EQ(Seat(0)->Describe().find("timer"), std::string::npos);
        RunFor(3.2);
        EXPECT_EQ(FlashText(), "");  // the toast lasts 3 s
        RunFor(1.8);
    }
    // The final step: balances with the whole amounts, beyond 32 bits.
    EXPECT_EQ(FlashText(), "RESULT");
    EXPECT_EQ(Seat(0)->OtherEffect(), "MbPairEff");
    EXPECT_EQ(Seat(1)->FlyText(), "+3.000.000.000");
    EXPECT_EQ(Seat(1)->Balance(), 3000900000LL);
    EXPECT_EQ(Seat(2)->FlyText(), "-3.000.000.000");
    EXPECT_NE(Seat(1)->Describe().find("3.000.900.000"), std::string::npos) << Seat(1)->Describe();
    EXPECT_EQ(RowFaces(2), FacesOf(kThirdHand));
    // Cleared 8 s after the final step began: its 5 s, then 3 s.
    RunFor(7.8);
    EXPECT_TRUE(Seat(2)->Cards()->IsShown());
    RunFor(0.3);
    for (size_t seat = 0; seat < 3; ++seat) {
        EXPECT_FALSE(Seat(seat)->Cards()->IsShown()) << seat;
        EXPECT_EQ(Seat(seat)->MainEffect(), "Idle") << seat;
    }
}

// The final balances are worked out by adding each seat's amount: the same hand's "showResult"
// again, at once or in the middle of the sequence, neither restarts the steps nor pays twice.
TEST_F(MauBinhCompareTest, ARepeatedShowResultSettlesNothingAgain) {
    for (double repeatAt : {0.0, 8.0}) {
        SCOPED_TRACE(repeatAt);
        OpenTable();
        JoinThree();
        const Json players = Players({{"Money", 0}}, {{"Money", 3000000000LL}}, {{"Money", -3000000000LL}});
        ShowResult(players, Loop(ThreeHandEntries()));
        RunFor(repeatAt);
        ShowResult(players, Loop(ThreeHandEntries()));
        RunFor(10.5 - repeatAt);
        EXPECT_EQ(FlashText(), "ROW 3");
        RunFor(5);
        EXPECT_EQ(FlashText(), "RESULT");
        EXPECT_EQ(Seat(1)->Balance(), 3000900000LL);
        EXPECT_EQ(Seat(2)->Balance(), 900000LL - 3000000000LL);
        EXPECT_EQ(Seat(0)->Balance(), 900000LL);
        RunFor(10);
        EXPECT_EQ(Seat(1)->Balance(), 3000900000LL);
        TearDown();
        SetUp();
    }
}

// A new hand that starts during the comparison ends it: no later row toast or effect, no owner's
// compare timer over the new arrangement's, no final amounts and no clearing of the new deal.
TEST_F(MauBinhCompareTest, ANewHandStopsTheCompareSequence) {
    OpenTable();
    JoinThree();
    ShowResult(Players({{"Money", 0}}, {{"Money", 3000000000LL}}, {{"Money", -3000000000LL}}), Loop(ThreeHandEntries()));
    RunFor(8);
    Json players{{"10:1", Player("10:1", 0, 1, kRivalHand)}, {"11:1", Player("11:1", 1, 1)}, {"12:1", Player("12:1", 2, 1)}};
    Push("startGame", Json::array({Session(players, 1, 60)}));
    const std::string owner = Seat(1)->Describe();
    EXPECT_NE(owner.find("timer 60 s"), std::string::npos) << owner;
    for (int second = 0; second < 20; ++second) {
        RunFor(1);
        SCOPED_TRACE(second);
        EXPECT_NE(FlashText(), "ROW 2");
        EXPECT_NE(FlashText(), "ROW 3");
        EXPECT_NE(FlashText(), "RESULT");
        EXPECT_EQ(Seat(1)->Describe().find("timer 5 s"), std::string::npos) << Seat(1)->Describe();
        EXPECT_EQ(Seat(1)->FlyText(), "");
    }
    EXPECT_EQ(Seat(1)->Balance(), 900000);
    EXPECT_EQ(Seat(1)->OtherEffect(), "MbSortingEff") << "the new hand's marks stay";
}

TEST_F(MauBinhCompareTest, AMisSetHandAgainstOneOtherSkipsToTheFinalResults) {
    OpenTable();
    Json players{{"10:1", Player("10:1", 0, 2)}, {"11:1", Player("11:1", 1, 2)}};
    Push("joinGame", Json::array({Session(players), Timer()}));
    // The own swapped hand is mis-set: the server settles at once.
    Json played{{"10:1", Player("10:1", 0, 1, kSwapped, {{"Money", -30000}, {"BinhLung", true}})},
                {"11:1", Player("11:1", 1, 1, kRivalHand, {{"Money", 30000}})}};
    Push("showResult", Json::array({Session(played, 3, 0, {{"BinhLung", 1}})}), 0.05);
    EXPECT_EQ(FlashText().find("ROW"), std::string::npos);  // no row step
    EXPECT_EQ(Seat(0)->FlyText(), "-30.000");
    EXPECT_EQ(Seat(0)->OtherEffect(), "MbBinhLungEff");
    EXPECT_TRUE(Seat(0)->IsDimmed());
    EXPECT_EQ(Seat(1)->MainEffect(), "WinEff");
    EXPECT_EQ(Seat(1)->WinText(), "Win");
    EXPECT_EQ(Seat(1)->Balance(), 930000);
    EXPECT_EQ(RowFaces(1), FacesOf(kRivalHand));
    RunFor(4.9);
    EXPECT_TRUE(Seat(1)->Cards()->IsShown());
    RunFor(0.2);
    EXPECT_FALSE(Seat(1)->Cards()->IsShown());
    // The win label is not left on the seat for the next hand (where a draw would read as a win).
    EXPECT_EQ(Seat(1)->GetGameObject()->Find("MauBinhPlayerEffect/WinEffect/Text")->GetComponent<Platform::Text>()->GetText(), "");
}

// A seat that neither wins nor loses shows the draw's word, never the win's; the next hand's
// result word starts empty.
TEST_F(MauBinhCompareTest, ADrawShowsItsOwnWord) {
    OpenTable();
    Json players{{"10:1", Player("10:1", 0, 2)}, {"11:1", Player("11:1", 1, 2)}};
    Push("joinGame", Json::array({Session(players), Timer()}));
    Json played{{"10:1", Player("10:1", 0, 1, kSwapped, {{"Money", -30000}, {"BinhLung", true}})},
                {"11:1", Player("11:1", 1, 1, kRivalHand, {{"Money", 0}})}};
    Push("showResult", Json::array({Session(played, 3, 0, {{"BinhLung", 1}})}), 0.05);
    EXPECT_EQ(Seat(1)->OtherEffect(), "MbPairEff");
    const auto word = [&] {
        return Seat(1)->GetGameObject()->Find("MauBinhPlayerEffect/WinEffect/Text")->GetComponent<Platform::Text>()->GetText();
    };
    EXPECT_EQ(word(), "Draw");
    EXPECT_EQ(Seat(1)->WinText(), "") << "no win glow";
    EXPECT_FALSE(Seat(1)->IsDimmed());
    RunFor(5.1);
    EXPECT_EQ(word(), "");
}

TEST_F(MauBinhCompareTest, AMisSetHandAmongThreeActsAtTheFirstRowOnly) {
    OpenTable();
    JoinThree();
    ShowResult(Players({}, {}, {{"BinhLung", true}, {"Money", -20000}}), Loop(ThreeHandEntries(), {{"BinhLung", 1}}));
    EXPECT_EQ(FlashText(), "ROW 1");
    EXPECT_EQ(Seat(2)->OtherEffect(), "MbBinhLungEff");
    EXPECT_EQ(Seat(2)->FlyText(), "-20.000");
    EXPECT_TRUE(Seat(2)->IsDimmed());
    EXPECT_EQ(RowFaces(2), FacesOf(kThirdHand));
    RunFor(5);
    EXPECT_EQ(FlashText(), "ROW 2");
    EXPECT_EQ(Seat(2)->OtherEffect(), "MbBinhLungEff");  // unchanged
    EXPECT_EQ(Seat(1)->MainEffect(), "WinEff");
}

TEST_F(MauBinhCompareTest, AScoopAddsAFifthStep) {
    OpenTable();
    JoinThree();
    ShowResult(Players({{"LamSapBaChi", true}, {"SapBaChiMoney", 60000}, {"Money", 90000}},
                       {{"SapBaChiMoney", -30000}, {"Money", -45000}}, {{"SapBaChiMoney", -30000}, {"Money", -45000}}),
               Loop(ThreeHandEntries(), {{"SapBaChi", true}}));
    RunFor(15.5);
    EXPECT_EQ(FlashText(), "SCOOP");
    EXPECT_EQ(Seat(0)->WinText(), "Scoop win");
    EXPECT_EQ(Seat(0)->FlyText(), "+60.000");
    EXPECT_FALSE(Seat(0)->IsDimmed());
    for (size_t seat : {1u, 2u}) {
        EXPECT_EQ(Seat(seat)->OtherEffect(), "MbThua3ChiEff") << seat;
        EXPECT_EQ(Seat(seat)->FlyText(), "-30.000") << seat;
        EXPECT_TRUE(Seat(seat)->IsDimmed()) << seat;
    }
    EXPECT_EQ(RowFaces(1), FacesOf(kRivalHand));
    RunFor(5);
    EXPECT_EQ(FlashText(), "RESULT");
    EXPECT_EQ(Seat(0)->FlyText(), "+90.000");
    EXPECT_EQ(Seat(0)->WinText(), "Win");
    // Cleared 3 s after the fifth step ends.
    RunFor(7.2);
    EXPECT_TRUE(Seat(0)->Cards()->IsShown());
    RunFor(0.5);
    EXPECT_FALSE(Seat(0)->Cards()->IsShown());
}

TEST_F(MauBinhCompareTest, AnInstantHandShowsAtTheFirstRowAndAgainAtTheEnd) {
    OpenTable();
    JoinThree();
    ShowResult(Players({{"MauBinhToiTrang", 16}, {"Money", 36000}}, {{"Money", -18000}},
                       {{"Money", -18000}, {"MauBinhToiTrang", 12}}),
               Loop(ThreeHandEntries(), {{"MauBinhToiTrang", 1}}));
    EXPECT_EQ(Seat(0)->InstantText(), "Dragon");
    EXPECT_EQ(RowFaces(0), FacesOf(kStraightPairHigh));
    EXPECT_EQ(Seat(0)->MainEffect(), "Idle");
    EXPECT_FALSE(Seat(0)->InstantChildShown());
    RunFor(1.05);
    EXPECT_TRUE(Seat(0)->InstantChildShown());  // the own seat's third child after 1 s
    EXPECT_FALSE(Seat(2)->InstantChildShown());  // other seats never
    EXPECT_EQ(Seat(2)->InstantText(), "Six pairs");
    RunFor(4);
    EXPECT_EQ(FlashText(), "ROW 2");
    EXPECT_EQ(Seat(0)->InstantText(), "Dragon");  // steps 1 and 2 leave it as it was
    EXPECT_EQ(Seat(0)->FlyText(), "");
    RunFor(10);
    EXPECT_EQ(FlashText(), "RESULT");
    EXPECT_EQ(Seat(0)->MainEffect(), "WinEff");
    EXPECT_EQ(Seat(0)->FlyText(), "+36.000");
    EXPECT_EQ(Seat(0)->InstantText(), "Dragon");
    EXPECT_EQ(Seat(2)->MainEffect(), "TlmnLoseEffect");
    EXPECT_EQ(Seat(2)->InstantLoseText(), "Six pairs");
}

TEST_F(MauBinhCompareTest, ARowWithoutAnEntryTurnsUpWithoutAResult) {
    OpenTable();
    JoinThree();
    Json entries = Json::array();
    for (auto& e : ThreeHandEntries())
        if (!(e["AccountId"] == "12:1" && e["Index"] == 1)) entries.push_back(e);
    ShowResult(Players(), Loop(entries));
    EXPECT_FALSE(Seat(2)->Cards()->ResultImage()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Seat(2)->MainEffect(), "Idle");
    EXPECT_EQ(Seat(2)->OtherEffect(), "Idle");
    EXPECT_EQ(Seat(2)->FlyText(), "");
    RunFor(1.1);
    const Strings faces = RowFaces(2), third = FacesOf(kThirdHand);
    for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(faces[static_cast<size_t>(slot)], third[static_cast<size_t>(slot)]);
    EXPECT_EQ(Seat(0)->MainEffect(), "WinEff");  // the others go on
}

TEST_F(MauBinhCompareTest, ViewersAndEmptySeatsAreSkipped) {
    OpenTable();
    JoinThree();
    Json players = Players();
    players["12:1"]["Status"] = 0;
    ShowResult(players, Loop(ThreeHandEntries()));
    EXPECT_EQ(Seat(2)->MainEffect(), "Idle");
    EXPECT_FALSE(Seat(2)->Cards()->IsShown());
    EXPECT_FALSE(Seat(3)->Cards()->IsShown());
    EXPECT_EQ(Seat(0)->MainEffect(), "WinEff");
}

}  // namespace
}  // namespace MauBinhTest
