// The Tien Len table effects on the scene's real seats and pools: dealing on the manual clock, the
// rebuild of a running hand, the settled rule, the result and its removal, the banner and the hint
// as the controller starts them.
#include "TienLenFixture.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Transform.h"
#include "tables/cards_shedding/common/TLMNCardColors.h"

namespace TienLenTest {
namespace {

std::string CardsJson(const std::vector<int>& ordinals) {
    std::string out;
    for (int o : ordinals) out += (out.empty() ? "" : ", ") + std::string("{\"OrdinalValue\": ") + std::to_string(o) + "}";
    return out;
}
std::vector<int> Backs(int n) { return std::vector<int>(static_cast<size_t>(n), -1); }
const std::vector<int> kHand = {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 49, 50, 51};

class TienLenEffectsTest : public TienLenFixture {
protected:
    TLMNPlayerManager* Seat(int i) const { return table->PlayerManagers[static_cast<size_t>(i)].Get(); }
    std::string HandOf(int i) const { return Seat(i)->Hand()->Describe(); }
    bool Badge(int i) const { return Seat(i)->GetGameObject()->Find("CardCount")->ActiveSelf(); }
    int FlyingBacks() const {
        int n = 0;
        for (auto& b : table->PoolListCardHide) n += b->ActiveSelf();
        return n;
    }
    std::vector<TLMNCardFight*> Played() const {
        std::vector<TLMNCardFight*> out;
        for (auto& c : table->PoolListCardFight)
            if (c->GetGameObject()->ActiveSelf()) out.push_back(c.Get());
        return out;
    }
    std::string Model() const { return background->AnimatorController->CurrentStateName(); }
    // Seated as 10:1 (server seat 0, waiting) with 11:1 at 1 and 12:1 at 3.
    void JoinThree(EGame game = EGame::TLMN) {
        OpenRealTable(game);
        Push("joinGame", Json::array({Json::parse(Session(Player("10:1", 0, 2) + "," + Player("11:1", 1, 2) + "," +
                                                              Player("12:1", 3, 2), 3)),
                                      Json::parse("{}")}));
    }
    std::string Dealt(int myStatus, const std::vector<int>& myCards) const {
        return Session(Player("10:1", 0, myStatus, CardsJson(myCards)) + "," + Player("11:1", 1, 1, CardsJson(Backs(13))) +
                           "," + Player("12:1", 3, 1, CardsJson(Backs(13))),
                       3, true, 78);
    }
    void StartHand(int myStatus = 1, const std::vector<int>& myCards = kHand) {
        Push("startGame", Json::array({Json::parse(Dealt(myStatus, myCards))}), 0.01);
    }
};

TEST_F(TienLenEffectsTest, TheDealFliesBacksToEachSeatAndRevealsTheOwnHand) {
    JoinThree();
    StartHand();
    EXPECT_EQ(Model(), "Model_Invite");
    // Small frames, so that each wait ends close to its time.
    constexpr double dt = 0.002;
    RunFor(0.18, dt);
    EXPECT_EQ(FlyingBacks(), 0);
    RunFor(0.03, dt);
    EXPECT_GT(FlyingBacks(), 13);  // the own 13 waiting at the deck and the first backs of seats 1 and 3
    RunFor(0.61, dt);               // 0.82 s: the thirteenth back sent, no badge yet
    EXPECT_FALSE(Badge(1));
    RunFor(0.07, dt);
    EXPECT_TRUE(Badge(1));
    EXPECT_TRUE(Badge(3));
    EXPECT_FALSE(Badge(2));
    EXPECT_EQ(HandOf(0), "no cards");
    RunFor(0.54, dt);  // 1.45 s: the own backs still spreading
    EXPECT_EQ(HandOf(0), "no cards");
    RunFor(0.12, dt);  // 1.55 s: they lie over the slots, the reveal has begun
    EXPECT_EQ(HandOf(0), std::string("## ## ## ## ## ## ## ## ## ## ## ## ##"));
    EXPECT_FALSE(On(table->BtnSort));
    RunFor(0.5, dt);
    EXPECT_EQ(HandOf(0), "3S 4C 5D 6H 8S 9C 10D JH KS AC 2C 2D 2H");
    EXPECT_TRUE(On(table->BtnSort));
    EXPECT_EQ(Model(), "Model_Idle");
    EXPECT_EQ(FlyingBacks(), 0);
    // A second hand reuses the pooled backs.
    const size_t pool = table->PoolListCardHide.size();
    StartHand();
    RunFor(2.5, dt);
    EXPECT_EQ(table->PoolListCardHide.size(), pool);
}

TEST_F(TienLenEffectsTest, AWatcherSeesOnlyTheOtherSeatsDealt) {
    JoinThree();
    StartHand(0, {});
    RunFor(0.25);
    EXPECT_EQ(Model(), "Model_Idle");  // idle right after the other seats' deals start
    RunFor(2);
    EXPECT_TRUE(Badge(1));
    EXPECT_TRUE(Badge(3));
    EXPECT_EQ(HandOf(0), "no cards");
}

TEST_F(TienLenEffectsTest, TheTwoPlayerTableDealsSeatTwoOnly) {
    OpenRealTable(EGame::TLMNSolo);
    Push("joinGame", Json::array({Json::parse(Session(Player("10:1", 0, 2) + "," + Player("11:1", 1, 2), 2)), Json::parse("{}")}));
    Push("startGame", Json::array({Json::parse(Session(Player("10:1", 0, 1, CardsJson(kHand)) + "," +
                                                           Player("11:1", 1, 1, CardsJson(Backs(13))), 2, true))}));
    RunFor(2.5);
    EXPECT_TRUE(Badge(2));
    EXPECT_FALSE(Badge(1));
    EXPECT_FALSE(Badge(3));
    EXPECT_EQ(HandOf(0), "3S 4C 5D 6H 8S 9C 10D JH KS AC 2C 2D 2H");
}

TEST_F(TienLenEffectsTest, JoiningARunningHandRebuildsTheCardsPlayed) {
    OpenRealTable();
    Platform::Random::Seed(5);
    // 26 dealt, 6 still held: 20 played, the current round holding plays of 1 and 3 (one off the deck).
    std::string session = Session(Player("10:1", 0, 1, CardsJson({1, 2, 3})) + "," + Player("11:1", 1, 1, CardsJson(Backs(3))), 2, true);
    session.pop_back();
    session += R"(, "GameLoop": {"CurrTurnCards": [{"Key": "11:1", "Value": {"Count": 1, "Cards": [44]}},
                                                    {"Key": "10:1", "Value": {"Count": 3, "Cards": [4, 77, 12]}}]}})";
    Push("joinGame", Json::array({Json::parse(session), Json::parse(R"({"Time": 10, "State": {"AccountId": "11:1", "AllowedActions": [1]}})")}));
    auto played = Played();
    ASSERT_EQ(played.size(), 20u);
    for (int i = 0; i < 16; ++i) {
        EXPECT_FALSE(played[i]->IsFlip);
        EXPECT_EQ(played[i]->Image->SpriteName(), "card_back");
        EXPECT_EQ(played[i]->Image->GetColor(), TLMNCardColors::Dimmed());
        const auto p = played[i]->GetTransform()->LocalPosition();
        EXPECT_TRUE(p.x >= -100 && p.x < 100 && p.y >= -50 && p.y < 50) << p.x << "," << p.y;
        EXPECT_FLOAT_EQ(std::abs(played[i]->GetTransform()->LocalEulerAngles().z), 10);
    }
    EXPECT_EQ(played[16]->Image->SpriteName(), "card_AS");
    EXPECT_EQ(played[17]->Image->SpriteName(), "card_4S");
    EXPECT_EQ(played[18]->Image->SpriteName(), "card_back");  // 77 is no card
    EXPECT_EQ(played[19]->Image->SpriteName(), "card_6S");
    const auto first = played[17]->GetTransform()->LocalPosition();
    EXPECT_EQ(played[19]->GetTransform()->LocalPosition(), (Platform::Vector3{first.x + 48, first.y, 0}));
    EXPECT_EQ(played[17]->GetTransform()->LocalEulerAngles(), played[19]->GetTransform()->LocalEulerAngles());
    EXPECT_EQ(table->ListcardsInTurn.size(), 4u);
    for (int i = 16; i < 20; ++i) EXPECT_TRUE(played[i]->IsFlip);
    // Joining again: the face-down cards of the pool come back untinted for face-up plays.
    Push("endRound", Json::array());
    RunFor(1.1);
    Push("joinGame", Json::array({Json::parse(session), Json::parse(R"({"Time": 10, "State": {"AccountId": "11:1", "AllowedActions": [1]}})")}));
    EXPECT_EQ(table->PoolListCardFight.size(), 20u);
    played = Played();
    ASSERT_EQ(played.size(), 20u);
    for (int i = 16; i < 20; ++i) EXPECT_EQ(played[i]->Image->GetColor(), TLMNCardColors::White());
}

