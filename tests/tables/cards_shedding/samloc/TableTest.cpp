// The Sam Loc table controller over the real hub and an in-memory peer: its addresses, the turn
// clock's scan and actions, the Sam offer from its push to its answer and its closing, the cut-in,
// the round end, the rebuild of a running hand and the result.
#include "SamLocFixture.h"

#include <functional>

#include "tables/framework/CardGameTimer.h"

namespace SamLocTest {
namespace {

class SamLocTableTest : public SamLocFixture {
protected:
    bool TimerRuns(int seat) const { return Child(seat, "CardGameTimer")->GetComponent<CardGameTimer>()->IsRunning(); }
    void Timer(const std::string& key, Json actions) { Push("startActionTimer", Json::array({key, 20, actions})); }
    // A result with money, so that its removal is pending for 5 s.
    void ShowAResult() {
        Push("showResult",
             Json::array({Json::parse(Session(Player("10:1", 0, 1) + "," + Player("11:1", 1, 1), 2, true,
                                              R"({"SessionResult": {"ResultList": [{"AccountId": "11:1", "ResultFamily": 3, "Money": 500}]}})"))}));
    }
};

TEST_F(SamLocTableTest, TheFourPlayerGameConnectsItsHub) {
    OpenTable(EGame::SamLoc);
    EXPECT_NE(peer->LastSocket().url.find("/samloc/hub"), std::string::npos) << peer->LastSocket().url;
    EXPECT_TRUE(Seat(1)->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Seat(3)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(PanelShown());
    JoinHolding();
    EXPECT_EQ(background->TxtGameName->GetText(), "SAM LOC");
    EXPECT_EQ(table->BetValue(), 50000);
    EXPECT_EQ(Seat(1)->AccountId, "11:1");
    EXPECT_EQ(Seat(3)->AccountId, "13:1");
}

TEST_F(SamLocTableTest, TheSoloGameUsesItsHubAndHidesTheSideSeats) {
    OpenTable(EGame::SamLocSolo);
    EXPECT_NE(peer->LastSocket().url.find("/samlocsolo/hub"), std::string::npos) << peer->LastSocket().url;
    EXPECT_FALSE(Seat(1)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Seat(3)->GetGameObject()->ActiveSelf());
    Push("joinGame", Json::array({Json::parse(Session(Player("10:1", 1, 2) + "," + Player("11:1", 0, 2), 2)),
                                  Json::parse("{}")}));
    EXPECT_EQ(Seat(2)->AccountId, "11:1");
    EXPECT_EQ(background->TxtGameName->GetText(), "SAM LOC SOLO");
}

TEST_F(SamLocTableTest, TheTurnClockActsOnTheFirstPlayOrStartItMeets) {
    OpenTable();
    JoinHolding();
    struct Case {
        const char* name;
        const char* key;
        Json actions;
        bool panel, resultPending;
        std::string flash;
    };
    const std::vector<Case> cases = {
        {"play before start: the panel closes, the result stays", "11:1", Json::array({1, 1000}), false, true, ""},
        {"start before play: the result ends, me6, the panel stays", "11:1", Json::array({1000, 1}), true, false,
         "Wait for the next hand"},
        {"own wait: no message", "10:1", Json::array({-1}), true, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShowAResult();
        table->FlashMessage->Hide();
        table->PanelBtnStart->SetActive(true);
        Timer(c.key, c.actions);
        EXPECT_EQ(PanelShown(), c.panel);
        EXPECT_EQ(table->Effects->IsResultHidePending(), c.resultPending);
        EXPECT_EQ(FlashText(), c.flash);
    }
}

TEST_F(SamLocTableTest, OwnTurnActionsSetTheButtons) {
    OpenTable();
    JoinHolding();
    struct Case {
        Json actions;
        bool fight, fold, offer;
    };
    for (const auto& c : std::vector<Case>{{Json::array({1, 2}), true, true, false},
                                           {Json::array({3, 2}), false, true, true},
                                           {Json::array({4, 0}), false, false, false}}) {
        SCOPED_TRACE(c.actions.dump());
        table->PanelBtnStart->SetActive(false);
        Timer("10:1", c.actions);
        EXPECT_EQ(On(table->BtnFight), c.fight);
        EXPECT_EQ(On(table->BtnFold), c.fold);
        EXPECT_FALSE(PanelShown());
        RunFor(SamLocManager::OfferDelay + 0.1);
        EXPECT_EQ(PanelShown(), c.offer);
    }
    // START_GAME disables the answer buttons.
    Timer("10:1", Json::array({1000}));
    EXPECT_FALSE(On(table->BtnGetadvantage));
    EXPECT_FALSE(On(table->BtnCanceladvantage));
}

TEST_F(SamLocTableTest, TheOfferShowsAnswersAndClosesOnTheDeclaration) {
    OpenTable();
    JoinHolding();
    Push("askBaoSam", Json::array({12}));
    EXPECT_TRUE(TimerRuns(0));
    EXPECT_FALSE(TimerRuns(1));
    EXPECT_FALSE(TimerRuns(3));
    RunFor(1.3);
    EXPECT_FALSE(PanelShown());
    RunFor(0.2);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(FlashText(), "Declare Sam?");
    EXPECT_TRUE(On(table->BtnGetadvantage));
    EXPECT_TRUE(On(table->BtnCanceladvantage));
    RunFor(SamLocManager::OfferMessageSeconds);
    EXPECT_EQ(FlashText(), "");
    // Declaring sends true; once the send went out both buttons are off, the panel stays.
    table->BtnGetadvantage->OnClick().Invoke();
    EXPECT_EQ(Wire(), (std::vector<std::string>{"BaoSam(true)"}));
    EXPECT_FALSE(On(table->BtnGetadvantage));
    EXPECT_FALSE(On(table->BtnCanceladvantage));
    EXPECT_TRUE(PanelShown());
    // A declaration closes the panel and plays the declaring seat's effect; an unknown key only closes it.
    Push("playerBaoSam", Json::array({"11:1"}));
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(EffectState(1, "SamPlayerEffect"), SamlocPlayerManager::GetAdvantageEff);
    EXPECT_EQ(EffectState(3, "SamPlayerEffect"), "Idle");
    table->PanelBtnStart->SetActive(true);
    Push("playerBaoSam", Json::array({"99:1"}));
    Push("playerBaoSam", Json::array({""}));
    EXPECT_FALSE(PanelShown());
    for (int i : {0, 2, 3}) EXPECT_EQ(EffectState(i, "SamPlayerEffect"), "Idle") << i;
}

TEST_F(SamLocTableTest, DecliningSendsFalseAndADroppedSendKeepsTheButtons) {
    OpenTable();
    JoinHolding();
    Push("askBaoSam", Json::array({12}), SamLocManager::OfferDelay + 0.1);
    table->BtnCanceladvantage->OnClick().Invoke();
    EXPECT_EQ(Wire(), (std::vector<std::string>{"BaoSam(false)"}));
    EXPECT_FALSE(On(table->BtnGetadvantage));
    Timer("10:1", Json::array({3}));
    RunFor(SamLocManager::OfferDelay + 0.1);
    ASSERT_TRUE(On(table->BtnGetadvantage));
    peer->LastSocket().Drop();
    RunFor(0.2);
    table->BtnGetadvantage->OnClick().Invoke();
    EXPECT_TRUE(On(table->BtnGetadvantage));
    EXPECT_TRUE(On(table->BtnCanceladvantage));
}

TEST_F(SamLocTableTest, AnOfferClosedDuringItsWaitStaysClosed) {
    OpenTable();
    JoinHolding();
    struct Case {
        const char* name;
        std::function<void()> close;
    };
    const std::vector<Case> cases = {
        {"a declaration", [&] { Push("playerBaoSam", Json::array({"13:1"})); }},
        {"a play's turn clock", [&] { Timer("11:1", Json::array({1, 2})); }},
        {"a table set-up", [&] { JoinHolding(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Push("askBaoSam", Json::array({12}), 1.0);
        EXPECT_TRUE(table->IsOfferPending());
        c.close();
        RunFor(1.0);
        EXPECT_FALSE(table->IsOfferPending());
        EXPECT_FALSE(PanelShown());
    }
    // An offer made after the closing shows as usual.
    Push("askBaoSam", Json::array({12}), SamLocManager::OfferDelay + 0.1);
    EXPECT_TRUE(PanelShown());
}

TEST_F(SamLocTableTest, ACutInRaisesTheCardsButLeavesFightOff) {
    OpenTable();
    JoinHolding({0, 1, 4, 5, 8, 9, 20});
    Push("allowChanNgay", Json::array({Json::array({0, 1, 4, 5, 8, 9})}));
    EXPECT_EQ(table->CardValues, (std::vector<int32_t>{0, 1, 4, 5, 8, 9}));
    EXPECT_TRUE(Seat(0)->IsAllowChan);
    EXPECT_FALSE(On(table->BtnFight));
    // Another player's turn keeps the buttons while the cut-in stands.
    Timer("10:1", Json::array({1}));
    Timer("11:1", Json::array({1}));
    EXPECT_TRUE(On(table->BtnFight));
}

TEST_F(SamLocTableTest, TheRoundEndEndsOnlyTheFoldMarksThatShow) {
    OpenTable();
    JoinHolding();
    Push("boLuot", Json::array({"11:1"}));
    Push("playerBaoSam", Json::array({"13:1"}));
    ASSERT_TRUE(Seat(1)->CheckFold());
    ASSERT_FALSE(Seat(3)->CheckFold());
    Push("endRound", Json::array());
    EXPECT_FALSE(Seat(1)->IsFolded);
    EXPECT_EQ(EffectState(1, "SamPlayerEffect"), "Idle");
    EXPECT_EQ(EffectState(3, "SamPlayerEffect"), SamlocPlayerManager::GetAdvantageEff);  // kept
    EXPECT_TRUE(table->IsEndRound());
}

TEST_F(SamLocTableTest, ARunningHandIsRebuiltWithTenCardsAPlayer) {
    OpenTable();
    // 4 players dealt, 31 cards still held: 9 played, 3 of them in the current round.
    const std::string players = Player("10:1", 0, 1, CardsJson({0, 1, 2, 3, 4, 5, 6, 7})) + "," +
                                Player("11:1", 1, 1, CardsJson({8, 9, 10, 11, 12, 13, 14, 15})) + "," +
                                Player("12:1", 2, 1, CardsJson({16, 17, 18, 19, 20, 21, 22, 23})) + "," +
                                Player("13:1", 3, 1, CardsJson({24, 25, 26, 27, 28, 29, 30}));
    const std::string turn = R"("CurrTurnCards": [{"Key": "11:1", "Value": {"Count": 3, "Cards": [40, 41, 42]}}])";
    auto join = [&](const std::string& results) {
        Push("joinGame", Json::array({Json::parse(Session(players, 4, true, "{" + turn + results + "}")),
                                      Json::parse(R"({"Time": 10, "State": {"AccountId": "11:1", "AllowedActions": [1]}})")}));
        int backs = 0, faces = 0;
        for (auto& card : table->PoolListCardFight)
            if (card->GetGameObject()->ActiveSelf()) ++(card->IsFlip ? faces : backs);
        return std::pair{backs, faces};
    };
    EXPECT_EQ(join(""), std::pair(6, 3));
    EXPECT_EQ(table->ListcardsInTurn.size(), 3u);
    EXPECT_FALSE(table->Effects->IsResultHidePending());
    // One result with money shows at once, without waiting for every player's (the plays turn face down).
    EXPECT_EQ(join(R"(, "SessionResult": {"ResultList": [{"AccountId": "11:1", "ResultFamily": 4, "Money": 900}]})"),
              std::pair(9, 0));
    EXPECT_EQ(EffectState(1, "SamPlayerEffect"), SheddingPlayerManager::WinEff);
    EXPECT_TRUE(table->Effects->IsResultHidePending());
}

TEST_F(SamLocTableTest, TheResultLowersTheRaisedCardsFirst) {
    OpenTable();
    JoinHolding({0, 9, 20});
    Seat(0)->Hand()->TlmnCards[1]->OnClickCard();
    ASSERT_EQ(table->CardValues, (std::vector<int32_t>{9}));
    ShowAResult();
    EXPECT_TRUE(table->CardValues.empty());
    for (auto& slot : Seat(0)->Hand()->TlmnCards) EXPECT_FALSE(slot->IsClick);
}

TEST_F(SamLocTableTest, TheDealFliesTenBacksAndRevealsTheOwnHand) {
    OpenTable();
    JoinHolding();
    const std::string players = Player("10:1", 0, 1, CardsJson({0, 9, 14, 19, 22, 27, 33, 42, 50, 51})) + "," +
                                Player("11:1", 1, 1, CardsJson(std::vector<int>(10, -1)));
    Push("startGame", Json::array({Json::parse(Session(players, 2, true))}), 3);
    EXPECT_EQ(Seat(0)->Hand()->Describe(), "3S 5C 6D 7H 8D 9H JC KD 2D 2H");
    EXPECT_EQ(Child(1, "CardCount/Text")->GetComponent<Platform::Text>()->GetText(), "10");
}

// A watcher (the own player listed as a viewer) is dealt no hand: no backs fly to the own row,
// Sort stays off from the hand's start, and the players in the hand get their ten backs.
TEST_F(SamLocTableTest, AWatcherIsDealtNoHandAndNoHandButtons) {
    OpenTable();
    Push("joinGame", Json::array({Json::parse(Session(Player("10:1", 0, 0) + "," + Player("11:1", 1, 1), 1)), Json::parse("{}")}));
    const std::string players = Player("10:1", 0, 0) + "," + Player("11:1", 1, 1, CardsJson(std::vector<int>(10, -1)));
    Push("startGame", Json::array({Json::parse(Session(players, 1, true))}), 0.1);
    EXPECT_FALSE(On(table->BtnSort));
    for (double t : {0.3, 0.6, 0.9, 1.2}) {
        SCOPED_TRACE(t);
        RunFor(0.3);
        EXPECT_EQ(Seat(0)->Hand()->Describe(), "no cards");
        EXPECT_FALSE(On(table->BtnSort));
    }
    RunFor(2);
    EXPECT_EQ(Seat(0)->Hand()->Describe(), "no cards");
    EXPECT_EQ(Child(1, "CardCount/Text")->GetComponent<Platform::Text>()->GetText(), "10");
}

// The own part in a hand the table was never dealt (its start push lost): the offer or the own
// turn waits for the hand's start; a start that comes ends the wait untold, none within the
// deadline is told and the table stays. A table joined into a running hand waits for nothing.
TEST_F(SamLocTableTest, AnOwnPartInAHandNeverDealtWaitsForItsStartAndIsTold) {
    struct Case {
        const char* push;  // "offer" or "turn"
        bool playing;      // the join names a running hand
        bool start;        // the hand's start comes
        bool awaited, told;
    } cases[] = {{"offer", false, false, true, true},
                 {"turn", false, false, true, true},
                 {"offer", false, true, true, false},
                 {"turn", true, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.push) + (c.playing ? " joined running" : "") + (c.start ? " then the start" : ""));
        SetPhrases({{"me12", "No answer in time"}});
        OpenTable();
        Push("joinGame", Json::array({Json::parse(Session(Player("10:1", 0, 1) + "," + Player("11:1", 1, 1), 2, c.playing)),
                                      Json::parse("{}")}));
        if (std::string(c.push) == "offer")
            Push("askBaoSam", Json::array({12}));
        else
            Timer("10:1", Json::array({1, 2}));
        EXPECT_EQ(table->HandStartAwaited(), c.awaited);
        if (c.start) {
            const std::string players = Player("10:1", 0, 1, CardsJson({0, 9, 14, 19, 22, 27, 33, 42, 50, 51})) + "," +
                                        Player("11:1", 1, 1, CardsJson(std::vector<int>(10, -1)));
            Push("startGame", Json::array({Json::parse(Session(players, 2, true))}));
        }
        RunFor(SamLocManager::HandStartSeconds + 1);
        EXPECT_FALSE(table->HandStartAwaited());
        EXPECT_EQ(ToastText() == "No answer in time", c.told);
        EXPECT_TRUE(table->IsSeated());
        TearDown();
        SetUp();
    }
}

}  // namespace
// An account update adds its amount to the seat once, however often it comes.
TEST_F(SamLocTableTest, ARepeatedAccountUpdateAddsOnce) {
    OpenTable();
    JoinHolding();
    const auto before = Seat(1)->Balance();
    const auto update = Json::array({Json::parse(R"({"AccountID": "11:1", "CoinBalance": 500, "GoldBalance": 900})"), -200});
    Push("updateAccount", update);
    Push("updateAccount", update);
    EXPECT_EQ(Seat(1)->Balance(), before - 200);
}

}  // namespace SamLocTest
