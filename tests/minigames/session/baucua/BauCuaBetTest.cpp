// The Bau Cua board: what a chip is worth on each scale, the balance checks, the stakes echo and
// its walk, the chip stacks and the flight, the last bets and the rebets, gates out of range.

#include <gtest/gtest.h>

#include "BauCuaFixture.h"
#include "minigames/session/baucua/BauCuaStakes.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Transform.h"
#include "platform/look/Layouts.h"
#include "support/ShippedLayout.h"

namespace MiniGameTest {
namespace {

class BauCuaBetTest : public BauCuaFixture {
protected:
    void SetUp() override {
        BauCuaFixture::SetUp();
        Session(100, 1, 40);
        peer->ClearMessages();
    }
    // The window in money kind `kind` and room `room`, as the switch and the picker leave it;
    // unless `keepRedraw`, the room's first (empty) echo has redrawn the board.
    void Scale(int kind, int room, bool keepRedraw = false) {
        if (w->betType() != kind) w->ChangeBetType();
        Platform::Toggle* toggles[] = {w->roomBauCuaManager->room1.Get(), w->roomBauCuaManager->room2.Get(),
                                       w->roomBauCuaManager->room3.Get()};
        for (auto* t : toggles) t->SetIsOnWithoutNotify(false);
        toggles[room - 1]->SetIsOn(true);
        Step();
        if (!keepRedraw) Echo(json::array(), -1);
        peer->ClearMessages();
    }
    // The chips a stack shows, as its description lists them.
    std::string Chips(int gate) const {
        const std::string d = StackOf(gate)->Describe();
        return d.substr(d.find("chips ") + 6);
    }
};

TEST_F(BauCuaBetTest, AChipPlacesItsBaseTimesTheRoomFactorOnEachOfTheSixScales) {
    struct Row {
        int kind, room, chip;
        const char* wire;
    };
    const std::vector<Row> table = {
        {1, 1, 1, "SetBetCF(7,1,1,4,1000)"},      {1, 2, 3, "SetBetCF(7,2,1,4,100000)"},
        {1, 3, 2, "SetBetCF(7,3,1,4,500000)"},    {2, 1, 4, "SetBetCF(7,1,2,4,500000)"},
        {2, 2, 1, "SetBetCF(7,2,2,4,100000)"},    {2, 3, 5, "SetBetCF(7,3,2,4,100000000)"},
    };
    gm->AccountInfo->GoldBalance = gm->AccountInfo->CoinBalance = 1000000000;
    for (const Row& row : table) {
        SCOPED_TRACE(row.wire);
        Scale(row.kind, row.room);
        Chip(row.chip, 4);
        EXPECT_EQ(CallsOf("SetBetCF"), (Strings{row.wire}));
        EXPECT_EQ(w->CurrentTypeBet, TypeOfBet::Bet);
    }
}

TEST_F(BauCuaBetTest, AChipMayUseTheBalanceToTheLastUnitButNoFurther) {
    struct Row {
        int64_t balance;
        bool sent;
    };
    // Chip 5 in gold room 3 is 10.000.000; 25.000 are pending on the board, 5.000 of them on gate 1.
    Scale(1, 3);
    board->totalBet = 25000;
    StackOf(1)->_currentTempBetMoney = 5000;
    for (const Row& row : {Row{10025000, true}, Row{10024999, false}}) {
        SCOPED_TRACE(row.balance);
        gm->AccountInfo->GoldBalance = row.balance;
        w->messengerBauCua->UpdateMessenger("");
        Chip(5, 1);
        EXPECT_EQ(CallsOf("SetBetCF").size(), row.sent ? 1u : 0u);
        EXPECT_EQ(Message(), row.sent ? "" : "me-51");
        peer->ClearMessages();
    }
    // The gate's own unconfirmed chips count too: 4.999 left after them is one unit short of 5.000.
    Scale(1, 1);
    gm->AccountInfo->GoldBalance = 1000000;
    board->totalBet = 0;
    StackOf(6)->_currentTempBetMoney = 995001;
    Chip(2, 6);
    EXPECT_TRUE(CallsOf("SetBetCF").empty());
    EXPECT_EQ(Message(), "me-51");
}

TEST_F(BauCuaBetTest, TheEchoWalkDecidesWhetherTheBalanceIsWritten) {
    struct Row {
        TypeOfBet pending;
        std::vector<bool> isNew;  // the entries' flags, in order
        bool confirmed;
    };
    const std::vector<Row> table = {
        {TypeOfBet::FinishBet, {}, true},
        {TypeOfBet::FinishBet, {false, false}, true},
        {TypeOfBet::FinishBet, {false, true}, false},
        {TypeOfBet::None, {false}, true},
        {TypeOfBet::Bet, {}, true},
        {TypeOfBet::Bet, {false}, false},
        {TypeOfBet::RemoveBet, {false}, false},
        {TypeOfBet::RemoveBet, {}, true},
    };
    int64_t balance = 900000;
    for (const Row& row : table) {
        SCOPED_TRACE(testing::Message() << int(row.pending) << " with " << row.isNew.size() << " entries");
        json entries = json::array();
        for (size_t i = 0; i < row.isNew.size(); ++i) entries.push_back(Stake(int(i) + 1, 1000, row.isNew[i]));
        w->CurrentTypeBet = row.pending;
        gm->AccountInfo->GoldBalance = 1;
        Echo(entries, --balance);
        EXPECT_EQ(gm->AccountInfo->GoldBalance, row.confirmed ? balance : 1);
        EXPECT_EQ(w->CurrentTypeBet, TypeOfBet::None);
    }
    // A confirmed -1 writes nothing but still tells the headers; coin goes to the coin balance.
    int told = 0;
    const auto subscription = GameManager::OnGetAccountInfo.Subscribe([&] { ++told; });
    gm->AccountInfo->GoldBalance = 1;
    w->CurrentTypeBet = TypeOfBet::FinishBet;
    Echo(json::array(), -1);
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 1);
    EXPECT_EQ(told, 1);
    GameManager::OnGetAccountInfo.Unsubscribe(subscription);
    Scale(2, 1);
    w->CurrentTypeBet = TypeOfBet::FinishBet;
    Echo(json::array({Stake(1, 10000, false, 2)}), 432100);
    EXPECT_EQ(gm->AccountInfo->CoinBalance, 432100);
}

// After betting closed an echo draws nothing on the board, but a confirmation's balance is still
// written (the stake left the balance), until the session's prizes were paid.
TEST_F(BauCuaBetTest, EchoesOfTheResultPhaseOnlyApplyTheCancelResetAndTheConfirmedBalance) {
    w->CurrentTypeBet = TypeOfBet::FinishBet;
    Echo(json::array({Stake(2, 3000, false)}), 997000);
    Echo(json::array({Stake(2, 8000, true)}), 997000);
    ASSERT_EQ(StackOf(2)->_currentTempBetMoney, 8000);
    Session(100, 2, 20);
    gm->AccountInfo->GoldBalance = 5;
    w->CurrentTypeBet = TypeOfBet::FinishBet;
    Echo(json::array({Stake(2, 9000, false)}), 111);
    EXPECT_EQ(StackOf(2)->_currenbetMoney, 3000);
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 111);
    StackOf(2)->_currentTempBetMoney = 8000;
    w->CurrentTypeBet = TypeOfBet::RemoveBet;
    Echo(json::array(), 111);
    EXPECT_EQ(StackOf(2)->_currentTempBetMoney, 0);
    EXPECT_EQ(StackOf(2)->_currenbetMoney, 3000);
    EXPECT_EQ(Text(StackOf(2)->txtMoneyBet), "3.000");
    EXPECT_EQ(w->CurrentTypeBet, TypeOfBet::None);
    // Once the prizes were paid, a confirmation's late balance would undo them: not written.
    Push("resultOfAccountCF", json::array({json::array({{{"BetType", 1}, {"RoomID", 1}, {"LocationID", 2},
                                                         {"BetValue", 1000}, {"PrizeValue", 4000}}})}));
    ASSERT_EQ(gm->AccountInfo->GoldBalance, 4111);
    w->CurrentTypeBet = TypeOfBet::FinishBet;
    Echo(json::array({Stake(2, 9000, false)}), 111);
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 4111);
}