TEST_F(TienLenEffectsTest, AHandIsSettledWithResultsForEveryActivePlayerAndAFirstAmount) {
    struct Case {
        std::string results;
        bool settled;
    };
    for (const auto& c : {Case{R"([{"AccountId": "11:1", "ResultFamily": 4, "Money": 5000}, {"AccountId": "10:1", "Money": -5000}])", true},
                          Case{R"([{"AccountId": "11:1", "Money": 5000}])", false},
                          Case{R"([{"AccountId": "11:1", "Money": 0}, {"AccountId": "10:1", "Money": -5000}])", false}}) {
        SCOPED_TRACE(c.results);
        OpenRealTable();
        std::string session = Session(Player("10:1", 0, 1, CardsJson({1})) + "," + Player("11:1", 1, 1, CardsJson(Backs(2))), 2, true);
        session.pop_back();
        session += R"(, "GameLoop": {"SessionResult": {"ResultList": )" + c.results + "}}}";
        Push("joinGame", Json::array({Json::parse(session), Json::parse(R"({"Time": 10, "State": {"AccountId": "11:1", "AllowedActions": [1]}})")}));
        EXPECT_EQ(Seat(1)->Describe().find("WinEff") != std::string::npos, c.settled) << Seat(1)->Describe() << " " << journal.lines.size();
        RunFor(5);
        EXPECT_EQ(Seat(1)->Describe().find("WinEff"), std::string::npos);
        EXPECT_EQ(Played().empty(), c.settled);  // the removal clears the rebuilt cards too
        Platform::Destroy(table->GetGameObject());
        engine.ProcessDestroys();
    }
}

