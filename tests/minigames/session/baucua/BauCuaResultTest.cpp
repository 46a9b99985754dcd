// The result side of the Bau Cua window: the dice roll that ends on the animation's end event and
// replays when cut short, the won and lost gates with their multiplier badges, the bonus
// multiplier's run round the ring on the manual clock, the prizes into the balances with the
// floating "+ amount", and dice or gates the board cannot show.

#include <gtest/gtest.h>

#include "BauCuaFixture.h"
#include "minigames/frame/AccountService.h"
#include "minigames/session/baucua/AnimationDiceBauCuaManager.h"
#include "minigames/session/baucua/BetGateBauCuaManager.h"
#include "minigames/session/baucua/UpdateMoneyBauCuaManager.h"
#include "support/ToldNotices.h"

namespace MiniGameTest {
namespace {

class BauCuaResultTest : public BauCuaFixture {
protected:
    void DiceWith(int64_t id, const std::string& faces, int location, int extend) {
        Push("currentResultCF", json::array({{{"RoomID", 1}, {"DiceData", faces}, {"LocationID", location}, {"Extend", extend},
                                              {"GameSessionID", id}}}));
    }
    void ExtendPush(int extend, int gate) {
        Push("extendRoomCF", json::array({json::array({{{"Extend", extend}, {"LocationID", gate}, {"RoomID", 1}}})}));
    }
    void Prizes(json entries) { Push("resultOfAccountCF", json::array({std::move(entries)})); }
    static json Prize(int kind, int gate, int64_t value) {
        return {{"BetType", kind}, {"RoomID", 1}, {"LocationID", gate}, {"BetValue", 1000}, {"PrizeValue", value}};
    }
    // Frames of `dt` until `seconds` have passed.
    void Run(double seconds, double dt = 0.01) {
        for (double t = 0; t < seconds - 1e-9; t += dt) Step(dt);
    }
    AnimationDiceBauCuaManager* DiceObject() const { return w->animationBauCua.Get(); }
    BetGateBauCua* GateOf(int gate) const { return board->lsBetGate[gate - 1].Get(); }
    // Each gate's badge, a grey one as "-" and its badge if any.
    std::string Board() const {
        std::string out;
        for (int g = 1; g <= 6; ++g) {
            const BetGateBauCua* gate = GateOf(g);
            if (!out.empty()) out += ' ';
            const int badge = gate->Badge();
            if (gate->imgAvatarGate->GetColor().r < 0.75f) out += badge ? "-" + std::to_string(badge) : "-";
            else out += std::to_string(badge);
        }
        return out;
    }
    // The gates that show a badge, as gate numbers.
    std::vector<int> Badged() const {
        std::vector<int> out;
        for (int g = 1; g <= 6; ++g)
            if (GateOf(g)->Badge() != 0) out.push_back(g);
        return out;
    }
    int64_t Gold() const { return gm->AccountInfo->GoldBalance; }
    int64_t Coin() const { return gm->AccountInfo->CoinBalance; }
    Platform::Text* PrizeText() const { return w->updateMoney->txtPrize.Get(); }
};

TEST_F(BauCuaResultTest, TheRollEndsOnTheAnimationsEndEventWithMarksAndBadges) {
    struct Row {
        const char* faces;
        int location, extend;
        const char* board;  // badge per gate 1..6, "-" grey
    };
    const std::vector<Row> table = {
        {"2,2,5", 2, 3, "- 6 - - 0 -"},  // two dice times x3 on gate 2, one die on gate 5
        {"4,4,4", 0, 0, "- - - 3 - -"},
        {"1,2,3", 0, 0, "0 0 0 - - -"},
        {"3,3,6", 3, 3, "- - 6 - - 0"},
        {"5,1,5", 5, 2, "0 - - - 4 -"},
        {"6,6,6", 6, 3, "- - - - - 9"},
    };
    int64_t id = 700;
    for (const Row& row : table) {
        SCOPED_TRACE(row.faces);
        Session(++id, 2, 28);
        DiceWith(id, row.faces, row.location, row.extend);
        ASSERT_TRUE(DiceObject()->isPlay);
        EXPECT_TRUE(DiceObject()->animationDice->ActiveSelf());
        EXPECT_EQ(Board(), "0 0 0 0 0 0");  // nothing marked while the dice roll
        // Far longer than the clock's ticks would take: only the animation's end event ends it.
        Run(AnimationDiceBauCuaManager::RollSeconds - 0.1);
        EXPECT_TRUE(DiceObject()->isPlay);
        Run(0.2);
        EXPECT_FALSE(DiceObject()->isPlay);
        EXPECT_TRUE(DiceObject()->panelDiceResult->ActiveSelf());
        EXPECT_FALSE(DiceObject()->animationDice->ActiveSelf());
        EXPECT_EQ(Board(), row.board);
        // The dice panel shows the faces' pictures in order.
        EXPECT_EQ(DiceObject()->lsImgDice[0]->GetSprite(), DiceObject()->lsSprite[row.faces[0] - '1']);
        EXPECT_EQ(DiceObject()->lsImgDice[2]->GetSprite(), DiceObject()->lsSprite[row.faces[4] - '1']);
        for (int g = 1; g <= 6; ++g)
            EXPECT_EQ(GateOf(g)->effect->ActiveSelf(), std::string(row.faces).find(char('0' + g)) != std::string::npos) << g;
        w->ResetNewGame();
    }
}

TEST_F(BauCuaResultTest, AMultiplierWithoutADieKeepsTheRunsBadgeAndTheGateResetClearsAll) {
    Session(800, 2, 30);
    ExtendPush(2, 6);
    Run(3.2);
    ASSERT_EQ(Badged(), std::vector<int>{6});
    DiceWith(800, "1,1,3", 0, 0);
    Run(AnimationDiceBauCuaManager::RollSeconds + 0.1);
    EXPECT_EQ(Board(), "2 - 0 - - -2");  // gate 6, lost, keeps its 2; gate 1's two dice
    // From 3 s before the end the gates are cleared and the dice hidden.
    Session(800, 2, 4);
    Tick(1);
    EXPECT_EQ(Board(), "0 0 0 0 0 0");
    EXPECT_TRUE(Badged().empty());
    EXPECT_FALSE(GateOf(1)->effect->ActiveSelf());
    EXPECT_EQ(GateOf(6)->extend, 0);
    EXPECT_FALSE(DiceObject()->GetGameObject()->ActiveSelf());
}

TEST_F(BauCuaResultTest, ARollCutShortByHidingTheWindowReplaysWhenShownAndCountsOnce) {
    Session(900, 2, 28);
    DiceWith(900, "4,4,2", 0, 0);
    Run(1);
    window->SetActive(false);
    Step();
    EXPECT_FALSE(DiceObject()->isPlay);
    window->SetActive(true);
    Step();
    ASSERT_TRUE(DiceObject()->isPlay);
    Run(AnimationDiceBauCuaManager::RollSeconds + 0.1);
    EXPECT_EQ(Board(), "- 0 - 2 - -");
    EXPECT_EQ(GateOf(4)->mutiExtend, 2);
    // A betting push hides the dice.
    Session(901, 1, 30);
    EXPECT_FALSE(DiceObject()->GetGameObject()->ActiveSelf());
}

TEST_F(BauCuaResultTest, DiceOrGatesTheBoardCannotShowAreSkipped) {
    int64_t id = 1000;
    for (const char* faces : {"2,2", "2,2,5,1", "0,2,5", "7,2,5", "a,b,c", "", "2,,5", "-1,2,5"}) {
        SCOPED_TRACE(faces);
        Session(++id, 2, 28);
        DiceWith(id, faces, 2, 3);
        EXPECT_FALSE(DiceObject()->isPlay);
        EXPECT_TRUE(w->DiceTaken());  // the session's dice are taken: no second request
        EXPECT_EQ(GateOf(2)->extend, 0);
        Run(AnimationDiceBauCuaManager::RollSeconds + 0.1);
        EXPECT_EQ(Board(), "0 0 0 0 0 0");
    }
    // A multiplier on a gate outside the board neither runs nor lands anywhere.
    for (int gate : {7, 255}) {
        ExtendPush(3, gate);
        EXPECT_FALSE(board->isRunExtend);
    }
    Session(1100, 2, 28);
    DiceWith(1100, "2,2,5", 9, 3);  // readable dice, a multiplier gate outside the board
    Run(AnimationDiceBauCuaManager::RollSeconds + 0.1);
    EXPECT_EQ(Board(), "- 2 - - 0 -");
    // The prize push is applied all the same.
    Prizes(json::array({Prize(1, 2, 4000)}));
    EXPECT_EQ(Gold(), 1004000);
}

TEST_F(BauCuaResultTest, TheMultiplierRunsRoundTheRingAndAlwaysStopsOnItsTarget) {
    EXPECT_EQ(BetGateBauCuaManager::RingPosition(4), 5);
    EXPECT_EQ(BetGateBauCuaManager::RingPosition(6), 3);
    struct Row {
        int gate;
        double seconds;  // the run's length: the window's first 3 s, later ones 2 s
    };
    const std::vector<Row> table = {{2, 3}, {4, 2}, {6, 2}, {1, 2}, {1, 2}, {5, 2}, {3, 2}};
    int64_t id = 1200;
    for (const Row& row : table) {
        SCOPED_TRACE(row.gate);
        Session(++id, 2, 30);
        const double dt = 0.001;  // fine frames: a step waits for whole frames
        ExtendPush(row.gate == 1 ? 3 : 2, row.gate);
        ASSERT_TRUE(board->isRunExtend);
        double t = 0;
        std::vector<int> visited;
        while (board->isRunExtend && t < 5) {
            Step(dt);
            t += dt;
            auto now = Badged();
            ASSERT_LE(now.size(), 1u);  // one badge moves
            if (!now.empty() && (visited.empty() || visited.back() != now[0])) visited.push_back(now[0]);
        }
        EXPECT_NEAR(t, row.seconds, 0.15);
        EXPECT_EQ(Badged(), std::vector<int>{row.gate});
        EXPECT_EQ(GateOf(row.gate)->Badge(), row.gate == 1 ? 3 : 2);
        // The badge walks the ring 1, 2, 3, 6, 5, 4.
        ASSERT_GE(visited.size(), 3u);
        for (size_t i = 1; i + 1 < visited.size(); ++i) {
            const int from = BetGateBauCuaManager::RingPosition(visited[i - 1]);
            EXPECT_EQ(BetGateBauCuaManager::RingPosition(visited[i]), (from + 1) % 6) << i;
        }
        GateOf(row.gate)->DisableExtend();
    }
}

TEST_F(BauCuaResultTest, ShowingTheBoardAgainInTheRunsSessionJumpsToTheEnd) {
    Session(1300, 2, 30);
    ExtendPush(3, 4);
    Run(0.5, 0.001);
    ASSERT_TRUE(board->isRunExtend);
    window->SetActive(false);
    Step();
    window->SetActive(true);
    Step(0);
    EXPECT_FALSE(board->isRunExtend);
    EXPECT_EQ(Badged(), std::vector<int>{4});
    EXPECT_EQ(board->timeRunExtend, 2);
    // The next run is a short one.
    Session(1301, 2, 30);
    ExtendPush(2, 1);
    Run(1.8, 0.001);
    EXPECT_TRUE(board->isRunExtend);
    Run(0.3, 0.001);
    EXPECT_FALSE(board->isRunExtend);
    EXPECT_EQ(Badged(), std::vector<int>{1});
    // Shown again in a later session than the run's, the board leaves the run alone.
    Session(1302, 2, 30);
    ExtendPush(2, 3);
    Run(0.3, 0.001);
    Session(1303, 1, 30);
    window->SetActive(false);
    Step();
    window->SetActive(true);
    Step(0);
    EXPECT_TRUE(board->isRunExtend);
}

TEST_F(BauCuaResultTest, PrizesGoToTheirOwnKindAndFloatOnlyForTheKindShown) {
    struct Row {
        bool coinShown;
        json prizes;
        int64_t gold, coin;  // balances afterwards
        const char* text;    // floating text, "" none
    };
    const std::vector<Row> table = {
        {false, json::array({Prize(1, 2, 15000), Prize(1, 5, 20000)}), 1035000, 500000, "+ 35.000"},
        {true, json::array({Prize(1, 2, 15000)}), 1015000, 500000, ""},  // gold while coin shows: silent
        {true, json::array({Prize(2, 3, 7000), Prize(1, 1, 1000)}), 1001000, 507000, "+ 7.000"},
        {false, json::array({Prize(1, 2, 0), Prize(1, 3, -500), Prize(2, 1, 9000)}), 1000000, 509000, ""},
        {false, json::array({Prize(3, 2, 8000)}), 1000000, 500000, ""},  // an unknown kind is no money
    };
    int64_t session = 600;
    for (const Row& row : table) {
        SCOPED_TRACE(row.prizes.dump());
        Session(++session, 2, 20);  // prizes are paid once a session
        gm->AccountInfo->GoldBalance = 1000000;
        gm->AccountInfo->CoinBalance = 500000;
        if ((w->betType() == 2) != row.coinShown) w->ChangeBetType();
        int redraws = 0;
        auto sub = GameManager::OnGetAccountInfo.Subscribe(w, [&](auto&&...) { ++redraws; });
        Prizes(row.prizes);
        GameManager::OnGetAccountInfo.Unsubscribe(sub);
        EXPECT_EQ(Gold(), row.gold);
        EXPECT_EQ(Coin(), row.coin);
        EXPECT_GE(redraws, 1);
        const bool floats = *row.text != 0;
        ASSERT_EQ(PrizeText()->GetGameObject()->ActiveSelf(), floats);
        if (!floats) continue;
        EXPECT_EQ(PrizeText()->GetText(), row.text);
        // Its hue (it fades in from clear): gold, or Xu silver.
        const Platform::Color colour = PrizeText()->GetColor();
        const Platform::Color hue = row.coinShown ? BetGateBauCuaManager::CoinColor : UpdateMoneyBauCuaManager::_colorGold;
        EXPECT_TRUE(colour.r == hue.r && colour.g == hue.g && colour.b == hue.b);
        const Platform::Vector3 start = PrizeText()->GetGameObject()->GetTransform()->LocalPosition();
        EXPECT_EQ(start.y, 0);
        Run(2.05);
        EXPECT_NEAR(PrizeText()->GetGameObject()->GetTransform()->LocalPosition().y, 100, 0.5);
        EXPECT_EQ(PrizeText()->GetGameObject()->GetTransform()->LocalPosition().x, 120);
        Run(0.1);
        EXPECT_FALSE(PrizeText()->GetGameObject()->ActiveSelf());
    }
}

// The prize push names no session: it is paid once in the session shown, and prizes or a
// confirmation that never come have the balance asked again.
TEST_F(BauCuaResultTest, PrizesArePaidOnceASessionAndMoneyThatDoesNotComeIsAskedAgain) {
    AccountService account;
    ASSERT_TRUE(account.Started());
    Session(700, 2, 20);
    Prizes(json::array({Prize(1, 2, 15000)}));
    Prizes(json::array({Prize(1, 2, 15000)}));
    EXPECT_EQ(Gold(), 1015000);
    Session(700, 2, 19);  // the same session again
    Prizes(json::array({Prize(1, 2, 15000)}));
    EXPECT_EQ(Gold(), 1015000);
    Session(701, 2, 20);
    Prizes(json::array({Prize(1, 2, 5000)}));
    EXPECT_EQ(Gold(), 1020000);

    // Prizes asked at 8 s that do not come: the balance is asked 5 s later, not before.
    Session(702, 2, 9);
    Tick(1);
    ASSERT_EQ(CallsOf("GetAccountResultCF").size(), 1u);
    Tick(4);
    EXPECT_EQ(account.Asked(), 0);
    Tick(2);
    EXPECT_TRUE(RunUntilReal([&] { return account.Asked() == 1; }));

    // A confirmation whose echo does not come: the balance is asked again; one that comes does not.
    Session(703, 1, 30);
    w->FinishBet();
    Tick(6);
    EXPECT_TRUE(RunUntilReal([&] { return account.Asked() == 2; }));
    w->FinishBet();
    Echo(json::array({Stake(2, 3000, false)}), 997000);
    Tick(6);
    EXPECT_EQ(account.Asked(), 2);
}

// Money that does not come is told to the player it concerns: a confirmation without its echo
// always, prizes that do not come only when the player's stakes in that session were confirmed.
TEST_F(BauCuaResultTest, MissingMoneyIsToldToThePlayerWhoStaked) {
    Platform::Testing::ToldNotices notices;
    auto& told = notices.texts;
    Session(800, 1, 30);
    w->FinishBet();
    Tick(6);
    EXPECT_EQ(told, std::vector<std::string>{"me12"});
    w->CurrentTypeBet = TypeOfBet::FinishBet;
    Echo(json::array({Stake(2, 3000, false)}), 997000);
    // The staked session's prizes never come.
    AccountService account;
    ASSERT_TRUE(account.Started());
    Session(800, 2, 9);
    Tick(7);
    EXPECT_EQ(told.size(), 2u);
    EXPECT_TRUE(RunUntilReal([&] { return account.Asked() >= 1; }));
    // They come after all, before the balance asked: added, and the answer (which holds them)
    // replaces the sum.
    const int64_t before = Gold();
    Prizes(json::array({Prize(1, 2, 15000)}));
    EXPECT_EQ(Gold(), before + 15000);
    AccountService::AnswerGold(*gm, before + 15000);
    EXPECT_EQ(Gold(), before + 15000);
    // A session without stakes: its prizes not coming tells nothing.
    Session(801, 2, 9);
    Tick(7);
    EXPECT_EQ(told.size(), 2u);
}

// Prizes past their deadline, held until the next session takes stakes, after the balance asked at
// the deadline (which holds them) was answered: they are the session before's, shown and not added
// again, once; the next session's own prizes are its own.
TEST_F(BauCuaResultTest, PrizesHeldPastTheirSessionArePaidOnceIntoTheBalanceAskedSince) {
    Session(900, 2, 9);
    Tick(7);  // their deadline: the balance asked again
    AccountService::AnswerGold(*gm, 1035000);
    Session(901, 1, 30);
    Prizes(json::array({Prize(1, 2, 35000)}));
    EXPECT_EQ(Gold(), 1035000);
    EXPECT_EQ(w->updateMoney->prize, 35000);
    Prizes(json::array({Prize(1, 2, 35000)}));
    EXPECT_EQ(Gold(), 1035000);
    Session(901, 2, 20);
    Prizes(json::array({Prize(1, 2, 5000)}));
    EXPECT_EQ(Gold(), 1040000);
}

TEST_F(BauCuaResultTest, TheEchoBalanceIsWrittenOnlyWhenNotNegative) {
    for (int64_t balance : {-1, 0, 777000}) {
        SCOPED_TRACE(balance);
        gm->AccountInfo->GoldBalance = 1000000;
        int redraws = 0;
        auto sub = GameManager::OnGetAccountInfo.Subscribe(w, [&](auto&&...) { ++redraws; });
        UpdateMoneyBauCuaManager::UpdateAfterFinishBetMoney(balance, 1);
        GameManager::OnGetAccountInfo.Unsubscribe(sub);
        EXPECT_EQ(Gold(), balance < 0 ? 1000000 : balance);
        EXPECT_EQ(redraws, 1);  // the headers are told either way
    }
}

}  // namespace
}  // namespace MiniGameTest