TEST_F(BauCuaBetTest, StacksShowTheStakeInChipsOfTheRoomOneGoldScale) {
    struct Row {
        int kind, room;
        int64_t stake;
        const char* chips;
    };
    const std::vector<Row> table = {
        {1, 1, 87000, "1x50 3x10 1x5 2x1"}, {1, 1, 4999, "4x1"},     {1, 1, 5000, "1x5"},
        {1, 1, 100000, "1x100"},            {1, 1, 100001, "none"},  {1, 1, 999, "none"},
        {2, 3, 87000000, "1x50 3x10 1x5 2x1"}, {2, 1, 50000, "1x5"}, {1, 2, 1000000, "1x100"},
        {2, 2, 1000000, "1x10"},            {1, 3, 100000, "1x1"},   {1, 1, 49000, "4x10 1x5 4x1"},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(testing::Message() << row.kind << "/" << row.room << " " << row.stake);
        Scale(row.kind, row.room);
        w->CurrentTypeBet = TypeOfBet::FinishBet;
        Echo(json::array({Stake(3, row.stake, false, row.kind)}), -1);
        EXPECT_EQ(Chips(3), row.chips);
        EXPECT_EQ(Text(StackOf(3)->txtMoneyBet), Utils::NumberGroup(row.stake));
    }
}

