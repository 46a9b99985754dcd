// The Bau Cua window: every call on the wire with the currency read when it is sent, hiding and
// showing it mid-session, the money-kind switch, the room picker, the confirm and cancel buttons,
// the message table and the event button.

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "BauCuaFixture.h"
#include "net/config/EventConfig.h"

namespace MiniGameTest {
namespace {

// Works the window through its own toggles, buttons and activation, and compares either the hub
// calls that reach the peer or the texts and fields the window is left with. A test first pushes a
// session, so that betting is open, then usually clears the recorded messages, acts, and runs a
// step before it reads the calls. In the expected calls the numbers after the name are mostly
// currency, room and money kind, in that order. Stakes are put on the board by echoes, and
// CurrentTypeBet must be set before an echo because it decides how the echo is taken.
class BauCuaWindowTest : public BauCuaFixture {
protected:
    // Rooms are counted from 1 as on the screen, so n must be 1 to 3: Room(3) reads t[2].
    Platform::Toggle* Room(int n) const {
        Platform::Toggle* t[] = {w->roomBauCuaManager->room1.Get(), w->roomBauCuaManager->room2.Get(),
                                 w->roomBauCuaManager->room3.Get()};
        return t[n - 1];
    }
    // Takes pointers to the handles, so the list is built without copying them, and keeps the
    // order given, which the comparisons rely on.
    Strings Labels(std::initializer_list<const Platform::Handle<Platform::Text>*> texts) const {
        Strings out;
        for (auto* t : texts) out.push_back(Text(*t));
        return out;
    }
    Strings RoomLabels() const {
        auto* r = w->roomBauCuaManager.Get();
        return Labels({&r->txtRoom1, &r->txtRoom2, &r->txtRoom3});
    }
    Strings ChipLabels() const {
        auto* c = w->betBauCuaManager.Get();
        return Labels({&c->txtBetValue1, &c->txtBetValue2, &c->txtBetValue3, &c->txtBetValue4, &c->txtBetValue5});
    }
};

// The rows share one window and must run in this order, since each inherits the room left by the
// one before. The first moves to room 2, so the next three calls carry 2; the rebet row returns to
// room 1, and the later ones carry 1. Each row has a currency of its own, so a number remembered
// from an earlier row would show up in the comparison.
TEST_F(BauCuaWindowTest, EveryCallOnTheWireCarriesTheCurrencyOfTheMomentItIsSent) {
    Session(300, 1, 40);
    w->CurrentTypeBet = TypeOfBet::FinishBet;
    Echo(json::array({Stake(2, 1000, false)}), -1);
    struct Row {
        int32_t currency;
        std::function<void()> act;
        Strings wire;
    };
    const std::vector<Row> table = {
        {3, [&] { Room(2)->SetIsOn(true); }, {"HideCrabFish()", "GetCurrentRoomsCF(3,2,1)"}},
        {4, [&] { Chip(3, 1); }, {"SetBetCF(4,2,1,1,100000)"}},
        {5, [&] { w->BtnConfirm->OnClick().Invoke(); }, {"FinishBetCF(5,2,1)"}},
        {6, [&] { w->BtnCancel->OnClick().Invoke(); }, {"ResetCF(6,2,1)"}},
        {8, [&] {
             // Switched off without an event first, so that the next line is a real change from
             // off to on.
             Room(1)->SetIsOnWithoutNotify(false);
             Room(1)->SetIsOn(true);
             w->CurrentTypeBet = TypeOfBet::FinishBet;
             Echo(json::array({Stake(2, 1000, false)}), -1);
             // Drops the calls made by the room change above, leaving the rebet alone to be
             // compared.
             peer->ClearMessages();
             w->BtnReBet->OnClick().Invoke();
         },
         {"ReBetCF(8,1,1,[{\"LocationID\":2,\"TotalBetValue\":1000}],false)"}},
        {9, [&] { Session(300, 2, 24); Tick(); }, {"GetCurrentResultCF(9,1,1)"}},
        {10, [&] { Tick(15); }, {"GetAccountResultCF(10,300)"}},
        {11, [&] { window->SetActive(false); }, {"HideCrabFish()", "ResetCF(11,1,1)"}},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.wire.front());
        peer->ClearMessages();
        // Set just before the action and after the previous row's calls were read, so only a
        // currency read at sending time can match.
        gm->CurrencyId = row.currency;
        row.act();
        Step();
        EXPECT_EQ(Calls(), row.wire);
    }
    // Shown again: the dice and the room of the room and kind it had.
    peer->ClearMessages();
    // The currency is still 11 from the last row, and the room is the 1 chosen in the rebet row.
    window->SetActive(true);
    Step();
    EXPECT_EQ(Calls(), (Strings{"GetCurrentResultCF(11,1,1)", "GetCurrentRoomsCF(11,1,1)"}));
}

// Hiding clears the stakes and stops the clock, but room 3, kind 2 and chip 4 survive it. That is
// why the calls on showing again carry 3 and 2 instead of the starting values.
TEST_F(BauCuaWindowTest, HidingLeavesTheGameAndShowingAgainAsksWithTheRoomAndKindItHad) {
    Session(400, 1, 40);
    w->ChangeBetType();
    Room(3)->SetIsOn(true);
    Step();
    // Stands in for a click on the confirm button, which sets the same value, so the echo is taken
    // as a confirmed stake.
    w->CurrentTypeBet = TypeOfBet::FinishBet;
    Echo(json::array({Stake(4, 1000000, false, 2)}), -1);
    w->betBauCuaManager->ChangeBet(4);
    peer->ClearMessages();
    window->SetActive(false);
    Step();
    EXPECT_EQ(Calls(), (Strings{"HideCrabFish()", "ResetCF(7,3,2)"}));
    EXPECT_EQ(StackOf(4)->_currenbetMoney, 0);
    // The gate list counts from 0, so entry 3 belongs to gate 4, where the stake was placed.
    EXPECT_EQ(Text(board->lsBetGate[3]->txtTotalMoneyBet), "0");
    EXPECT_FALSE(w->isRunClock);
    peer->ClearMessages();
    window->SetActive(true);
    Step();
    EXPECT_EQ(Calls(), (Strings{"GetCurrentResultCF(7,3,2)", "GetCurrentRoomsCF(7,3,2)"}));
    EXPECT_EQ(w->room(), 3);
    EXPECT_EQ(w->betType(), 2);
    EXPECT_EQ(w->MoneyValue, 4);
    // The clock waits for the next session push.
    EXPECT_FALSE(w->isRunClock);
    Session(400, 1, 30);
    EXPECT_TRUE(w->isRunClock);
}

// Unlike hiding, the switch resets both choices: room 3 becomes 1 and chip 5 becomes 1. Labels
// depend on room and kind together: the first chip reads 1K in gold room 1, 100K in gold room 3
// and 10K in coin room 1.
TEST_F(BauCuaWindowTest, TheMoneyKindSwitchLandsInRoomOneWithTheNewKindsLabels) {
    Session(410, 1, 40);
    Room(3)->SetIsOn(true);
    Step();
    EXPECT_EQ(ChipLabels(), (Strings{"100K", "500K", "1M", "5M", "10M"}));
    w->betBauCuaManager->ChangeBet(5);
    w->CurrentTypeBet = TypeOfBet::FinishBet;
    Echo(json::array({Stake(1, 100000, false)}), -1);
    peer->ClearMessages();
    // The earlier move to room 3 leaves the same message in the bar, so it is emptied to show that
    // the switch writes it again.
    w->messengerBauCua->UpdateMessenger("");
    w->BtnBetChange->OnClick().Invoke();
    Step();
    EXPECT_EQ(w->betType(), 2);
    EXPECT_EQ(w->room(), 1);
    EXPECT_EQ(w->MoneyValue, 1);
    EXPECT_TRUE(Room(1)->IsOn());
    EXPECT_FALSE(Room(2)->IsOn());
    EXPECT_FALSE(Room(3)->IsOn());
    EXPECT_EQ(RoomLabels(), (Strings{"10K", "100K", "1M"}));
    EXPECT_EQ(ChipLabels(), (Strings{"10K", "50K", "100K", "500K", "1M"}));
    EXPECT_EQ(w->BtnBetChange->GetComponent<Platform::Image>()->GetSprite(), w->spriteXu);
    EXPECT_EQ(board->lsBetGate[0]->txtTotalMoneyBet->GetColor(), BetGateBauCuaManager::CoinColor);
    EXPECT_EQ(StackOf(1)->_currenbetMoney, 0);
    EXPECT_TRUE(w->isChangeRoom);
    EXPECT_EQ(Message(), "bc6");
    // The room is asked for twice: the last two calls are the pair that a room toggle sends by
    // itself, here for the move from room 3 to room 1.
    EXPECT_EQ(Calls(), (Strings{"GetCurrentRoomsCF(7,1,2)", "HideCrabFish()", "GetCurrentRoomsCF(7,1,2)"}));
    // And back to gold.
    w->ChangeBetType();
    EXPECT_EQ(RoomLabels(), (Strings{"1K", "10K", "100K"}));
    EXPECT_EQ(ChipLabels(), (Strings{"1K", "5K", "10K", "50K", "100K"}));
    EXPECT_EQ(w->BtnBetChange->GetComponent<Platform::Image>()->GetSprite(), w->spriteGold);
    EXPECT_EQ(board->lsBetGate[0]->txtTotalMoneyBet->GetColor(), BetGateBauCuaManager::GoldTotalColor);
}

// Picking a room turns one toggle off and another on. Only the switch to on may act, or a single
// pick would send two requests.
TEST_F(BauCuaWindowTest, RoomTogglesActOnlyWhenSwitchedOnAndOnlyWhileBettingIsOpen) {
    Session(420, 1, 40);
    Room(2)->SetIsOn(true);
    Step();
    peer->ClearMessages();
    Room(2)->SetIsOn(false);  // switched off: nothing
    Step();
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(w->room(), 2);
    Room(3)->SetIsOn(true);
    Step();
    EXPECT_EQ(Calls(), (Strings{"HideCrabFish()", "GetCurrentRoomsCF(7,3,1)"}));
    EXPECT_EQ(w->room(), 3);
    EXPECT_EQ(w->MoneyValue, 1);
    EXPECT_EQ(Message(), "bc6");
    // Once betting closes the picker, the switch and the buttons are locked.
    Tick(35);
    // 40 seconds less the 35 just run leaves 5, where betting is already closed.
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(Room(n)->IsInteractable()) << n;
    for (auto* b : {&w->BtnBetChange, &w->BtnConfirm, &w->BtnCancel, &w->BtnReBet, &w->BtnDouble}) EXPECT_FALSE(Usable(*b));
}

// The button marks the kind of echo at once, before the hub has answered, so the echo that follows
// is read correctly whenever it arrives.
TEST_F(BauCuaWindowTest, ConfirmAndCancelMarkWhatTheNextEchoAnswers) {
    Session(430, 1, 40);
    peer->results["FinishBetCF"] = 0;
    w->CurrentTypeBet = TypeOfBet::Bet;
    Echo(json::array({Stake(2, 3000, true)}), -1);
    peer->ClearMessages();
    w->BtnConfirm->OnClick().Invoke();
    EXPECT_EQ(w->CurrentTypeBet, TypeOfBet::FinishBet);
    // The hub's result comes back over the connection, so the follow-up call needs a little
    // running time, not just the click.
    RunFor(0.1);
    // Accepted: the hub cleared the board and asked for the room again.
    EXPECT_EQ(Calls(), (Strings{"FinishBetCF(7,1,1)", "GetCurrentRoomsCF(7,1,1)"}));
    EXPECT_EQ(StackOf(2)->_currentTempBetMoney, 0);
    Echo(json::array({Stake(2, 3000, false)}), 997000);
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 997000);
    EXPECT_EQ(Text(StackOf(2)->txtMoneyBet), "3.000");
    EXPECT_EQ(StackOf(2)->txtMoneyBet->GetColor(), BetGateBauCuaManager::ConfirmedStakeColor);
    w->BtnCancel->OnClick().Invoke();
    EXPECT_EQ(w->CurrentTypeBet, TypeOfBet::RemoveBet);
    // A refused call shows the server's code in the bar; the board stays.
    peer->results["SetBetCF"] = -51;
    Chip(1, 2);
    RunFor(0.1);
    EXPECT_EQ(Message(), Utils::MappingMessage(-51));
    // The refused chip changes nothing: the 3.000 confirmed earlier on the same gate remains.
    EXPECT_EQ(StackOf(2)->_currenbetMoney, 3000);
}

