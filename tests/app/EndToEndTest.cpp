// The `portal` program against the sandbox, as the README's main command runs it: the demo
// scenario and deployment, the sandbox chat hub, the demo script, and the screens it prints.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/CommandRunner.h"
#include "sandbox/http/HttpSandbox.h"
#include "support/ProgramRun.h"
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

// The demo's SignalR Core hubs on one port: chat, Tien Len, Poker, Baccarat, Sedie, Sicbo and Catte, taking the bearer
// tokens the sandbox identity service at `identity` issued.
std::unique_ptr<Sandbox::CoreHubServer> DemoHubs(const fs::path& folder, const std::string& identity) {
    std::vector<Sandbox::CoreHubRoute> routes;
    for (auto [file, path] : {std::pair{"chat.json", "/chatHub"}, {"tlmn.json", "/tlmn/hub"},
                              {"poker.json", "/poker/hub"}, {"baccarat.json", "/baccarat/hub"},
                              {"sedie.json", "/sedie/hub"}, {"sicbo.json", "/sicbo/hub"},
                              {"catte.json", "/catte/hub"}}) {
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
                             "init config", "bundles: manifest read, 6 entries", "lobby shown",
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
    ASSERT_EQ(dumps.size(), 6u) << run.out;
    // Seated from the room picker: the room rows, the stake grouped, "me6", the own turn.
    EXPECT_NE(dumps[0].find("[TLMNManager Tien Len table game=7 room=Ban 7 hand=#4501 seats=1001:7,1002:7,-,-"),
              std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("fight=on fold=on"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("\"Zul table: Ban 7\""), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("1.000 ZUL"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("Hand #4501"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("Waiting for the other players to get ready."), std::string::npos) << dumps[0];
    EXPECT_EQ(chat->Invocations("PlayNow", "/tlmn/hub").at(0).arguments, Sandbox::Json::array({1000, 1}));
    // Fight with nothing selected: refused.
    EXPECT_NE(dumps[1].find("Invalid move."), std::string::npos) << dumps[1];
    EXPECT_EQ(chat->Invocations("DanhBai", "/tlmn/hub").at(0).arguments, Sandbox::Json::array({Sandbox::Json::array()}));
    // The pass, the other player's play and pass, then the round's end.
    EXPECT_EQ(chat->Invocations("BoLuot", "/tlmn/hub").size(), 1u);
    EXPECT_NE(dumps[2].find("played=1002:7:8,9"), std::string::npos) << dumps[2];
    EXPECT_NE(dumps[2].find("[TLMNPlayerManager seat 1002:7 passed]"), std::string::npos) << dumps[2];
    EXPECT_NE(dumps[2].find("fight=off fold=off sort=on"), std::string::npos) << dumps[2];
    EXPECT_NE(dumps[3].find("round-ended"), std::string::npos) << dumps[3];
    EXPECT_EQ(dumps[3].find(" passed]"), std::string::npos) << dumps[3];
    // Leaving: "me8" once the send went out, then the own leave back to the room picker.
    EXPECT_NE(dumps[4].find("You will leave the table when this round ends."), std::string::npos) << dumps[4];
    EXPECT_EQ(chat->Invocations("LeaveGame", "/tlmn/hub").size(), 1u);
    EXPECT_NE(dumps[5].find("[TLMNManager Tien Len table game=7 room picker]"), std::string::npos) << dumps[5];
    for (const auto& d : dumps) EXPECT_EQ(d.find("Reconnecting"), std::string::npos) << d;
}

TEST_F(EndToEnd, TheCatteScriptSitsPlaysAFaceDownCardAndLeaves) {
    ProgramRun run = Portal(scenarios / "demo/catte.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 3u) << run.out;
    // Seated from the room picker on the seat walk (own position 1 of five), the room rows, the
    // own turn timer and both play buttons lit by the open actions once a card is touched.
    EXPECT_EQ(chat->Invocations("EnterRoom", "/catte/hub").at(0).arguments, Sandbox::Json::array({1000, 1}));
    EXPECT_NE(dumps[0].find("\"Zul table: 31\""), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("1.000 ZUL"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("Hand #57001"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("Player0 [CattePlayerManager 1001:7 Tester 2.500.000, 6 cards, turn 20 s]"), std::string::npos)
        << dumps[0];
    EXPECT_NE(dumps[0].find("Player1 [CattePlayerManager 3001:7 Minh"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("Player2 [CattePlayerManager empty seat]"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("Player4 [CattePlayerManager 2001:7 Lan"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("BtnFight [Image sprite=none] [Button interactable]"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("BtnFold [Image sprite=none] [Button interactable]"), std::string::npos) << dumps[0];
    // The touched card played face down, then the registered leave ("me8").
    EXPECT_EQ(chat->Invocations("ShowCard", "/catte/hub").at(0).arguments, Sandbox::Json::array({4, true}));
    EXPECT_EQ(chat->Invocations("ExitRoom", "/catte/hub").size(), 1u);
    EXPECT_NE(dumps[1].find("You will leave the table when this round ends."), std::string::npos) << dumps[1];
    // The own leave: back at the room picker, the seats empty, the hub still connected.
    EXPECT_NE(dumps[2].find("PanelRoomVip"), std::string::npos) << dumps[2];
    EXPECT_NE(dumps[2].find("Player0 [CattePlayerManager empty seat]"), std::string::npos) << dumps[2];
    EXPECT_NE(dumps[2].find("[CatteHub connected]"), std::string::npos) << dumps[2];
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

    // Baccarat: connected, the loading overlay gone, the EnterGame reply with the currency.
    EXPECT_NE(dumps[2].find("[StandInTableManager stand-in table game=43 hub=BaccaratHub]"), std::string::npos) << dumps[2];
    EXPECT_NE(dumps[2].find("[BaccaratHub connected]"), std::string::npos) << dumps[2];
    EXPECT_NE(dumps[2].find("TxtMessage [Text \"EnterGame 0\"]"), std::string::npos) << dumps[2];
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

    // Baccarat: the 1K room seats the player (the stand-in table shows the room), the 5K room is
    // refused with the error text naming it.
    EXPECT_NE(dumps[3].find("TxtMessage [Text \"EnterRoom 1000 ZUL: 0 room 7 value 1000 session 120034\"]"),
              std::string::npos) << dumps[3];
    EXPECT_NE(dumps[4].find("TxtMessage [Text \"EnterRoom 5000 ZUL: -20023 The bet limit is 5.000 for ZUL.\"]"),
              std::string::npos) << dumps[4];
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

    // Poker (a stand-in table): the table background shows the game's title in upper case, in
    // the premium look.
    const std::string& card = dumps[2];
    const size_t background = card.find("[CardGameBackgroundManager table background VIP]");
    ASSERT_NE(background, std::string::npos) << card;
    const size_t title = card.find("TxtGameName [Text \"POKER\"]", background);
    EXPECT_NE(title, std::string::npos) << card;
    EXPECT_LT(title, card.find("ChipBar", background)) << "the title belongs to the background";
    EXPECT_NE(card.find("[CasinoChipManager chip bar empty]"), std::string::npos) << "no room entered: no chips";
    for (const auto& d : dumps) EXPECT_EQ(d.find("Reconnecting"), std::string::npos) << d;
}

// The Baccarat road: the stand-in table lists the round's pushes as they came (the room, another
// player's bet, the third card, the result phase); then Sicbo asks for its room's jackpot.
TEST_F(EndToEnd, TheBaccaratScriptShowsTheRoundAndTheSicboJackpot) {
    ProgramRun run = Portal(scenarios / "demo/baccarat.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    EXPECT_NE(dumps[0].find("TxtMessage [Text \"EnterRoom 1000 ZUL: 0 room 7 value 1000 session 120034\"]"),
              std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("TxtRound [Text \"bet 1002:7 5000 on 2 balance 495000 | player card 23 sum 6 | "
                            "room 7 phase 3 deck 305 winner 1 banker 8 player 6\"]"),
              std::string::npos) << dumps[0];
    EXPECT_EQ(chat->Invocations("EnterRoom", "/baccarat/hub").at(0).arguments, Sandbox::Json::array({1000, 1}));
    EXPECT_NE(dumps[1].find("[StandInTableManager stand-in table game=51 hub=SicboHub]"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("TxtRound [Text \"jackpot 8000000 for 1000\"]"), std::string::npos) << dumps[1];
    const auto jackpot = chat->Invocations("GetJackpot", "/sicbo/hub");
    ASSERT_EQ(jackpot.size(), 1u);
    EXPECT_EQ(jackpot[0].arguments, Sandbox::Json::array({1, 1000}));
    EXPECT_EQ(chat->Invocations("ExitGame", "/sicbo/hub").size(), 1u);
    for (const auto& d : dumps) EXPECT_EQ(d.find("Reconnecting"), std::string::npos) << d;
}

}  // namespace
