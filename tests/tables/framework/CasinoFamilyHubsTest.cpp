// The Dragon Tiger, Roulette and Blackjack hubs over the in-memory hub peer: reply checks, push
// routing, the wire arguments, the other-device routine and the connection's life, on the
// engine's manual clock.
#include <gtest/gtest.h>

#include <functional>

#include "CasinoFamilyFixture.h"
#include "core/Utils.h"
#include "platform/engine/core/Log.h"

namespace CasinoFamilyTest {
namespace {

using Json = Platform::SignalR::Json;

class CasinoFamilyHubsTest : public CasinoFamilyFixture {};

// Every call of the three hubs answered with each code: the callback runs, or the toast shows the
// key of the code (remapped for Dragon Tiger's "Bet"), or, for Roulette's jackpot calls, nothing.
TEST_F(CasinoFamilyHubsTest, ReplyCodesPerHubAndCall) {
    ConnectAll();
    int called = 0;
    auto count = [&](const auto&) { ++called; };
    // The outcomes for -11000, -10007, -1, 0 and 2.
    const Strings nonZero = {"ca-11000", "ca-10007", "ca-1", "callback", "ca2"};
    const Strings negative = {"ca-11000", "ca-10007", "ca-1", "callback", "callback"};
    const Json bet = {{"Id", "1001:7"}, {"Balance", 9000}, {"Amount", 1000}, {"Gate", 1}, {"Position", 2}};
    const Json clear = {{"Id", "1001:7"}, {"Balance", 10000}};
    const std::vector<ReplyCall> calls = {
        {"dragon tiger bet", "Bet", bet, [&] { dragonTigerHub->Bet(1000, 1, count); },
         {"ca-110001", "ca-100071", "ca-1", "callback", "ca2"}},
        {"dragon tiger history", "GetGameHistory", Json::array({{{"WinGates", {1, 5}}, {"Dragon", 9}, {"Tiger", 4}}}),
         [&] { dragonTigerHub->GetGameHistory(7, count); }, nonZero},
        {"dragon tiger clear", "ClearBetting", clear, [&] { dragonTigerHub->ClearBetting(count); }, negative},
        {"roulette bet", "Bet", bet, [&] { rouletteHub->Bet(1000, Roulette::EGate::Red, count); }, nonZero},
        {"roulette history", "GetGameHistory", Json::array({17, 0, 32}), [&] { rouletteHub->GetGameHistory(7, count); },
         nonZero},
        {"roulette clear", "ClearBetting", clear, [&] { rouletteHub->ClearBetting(count); }, negative},
        {"roulette jackpot", "GetJackpot", {{"JackpotFund", 5000000}, {"Rate", 15}},
         [&] { rouletteHub->GetJackpot(1, 1000, count); }, {"", "", "", "callback", ""}},
        {"roulette jackpot winners", "GetJackpotWinner", Json::array({{{"Nickname", "Lucky"}, {"PrizeValue", 900}}}),
         [&] { rouletteHub->GetJackpotWiner(1, count); }, {"", "", "", "callback", ""}},
        {"blackjack bet", "Bet", bet, [&] { blackjackHub->Bet(1000, 2, count); }, negative},
        {"blackjack request", "Request", {{"AccountId", "1001:7"}, {"Action", 3}, {"Position", 2}},
         [&] { blackjackHub->Request(EAction::Hit, false, count); }, negative},
        {"blackjack clear", "ClearBetting", clear, [&] { blackjackHub->ClearBetting(count); }, negative},
    };
    ExpectReplyOutcomes(calls, {-11000, -10007, -1, 0, 2}, called);
    EXPECT_TRUE(journal.lines.empty());
}

// -20023 wants two format parameters and these hubs have none: its phrase is shown as it stands.
TEST_F(CasinoFamilyHubsTest, ALimitRefusalShowsItsPhraseUnformatted) {
    auto t = std::make_shared<VerrinTranslation>();
    t->Language = "English";
    t->Text = "The bet limit is {0} for {1}.";
    VerrinLocalization::Translations["ca-20023"] = t;
    Connect(dragonTigerHub, dragonTiger, kDragonTigerHub);
    peer->results["Bet"] = {{"c", -20023}};
    bool called = false;
    dragonTigerHub->Bet(1000, 2, [&](const DragonTigerBet&) { called = true; });
    RunFor(0.2);
    EXPECT_FALSE(called);
    EXPECT_EQ(ToastText(), Utils::ConvertCasinoError(-20023).value());
    EXPECT_NE(ToastText().find("The bet limit is"), std::string::npos) << ToastText();
}

TEST_F(CasinoFamilyHubsTest, WireArgumentsAsRecorded) {
    ConnectAll();
    dragonTigerHub->Bet(5'000'000'000, 3, {});
    dragonTigerHub->GetGameHistory(120034, {});
    dragonTigerHub->FinnishBetting();
    EXPECT_EQ(Wire(), (Strings{"Bet(5000000000,3)", "GetGameHistory(120034)", "FinishBetting()"}));
    rouletteHub->Bet(500, Roulette::EGate::Half_19_36, {});
    rouletteHub->Bet(500, Roulette::EGate::Quad_32_33_35_36, {});
    rouletteHub->GetGameHistory(7, {});
    rouletteHub->GetJackpot(1, 1000, {});
    rouletteHub->GetJackpotWiner(1, {});
    rouletteHub->ClearBetting({});
    EXPECT_EQ(Wire(), (Strings{"Bet(500,6)", "Bet(500,146)", "GetGameHistory(7)", "GetJackpot(1,1000)",
                               "GetJackpotWinner(1)", "ClearBetting()"}));
    blackjackHub->Bet(2000, 3, {});
    for (EAction a : {EAction::Hit, EAction::Stand, EAction::DoubleDown, EAction::Split}) blackjackHub->Request(a, false);
    for (EAction a : {EAction::Insurance, EAction::EvenMoney}) blackjackHub->Request(a, true);
    EXPECT_EQ(Wire(), (Strings{"Bet(2000,3)", "Request(3,false)", "Request(2,false)", "Request(4,false)",
                               "Request(5,false)", "Request(7,true)", "Request(8,true)"}));
}

// Each push reaches the table operation it names, with the envelope only for "roomData" and
// "confirmBetting"; a push that does not read as its record is skipped and harms nothing.
TEST_F(CasinoFamilyHubsTest, PushRouting) {
    ConnectAll();
    const Json leave = {{"c", -5}, {"r", {{"Id", "1002:7"}, {"status", true}}}};
    const Json clear = {{"c", -1}, {"r", {{"Id", "1002:7"}, {"Balance", 700}}}};
    const Json room = {{"c", 0}, {"r", {{"Id", 7}, {"session", {{"Phrase", 1}, {"Timeout", 15}}}}}};
    struct Push {
        const char* url;
        const char* event;
        Json arguments;
        Strings journal;  // what the table got (each line's start)
    };
    const std::vector<Push> pushes = {
        {kDragonTigerHub, "roomData", Json::array({room}), {"UpdateRoom begin {\"c\":0"}},
        {kDragonTigerHub, "joinRoom", Json::array({{{"c", -1}, {"r", {{"AccountId", "1002:7"}, {"Position", 3}}}}}),
         {"PlayerJoin {\"AccountId\":\"1002:7\""}},
        {kDragonTigerHub, "recieveMessage", Json::array({"1002:7", "Guest", "__smile"}),
         {"GetChatMessage 1002:7|Guest|__smile"}},
        {kDragonTigerHub, "registerLeavingRoom", Json::array({leave}), {"RegisterLeaveRoom {\"Id\":\"1002:7\""}},
        {kDragonTigerHub, "connectionChanged", Json::array({true}), {}},
        {kDragonTigerHub, "rejectBetting", Json::array({clear}), {"ClearBetting {\"Id\":\"1002:7\",\"Balance\":700}"}},
        {kDragonTigerHub, "clearBetting", Json::array({clear}), {"ClearBetting {\"Id\":\"1002:7\",\"Balance\":700}"}},
        {kDragonTigerHub, "playerBet", Json::array({{{"c", 0}, {"r", {{"Id", "1002:7"}, {"Amount", 500}, {"Gate", 3}}}}}),
         {"PlayerBet {\"Id\":\"1002:7\",\"Balance\":0,\"Amount\":500,\"Gate\":3}"}},
        {kDragonTigerHub, "confirmBetting", Json::array({leave}), {"ConfirmBetted {\"c\":-5"}},
        {kDragonTigerHub, "leaveRoom", Json::array({{{"r", Json::array({{{"Id", "1002:7"}}, {{"Id", "1003:7"}}})}}}),
         {"PlayerLeave [{\"Id\":\"1002:7\""}},
        // Bad input: a code that is no number, a record that is no object, an envelope without
        // its record, too few arguments.
        {kDragonTigerHub, "roomData", Json::array({{{"c", "x"}}}), {}},
        {kDragonTigerHub, "playerBet", Json::array({{{"r", Json::array({1})}}}), {}},
        {kDragonTigerHub, "joinRoom", Json::array({{{"c", 0}}}), {}},
        {kDragonTigerHub, "recieveMessage", Json::array({"1002:7"}), {}},
        {kRouletteHub, "roomData", Json::array({room}), {"UpdateRoom begin {\"c\":0"}},
        {kRouletteHub, "playerBet", Json::array({{{"r", {{"Id", "1002:7"}, {"Amount", 500}, {"Gate", 73}}}}}),
         {"PlayerBet {\"Id\":\"1002:7\",\"Balance\":0,\"Amount\":500,\"Gate\":73}"}},
        {kRouletteHub, "rejectBetting", Json::array({clear}), {"ClearBetting {\"Id\":\"1002:7\""}},
        {kRouletteHub, "connectionChanged", Json::array({1}), {}},
        {kBlackjackHub, "connectionChanged", Json::array({1}), {"ConnectionChanged"}},
        {kBlackjackHub, "updateHand", Json::array({{{"Cards", {0, 12}}, {"Sum", {3, 13}}, {"BestSum", 13}}}),
         {"UpdateDealerHand {\"Cards\":[0,12],\"Sum\":[3,13],\"BestSum\":13,\"Status\":0}"}},
        {kBlackjackHub, "updateHand", Json::array({{{"c", 0}, {"r", {{"Cards", {1}}}}}}),
         {"UpdateDealerHand {\"Cards\":[],"}},  // an envelope is no hand: nothing of it is read
        {kBlackjackHub, "playerAction",
         Json::array({{{"r", {{"AccountId", "1002:7"}, {"Action", 5}, {"Hand", {{"Index", 0}}},
                              {"Splittedhand", {{"Index", 1}}}}}}}),
         {"PlayerRequest {\"AccountId\":\"1002:7\",\"Action\":5"}},
        {kBlackjackHub, "updatePrizes", Json::array({Json::array({{{"AccountId", "1001:7"}, {"Type", 3}}})}),
         {"UpdatePrizes [{\"AccountId\":\"1001:7\""}},
        {kBlackjackHub, "updatePrizes", Json::array({{{"c", 0}}}), {}},
        {kBlackjackHub, "playerBet", Json::array({{{"r", {{"Id", "1002:7"}, {"Position", 4}}}}}),
         {"PlayerBet {\"Id\":\"1002:7\",\"Balance\":0,\"Amount\":0,\"Position\":4}"}},
    };
    for (const auto& p : pushes) {
        SCOPED_TRACE(std::string(p.url) + " " + p.event + " " + p.arguments.dump());
        SocketOf(p.url).Push(p.event, p.arguments);
        RunFor(0.1);
        const Strings got = journal.Take();
        ASSERT_EQ(got.size(), p.journal.size()) << ::testing::PrintToString(got);
        for (size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(got[i].starts_with(p.journal[i])) << got[i];
    }
    // The prize routine runs on: its second step a second later.
    RunFor(1.1);
    EXPECT_EQ(journal.Take(), (Strings{"UpdatePrizes paid"}));
    EXPECT_TRUE(dragonTigerHub->IsInit && rouletteHub->IsInit && blackjackHub->IsInit);
    EXPECT_TRUE(Wire().empty());
}

TEST_F(CasinoFamilyHubsTest, RequestRepliesGoToPlayerRequestAndFinishBettingToConfirmBetted) {
    ConnectAll();
    peer->results["Request"] = {{"c", 0}, {"r", {{"AccountId", "1001:7"}, {"Action", 7}}}};
    blackjackHub->Request(EAction::Insurance, true);
    RunFor(0.2);
    EXPECT_TRUE(journal.Take().at(0).starts_with("PlayerRequest {\"AccountId\":\"1001:7\",\"Action\":7,"));

    // Unchecked: an error reply goes whole to the table, no toast, the callback never runs.
    peer->results["FinishBetting"] = {{"c", -20021}, {"r", {{"Id", "1001:7"}}}};
    bool called = false;
    auto never = [&](const CasinoPlayerLeave&) { called = true; };
    dragonTigerHub->FinnishBetting(never);
    rouletteHub->FinnishBetting(never);
    blackjackHub->FinnishBetting(never);
    RunFor(0.2);
    EXPECT_EQ(journal.Take(), Strings(3, "ConfirmBetted {\"c\":-20021,\"m\":\"\",\"r\":{\"Id\":\"1001:7\",\"Reason\":0,"
                                         "\"status\":false,\"Code\":0}}"));
    EXPECT_FALSE(called);
    EXPECT_EQ(ToastText(), "");

    // Blackjack looks for its table when the reply arrives: a new one takes it, none drops it.
    auto* other = Platform::GameObject::Create("OtherTables");
    other->AddComponent<RecordingBlackjack>()->journal = &journal;
    Platform::Destroy(tables);
    Step();
    blackjackHub->FinnishBetting();
    RunFor(0.2);
    EXPECT_EQ(journal.Take().size(), 1u);
    Platform::Destroy(other);
    Step();
    blackjackHub->FinnishBetting();
    dragonTigerHub->FinnishBetting();
    RunFor(0.2);
    EXPECT_TRUE(journal.lines.empty()) << ::testing::PrintToString(journal.lines);
    EXPECT_TRUE(blackjackHub->IsInit && dragonTigerHub->IsInit);
}

// "playerOtherDevice": the -20024 text for 3.5 s, and 3 s later the game closes (ExitGame).
TEST_F(CasinoFamilyHubsTest, OtherDeviceRoutineClosesTheGameAfterThreeSeconds) {
    ExpectOtherDeviceClosesTheGameAfterConnect(dragonTigerHub, dragonTiger, kDragonTigerHub);
    ExpectOtherDeviceClosesTheGameAfterConnect(rouletteHub, roulette, kRouletteHub);
    ExpectOtherDeviceClosesTheGameAfterConnect(blackjackHub, blackjack, kBlackjackHub);
}

TEST_F(CasinoFamilyHubsTest, LifecycleConnectCurrencyChangeAndDisconnectedCalls) {
    Platform::LogCapture log;
    // Not connected: logged, nothing sent, no callback.
    bool called = false;
    dragonTigerHub->Bet(1000, 1, [&](const DragonTigerBet&) { called = true; });
    blackjackHub->Request(EAction::Hit, false);
    rouletteHub->GetJackpot(1, 1000, {});
    EXPECT_TRUE(log.Contains("Hub error: Bet"));
    EXPECT_TRUE(log.Contains("Hub error: Request"));
    EXPECT_TRUE(log.Contains("Hub error: GetJackpot"));

    // Connecting: "EnterGame" with the current currency once connected, its reply to the table.
    gm->CurrencyId = 1;
    peer->results["EnterGame"] = {{"c", 1}, {"r", {{"Id", 7}, {"Value", 1000}}}};
    dragonTigerHub->Init(kDragonTigerHub);
    dragonTigerHub->ClientListener(*dragonTiger);
    EXPECT_TRUE(peer->Calls().empty());
    ASSERT_TRUE(RunUntil([&] { return !journal.lines.empty(); }));
    EXPECT_EQ(peer->Calls(), (Strings{"EnterGame(1)"}));
    EXPECT_TRUE(journal.Take().at(0).starts_with("EnterGame {\"c\":1,\"m\":\"\",\"r\":{\"GameId\":0,\"Id\":7"));
    peer->ClearMessages();

    // A currency change sends the app core's id, not the event's argument.
    gm->CurrencyId = 2;
    GameManager::OnChangeCurrency.Raise(9);
    EXPECT_EQ(Wire(), (Strings{"EnterGame(2)"}));
    EXPECT_EQ(journal.Take().size(), 1u);

    // Left on purpose: no more currency following, calls dropped again.
    dragonTigerHub->ExitGame();
    dragonTigerHub->Reset();
    EXPECT_EQ(Wire(), (Strings{"ExitGame()"}));
    GameManager::OnChangeCurrency.Raise(1);
    dragonTigerHub->GetGameHistory(7, {});
    EXPECT_TRUE(Wire().empty());
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace CasinoFamilyTest