// The animal's name is the lower part of its face picture: a gate's chips, in the window as
// shipped, stand clear of it (both are the gate's children, so the gate's own frame compares them).
TEST_F(BauCuaBetTest, ChipsOnAGateLeaveTheAnimalsNameClear) {
    ASSERT_NO_FATAL_FAILURE(Platform::Testing::AddShippedLayouts(engine, {"Theme", "MiniGames/baucua"}));
    Platform::Layouts::Apply(window, "MiniGames/baucua");
    const char* faces[] = {"Deer", "Gourd", "Rooster", "Fish", "Crab", "Shrimp"};
    w->CurrentTypeBet = TypeOfBet::FinishBet;
    Echo(json::array({Stake(1, 1000, false), Stake(2, 5000, false), Stake(3, 10000, false), Stake(4, 50000, false),
                      Stake(5, 100000, false), Stake(6, 87000, false)}),
         -1);
    // The lowest and highest y of a child's rectangle in its parent's frame.
    const auto span = [](const Platform::GameObject* go) {
        const Platform::Transform* t = go->GetTransform();
        const auto r = t->GetRect();
        return std::pair{t->LocalPosition().y + r.y, t->LocalPosition().y + r.YMax()};
    };
    for (int gate = 1; gate <= 6; ++gate) {
        SCOPED_TRACE(testing::Message() << "gate " << gate);
        Platform::GameObject* g = StackOf(gate)->GetGameObject();
        ASSERT_NE(Chips(gate), "none");
        const Platform::GameObject* stack = g->Find("Stack");
        const Platform::GameObject* face = g->Find(faces[gate - 1]);
        ASSERT_TRUE(stack && face);
        const auto [faceLow, faceHigh] = span(face);
        ASSERT_GT(faceHigh - faceLow, 40);
        // The name takes the face's lower third and a little more.
        const float nameTop = faceLow + (faceHigh - faceLow) * 0.4f;
        EXPECT_GE(span(stack).first, nameTop) << "stack from " << span(stack).first << ", face " << faceLow << ".." << faceHigh;
    }
}