TEST_F(TienLenEffectsTest, TheResultShowsHandsAndAmountsAndANewHandSurvivesItsRemoval) {
    SetPhrases({{"ca64", "Four twos"}});
    JoinThree();
    StartHand();
    RunFor(2.5);
    Push("danhBai", Json::array({"11:1", Json::array({44}), Json::parse(Dealt(1, kHand))}));
    std::string session = Session(Player("10:1", 0, 1, CardsJson({0, 51})) + "," + Player("11:1", 1, 1, CardsJson({40, 41, 48})) +
                                      "," + Player("12:1", 3, 1),
                                  3, true, 78);
    session.pop_back();
    session += R"(, "GameLoop": {"SessionResult": {"ResultList": [
        {"AccountId": "12:1", "ResultFamily": 4, "Money": 12500, "WinType": -1},
        {"AccountId": "11:1", "ResultFamily": 1, "Money": -8000, "BaiThoi": [48], "WinType": 5},
        {"AccountId": "10:1", "ResultFamily": 2, "Money": -4500, "BaiThoi": [51], "WinType": -1}]}}})";
    Push("showResult", Json::array({Json::parse(session)}));
    EXPECT_NE(Seat(3)->Describe().find("WinEff, fly +12.500"), std::string::npos) << Seat(3)->Describe();
    EXPECT_NE(Seat(1)->Describe().find("fly -8.000"), std::string::npos) << Seat(1)->Describe();
    EXPECT_NE(Seat(0)->Describe().find("fly -4.500"), std::string::npos) << Seat(0)->Describe();
    EXPECT_EQ(HandOf(1), "2S (KC) (KS)");  // filled from the right end, the penalty two white
    EXPECT_EQ(HandOf(0), "(3S) 2H");
    EXPECT_FALSE(On(table->BtnSort));
    for (auto* card : Played()) EXPECT_FALSE(card->IsFlip);
    // The next hand 3 s later: the old result's removal no longer fires on it.
    RunFor(3);
    StartHand();
    RunFor(3);
    EXPECT_EQ(HandOf(0), "3S 4C 5D 6H 8S 9C 10D JH KS AC 2C 2D 2H");
    EXPECT_TRUE(Badge(1));
    // Without a new hand the result goes after 5 s.
    Push("showResult", Json::array({Json::parse(session)}));
    RunFor(4.8);
    EXPECT_EQ(HandOf(1), "2S (KC) (KS)");
    RunFor(0.3);
    EXPECT_EQ(HandOf(1), "no cards");
    EXPECT_EQ(Seat(3)->Describe().find("WinEff"), std::string::npos);
}