// The codes 1, -52, -50002 and -50007 lie beside mapped ones and still give the default row, so
// the mapping must match exact codes and not ranges.
TEST_F(BauCuaWindowTest, TheMessageTableAndItsDefaultRow) {
    const std::vector<std::pair<int32_t, const char*>> table = {
        {0, "tx3"},         {101, "bc6"},      {102, "bc26"},   {103, "me33"},   {104, "mn1"},
        {105, "me-10107"},  {106, "me29"},     {-48, "me-48"},  {-51, "me-51"},  {-99, "me-99"},
        {-200, "me-200"},   {-207, "me-207"},  {-500, "app001"}, {-50000, "me-212"}, {-50001, "me-207"},
        {-50008, "bc21"},   {-50009, "bc21"},  {-50010, "bc22"}, {-50011, "bc23"}, {-50012, "bc24"},
        {-50013, "bc25"},   {-50007, "me-999002"}, {-50002, "me-999002"}, {1, "me-999002"}, {-52, "me-999002"},
    };
    for (const auto& [code, key] : table) {
        w->ShowMessage(code);
        EXPECT_EQ(Message(), key) << code;
    }
    // Each key has its English text, so that no raw key reaches the screen (a phrase missing in
    // Vietnamese shows in English); the game's own phrases have their Vietnamese text too.
    auto keysOf = [](const char* language) {
        std::ifstream file(std::string(PORTAL_SOURCE_DIR) + "/assets/localization/" + language + ".txt");
        std::set<std::string> keys;
        for (std::string line; std::getline(file, line);)
            if (const auto eq = line.find(" = "); eq != std::string::npos) keys.insert(line.substr(0, eq));
        return keys;
    };
    // A file that can't be opened gives an empty set, so the checks below fail instead of passing
    // unnoticed.
    const auto english = keysOf("English"), vietnamese = keysOf("Vietnamese");
    for (const auto& [code, key] : table) EXPECT_TRUE(english.count(key)) << key;
    for (const char* key : {"tx3", "bc21", "bc23", "bc24", "bc25", "me33", "tx7", "tx40"}) EXPECT_TRUE(vietnamese.count(key)) << key;
    // A message object goes through the code table, while a string is shown as it is.
    w->ShowMessage(MessengerBauCua{-50010});
    EXPECT_EQ(Message(), "bc22");
    w->ShowMessage(std::string("plain text"));
    EXPECT_EQ(Message(), "plain text");
}