TEST_F(BauCuaBetTest, ANewUnconfirmedValueFliesAChipAndAnEqualOneDoesNot) {
    Scale(1, 2);
    w->betBauCuaManager->ChangeBet(3);
    MoneyBetImageBauCuaManager* stack = StackOf(4);
    Platform::GameObject* flying = stack->moveMoney10.Get();
    const Platform::Vector2 start = flying->GetTransform()->AnchoredPosition();
    Echo(json::array({Stake(4, 100000, true)}), -1);
    EXPECT_TRUE(stack->Flying());
    EXPECT_FALSE(stack->btn->IsInteractable());
    EXPECT_EQ(Message(), "bc26");
    EXPECT_EQ(stack->txtMoneyBet->GetColor(), (Platform::Color{1, 0, 0, 1}));
    EXPECT_EQ(board->totalBet, 100000);
    EXPECT_EQ(Chips(4), "1x10");
    RunFor(0.21);
    const Platform::Vector2 at = flying->GetTransform()->AnchoredPosition();
    const Platform::Vector2 target = stack->rect->GetTransform()->AnchoredPosition();
    EXPECT_NEAR(at.x, target.x, 0.01);
    EXPECT_NEAR(at.y, target.y, 0.01);
    RunFor(0.05);
    EXPECT_FALSE(stack->Flying());
    EXPECT_TRUE(stack->btn->IsInteractable());
    EXPECT_NEAR(flying->GetTransform()->AnchoredPosition().x, start.x, 0.01);
    // The same value again: no flight, nothing added.
    Echo(json::array({Stake(4, 100000, true)}), -1);
    EXPECT_FALSE(stack->Flying());
    EXPECT_EQ(board->totalBet, 100000);
}

TEST_F(BauCuaBetTest, AfterARoomChangeTheFirstEchoRedrawsEveryGate) {
    w->CurrentTypeBet = TypeOfBet::FinishBet;
    Echo(json::array({Stake(1, 2000, false), Stake(6, 7000, false)}), -1);
    Scale(1, 2, true);
    EXPECT_TRUE(w->isChangeRoom);
    Echo(json::array({Stake(2, 30000, true), Stake(5, 10000, false)}), -1);
    EXPECT_FALSE(w->isChangeRoom);
    EXPECT_FALSE(StackOf(2)->Flying());  // redrawn, not flown
    EXPECT_EQ(StackOf(2)->_currentTempBetMoney, 30000);
    EXPECT_EQ(StackOf(5)->_currenbetMoney, 10000);
    EXPECT_EQ(Chips(2), "3x1");
    EXPECT_EQ(Chips(5), "1x1");
    EXPECT_EQ(StackOf(1)->_currenbetMoney, 0);
    // The confirmed entry after the unconfirmed one zeroes the pending total, as the redraw goes.
    EXPECT_EQ(board->totalBet, 0);
    // The next echo is drawn normally again.
    Echo(json::array({Stake(2, 40000, true)}), -1);
    EXPECT_TRUE(StackOf(2)->Flying());
}

TEST_F(BauCuaBetTest, ConfirmedEchoesReplaceTheLastBetsOfTheirKindAndRoom) {
    LastBetInfoBauCua* last = w->lastBet.Get();
    w->CurrentTypeBet = TypeOfBet::FinishBet;
    Echo(json::array({Stake(2, 5000, false), Stake(5, 10000, false)}), -1);
    EXPECT_EQ(last->Describe(), "last bets gold1: 2=5.000 5=10.000");
    // Unconfirmed entries are not stored; a list that gets one entry is replaced.
    Echo(json::array({Stake(1, 3000, true), Stake(5, 20000, false)}), -1);
    EXPECT_EQ(last->Describe(), "last bets gold1: 5=20.000");
    // Only unconfirmed stakes, or any stake of 0: nothing changes.
    Echo(json::array({Stake(3, 3000, true)}), -1);
    Echo(json::array({Stake(4, 0, false)}), -1);
    Echo(json::array({Stake(4, 9000, false), Stake(6, 0, false)}), -1);
    EXPECT_EQ(last->Describe(), "last bets gold1: 5=20.000");
    // Coin entries go to the coin list of the window's room.
    Scale(1, 3);
    Echo(json::array({Stake(6, 70000, false, 2)}), -1);
    EXPECT_EQ(last->Describe(), "last bets gold1: 5=20.000 coin3: 6=70.000");
    // The lists survive a closed window.
    window->SetActive(false);
    Step();
    window->SetActive(true);
    Step();
    EXPECT_EQ(last->Describe(), "last bets gold1: 5=20.000 coin3: 6=70.000");
}