TEST_F(TienLenEffectsTest, TheBannerAndTheHintFollowOtherPlayersPlays) {
    JoinThree();
    StartHand();
    RunFor(2.5);
    auto* banner = table->SpecialFightEffect->GetComponent<Platform::Animator>();
    // A single two: no banner; the hint raises the higher two after 0.5 s.
    Push("danhBai", Json::array({"11:1", Json::array({48}), Json::parse(Dealt(1, kHand))}), 0.45);
    EXPECT_TRUE(table->CardValues.empty()) << HandOf(0);
    RunFor(0.1);
    EXPECT_EQ(table->CardValues, (std::vector<int32_t>{49})) << HandOf(0);
    EXPECT_EQ(banner->CurrentStateName(), "Idle");
    EXPECT_FALSE(table->ImgSpecialFight->Enabled()) << "no banner picture yet: nothing over the table";
    // Three pairs: the banner after 0.5 s; a six-card straight shows none.
    Push("danhBai", Json::array({"12:1", Json::array({9, 0, 5, 1, 8, 4}), Json::parse(Dealt(1, kHand))}), 0.6);
    EXPECT_EQ(banner->CurrentStateName(), "TlmnSpecialFightPlay");
    EXPECT_EQ(table->ImgSpecialFight->SpriteName(), "TLMN_3DoiThong");
    EXPECT_TRUE(table->ImgSpecialFight->Enabled());
    banner->Play("Idle");
    Push("danhBai", Json::array({"12:1", Json::array({0, 4, 8, 12, 16, 20}), Json::parse(Dealt(1, kHand))}), 0.6);
    EXPECT_EQ(banner->CurrentStateName(), "Idle");
    // Two hints pending: each uses the hand of the moment it resumes (the second hand has no two).
    table->CancelSelectedCards();
    Push("danhBai", Json::array({"11:1", Json::array({48}), Json::parse(Dealt(1, kHand))}), 0.2);
    Push("danhBai", Json::array({"11:1", Json::array({48}), Json::parse(Dealt(1, {0, 5}))}), 0.6);
    EXPECT_TRUE(table->CardValues.empty());
    // The own plays never start the hint.
    Push("danhBai", Json::array({"10:1", Json::array({48}), Json::parse(Dealt(1, kHand))}), 0.6);
    EXPECT_TRUE(table->CardValues.empty());
}

TEST_F(TienLenEffectsTest, TheBannerEndsWithTheTableItWasPlayedAt) {
    // The special play's banner stays over its trick; the next hand, or a table joined afterwards,
    // starts without it, also when it comes before the banner's delay is over.
    struct Case {
        const char* what;
        bool rejoin;
        double beforeIt;  // seconds from the play to the next hand or table
    };
    for (const Case& c : {Case{"the next hand", false, 0.6}, Case{"a table joined again", true, 0.6},
                          Case{"the next hand within the banner's delay", false, 0.2},
                          Case{"a table joined within the banner's delay", true, 0.2}}) {
        SCOPED_TRACE(c.what);
        JoinThree();
        StartHand();
        RunFor(2.5);
        auto* banner = table->SpecialFightEffect->GetComponent<Platform::Animator>();
        Push("danhBai", Json::array({"12:1", Json::array({9, 0, 5, 1, 8, 4}), Json::parse(Dealt(1, kHand))}), c.beforeIt);
        if (c.rejoin)  // another room of the same table, as after leaving to the room picker
            Push("joinGame", Json::array({Json::parse(Dealt(1, kHand)), Json::parse("{}")}));
        else
            StartHand();
        RunFor(0.5);
        EXPECT_FALSE(table->ImgSpecialFight->Enabled());
        EXPECT_NE(banner->CurrentStateName(), "TlmnSpecialFightPlay");
    }
}

}  // namespace
}  // namespace TienLenTest
