// The Baccarat, Sedie and Sicbo hubs over the in-memory hub peer: reply checks, push routing, the
// wire arguments, the other-device routine and the connection's life, on the manual clock.
#include <gtest/gtest.h>

#include <functional>

#include "CasinoRoundFixture.h"
#include "core/Utils.h"
#include "platform/engine/core/Log.h"

namespace CasinoFamilyTest {
namespace {

using Json = Platform::SignalR::Json;

// Drives the three hubs from both ends: test code calls a hub and the peer answers with a prepared
// reply, or the peer pushes an event and the hub calls its table. Outcomes are read from the
// toast, the journal and the list of calls sent to the server. Reading the journal or that list
// also empties it, so each check sees just what happened since the last one. Time moves only when
// a test runs the clock, which is why most checks follow a short run.
class CasinoRoundHubsTest : public CasinoRoundFixture {};

// Every call answered with each code: the callback runs, or the toast shows the code's key
// (remapped for Baccarat's "Bet"), through the table's ShowMessage for Baccarat and Sedie, or,
// for Sicbo's jackpot calls, nothing at all.
TEST_F(CasinoRoundHubsTest, ReplyCodesPerHubAndCall) {
    ConnectRounds();
    int called = 0;
    // The generic parameter lets one counter stand in for every callback type, whether it receives
    // a bet, a history or a jackpot.
    auto count = [&](const auto&) { ++called; };
    // The outcomes for -11000, -1, 0 and 2.
    const Json bet = {{"id", "1001:7"}, {"balance", 9000}, {"amount", 1000}, {"gate", 1}};
    // A phrase key is "ca" followed by the code, sign included, so -1 gives ca-1 and 2 gives ca2.
    // Under these outcomes only 0 counts as success.
    const Strings exact = {"ca-11000", "ca-1", "callback", "ca2"};
    // The outcomes in each row follow the order of the codes passed below. Baccarat also accepts
    // the positive code 2 as success, and its remapping touches the bet alone: -11000 becomes
    // ca-110002 there but stays ca-11000 for the history. The final flag says whether an error
    // passes through the table's ShowMessage.
    const std::vector<ReplyCall> calls = {
        {"baccarat bet", "Bet", bet, [&] { baccaratHub->Bet(1000, 1, count); }, {"ca-110002", "ca-1", "callback", "callback"}, true},
        {"baccarat history", "GetGameHistory", Json::array({{{"Winner", 1}, {"Pair", 3}}}),
         [&] { baccaratHub->GetGameHistory(7, count); }, {"ca-11000", "ca-1", "callback", "callback"}, true},
        {"sedie bet", "Bet", bet, [&] { sedieHub->Bet(1000, 4, count); }, exact, true},
        {"sedie history", "GetGameHistory", Json::array({0, 4, 2}), [&] { sedieHub->GetGameHistory(7, count); }, exact, true},
        {"sicbo bet", "Bet", bet, [&] { sicboHub->Bet(1000, Sicbo::EGate::Big, count); }, exact, false},
        {"sicbo history", "GetGameHistory", Json::array({Json::array({1, 2, 3})}),
         [&] { sicboHub->GetGameHistory(7, count); }, exact, false},
        {"sicbo jackpot", "GetJackpot", {{"JackpotFund", 5000000}}, [&] { sicboHub->GetJackpot(1, 1000, count); },
         {"", "", "callback", ""}, false},
        {"sicbo jackpot winners", "GetJackpotWinner", Json::array({{{"Nickname", "Lucky"}}}),
         [&] { sicboHub->GetJackpotWiner(1, count); }, {"", "", "callback", ""}, false},
    };
    ExpectReplyOutcomes(calls, {-11000, -1, 0, 2}, called, [&](const ReplyCall& c, const std::string& expected) {
        const Strings shown = journal.Take();
        // Dropping the "ca" leaves the code, so ca-110002 must appear as "ShowMessage -110002":
        // the table receives the remapped code. A row with this flag set cannot expect an empty
        // text, because substr(2) would throw on it.
        if (c.onTable && expected != "callback") EXPECT_EQ(shown, (Strings{"ShowMessage " + expected.substr(2)}));
        else EXPECT_TRUE(shown.empty()) << ::testing::PrintToString(shown);
    });
}

// Sicbo allows a missing callback; Sedie's history comes as sent (0 is NoUp, not an absence).
TEST_F(CasinoRoundHubsTest, MissingCallbackAndHistoryAsSent) {
    ConnectRounds();
    peer->results["Bet"] = {{"c", 0}, {"r", {{"id", "1001:7"}}}};
    // The callback is left out altogether, and a successful reply must then pass without a toast.
    sicboHub->Bet(1000, Sicbo::EGate::Dice_6);
    RunFor(0.2);
    EXPECT_EQ(ToastText(), "");
    // Replies are stored by method name, so this entry replaces any earlier one for
    // GetGameHistory.
    peer->results["GetGameHistory"] = {{"c", 0}, {"r", Json::array({0, 4, 2})}};
    std::vector<int32_t> history;
    sedieHub->GetGameHistory(7, [&](const std::vector<int32_t>& h) { history = h; });
    RunFor(0.2);
    EXPECT_EQ(history, (std::vector<int32_t>{0, 4, 2}));
    // Had the 0 been taken for a missing value, the list would begin with 4 and this result would
    // be lost.
    EXPECT_EQ(static_cast<Sedie::EResult>(history[0]), Sedie::EResult::NoUp);
    EXPECT_TRUE(sicboHub->IsInit && sedieHub->IsInit);
}

// -20023 wants format parameters and the hubs pass none: the missing arguments show as nothing,
// never as placeholders.
TEST_F(CasinoRoundHubsTest, AFormattedCodeWithoutItsArgumentsShowsThemAsNothing) {
    auto t = std::make_shared<VerrinTranslation>();
    t->Language = "English";
    t->Text = "The bet limit is {0} for {1}.";
    // The phrase is stored under the key the hubs build from -20023, so their ordinary error path
    // finds it.
    VerrinLocalization::Translations["ca-20023"] = t;
    ConnectRounds();
    peer->results["Bet"] = {{"c", -20023}};
    // The empty callbacks show that an error reply is displayed without needing one.
    for (auto send : std::vector<std::function<void()>>{[&] { baccaratHub->Bet(1000, 1, {}); },
                                                          [&] { sedieHub->Bet(1000, 1, {}); },
                                                          [&] { sicboHub->Bet(1000, Sicbo::EGate::Big); }}) {
        // All three hubs should show the same text, so a toast left from the previous one would
        // hide a hub that shows nothing.
        HideToast();
        send();
        RunFor(0.2);
        // Both placeholders become empty text while the spaces around them stay, hence the double
        // space and the space before the full stop.
        EXPECT_EQ(ToastText(), "The bet limit is  for .");
    }
}

TEST_F(CasinoRoundHubsTest, WireArgumentsAsRecorded) {
    ConnectRounds();
    // 5,000,000,000 does not fit in 32 bits, so the amount must stay 64 bits wide all the way to
    // the wire. The gate travels as its number, here 5.
    baccaratHub->Bet(5'000'000'000, static_cast<int32_t>(Baccarat::EGate::PlayerPair), {});
    baccaratHub->GetGameHistory(120034, {});
    EXPECT_EQ(Wire(), (Strings{"Bet(5000000000,5)", "GetGameHistory(120034)"}));
    sedieHub->Bet(2000, static_cast<int32_t>(Sedie::EGate::FourUp), {});
    sedieHub->GetGameHistory(9, {});
    EXPECT_EQ(Wire(), (Strings{"Bet(2000,6)", "GetGameHistory(9)"}));
    // Sicbo takes the gate as its enum, not as an integer, but still sends the number: Dice_6 is
    // 50, Big is 1 and Pair_56 is 44.
    sicboHub->Bet(500, Sicbo::EGate::Dice_6);
    sicboHub->Bet(500, Sicbo::EGate::Big);
    sicboHub->Bet(500, Sicbo::EGate::Pair_56);
    sicboHub->GetGameHistory(7);
    sicboHub->GetJackpot(1, 1000);
    // The method name has one n and the wire name has two; the server call depends on the wire
    // spelling, so renaming the method must not alter it.
    sicboHub->GetJackpotWiner(2);
    EXPECT_EQ(Wire(), (Strings{"Bet(500,50)", "Bet(500,1)", "Bet(500,44)", "GetGameHistory(7)", "GetJackpot(1,1000)",
                               "GetJackpotWinner(2)"}));
}

// Each push with each code reaches the operation its hub names, or nothing.
TEST_F(CasinoRoundHubsTest, PushRoutingPerHubAndCode) {
    ConnectRounds();
    struct Hub {
        const char* url;
        bool confirmAlways;  // Baccarat's "confirmBetting" marks the seat whatever its code
        bool hand;           // Baccarat's "updateHand"
    };
    const std::vector<Hub> hubs = {{kBaccaratHub, true, true}, {kSedieHub, false, false}, {kSicboHub, false, false}};
    // One event with its record and the table operation it should lead to. Always means any code,
    // OnZero means code 0 alone, and Never means the journal stays empty.
    struct Push {
        const char* event;
        Json result;
        const char* op;  // the operation called (its line's start), "" for none
        enum When { Always, OnZero, Never } when;
    };
    const Json leave = {{"Id", "1002:7"}, {"status", true}};
    // An operation text ending in {"c": belongs to a call that receives the whole envelope, and
    // the loop then checks the code after it as well. The others receive the bare record, so just
    // the start of that record is compared. The last two events must not reach the table on any
    // hub.
    const std::vector<Push> pushes = {
        {"roomData", {{"Id", 7}, {"Session", {{"Phrase", 1}}}}, "UpdateRoomInfo {", Push::Always},
        {"joinRoom", {{"AccountId", "1002:7"}, {"Position", 3}}, "AddPlayer {\"AccountId\":\"1002:7\"", Push::Always},
        {"leaveRoom", Json::array({{{"Id", "1002:7"}}}), "RemovePlayer [{\"Id\":\"1002:7\"", Push::Always},
        {"registerLeavingRoom", leave, "ExitRoomSuccess {\"c\":", Push::Always},
        {"clearBetting", {{"Id", "1002:7"}, {"Balance", 700}}, "CallBackClearBet {\"c\":", Push::Always},
        {"playerBet", {{"id", "1002:7"}, {"amount", 500}, {"gate", 3}}, "UpdateBetMoney {\"id\":\"1002:7\"", Push::OnZero},
        {"confirmBetting", leave, "ReadyPlayer {\"Id\":\"1002:7\"", Push::OnZero},
        {"rejectBetting", {{"Id", "1002:7"}}, "", Push::Never},
        {"connectionChanged", true, "", Push::Never},
    };
    for (const auto& h : hubs) {
        for (const auto& p : pushes) {
            for (int64_t code : {-11000, -1, 0, 2}) {
                SCOPED_TRACE(std::string(h.url) + " " + p.event + " code " + std::to_string(code));
                SocketOf(h.url).Push(p.event, Json::array({{{"c", code}, {"r", p.result}}}));
                RunFor(0.1);
                // The row's rule is copied so that the Baccarat exception applies to this hub
                // alone: a confirmBetting with code -1 calls ReadyPlayer there and nothing on
                // Sedie or Sicbo.
                Push::When when = p.when;
                if (h.confirmAlways && std::string(p.event) == "confirmBetting") when = Push::Always;
                const bool called = when == Push::Always || (when == Push::OnZero && code == 0);
                const Strings got = journal.Take();
                if (!called) {
                    EXPECT_TRUE(got.empty()) << ::testing::PrintToString(got);
                    continue;
                }
                // This must stop the test on a mismatch, since the next checks read the first
                // entry.
                ASSERT_EQ(got.size(), 1u) << ::testing::PrintToString(got);
                EXPECT_TRUE(got[0].starts_with(p.op)) << got[0];
                // The envelope reaches the table with its code unchanged, so code -1 on
                // registerLeavingRoom gives a line starting ExitRoomSuccess {"c":-1.
                if (std::string(p.op).ends_with("{\"c\":"))
                    EXPECT_TRUE(got[0].starts_with(std::string(p.op) + std::to_string(code))) << got[0];
            }
            // An envelope without its record calls nothing.
            SocketOf(h.url).Push(p.event, Json::array({{{"c", 0}}}));
            RunFor(0.1);
            const Strings bare = journal.Take();
            const std::string event = p.event;
            // These two operations take the envelope itself and can run without a record inside
            // it; the others have nothing to pass on, even though the code is 0.
            if (event == "registerLeavingRoom" || event == "clearBetting") EXPECT_EQ(bare.size(), 1u);
            else EXPECT_TRUE(bare.empty()) << event << ::testing::PrintToString(bare);
        }
        SocketOf(h.url).Push("recieveMessage", Json::array({"1002:7", "Guest", "__smile"}));
        // The hand is sent directly, without an envelope or code. IsPair is omitted here and
        // appears as false in the recorded line, its default.
        SocketOf(h.url).Push("updateHand", Json::array({{{"Sum", 7}, {"Cards", {21, 40, 3}}, {"IsPlayerHand", true}}}));
        RunFor(0.1);
        // The chat line comes first because the pushes are handled in the order they were sent.
        Strings expected = {"GetChatMessage 1002:7|Guest|__smile"};
        if (h.hand) expected.push_back("UpDateCard {\"Sum\":7,\"Cards\":[21,40,3],\"IsPlayerHand\":true,\"IsPair\":false}");
        EXPECT_EQ(journal.Take(), expected);
    }
    EXPECT_TRUE(baccaratHub->IsInit && sedieHub->IsInit && sicboHub->IsInit);
    // Handling a push never makes a hub call the server, whatever the code was.
    EXPECT_TRUE(Wire().empty());
}

// Bad input is logged and dropped; the connection and the other pushes go on.
TEST_F(CasinoRoundHubsTest, BadPushesAreDropped) {
    ConnectRounds();
    Platform::LogCapture log;
    struct Bad {
        const char* url;
        const char* event;
        Json arguments;
    };
    // The rows cover a wrong type at each level: text or an array in place of the record, text for
    // the code, a single bad card or field inside an otherwise valid record, and a chat message
    // with one argument instead of three.
    const std::vector<Bad> bad = {
        {kBaccaratHub, "roomData", Json::array({{{"c", 0}, {"r", "room seven"}}})},
        {kBaccaratHub, "updateHand", Json::array({{{"Sum", 7}, {"Cards", {21, "x"}}}})},
        {kBaccaratHub, "updateHand", Json::array({"7,21,40"})},
        {kSedieHub, "playerBet", Json::array({{{"c", 0}, {"r", Json::array({1})}}})},
        {kSedieHub, "roomData", Json::array({{{"c", "x"}}})},
        {kSicboHub, "joinRoom", Json::array({{{"c", 0}, {"r", {{"Position", "first"}}}}})},
        {kSicboHub, "recieveMessage", Json::array({"1002:7"})},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(std::string(b.event) + " " + b.arguments.dump());
        SocketOf(b.url).Push(b.event, b.arguments);
        RunFor(0.1);
        // One bad value drops the whole push, so the table never sees a half-filled record, such
        // as a hand holding just card 21.
        EXPECT_TRUE(journal.Take().empty());
    }
    // Sicbo has just received two bad pushes, and a good one on the same socket must still arrive.
    SocketOf(kSicboHub).Push("roomData", Json::array({{{"c", 0}, {"r", {{"Id", 7}}}}}));
    RunFor(0.1);
    EXPECT_EQ(journal.Take().size(), 1u);
    EXPECT_TRUE(baccaratHub->IsInit && sedieHub->IsInit && sicboHub->IsInit);
}

// "playerOtherDevice": the -20024 text for 3.5 s, and 3 s later the game closes (ExitGame).
TEST_F(CasinoRoundHubsTest, OtherDeviceRoutineClosesTheGameAfterThreeSeconds) {
    // ConnectRounds is not called first, because the helper is given the hub, its table and its
    // address. The hubs are taken one after another.
    ExpectOtherDeviceClosesTheGameAfterConnect(baccaratHub, baccarat, kBaccaratHub);
    ExpectOtherDeviceClosesTheGameAfterConnect(sedieHub, sedie, kSedieHub);
    ExpectOtherDeviceClosesTheGameAfterConnect(sicboHub, sicbo, kSicboHub);
}

// "EnterGame" once connected and on a currency change with the app core's id (the event's
// argument unused); nothing while not connected, nor after leaving the game.
TEST_F(CasinoRoundHubsTest, CurrencyChangeConnectedAndNot) {
    // Each hub expects its own table interface, so the binding is wrapped in a function per row,
    // while the hub is returned as the common base for the shared steps.
    struct Case {
        const char* url;
        std::function<void()> bind;
        std::function<CasinoHub*()> hub;
    };
    const std::vector<Case> cases = {
        {kBaccaratHub, [&] { baccaratHub->ClientListener(static_cast<IBaccaratTable&>(*baccarat)); }, [&] { return baccaratHub; }},
        {kSedieHub, [&] { sedieHub->ClientListener(static_cast<ISedieTable&>(*sedie)); }, [&] { return sedieHub; }},
        {kSicboHub, [&] { sicboHub->ClientListener(static_cast<ISicboTable&>(*sicbo)); }, [&] { return sicboHub; }},
    };
    auto* reconnecting = Platform::GameObject::Create("Reconnecting");
    // The panel starts hidden, so finding it active at the end would mean that a hub had shown it.
    reconnecting->SetActive(false);
    gm->Reconnecting = reconnecting;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        gm->CurrencyId = 1;
        // This hub is not initialised yet, so the event must send nothing; the 3 also differs from
        // the current id, 1.
        GameManager::OnChangeCurrency.Raise(3);
        EXPECT_TRUE(Wire().empty());
        // The code is 1, not 0, and the reply must still reach the table: entering leaves the
        // judgement of the code to EnterGameResponse.
        peer->results["EnterGame"] = {{"c", 1}, {"r", {{"Id", 7}, {"Value", 1000}}}};
        c.hub()->Init(c.url);
        c.bind();
        // Waiting for the first journal line covers both the connection and the reply to
        // EnterGame, with no fixed delay to guess.
        ASSERT_TRUE(RunUntil([&] { return !journal.lines.empty(); }));
        EXPECT_EQ(Wire(), (Strings{"EnterGame(1)"}));
        // The reply had no message and no GameId, so the record shows their defaults, an empty
        // text and 0.
        EXPECT_TRUE(journal.Take().at(0).starts_with("EnterGameResponse {\"c\":1,\"m\":\"\",\"r\":{\"GameId\":0,\"Id\":7"));
        gm->CurrencyId = 2;
        // The event carries 9 but the hub sends 2, which shows that the id is read from gm at that
        // moment. CurrencyId must therefore be set before the event is raised.
        GameManager::OnChangeCurrency.Raise(9);
        EXPECT_EQ(Wire(), (Strings{"EnterGame(2)"}));
        EXPECT_EQ(journal.Take().size(), 1u);
        // Left on purpose: no reconnect panel, no more currency following.
        c.hub()->ExitGame();
        c.hub()->Reset();
        // A full second passes so that a late reconnect attempt would have time to show itself.
        // ExitGame must be the sole call sent, so Reset adds none.
        RunFor(1);
        EXPECT_EQ(Wire(), (Strings{"ExitGame()"}));
        // The event is shared by all hubs, so one that kept listening after leaving could also add
        // an extra EnterGame to the next row's list.
        GameManager::OnChangeCurrency.Raise(1);
        EXPECT_TRUE(Wire().empty());
        EXPECT_TRUE(journal.Take().empty());
        EXPECT_FALSE(reconnecting->ActiveSelf());
    }
}

}  // namespace
}  // namespace CasinoFamilyTest