TEST_F(BauCuaWindowTest, TheEventButtonShowsForCurrencyOneWithTheEventOn) {
    auto config = std::make_shared<GameConfig>(*LoadedConfig::Get());
    // Replaces the whole event section with a default one, so on this copy only the flag set next
    // differs from the defaults.
    config->EventConfig.emplace();
    config->EventConfig->EventBauCua = true;
    LoadedConfig::Set(config);
    struct Row {
        int32_t currency;
        bool shown;
    };
    // Goes back to currency 1 at the end, to show that the button returns after being hidden.
    for (const Row& row : {Row{1, true}, Row{2, false}, Row{1, true}}) {
        GameManager::OnChangeCurrency.Raise(row.currency);
        EXPECT_EQ(w->BtnEvent->GetGameObject()->ActiveSelf(), row.shown) << row.currency;
    }
    // Changes the object already handed over, then raises currency 1 again, so it is the flag and
    // not the currency that hides the button.
    config->EventConfig->EventBauCua = false;
    GameManager::OnChangeCurrency.Raise(1);
    EXPECT_FALSE(w->BtnEvent->GetGameObject()->ActiveSelf());
    // The guide opens scaled over the window.
    w->btnHuongDan->OnClick().Invoke();
    EXPECT_TRUE(w->panelHuongDan->ActiveSelf());
    EXPECT_EQ(w->panelHuongDan->GetTransform()->LocalScale().x, 1.3f);
}

}  // namespace
}  // namespace MiniGameTest
