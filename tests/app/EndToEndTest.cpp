// The `portal` program against the sandbox, as the README's main command runs it: the demo
// scenario and deployment, the sandbox chat hub, the demo script, and the screens it prints.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include <spawn.h>

#include "app/CommandRunner.h"
#include "platform/render/DrawList.h"
#include "sandbox/http/HttpSandbox.h"
#include "platform/engine/assets/Picture.h"
#include "support/ProgramRun.h"
#include "support/VirtualDisplay.h"
#include "support/WhereOf.h"
#include "sandbox/http/Scenario.h"
#include "sandbox/hubs/CoreHubServer.h"
#include "sandbox/hubs/IdentityTokenCheck.h"

namespace {

namespace fs = std::filesystem;

using Platform::Testing::ProgramRun;
using Platform::Testing::ReadFile;

ProgramRun RunProgram(const std::vector<std::string>& args, double seconds = 90) {
    return Platform::Testing::RunProgram(PORTAL_PROGRAM, args, seconds);
}

// The demo's SignalR Core hubs on one port: chat, Tien Len, Sam Loc, Poker, Baccarat, Sedie, Sicbo and Catte, taking the bearer
// tokens the sandbox identity service at `identity` issued.
std::unique_ptr<Sandbox::CoreHubServer> DemoHubs(const fs::path& folder, const std::string& identity) {
    std::vector<Sandbox::CoreHubRoute> routes;
    for (auto [file, path] : {std::pair{"chat.json", "/chatHub"}, {"tlmn.json", "/tlmn/hub"}, {"samloc.json", "/samloc/hub"},
                              {"poker.json", "/poker/hub"}, {"baccarat.json", "/baccarat/hub"},
                              {"sedie.json", "/sedie/hub"}, {"sicbo.json", "/sicbo/hub"},
                              {"catte.json", "/catte/hub"}, {"bacay.json", "/bacay/hub"},
                              {"maubinh.json", "/maubinh/hub"}}) {
        std::string error;
        auto s = Sandbox::HubScenario::Load((folder / file).string(), &error);
        EXPECT_TRUE(s) << error;
        routes.push_back({path, s ? *s : Sandbox::HubScenario{}});
    }
    Sandbox::CoreHubOptions options;
    options.tokenCheck = Sandbox::IdentityTokenCheck(identity);
    return std::make_unique<Sandbox::CoreHubServer>(std::move(routes), options);
}

class EndToEnd : public ::testing::Test {
protected:
    EndToEnd() {
        std::string error;
        EXPECT_TRUE(Sandbox::Scenario::Load(scenarios / "demo.json", server, error)) << error;
        EXPECT_TRUE(server.Start());
        chat = DemoHubs(scenarios / "demo", server.BaseUrl());
        folder = fs::temp_directory_path() / ("portal-e2e-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Remembered passwords go to an encrypted file whose key lives in a private folder here.
        ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        std::string deployment = ReadFile(scenarios / "demo/deployment.json");
        for (size_t at; (at = deployment.find("@SANDBOX@")) != std::string::npos;)
            deployment.replace(at, 9, server.BaseUrl());
        for (const std::string marker : {"@CHATHUB@", "@TABLEHUBS@"})
            for (size_t at; (at = deployment.find(marker)) != std::string::npos;)
                deployment.replace(at, marker.size(), chat->BaseUrl());
        std::ofstream(folder / "deployment.json") << deployment;
        key = KeyOf(deployment);
    }
    ~EndToEnd() override {
        server.Stop();
        fs::remove_all(folder);
    }
    static std::string KeyOf(const std::string& deployment) {
        const std::string marker = "\"ConfigKey\": \"";
        size_t at = deployment.find(marker);
        if (at == std::string::npos) return {};
        at += marker.size();
        return deployment.substr(at, deployment.find('"', at) - at);
    }
    ProgramRun Portal(const fs::path& script) {
        return RunProgram({"--deployment", (folder / "deployment.json").string(), "--data", (folder / "data").string(),
                           "--script", script.string()});
    }

    const fs::path scenarios = fs::path(PORTAL_SOURCE_DIR) / "sandbox/scenarios";
    Sandbox::HttpSandbox server;
    std::unique_ptr<Sandbox::CoreHubServer> chat;  // every demo hub; named for the chat hub it began as
    fs::path folder;
    std::string key;
};

// The dumps of one run, in order.
std::vector<std::string> Dumps(const std::string& out) {
    const std::string marker = std::string(CommandRunner::ScreenMarker) + "\n";
    std::vector<std::string> dumps;
    for (size_t at = out.find(marker); at != std::string::npos;) {
        const size_t next = out.find(marker, at + marker.size());
        dumps.push_back(out.substr(at + marker.size(), next == std::string::npos ? std::string::npos : next - at - marker.size()));
        at = next;
    }
    return dumps;
}

TEST_F(EndToEnd, TheDemoScriptReachesTheLobbyDownloadsATileAndSignsIn) {
    ProgramRun run = Portal(scenarios / "demo/script.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    // The road: the error page of the first address is skipped, the second one's configuration is
    // decrypted, the manifest read, the shared bundle loaded and the lobby shown.
    for (const char* step : {"/maintenance/api/config/get?s=2 is not usable", "configuration fetched from",
                             "init config", "bundles: manifest read, 18 entries", "lobby shown",
                             "bundles: common loaded"})
        EXPECT_NE(run.err.find(step), std::string::npos) << step << "\n" << run.err;
    ASSERT_FALSE(key.empty());
    EXPECT_EQ(run.err.find(key), std::string::npos) << "the configuration key must never be logged";
    EXPECT_EQ(run.out.find(key), std::string::npos);

    auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 6u) << run.out;
    EXPECT_NE(dumps[0].find("Canvas\n  Background [Image sprite=none]\n  PanelGameSelect\n"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("[GameAssetBundle game=7 bundle=tlmn not downloaded]"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("[GameAssetBundle game=999]"), std::string::npos);
    EXPECT_NE(dumps[0].find("[GameManager configuration loaded"), std::string::npos);
    EXPECT_NE(dumps[1].find("[GameAssetBundle game=7 bundle=tlmn ready]"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("[GameAssetBundle game=15 bundle=samloc not downloaded]"), std::string::npos);
    EXPECT_NE(dumps[2].find("Content [Text \"Please sign in to play.\"]"), std::string::npos) << dumps[2];
    // Signed in through the lobby header: the bar shows the player and the chat hub is connected
    // (the lobby has no chat box: only the notification channel is joined).
    EXPECT_NE(dumps[3].find("TxtUserName [Text \"Tester\"]"), std::string::npos) << dumps[3];
    EXPECT_NE(dumps[3].find("TxtNumberSao [Text \"2.500.000\"]"), std::string::npos) << dumps[3];
    EXPECT_EQ(dumps[3].find("HeaderBeforeLogin"), std::string::npos);
    EXPECT_NE(dumps[3].find("[Connector signed in, token set, session cookie kept]"), std::string::npos);
    EXPECT_NE(dumps[3].find("[ChatHub connected]"), std::string::npos);
    EXPECT_EQ(chat->Invocations("registerChat").size(), 1u);
    // Neither the password nor a bearer token is ever written out.
    for (const char* secret : {"secret", "bearer-"}) {
        EXPECT_EQ(run.err.find(secret), std::string::npos) << secret;
        EXPECT_EQ(run.out.find(secret), std::string::npos) << secret;
    }

    // A second run finds the bundles in its cache: the tile is ready at once.
    // (The header's form is filled from the remembered sign-in now, so this run only looks.)
    std::ofstream(folder / "look.txt") << "wait-until-shown /Canvas/PanelGameSelect 30\nwait 1\ndump\nquit\n";
    ProgramRun again = Portal(folder / "look.txt");
    ASSERT_EQ(again.status, 0) << again.err;
    auto later = Dumps(again.out);
    ASSERT_FALSE(later.empty());
    EXPECT_NE(later[0].find("[GameAssetBundle game=7 bundle=tlmn ready]"), std::string::npos) << later[0];
}

TEST_F(EndToEnd, HelpBadArgumentsAndFailingScripts) {
    ProgramRun help = RunProgram({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--deployment FILE"), std::string::npos);

    EXPECT_EQ(RunProgram({}).status, 2);
    EXPECT_EQ(RunProgram({"--deployment", (folder / "missing.json").string()}).status, 2);
    std::ofstream(folder / "broken.json") << "{ not json";
    ProgramRun broken = RunProgram({"--deployment", (folder / "broken.json").string(), "--data", (folder / "data").string()});
    EXPECT_EQ(broken.status, 2);
    EXPECT_NE(broken.err.find("deployment"), std::string::npos);

    // A script stops at its first failing command, with status 1.
    std::ofstream(folder / "failing.txt") << "wait-until-shown /Canvas/PanelGameSelect 30\ntap /Canvas/Nothing\ndump\n";
    ProgramRun failing = Portal(folder / "failing.txt");
    EXPECT_EQ(failing.status, 1);
    EXPECT_NE(failing.err.find("tap: /Canvas/Nothing is not shown"), std::string::npos) << failing.err;
    EXPECT_TRUE(Dumps(failing.out).empty());
}

TEST_F(EndToEnd, TheTienLenScriptSitsPlaysPassesAndLeaves) {
    ProgramRun run = Portal(scenarios / "demo/tienlen.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 14u) << run.out;
    // Seated from the room picker: the room rows, the stake grouped, "me6", the own turn; the seats
    // with names, grouped balances and card counts, a chat line, an emoticon and Lan's -200.
    EXPECT_NE(dumps[0].find("[TLMNManager Tien Len table game=7 room=Ban 7 hand=#4501 seats=1001:7,1002:7,-,1003:7"),
              std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("fight=on fold=on"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("\"Zul table: Ban 7\""), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("1.000 ZUL"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("Hand #4501"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("Waiting for the other players to get ready."), std::string::npos) << dumps[0];
    EXPECT_EQ(chat->Invocations("PlayNow", "/tlmn/hub").at(0).arguments, Sandbox::Json::array({1000, 1}));
    EXPECT_NE(dumps[0].find("[TLMNPlayerManager seat 1002:7 Rival 900.000, 13 cards]"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("[TLMNPlayerManager seat 1003:7 Lan 639.800, 13 cards, fly -200]"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("Text [Text \"Good luck!\""), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("ChatEmotion [Image sprite=emotion_smile"), std::string::npos) << dumps[0];
    // Fight with nothing selected: refused.
    EXPECT_NE(dumps[1].find("Invalid move."), std::string::npos) << dumps[1];
    EXPECT_EQ(chat->Invocations("DanhBai", "/tlmn/hub").at(0).arguments, Sandbox::Json::array({Sandbox::Json::array()}));
    // The pass, the other player's play and pass, then the round's end.
    EXPECT_EQ(chat->Invocations("BoLuot", "/tlmn/hub").size(), 1u);
    EXPECT_NE(dumps[2].find("played=1002:7:8,9"), std::string::npos) << dumps[2];
    EXPECT_NE(dumps[2].find("[TLMNPlayerManager seat 1002:7 Rival 900.000, 11 cards, passed, FoldEffect]"), std::string::npos)
        << dumps[2];
    EXPECT_NE(dumps[2].find("CardFight(Clone) [Image sprite=card_5S] [TLMNCardFight face up]"), std::string::npos) << dumps[2];
    EXPECT_NE(dumps[2].find("fight=off fold=off sort=on"), std::string::npos) << dumps[2];
    EXPECT_NE(dumps[3].find("round-ended"), std::string::npos) << dumps[3];
    EXPECT_EQ(dumps[3].find(", passed"), std::string::npos) << dumps[3];
    EXPECT_NE(dumps[3].find("color=#767676FF] [TLMNCardFight face down]"), std::string::npos) << dumps[3];
    // The deal: the own hand revealed, 13 backs at each other seat; Rival's two raises the own 2C.
    EXPECT_NE(dumps[4].find("TlmnMyCards [TLMNCardManager 3S 4C 5D 6H 8S 9C 10D JH KS AC 2C 2D 2H]"), std::string::npos)
        << dumps[4];
    EXPECT_NE(dumps[4].find("[TLMNPlayerManager seat 1003:7 Lan 640.000, 13 cards]"), std::string::npos) << dumps[4];
    EXPECT_NE(dumps[5].find("TlmnMyCards [TLMNCardManager 3S 4C 5D 6H 8S 9C 10D JH KS AC 2C^ 2D 2H]"), std::string::npos)
        << dumps[5];
    // Fight sends the raised two; Lan's three pairs show their banner over the dimmed twos.
    EXPECT_EQ(chat->Invocations("DanhBai", "/tlmn/hub").at(1).arguments, Sandbox::Json::array({Sandbox::Json::array({49})}));
    EXPECT_NE(dumps[6].find("CardFight(Clone) [Image sprite=card_2C color=#767676FF]"), std::string::npos) << dumps[6];
    EXPECT_NE(dumps[6].find("SpecialFightEffect [Animator state=TlmnSpecialFightPlay]"), std::string::npos) << dumps[6];
    EXPECT_NE(dumps[6].find("ImgSpecialFight [Image sprite=TLMN_3DoiThong"), std::string::npos) << dumps[6];
    // Three touched cards raised, then played to the middle.
    EXPECT_NE(dumps[7].find("TlmnMyCards [TLMNCardManager 3S^ 4C^ 5D^ 6H 8S"), std::string::npos) << dumps[7];
    EXPECT_EQ(chat->Invocations("DanhBai", "/tlmn/hub").at(2).arguments,
              Sandbox::Json::array({Sandbox::Json::array({0, 5, 10})}));
    for (const char* card : {"card_3S", "card_4C", "card_5D"})
        EXPECT_NE(dumps[8].find(std::string("[Image sprite=") + card + "] [TLMNCardFight face up]"), std::string::npos)
            << card << dumps[8];
    EXPECT_NE(dumps[8].find("TlmnMyCards [TLMNCardManager 6H 8S 9C 10D JH KS AC 2D 2H]"), std::string::npos) << dumps[8];
    // The result: every seat's amount, the hands left greyed with the penalty card white.
    EXPECT_NE(dumps[9].find("seat 1002:7 Rival 900.000, WinEff, fly +24.500]"), std::string::npos) << dumps[9];
    EXPECT_NE(dumps[9].find("seat 1003:7 Lan 640.000, TlmnUngEffect, fly -16.000]"), std::string::npos) << dumps[9];
    EXPECT_NE(dumps[9].find("seat 1001:7 Tester 2.500.000, TlmnLoseEffect, fly -8.500]"), std::string::npos) << dumps[9];
    EXPECT_NE(dumps[9].find("TlmnMyCards [TLMNCardManager (3C) (7S) (9S) (10S) (QS) (AS) AH]"), std::string::npos) << dumps[9];
    // The next hand, dealt 3 s after the result, is still on the table 6 s after it.
    EXPECT_NE(dumps[10].find("hand=#4502"), std::string::npos) << dumps[10];
    EXPECT_NE(dumps[10].find("TlmnMyCards [TLMNCardManager 4H 5H 6D 7D 8D 9D 10C JC QD KD AD AH 2S]"), std::string::npos)
        << dumps[10];
    EXPECT_EQ(dumps[10].find("fly "), std::string::npos) << dumps[10];
    // Leaving: "me8" once the send went out, then the own leave back to the room picker.
    EXPECT_NE(dumps[11].find("You will leave the table when this round ends."), std::string::npos) << dumps[11];
    EXPECT_EQ(chat->Invocations("LeaveGame", "/tlmn/hub").size(), 1u);
    EXPECT_NE(dumps[12].find("[TLMNManager Tien Len table game=7 room picker]"), std::string::npos) << dumps[12];
    // The second room's running hand: 20 cards played, the current plays of 1 and 3 face up.
    EXPECT_EQ(chat->Invocations("PlayNow", "/tlmn/hub").at(1).arguments, Sandbox::Json::array({5000, 1}));
    EXPECT_NE(dumps[13].find("hand=#4601"), std::string::npos) << dumps[13];
    size_t backs = 0;
    for (size_t at = 0; (at = dumps[13].find("[TLMNCardFight face down]", at)) != std::string::npos; ++at) ++backs;
    EXPECT_EQ(backs, 16u) << dumps[13];
    for (const char* card : {"card_AS", "card_10S", "card_JS", "card_QS"})
        EXPECT_NE(dumps[13].find(std::string("[Image sprite=") + card + "] [TLMNCardFight face up]"), std::string::npos)
            << card << dumps[13];
    for (const auto& d : dumps) EXPECT_EQ(d.find("Reconnecting"), std::string::npos) << d;
}

TEST_F(EndToEnd, TheSamLocScriptDeclaresSamAndPlaysTheHandToItsResult) {
    ProgramRun run = Portal(scenarios / "demo/samloc.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 5u) << run.out;
    // Seated and dealt ten cards; the Sam offer shows "ca62" with both buttons on.
    EXPECT_EQ(chat->Invocations("PlayNow", "/samloc/hub").at(0).arguments, Sandbox::Json::array({1000, 1}));
    EXPECT_NE(dumps[0].find("[SamLocManager Sam Loc table game=15 room=Ban 3 hand=#5101 seats=1001:7,1002:7,-,1003:7"),
              std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("sam-offer declare=on decline=on"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("SamlocCards [SamlocCardManager 3S 3C 5C 6D 7H 8D 9H JC KD 2D]"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("[SamlocPlayerManager seat 1002:7 Rival 900.000, 10 cards]"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("Declare Sam?"), std::string::npos) << dumps[0];
    // Declared: the offer closes, the own seat shows the declaration and the own turn starts.
    EXPECT_EQ(chat->Invocations("BaoSam", "/samloc/hub").at(0).arguments, Sandbox::Json::array({true}));
    EXPECT_EQ(dumps[1].find("sam-offer"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("[SamlocPlayerManager seat 1001:7 Tester 2.500.000, turn, SamGetAdvantageEff]"),
              std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("fight=on fold=on"), std::string::npos) << dumps[1];
    // The two touched threes played, Rival's sevens and Lan's pass; the second offer, cut short by
    // Rival's declaration during its wait, stays closed.
    EXPECT_EQ(chat->Invocations("DanhBai", "/samloc/hub").at(0).arguments, Sandbox::Json::array({Sandbox::Json::array({0, 1})}));
    EXPECT_NE(dumps[2].find("played=1001:7:0,1 played=1002:7:16,17 fight=off fold=on"), std::string::npos) << dumps[2];
    EXPECT_EQ(dumps[2].find("sam-offer"), std::string::npos) << dumps[2];
    EXPECT_NE(dumps[2].find("[SamlocPlayerManager seat 1002:7 Rival 900.000, 8 cards, SamGetAdvantageEff]"), std::string::npos)
        << dumps[2];
    EXPECT_NE(dumps[2].find("[SamlocPlayerManager seat 1003:7 Lan 640.000, 10 cards, passed, FoldEffect]"), std::string::npos)
        << dumps[2];
    EXPECT_NE(dumps[2].find("CardFight(Clone) [Image sprite=card_7C] [SamLocCardFight face up]"), std::string::npos) << dumps[2];
    // The result: the own Sam won against the table, Rival's stopped Sam, Lan's draw; the coins 2 s later.
    EXPECT_EQ(chat->Invocations("BoLuot", "/samloc/hub").size(), 1u);
    EXPECT_NE(dumps[3].find("[SamlocPlayerManager seat 1001:7 Tester 2.500.000, WinEff, fly +40.000]"), std::string::npos)
        << dumps[3];
    EXPECT_NE(dumps[3].find("[SamlocPlayerManager seat 1002:7 Rival 900.000, WinEff, fly +15.000]"), std::string::npos)
        << dumps[3];
    EXPECT_NE(dumps[3].find("Text [Text \"Stopped the Sam\"]"), std::string::npos) << dumps[3];
    EXPECT_NE(dumps[3].find("[SamlocPlayerManager seat 1003:7 Lan 640.000, SamlocPairEff]"), std::string::npos) << dumps[3];
    EXPECT_NE(dumps[3].find("WinAdvantageEffect"), std::string::npos) << dumps[3];
    EXPECT_EQ(dumps[3].find("Coins"), std::string::npos) << dumps[3];
    EXPECT_NE(dumps[4].find("Coins [Image"), std::string::npos) << dumps[4];
    for (const auto& d : dumps) EXPECT_EQ(d.find("Reconnecting"), std::string::npos) << d;
}

TEST_F(EndToEnd, ThePokerScriptBuysInCallsRaisesAndSeesTheShowdown) {
    ProgramRun run = Portal(scenarios / "demo/poker.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 8u) << run.out;
    auto has = [&](size_t i, const std::string& text) {
        EXPECT_NE(dumps[i].find(text), std::string::npos) << "dump " << i << " lacks " << text << "\n" << dumps[i];
    };
    // Bought in with the dialog's middle amount and seated with two others; after the deal: the
    // pre-flop blinds, the own cards face up, the others' face down, the own turn.
    EXPECT_EQ(chat->Invocations("PlayNow", "/poker/hub").at(0).arguments, Sandbox::Json::array({1000, 1, 110000, false}));
    for (const char* line : {"[PokerManager Poker table room=Poker 1K hand=#4801 phase=2 pot=1.500 "
                             "seats=1001:7,-,-,-,1003:7,1002:7",
                             "Player0 [PokerPlayerManager 1001:7 Tester chips 109.500 bet 500, turn, cards card 12 card 25]",
                             "Player4 [PokerPlayerManager 1003:7 Guest chips 3.000, cards face down]",
                             "Player5 [PokerPlayerManager 1002:7 Rival chips 199.000 bet 1.000, dealer, cards face down]",
                             "actions check=hidden bet=hidden call=on(500) raise=on fold=on allin=off",
                             "TxtGameName [Text \"POKER\"]", "\"Zul table: Poker 1K\""})
        has(0, line);
    EXPECT_EQ(dumps[0].find("CardTemp(Clone) [Image"), std::string::npos) << "the flying cards are gone";
    // The call, the guest's call, then the flop dealt and turned, the rival's bet and the own turn
    // again; the two calls' flights landed after the flop began: their bets are in the pot, no
    // stack is left on the seats.
    EXPECT_EQ(chat->Invocations("Bet", "/poker/hub").at(0).arguments, Sandbox::Json::array({500, 3}));
    for (const char* line : {"phase=3 pot=5.000", "board 3,17,30]", "ComCard2 [PokerCard card 30] [Image sprite=card_30]",
                             "Tester chips 109.000, turn", "Guest chips 2.000, cards face down",
                             "Rival chips 197.000 bet 2.000, dealer, cards face down", "call=on(2.000) raise=on"})
        has(1, line);
    // The raise: the panel over the action's range, two steps up from its minimum.
    has(2, "[PokerBettingManager raise 4.000 to 109.000, chosen 8.000, pot 5.000]");
    has(2, "raise=hidden");
    EXPECT_EQ(chat->Invocations("Bet", "/poker/hub").at(1).arguments, Sandbox::Json::array({8000, 4}));
    // The river: the guest all-in, the bets in the pot, the whole board.
    for (const char* line : {"phase=5 pot=21.000", "pot-stack=21.000 board 3,17,30,44,8]",
                             "Guest chips 0, all-in, AllInEffect, cards face down",
                             "ComCard4 [PokerCard card 8] [Image sprite=card_8]"})
        has(3, line);
    // The showdown, first winner: every hand up, the rival lost and dimmed with its chips after
    // the pay-out, the own best hand marked on the cards and the board, the banner, the shower.
    for (const char* line : {"phase=6", "Tester chips 101.000, WinEff, cards card 12 marked card 25 marked",
                             "TxtCoinFly [Text \"+11.000\"", "Guest chips 0, all-in, cards card 18 card 31]",
                             "Rival chips 192.000, dealer, cards card 5 dimmed card 6 dimmed",
                             "ComCard1 [PokerCard card 17 marked]", "ComCard3 [PokerCard card 44 dimmed]",
                             "TxtRank [Text \"Two pairs\"]", "ChipRefund0 [Image sprite=none] [CardGameChip chip stack of 1001:7]",
                             "ChipTemp(Clone) [Image"})
        has(4, line);
    // The second winner (no board card in the hand): the first paid and its stack gone, the board
    // all dimmed, the banner replaced.
    for (const char* line : {"Tester chips 112.000", "Guest chips 0, all-in, WinEff, cards card 18 card 31]",
                             "ComCard1 [PokerCard card 17 dimmed]", "TxtRank [Text \"One pair\"]",
                             "ChipRefund2 [Image sprite=none] [CardGameChip chip stack of 1003:7]"})
        has(5, line);
    EXPECT_EQ(dumps[5].find("ChipRefund0"), std::string::npos) << dumps[5];
    // Last the rival's refund showers onto its seat; the winners are paid.
    for (const char* line : {"Guest chips 9.000", "ChipRefund1 [Image sprite=none] [CardGameChip chip stack of 1002:7]",
                             "ChipTemp(Clone) [Image"})
        has(6, line);
    EXPECT_EQ(dumps[6].find("ChipRefund2"), std::string::npos) << dumps[6];
    // The next hand waits with the paid-out chips, the pot emptied and an empty board.
    for (const char* line : {"hand=#4802 phase=1 pot=0 seats=1001:7,-,-,-,1003:7,1002:7 board empty]",
                             "Player0 [PokerPlayerManager 1001:7 Tester chips 112.000]",
                             "Player4 [PokerPlayerManager 1003:7 Guest chips 9.000]",
                             "Player5 [PokerPlayerManager 1002:7 Rival chips 192.000]"})
        has(7, line);
    for (const char* gone : {"ChipRefund", "TxtRank", "pot-stack"}) EXPECT_EQ(dumps[7].find(gone), std::string::npos) << gone;
    for (const auto& d : dumps) EXPECT_EQ(d.find("Reconnecting"), std::string::npos) << d;
}

// The Mau Binh road: the deal's fan, the arrangement panel with the server's row names, a card
// dragged onto another row and back, the mis-set row swap, Done with the ready mark, the three
// compare steps with their row images and amounts, the final balances (one beyond 32 bits) and
// the clearing.
TEST_F(EndToEnd, TheMauBinhScriptArrangesComparesAndClears) {
    ProgramRun run = Portal(scenarios / "demo/maubinh.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 10u) << run.out;
    auto has = [&](size_t i, const std::string& text) {
        EXPECT_NE(dumps[i].find(text), std::string::npos) << "dump " << i << " lacks " << text << "\n" << dumps[i];
    };
    EXPECT_EQ(chat->Invocations("PlayNow", "/maubinh/hub").at(0).arguments, Sandbox::Json::array({1000, 1}));
    // The deal: the own fan of backs in flight, three seated.
    has(0, "seats=1001:7,1002:7,1003:7,-");
    has(0, "CardTemp(Clone) [Image sprite=card_back]");
    // The panel: 13 faces, the server's row names.
    for (const char* line : {"Card0 [Image sprite=card_bich_5]", "Card5 [Image sprite=card_bich_k]",
                             "Card12 [Image sprite=card_co_4 color=#666666FF]", "ImgRank1 [Image sprite=MauBinh_Sanh]",
                             "ImgRank2 [Image sprite=MauBinh_Doi]", "ImgRank3 [Image sprite=MauBinh_MauThau]",
                             "done=on swap=on resort=off arranging"})
        has(1, line);
    EXPECT_EQ(dumps[1].find("ImgBinhLung"), std::string::npos);
    // The drag of the first row's last card onto the second row's: the two swap, the server's check
    // of that order answers mis-set; the drag back sends the dealt order again.
    has(2, "cards=4,31,19,46,36,12,38,14,41,8,13,50,29");
    has(2, "Card4 [Image sprite=card_co_j color=#666666FF]");
    has(2, "Card9 [Image sprite=card_bich_9 color=#666666FF]");
    has(2, "ImgBinhLung [Image sprite=MauBinh_BinhLung]");
    const auto checks = chat->Invocations("CheckChi", "/maubinh/hub");
    const auto dragged = Sandbox::Json::array({Sandbox::Json::array({4, 31, 19, 46, 36, 12, 38, 14, 41, 8, 13, 50, 29})});
    const auto dealt = Sandbox::Json::array({Sandbox::Json::array({4, 31, 19, 46, 8, 12, 38, 14, 41, 36, 13, 50, 29})});
    auto drag = std::find_if(checks.begin(), checks.end(), [&](const auto& c) { return c.arguments == dragged; });
    ASSERT_NE(drag, checks.end());
    ASSERT_NE(drag + 1, checks.end());
    EXPECT_EQ((drag + 1)->arguments, dealt);
    // The row swap: the server's swapped hand, mis-set.
    has(3, "cards=12,38,14,41,36,4,31,19,46,8,13,50,29");
    has(3, "ImgRank1 [Image sprite=MauBinh_Doi]");
    has(3, "ImgBinhLung [Image sprite=MauBinh_BinhLung]");
    // Swapped back and Done: seat 0's rows with the ready mark.
    EXPECT_EQ(chat->Invocations("KetThuc", "/maubinh/hub").at(0).arguments,
              Sandbox::Json::array({Sandbox::Json::array({4, 31, 19, 46, 8, 12, 38, 14, 41, 36, 13, 50, 29})}));
    has(4, "Player0 [MauBinhPlayerManager 1001:7 Tester 2.500.000, MbReadyEff]");
    has(4, "[MauBinhPlayerCardManager rows card_bich_5 card_co_6 card_tep_7 card_ro_8 card_bich_9 | card_bich_k");
    has(4, "resort=on");
    // The compare steps: toast, row image and amount of each seat.
    has(5, "Content [Text \"ROW 1\"]");
    has(5, "Player0 [MauBinhPlayerManager 1001:7 Tester 2.500.000, WinEff, \"Win\", fly +10.000]");
    has(5, "Player1 [MauBinhPlayerManager 1002:7 Rival 900.000, timer 5 s, MbPairEff]");
    has(5, "ImgResultChi [Image sprite=MauBinh_Sanh");
    has(6, "Content [Text \"ROW 2\"]");
    has(6, "Player0 [MauBinhPlayerManager 1001:7 Tester 2.500.000, dimmed, TlmnLoseEffect, fly -10.000]");
    has(7, "Content [Text \"ROW 3\"]");
    has(7, "Player0 [MauBinhPlayerManager 1001:7 Tester 2.500.000, MbPairEff]");
    // The final results: balances in full.
    has(8, "Player1 [MauBinhPlayerManager 1002:7 Rival 3.000.900.000, timer 5 s, WinEff, \"Win\", fly +3.000.000.000]");
    has(8, "Player2 [MauBinhPlayerManager 1003:7 Minh 2.000.000.000, dimmed, TlmnLoseEffect, fly -3.000.000.000]");
    // The next hand's start clears the table.
    has(9, "Player0 [MauBinhPlayerManager 1001:7 Tester 2.500.000]");
    EXPECT_EQ(dumps[9].find("rows card_"), std::string::npos) << dumps[9];
    for (const auto& d : dumps) EXPECT_EQ(d.find("Reconnecting"), std::string::npos) << d;
}

TEST_F(EndToEnd, TheCatteScriptPlaysWholeHandsAndLeaves) {
    ProgramRun run = Portal(scenarios / "demo/catte.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 9u) << run.out;
    auto has = [&](size_t dump, const std::vector<std::string>& lines) {
        for (const auto& line : lines) EXPECT_NE(dumps[dump].find(line), std::string::npos) << line << "\n" << dumps[dump];
    };
    // Seated from the room picker on the seat walk (own position 1 of five), the room rows; the
    // hand dealt and turned face up, Lan's lead in his row and the own turn.
    EXPECT_EQ(chat->Invocations("EnterRoom", "/catte/hub").at(0).arguments, Sandbox::Json::array({1000, 1}));
    has(0, {"\"Zul table: 31\"", "1.000 ZUL", "Hand #57002", "Player0 [CattePlayerManager 1001:7 Tester 2.500.000, turn 20 s]",
            "CatteMyCards [CatteCardManager 4 | 17 | 30 | 43 | 8 | 51]", "Player1 [CattePlayerManager 3001:7 Minh 640.000, 6 cards]",
            "Player2 [CattePlayerManager empty seat]", "Player4 [CattePlayerManager 2001:7 Lan 800.000, 5 cards]",
            "CatteMyCards [CatteCardManager 9]"});
    // The touched 4 played face up wins the first trick; Minh's face-down card stays a grey back.
    EXPECT_EQ(chat->Invocations("ShowCard", "/catte/hub").at(0).arguments, Sandbox::Json::array({4, false}));
    has(1, {"CatteMyCards [CatteCardManager 17 | 30 | 43 | 8 | 51]", "CatteFightCards [CatteCardManager 4]",
            "CatteMyCards [CatteCardManager back grey]", "CatteMyCards [CatteCardManager 20 grey]",
            "CatteMyCards [CatteCardManager 9 grey]"});
    // The second trick goes to Hoa; Minh is knocked out; then the result with its amounts.
    EXPECT_EQ(chat->Invocations("ShowCard", "/catte/hub").at(1).arguments, Sandbox::Json::array({17, false}));
    has(2, {"CatteFightCards [CatteCardManager 4 | 17 grey]", "Minh 640.000, 4 cards, knocked out",
            "CatteMyCards [CatteCardManager 20 grey | 33]", "CatteMyCards [CatteCardManager 9 grey | 22 grey]"});
    has(3, {"Hoa 910.000, won +285.000", "Tester 2.500.000, dimmed, lost -95.000", "Minh 640.000, dimmed, knocked out, lost -95.000",
            "TxtCoinFly [Text \"+285.000\""});
    // The next hand's instant wins: the own four of a kind and Hoa's flush, listed after the own entry.
    has(4, {"Hand #57003", "KingCards [CatteCardManager 0 | 13 | 26 | 39 | 7 grey | 20 grey]",
            "CatteMyCards [CatteCardManager 40 | 41 | 42 | 44 | 45 | 46]"});
    has(5, {"Tester 2.500.000, won +300.000, instant win", "Hoa 910.000, dimmed, lost -100.000"});
    // The third deal came 3 s into the result's 5 s and is still on the table after them.
    has(6, {"Hand #57004", "CatteMyCards [CatteCardManager 5 | 18 | 31 | 44 | 9 | 22]", "Minh 640.000, 6 cards",
            "Hoa 910.000, 6 cards", "Lan 800.000, 6 cards"});
    for (const char* gone : {", won +", ", lost ", "instant win"}) EXPECT_EQ(dumps[6].find(gone), std::string::npos) << gone;
    // The registered leave ("me8"), then back at the room picker, the hub still connected.
    EXPECT_EQ(chat->Invocations("ExitRoom", "/catte/hub").size(), 1u);
    has(7, {"You will leave the table when this round ends."});
    has(8, {"PanelRoomVip", "[CatteHub connected]"});
    EXPECT_EQ(dumps[8].find("CatteMyCards [CatteCardManager 5"), std::string::npos) << dumps[8];
    for (const auto& d : dumps) EXPECT_EQ(d.find("Reconnecting"), std::string::npos) << d;
}

TEST_F(EndToEnd, TheTableScriptOpensTienLenAndBaccaratAndLeavesThroughTheHeader) {
    ProgramRun run = Portal(scenarios / "demo/tables.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 4u) << run.out;

    // Tien Len: its table with the header, its hub connected with the bearer token, the server's
    // message toasted over the lobby view.
    EXPECT_NE(dumps[0].find("[TLMNManager Tien Len table game=7 room picker]"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("[TLMNHub connected]"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("Content [Text \"You need at least 50.000 ZUL to do this.\"]"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("TxtUserName [Text \"Tester\"]"), std::string::npos) << dumps[0];
    // It opens on the room picker of the game, under the header.
    EXPECT_NE(dumps[0].find("[ChooseRoomManager room picker game=7 leaderboard=ZUL]"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("TxtGameName [Text \"TIEN LEN MIEN NAM\"]"), std::string::npos) << dumps[0];
    const auto tlmn = chat->Messages();
    std::vector<std::string> wire;
    for (const auto& m : tlmn)
        if (m.path == "/tlmn/hub" && m.type == 1) wire.push_back(m.target);
    ASSERT_GE(wire.size(), 3u);
    EXPECT_EQ(wire[0], "EnterLobby");
    EXPECT_EQ(wire[1], "PingPong");
    EXPECT_EQ(wire.back(), "ExitLobby");
    EXPECT_EQ(chat->Invocations("EnterLobby", "/tlmn/hub").at(0).arguments, Sandbox::Json::array({1}));
    for (const auto& r : chat->Requests())
        if (r.path.starts_with("/tlmn/hub")) EXPECT_TRUE(r.authorization.starts_with("Bearer bearer-")) << r.path;

    // Back through the header: the lobby again, no reconnect panel, the hub closed.
    EXPECT_NE(dumps[1].find("PanelGameSelect"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("[TLMNHub not connected]"), std::string::npos) << dumps[1];
    for (const auto& d : dumps) EXPECT_EQ(d.find("Reconnecting"), std::string::npos) << d;

    // Baccarat: connected, the loading overlay gone, the EnterGame reply (0, with the currency)
    // leaving its table on the room picker.
    EXPECT_NE(dumps[2].find("[BaccaratManager Baccarat table room picker]"), std::string::npos) << dumps[2];
    EXPECT_NE(dumps[2].find("[BaccaratHub connected]"), std::string::npos) << dumps[2];
    EXPECT_NE(dumps[2].find("PanelRoomVip"), std::string::npos) << dumps[2];
    EXPECT_EQ(dumps[2].find("PanelGame"), std::string::npos) << dumps[2];
    EXPECT_NE(dumps[2].find("[ChooseRoomManager room picker game=43 leaderboard=ZUL]"), std::string::npos) << dumps[2];
    EXPECT_EQ(dumps[2].find("[LoadingManager"), std::string::npos) << dumps[2];
    EXPECT_EQ(chat->Invocations("EnterGame", "/baccarat/hub").at(0).arguments, Sandbox::Json::array({1}));
    EXPECT_EQ(chat->Invocations("ExitGame", "/baccarat/hub").size(), 1u);
    EXPECT_NE(dumps[3].find("[BaccaratHub not connected]"), std::string::npos) << dumps[3];

    // A hub asked without a token the identity service issued refuses.
    for (const auto& r : chat->Requests()) EXPECT_NE(r.authorization, "Bearer ") << r.path;
}

TEST_F(EndToEnd, TheRoomsScriptBuysInAtPokerAndEntersBaccaratRooms) {
    ProgramRun run = Portal(scenarios / "demo/rooms.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 5u) << run.out;

    // Poker opens on its room picker: the premium rooms as configured (the last one locked, the
    // spare buttons untouched) and ten of the fifteen leaderboard rows, asked for game 13 in Zul.
    const std::string& picker = dumps[0];
    for (const char* line : {"TxtGameName [Text \"POKER\"]", "[ButtonRoom room 1000 type 1]\n          Text [Text \"1K\"]",
                             "[Button not interactable] [ButtonRoom room 50000 type 1]",
                             "[ChooseRoomManager room picker game=13 leaderboard=ZUL]",
                             "TxtName [Text \"Dragon\"]\n            TxtValue [Text \"1.23B\"]",
                             "TxtName [Text \"Comet\"]", "[BuyChipManager closed]"})
        EXPECT_NE(picker.find(line), std::string::npos) << line << "\n" << picker;
    EXPECT_EQ(picker.find("Rank11"), std::string::npos);
    EXPECT_EQ(picker.find("PanelRoomNormal"), std::string::npos) << "the coin rooms stay hidden";
    std::vector<Sandbox::SandboxRequest> boards;
    for (const auto& r : server.Requests())
        if (r.path == "/api/Profile/GetLeaderBoard") boards.push_back(r);
    ASSERT_FALSE(boards.empty());
    EXPECT_EQ(boards[0].QueryValue("gameId"), "13");
    EXPECT_EQ(boards[0].QueryValue("roomType"), "1");
    EXPECT_EQ(boards[0].QueryValue("currencyID"), "1");

    // The 1K room: the buy-in dialog between 20 and 200 rooms, in the middle; + moves one room.
    EXPECT_NE(dumps[1].find("[BuyChipManager buy-in NONE 20.000 to 200.000, chosen 110.000]"), std::string::npos)
        << dumps[1];
    EXPECT_NE(dumps[1].find("TxtTotalCoin [Text \"<b><color=#fff200>2.500.000</color></b>\"]"), std::string::npos);
    // Agree: quick play with the buy-in; the server's refusal is toasted, the dialog stays open.
    EXPECT_NE(dumps[2].find("chosen 111.000"), std::string::npos) << dumps[2];
    EXPECT_NE(dumps[2].find("Content [Text \"Your balance must be at least 5.000.000 ZUL.\"]"), std::string::npos)
        << dumps[2];
    const auto playNow = chat->Invocations("PlayNow", "/poker/hub");
    ASSERT_EQ(playNow.size(), 1u);
    EXPECT_EQ(playNow[0].arguments, Sandbox::Json::array({1000, 1, 111000, false}));
    EXPECT_EQ(chat->Invocations("ExitLobby", "/poker/hub").size(), 1u);

    // Baccarat: the 1K room seats the player (the table shows the room), the 5K room is refused
    // with the error text naming it.
    EXPECT_NE(dumps[3].find("[BaccaratManager Baccarat table room 7 value 1.000 phase Betting"), std::string::npos)
        << dumps[3];
    EXPECT_NE(dumps[3].find("TxtSession [Text \"Hand #120034\"]"), std::string::npos) << dumps[3];
    EXPECT_NE(dumps[4].find("Content [Text \"The bet limit is 5.000 for ZUL.\"]"), std::string::npos) << dumps[4];
    EXPECT_NE(dumps[4].find("[BaccaratManager Baccarat table room picker]"), std::string::npos) << dumps[4];
    const auto rooms = chat->Invocations("EnterRoom", "/baccarat/hub");
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0].arguments, Sandbox::Json::array({1000, 1}));
    EXPECT_EQ(rooms[1].arguments, Sandbox::Json::array({5000, 1}));
    EXPECT_EQ(chat->Invocations("ExitGame", "/baccarat/hub").size(), 1u);
    for (const auto& d : dumps) EXPECT_EQ(d.find("Reconnecting"), std::string::npos) << d;
}

TEST_F(EndToEnd, TheChipsScriptShowsTheRoomsChipBarAndTheCardTableTitle) {
    ProgramRun run = Portal(scenarios / "demo/chips.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 3u) << run.out;

    // The 1K premium room of Baccarat: the VIP row of 1000 on the chip bar, the first chip chosen.
    const std::string& entered = dumps[0];
    EXPECT_NE(entered.find("[CasinoChipManager chip bar 1K* 5K 10K 50K 100K chosen=1000]"), std::string::npos)
        << entered;
    for (const char* label : {"TextValueChip1 [Text \"1K\"]", "TextValueChip3 [Text \"10K\"]",
                              "TextValueChip5 [Text \"100K\"]"})
        EXPECT_NE(entered.find(label), std::string::npos) << label << "\n" << entered;
    // A tap on the third chip moves the mark to it.
    EXPECT_NE(dumps[1].find("[CasinoChipManager chip bar 1K 5K 10K* 50K 100K chosen=10000]"), std::string::npos)
        << dumps[1];

    // Poker, seated in the 1K room: the table background shows the game's title in upper case,
    // in the premium look.
    const std::string& card = dumps[2];
    const size_t background = card.find("[CardGameBackgroundManager table background VIP]");
    ASSERT_NE(background, std::string::npos) << card;
    const size_t title = card.find("TxtGameName [Text \"POKER\"]", background);
    EXPECT_NE(title, std::string::npos) << card;
    EXPECT_LT(title, card.find("ChipBar", background)) << "the title belongs to the background";
    EXPECT_NE(card.find("[PokerManager Poker table room=Poker 1K"), std::string::npos) << card;
    for (const auto& d : dumps) EXPECT_EQ(d.find("Reconnecting"), std::string::npos) << d;
}

// The Sedie road: the room's three players on the casino seats around the local player (server
// position 5 of 7), the local seat highlighted with its grouped balance; the shaking bowl, then
// betting with the countdown widget: a 1K chip on Even, the other player's bet on Odd; the bowl
// opens on two discs up, Even lights, the payout floats on the seat and the road shows its
// counters; the countdown is gone outside betting. A second room joined while its bowl opens shows
// the bowl open at once and the round's bets on the gates.
TEST_F(EndToEnd, TheSedieScriptSeatsTheRoomAndRunsTheCountdown) {
    ProgramRun run = Portal(scenarios / "demo/sedie.txt");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 5u) << run.out;
    auto has = [&](size_t dump, std::initializer_list<const char*> lines) {
        for (const char* line : lines) EXPECT_NE(dumps[dump].find(line), std::string::npos) << line << "\n" << dumps[dump];
    };
    // Shaking: the seats rotated around the local player, the bowl shaking, no countdown.
    has(0, {"[SedieManager Sedie table room 3 value 1.000 phase Shaking chip 1.000]",
            "Seat0 [CasinoPlayerManager seat 1001:7 balance 2.500.000 me]",
            "Seat1 [CasinoPlayerManager seat 1003:7 balance 1.234.567 leaving]",
            "Seat4 [CasinoPlayerManager seat 1002:7 balance 495.000]", "TxtCoin [Text \"2.500.000\"]",
            "[SedieEffectManager bowl shaking y 0", "Content [Text \"The bowl is shaking", "[SedieGameTypeManager VIP look]"});
    EXPECT_EQ(dumps[0].find("TimeCount"), std::string::npos) << dumps[0];
    // Betting: the countdown running, the own bet on Even and the other's on Odd.
    has(1, {"phase Betting", "TimeCount [TimerCasino countdown 0", "TxtWinPrize(Clone) [Text \"-1.000\"]",
            "Seat0 [CasinoPlayerManager seat 1001:7 balance 2.499.000 me]",
            "[SedieBetGateElement gate 1 mine 1.000 total 1.000]", "[SedieBetGateElement gate 2 mine 0 total 5.000]",
            "Seat4 [CasinoPlayerManager seat 1002:7 balance 490.000]"});
    const auto bets = chat->Invocations("Bet", "/sedie/hub");
    ASSERT_EQ(bets.size(), 1u);
    EXPECT_EQ(bets[0].arguments, Sandbox::Json::array({1000, 1}));
    // The bowl open on two discs up (the first disc always), the countdown gone.
    has(2, {"phase OpenPlate", "[SedieEffectManager bowl y 100 discs up "});
    EXPECT_EQ(dumps[2].find("TimeCount"), std::string::npos) << dumps[2];
    // The result: Even lit, the payout on the seat, the road's counters over twelve results.
    has(3, {"phase Result", "lit Even]", "TxtWinPrize(Clone) [Text \"+2.000\"]",
            "Seat0 [CasinoPlayerManager seat 1001:7 balance 2.501.000 me win]", "collect Odd", "pay Even",
            "TxtEven [Text \"7\"]", "TxtOdd [Text \"5\"]", "Txt1Odd [Text \"3\"]", "Txt3Odd [Text \"2\"]",
            "[SedieHistory road 12 cells]"});
    EXPECT_EQ(chat->Invocations("GetGameHistory", "/sedie/hub").at(0).arguments, Sandbox::Json::array({3}));
    // Joined while the bowl opens: the bowl open at once, the gates shut with the round's bets.
    // (The opening then plays from there: the bowl stays above its lifted height of 80.)
    has(4, {"[SedieManager Sedie table room 4 value 5.000 phase OpenPlate", "[Button not interactable] [SedieBetGateElement gate 2 mine 0 total 10.000]",
            "[SedieBetGateElement gate 4 mine 0 total 5.000]"});
    const std::string bowl = "[SedieEffectManager bowl y ";
    const size_t at = dumps[4].find(bowl);
    ASSERT_NE(at, std::string::npos) << dumps[4];
    EXPECT_GE(std::stoi(dumps[4].substr(at + bowl.size())), 80) << dumps[4].substr(at, 60);
    // Three discs up (the room's result), in whichever places the draw put them.
    const size_t from = dumps[4].find("discs ", at) + 6;
    std::istringstream faces(dumps[4].substr(from, dumps[4].find(']', from) - from));
    int ups = 0, count = 0;
    for (std::string face; faces >> face; ++count) ups += face == "up";
    EXPECT_EQ(count, 4);
    EXPECT_EQ(ups, 3);
    const auto rooms = chat->Invocations("EnterRoom", "/sedie/hub");
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0].arguments, Sandbox::Json::array({1000, 1}));
    EXPECT_EQ(rooms[1].arguments, Sandbox::Json::array({5000, 1}));
    EXPECT_EQ(chat->Invocations("ExitRoom", "/sedie/hub").size(), 2u);
    EXPECT_EQ(chat->Invocations("ExitGame", "/sedie/hub").size(), 1u);
    for (const auto& d : dumps) EXPECT_EQ(d.find("Reconnecting"), std::string::npos) << d;
}

// The Baccarat road, the showcase: a chip on the Banker gate, the echo on the seat and the gate,
// the confirm, the dealt cards with their points, the Banker's win with a pair, the payout, the
// road of the last 30 results, then back to the lobby; then Sicbo asks for its room's jackpot.
TEST_F(EndToEnd, TheBaccaratScriptBetsDealsPaysAndShowsTheRoad) {
    ProgramRun run = Portal(scenarios / "demo/baccarat.txt");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 6u) << run.out;
    auto has = [&](size_t dump, std::initializer_list<const char*> lines) {
        for (const char* line : lines) EXPECT_NE(dumps[dump].find(line), std::string::npos) << line << "\n" << dumps[dump];
    };
    // Betting: the countdown from 10, the seats (the other player at position 2 on seat 2), the
    // own bet's float and balance, the gate's stake and chip, the chosen chip.
    has(0, {"[BaccaratManager Baccarat table room 7 value 1.000 phase Betting chip 10.000]", "TxtCurrentTime [Text \"0",
            "Player0 [CasinoPlayerManager seat 1001:7 balance 2.490.000 me]", "TxtWinPrize(Clone) [Text \"-10.000\"]",
            "Player2 [CasinoPlayerManager seat 1002:7 balance 495.000]",
            "[BaccaratBetGateElement gate 1 mine 10.000 total 10.000]", "[BaccaratBetGateElement gate 2 mine 0 total 5.000]",
            "Chip0 [Image sprite=casino_chip_3]", "chip bar 1K 5K 10K* 50K 100K chosen=10000", "[BaccaratChangeTableManager VIP look]"});
    const auto bets = chat->Invocations("Bet", "/baccarat/hub");
    ASSERT_EQ(bets.size(), 1u);
    EXPECT_EQ(bets[0].arguments, Sandbox::Json::array({10000, 1}));
    // Dealing: both hands of three cards, the first-card and total points.
    has(1, {"phase Dealing", "[BaccaratEffectManager cards Fase4 banker 3 player 3]", "BankerCard1 [Image sprite=card_A_clubs]",
            "PlayerCard3 [Image sprite=card_Q_hearts]", "TxtPlayerResult_1 [Text \"6\"]", "TxtBankerResult_0 [Text \"9\"]"});
    EXPECT_EQ(chat->Invocations("FinishBetting", "/baccarat/hub").size(), 1u);
    // Result: the Banker's win and its pair, the prize flown to the seat, the new balance.
    has(2, {"phase Result", "BankerWinEffect", "WinBankerGateEffect", "PairBankerEffect", "TxtWinPrize(Clone) [Text \"+19.500\"]",
            "Player0 [CasinoPlayerManager seat 1001:7 balance 2.509.500 me win]", "payout 1001:7",
            "Content [Text \"The round has ended.\""});
    // The road: the counters over the 30 results.
    has(3, {"[BaccaratHistory road", "TxtBanker [Text \"13\"]", "TxtPlayer [Text \"12\"]", "TxtTie [Text \"5\"]",
            "TxtSession [Text \"#120034\"]"});
    EXPECT_EQ(chat->Invocations("GetGameHistory", "/baccarat/hub").at(0).arguments, Sandbox::Json::array({7}));
    // Back in the lobby, the hub closed after ExitGame.
    has(4, {"PanelGameSelect", "[BaccaratHub not connected]"});
    EXPECT_EQ(chat->Invocations("ExitRoom", "/baccarat/hub").size(), 1u);
    EXPECT_EQ(chat->Invocations("ExitGame", "/baccarat/hub").size(), 1u);
    EXPECT_EQ(chat->Invocations("EnterRoom", "/baccarat/hub").at(0).arguments, Sandbox::Json::array({1000, 1}));
    // Sicbo's first premium room: the table asks for the room's jackpot on entering (and again at
    // each new round and on leaving) and shows the fund.
    has(5, {"[SicboCasinoManager Sicbo table room 9 value 1.000 phase Betting",
            "PanelJackpot [SicboCasinoJackpot jackpot fund 8.000.000"});
    const auto jackpot = chat->Invocations("GetJackpot", "/sicbo/hub");
    ASSERT_GE(jackpot.size(), 1u);
    EXPECT_EQ(jackpot[0].arguments, Sandbox::Json::array({1, 1000}));
    EXPECT_EQ(chat->Invocations("ExitGame", "/sicbo/hub").size(), 1u);
    for (const auto& d : dumps) EXPECT_EQ(d.find("Reconnecting"), std::string::npos) << d;
}

TEST_F(EndToEnd, TheBaCayScriptBetsSideBetsFeedsTheChickenFlipsAndBuysTheDealerSeat) {
    ProgramRun run = Portal(scenarios / "demo/bacay.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 11u) << run.out;
    auto expectLines = [&](size_t dump, std::initializer_list<const char*> lines) {
        for (const char* line : lines) EXPECT_NE(dumps[dump].find(line), std::string::npos) << line << "\n" << dumps[dump];
    };
    // Seated from the room picker as a non-dealer of three; the betting phase opens the slider.
    EXPECT_EQ(chat->Invocations("PlayNow", "/bacay/hub").at(0).arguments, Sandbox::Json::array({1000, 1}));
    expectLines(0, {"[ThreeCardManager Ba Cay table game=1 room=Ba Cay 1000 hand=#70001 dealer=2001:7 pot=none]",
                    "Player0 [ThreeCardPlayerManager 1001:7 Tester 2.500.000]",
                    "Player1 [ThreeCardPlayerManager 2001:7 Minh 9.000.000, dealer, timer]",
                    "Player2 [ThreeCardPlayerManager 3001:7 Lan 800.000]", "[ThreeCardBettingManager bet slider 1.000]",
                    "\"Zul table: Ba Cay 1000\"", "Hand #70001", "TxtGameName [Text \"BA CAY\"]", "Place your bets!"});
    // Two steps up, the bet; Lan bets and offers a side bet that waits on Lan's seat.
    EXPECT_EQ(chat->Invocations("Bet", "/bacay/hub").at(0).arguments, Sandbox::Json::array({1200}));
    expectLines(1, {"Tester 2.498.800, paid 1.200, bet 1.200]", "Lan 798.000, paid 2.000, bet 2.000]",
                    "[ThreeCardBetOtherManager side bets 3001:7 accept-min]",
                    "[ThreeCardButtonManager action bar chicken all-min all-max auto-accept=off]", "offers=1]"});
    // Accepted: both pay, the badge shows on Lan's seat.
    EXPECT_EQ(chat->Invocations("AcceptBet", "/bacay/hub").at(0).arguments, Sandbox::Json::array({"3001:7", true}));
    expectLines(2, {"Tester 2.497.800, paid 2.200, bet 1.200]", "Lan 797.000, paid 3.000, bet 2.000]",
                    "[ThreeCardBetOtherView badge 1K bacay_sidebet_min]"});
    // The side bet to everybody and both chicken feeds.
    EXPECT_EQ(chat->Invocations("BetOthers", "/bacay/hub").at(0).arguments, Sandbox::Json::array({"3001:7", 1000}));
    EXPECT_EQ(chat->Invocations("FeedChicken", "/bacay/hub").size(), 1u);
    expectLines(3, {"pot=2.000]", "Tester 2.495.800, chicken, paid 4.200, bet 1.200]",
                    "Lan 795.000, chicken, paid 5.000, bet 2.000]"});
    // Dealt: the others face down, the own cards open; two fed, so no refund.
    expectLines(4, {"pot=2.000]", "Minh 9.000.000, dealer, cards face down, timer]", "Lan 795.000, chicken, paid 5.000, "
                    "bet 2.000, cards face down]",
                    "[ThreeCardFlippingManager own cards bacay_card_6 bacay_card_10 bacay_card_26 10s]"});
    // The flip: the own hand turned, Lan's still in its first half-turn (the back shows).
    EXPECT_EQ(chat->Invocations("Flip", "/bacay/hub").size(), 1u);
    expectLines(5, {"pot=2.000]", "[ThreeCardCardManager cards bacay_card_6 bacay_card_10 bacay_card_26]",
                    "[ThreeCardCardManager cards bacay_card_back bacay_card_back bacay_card_back]",
                    "Minh 9.000.000, dealer, cards face down, timer]"});
    EXPECT_EQ(dumps[5].find("[ThreeCardFlippingManager"), std::string::npos) << dumps[5];
    // Every hand turned with its score; the own chicken win took the pot; the dealer pays all.
    expectLines(6, {"pot=none]", "Tester 2.504.200, chicken, paid 4.200, win-chicken]",
                    "Minh 8.996.800, dealer, timer, lose-all]", "Lan 799.000, chicken, paid 5.000, lose]",
                    "[ThreeCardCardManager cards bacay_card_6 bacay_card_10 bacay_card_26 score bacay_score_8]",
                    "[ThreeCardCardManager cards bacay_card_1 bacay_card_11 bacay_card_18 score bacay_score_6]",
                    "[ThreeCardCardManager cards bacay_card_0 bacay_card_28 bacay_card_3 score bacay_score_7]",
                    "The round has ended."});
    // The dealer seat offered and bought: the token flies, then the mark moves.
    expectLines(7, {"[ThreeCardPopupManager popup Buy the dealer seat: Minh gives up the dealer seat. Buy it?]"});
    EXPECT_EQ(chat->Invocations("BuyOwner", "/bacay/hub").size(), 1u);
    expectLines(8, {"dealer=1001:7 pot=none]", "Tester 2.504.200, dealer, chicken", "Minh 8.996.800, timer, lose-all]"});
    EXPECT_EQ(dumps[8].find("DealerTemp"), std::string::npos) << dumps[8];
    // Leaving: "me8", then the own leave back to the room picker.
    EXPECT_EQ(chat->Invocations("LeaveGame", "/bacay/hub").size(), 1u);
    expectLines(9, {"You will leave the table when this round ends."});
    expectLines(10, {"[ThreeCardManager Ba Cay table game=1 room picker]", "PanelRoomVip"});
    for (const auto& d : dumps) EXPECT_EQ(d.find("Reconnecting"), std::string::npos) << d;
}

using Platform::Testing::VirtualDisplay;
using Platform::Testing::WhereOf;

TEST_F(EndToEnd, TheWindowShowsTheLobbyAndAClickOnATileActsAsItsTap) {
    VirtualDisplay display;
    if (!display.Ready()) GTEST_SKIP() << "no Xvfb and xdotool on this machine (scripts/setup.sh installs them)";
    ::setenv("DISPLAY", display.Name().c_str(), 1);
    // The display's own libraries (the desktop bus, the GL driver) keep allocations and threads
    // until the process ends; the leak check of the sanitized build is for our code, which the
    // headless runs cover.
    const char* asan = std::getenv("ASAN_OPTIONS");
    ::setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
    // A tile in view at the start (the lobby's first column) and one beyond the grid's right edge.
    const std::string tile = "/Canvas/PanelGameSelect/ScrollView/Content/Game_SamLoc";
    const std::string button = "/Canvas/Header/Frame/BtnBack", label = button + "/Text",
                      clipped = "/Canvas/PanelGameSelect/ScrollView/Content/Game_TLMN/Name";
    const fs::path shot = folder / "lobby.png", out = folder / "out.txt", err = folder / "err.txt";
    std::ofstream script(folder / "window.txt");
    script << "wait-until-shown " << tile << " 30\nwait 1\n";
    for (const std::string& path : {tile, button, label, clipped}) script << "where " << path << "\n";
    script << "capture " << shot.string() << "\ndump\nwait 6\ndump\n";
    script.close();
    // The client writes into files, so that the test reads its output while it runs.
    ProgramRun run;
    std::thread client([&] {
        run = Platform::Testing::RunProgram(
            "/bin/sh", {"-c", std::string("exec \"$0\" \"$@\" >") + out.string() + " 2>" + err.string(), PORTAL_PROGRAM,
                        "--window", "--size", "1280x720", "--deployment", (folder / "deployment.json").string(), "--data",
                        (folder / "data").string(), "--script", (folder / "window.txt").string()});
    });
    // Waits for the capture (the "where" lines come before it), polling the files it writes.
    std::optional<Platform::Render::PixelRect> tileRect;
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60); std::chrono::steady_clock::now() < end;) {
        if (fs::exists(shot) && fs::file_size(shot) > 0 && (tileRect = WhereOf(ReadFile(out), tile))) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // A real click of the X server at the tile's centre, in the client's window.
    if (tileRect) {
        const int cx = static_cast<int>(tileRect->x + tileRect->width / 2), cy = static_cast<int>(tileRect->y + tileRect->height / 2);
        const std::string click = "xdotool search --sync --name '^Portal$' mousemove --window %1 " + std::to_string(cx) + " " +
                                  std::to_string(cy) + " click 1 >/dev/null";
        EXPECT_EQ(std::system(click.c_str()), 0);
    }
    client.join();
    const std::string output = ReadFile(out), errors = ReadFile(err);
    ASSERT_TRUE(tileRect) << errors;
    ASSERT_EQ(run.status, 0) << errors;
    EXPECT_NE(errors.find("window: 1280x720 opened"), std::string::npos) << errors;

    std::string error, bytes = ReadFile(shot);
    auto picture = Platform::Picture::Decode(std::vector<uint8_t>(bytes.begin(), bytes.end()), &error);
    ASSERT_TRUE(picture) << error;
    ASSERT_EQ(picture->Width(), 1280);
    auto buttonRect = WhereOf(output, button), labelRect = WhereOf(output, label), clippedRect = WhereOf(output, clipped);
    ASSERT_TRUE(buttonRect && labelRect && clippedRect) << output;
    auto count = [&](const Platform::Render::PixelRect& r, auto test) {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.YMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.XMax()); ++x) n += test(picture->GetPixel(x, y));
        return n;
    };
    // The back button shows its picture (blue) across its rect, below its label.
    const Platform::Render::PixelRect middle{buttonRect->x + 10, buttonRect->y + buttonRect->height * 3 / 4, buttonRect->width - 20, 4};
    EXPECT_EQ(count(middle, [](Platform::Color c) { return c.b > c.r + 0.2f; }), static_cast<int>(middle.width) * 4);
    // Its label: dark text pixels on the picture, inside the label's rect.
    EXPECT_GT(count(*labelRect, [](Platform::Color c) { return c.r + c.g + c.b < 1.2f; }), 10);
    // The tile's name lies outside its scroll view: the viewport clips it away entirely.
    EXPECT_EQ(count(*clippedRect, [](Platform::Color c) { return c.r + c.g + c.b > 0.05f; }), 0);

    // The click did what `tap` does: the tile's bundle is downloaded.
    const auto dumps = Dumps(output);
    ASSERT_EQ(dumps.size(), 2u) << output;
    EXPECT_NE(dumps[0].find("game=15 bundle=samloc not downloaded"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[1].find("game=15 bundle=samloc ready"), std::string::npos) << dumps[1];
}

}  // namespace