TEST_F(BauCuaBetTest, RebetsRepeatTheStoredStakesPlainOrDoubledWhenTheBalanceIsAboveTheirTotal) {
    w->ReBet();
    EXPECT_EQ(Message(), "bc22");
    EXPECT_TRUE(w->isChangeRoom);
    EXPECT_TRUE(CallsOf("ReBetCF").empty());
    w->CurrentTypeBet = TypeOfBet::FinishBet;
    Echo(json::array({Stake(2, 5000, false), Stake(5, 10000, false)}), -1);
    const char* plain = "ReBetCF(7,1,1,[{\"LocationID\":2,\"TotalBetValue\":5000},{\"LocationID\":5,\"TotalBetValue\":10000}],false)";
    const char* doubled = "ReBetCF(7,1,1,[{\"LocationID\":2,\"TotalBetValue\":10000},{\"LocationID\":5,\"TotalBetValue\":20000}],true)";
    struct Row {
        bool x2;
        int64_t balance;
        const char* wire;  // nullptr: refused with me-51
    };
    const std::vector<Row> table = {
        {false, 15000, nullptr}, {false, 15001, plain}, {true, 30000, nullptr}, {true, 30001, doubled},
        // After a refused double, the plain rebet still sends the stored stakes unchanged.
        {true, 20000, nullptr},  {false, 20000, plain},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(testing::Message() << row.x2 << " " << row.balance);
        gm->AccountInfo->GoldBalance = row.balance;
        w->messengerBauCua->UpdateMessenger("");
        row.x2 ? w->ReBetX2() : w->ReBet();
        Step();
        EXPECT_EQ(CallsOf("ReBetCF"), row.wire ? Strings{row.wire} : Strings{});
        EXPECT_EQ(Message(), row.wire ? "" : "me-51");
        peer->ClearMessages();
    }
    EXPECT_EQ(w->lastBet->Describe(), "last bets gold1: 2=5.000 5=10.000");
    // Another room has nothing stored.
    Scale(1, 2);
    w->ReBet();
    EXPECT_EQ(Message(), "bc22");
}

TEST_F(BauCuaBetTest, GatesOutsideOneToSixAreSkippedWherePushesNameThem) {
    w->CurrentTypeBet = TypeOfBet::FinishBet;
    Echo(json::array({Stake(0, 1000, false), Stake(7, 2000, true), Stake(3, 3000, false), Stake(-1, 4000, false)}), -1);
    EXPECT_EQ(StackOf(3)->_currenbetMoney, 3000);
    EXPECT_EQ(w->lastBet->Describe(), "last bets gold1: 3=3.000");
    w->isChangeRoom = true;
    Echo(json::array({Stake(9, 1000, true), Stake(3, 6000, false)}), -1);
    EXPECT_EQ(StackOf(3)->_currenbetMoney, 6000);
    Push("currentRoomsInfoCF", json::array({{{"RoomID", 1}, {"BetType", 1}, {"GateInfo", json::array({
        {{"LocationID", 9}, {"TotalBetValue", 5}}, {{"LocationID", 0}, {"TotalBetValue", 6}},
        {{"LocationID", 4}, {"TotalBetValue", 1234567}}})}}}));
    EXPECT_EQ(Text(board->lsBetGate[3]->txtTotalMoneyBet), "1.234.567");
    for (int gate : {1, 2, 3, 5, 6}) EXPECT_EQ(Text(board->lsBetGate[gate - 1]->txtTotalMoneyBet), "0") << gate;
    // A push without the list leaves the totals.
    Push("currentRoomsInfoCF", json::array({{{"RoomID", 1}}}));
    EXPECT_EQ(Text(board->lsBetGate[3]->txtTotalMoneyBet), "1.234.567");
}

}  // namespace
}  // namespace MiniGameTest
