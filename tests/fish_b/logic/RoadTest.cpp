// The `portal` program on the Fish B road, as `scripts/run.sh sandbox/scenarios/demo/fish-b.txt`
// runs it: the script's own HTTP scenario, one sandbox fish server playing both fish games, the
// demo deployment with the server's key, and the screens the script dumps.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <thread>

#include "FishServer.h"
#include "sandbox/http/HttpSandbox.h"
#include "sandbox/http/Scenario.h"
#include "support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

#ifdef PORTAL_PROGRAM

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
    return text;
}

uint16_t FreePort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    close(s);
    return ntohs(a.sin_port);
}

std::vector<std::string> Dumps(const std::string& out) { return Platform::Testing::ScreenDumps(out); }

// One road of the script `script` of the demo folder: its own HTTP scenario, one sandbox fish
// server playing both fish games, the demo deployment with the server's key.
struct FishBRoadRun {
    std::unique_ptr<Sandbox::FishServer> fish;
    Sandbox::HttpSandbox server;
    Platform::Testing::ProgramRun run;

    void Run(const std::string& script, double seconds) {
        const fs::path demo = fs::path(PORTAL_SOURCE_DIR) / "sandbox/scenarios/demo";
        const fs::path fishScenarios = fs::path(PORTAL_SOURCE_DIR) / "sandbox/fish/scenarios";
        std::string error;
        auto scenario = Sandbox::FishScenario::Load((fishScenarios / "fish-a.json").string(), &error);
        auto fishB = Sandbox::FishScenario::Load((fishScenarios / "fish-b.json").string(), &error);
        ASSERT_TRUE(scenario && fishB) << error;
        Sandbox::FishScenario both;
        both.applications.clear();
        both.Merge(std::move(*scenario));
        both.Merge(std::move(*fishB));
        fish = std::make_unique<Sandbox::FishServer>(std::move(both));
        ASSERT_TRUE(fish->Start(&error)) << error;
        std::atomic<bool> stop{false};
        std::thread pump([&] {
            while (!stop) {
                fish->Service();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });

        const uint16_t port = FreePort();
        const std::string base = "http://127.0.0.1:" + std::to_string(port);
        const fs::path own = demo / (script.substr(0, script.size() - 4) + ".scenario.json");
        std::string http = Platform::Testing::ReadFile(own);
        http = Replace(Replace(Replace(http, "@SANDBOX@", base), "@FISH@", fish->Address()), "@HERE@", demo.string());
        const bool loaded = Sandbox::Scenario::LoadText(http, demo, server, error) && server.Start(port);
        if (loaded) {
            const std::string key = fish->ServerKey().ToBase64();
            run = Platform::Testing::RunPortalRoad(PORTAL_PROGRAM, "fishb", {{"@CHATHUB@", "http://127.0.0.1:1"},
                                                                           {"@TABLEHUBS@", "http://127.0.0.1:1"},
                                                                           {"@SANDBOX@", base},
                                                                           {"@FISHAKEY@", key},
                                                                           {"@FISHBKEY@", key}},
                                                   demo / script, seconds);
        }
        stop = true;
        pump.join();
        server.Stop();
        ASSERT_TRUE(loaded) << error;
        ASSERT_EQ(run.status, 0) << run.err << "\n--- output ---\n" << run.out;
    }
};

TEST(FishBRoad, SignsInOpensTheGameConnectsLogsInAndLeavesOnTheServersCommand) {
    FishBRoadRun road;
    ASSERT_NO_FATAL_FAILURE(road.Run("fish-b.txt", 120));
    const auto& run = road.run;
    const auto& server = road.server;
    const auto& fish = *road.fish;

    // The start-up chain's three requests, in order, each an empty JSON object.
    std::vector<std::string> paths;
    for (const auto& r : server.Requests())
        if (r.path.rfind("/torlune/", 0) == 0) paths.push_back(r.path);
    ASSERT_GE(paths.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(paths.begin(), paths.begin() + 3),
              (std::vector<std::string>{"/torlune/api/config/GetSardaneConfig", "/torlune/api/config/GetGameData",
                                        "/torlune/api/config/GetServerLogicIp"}));
    // After the login, the lobby's two top lists, once each.
    std::multiset<std::string> lists(paths.begin() + 3, paths.end());
    EXPECT_EQ(lists, (std::multiset<std::string>{"/torlune/api/rank/TopJackpot", "/torlune/api/rank/TopWin"}));
    // The login went reliably, with the five keys; the ping unreliably.
    bool login = false, ping = false;
    for (const auto& r : fish.ReceivedRequests()) {
        const int32_t* code = r.request.parameters.Get<int32_t>(200);
        if (code && *code == 1) {
            login = r.reliable;
            EXPECT_EQ(*r.request.parameters.Get<std::string>(1), "tester");
            EXPECT_EQ(*r.request.parameters.Get<int32_t>(3), 3);
            EXPECT_EQ(*r.request.parameters.Get<int32_t>(4), 1);
            EXPECT_EQ(*r.request.parameters.Get<int32_t>(5), 1);
            EXPECT_FALSE(r.request.parameters.Get<std::string>(2)->empty());
        }
        if (code && *code == 121) ping = !r.reliable;
    }
    EXPECT_TRUE(login);
    EXPECT_TRUE(ping);

    auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 3u) << run.out;
    for (const char* line : {"TxtScreen [Text \"LOBBY\"]", "TxtName [Text \"Tester ...\"]", "TxtInGame [Text \"125.000\"]",
                             "TxtOutGame [Text \"2.500.000\"]", "[VantoraPhotonServer connected]",
                             "[StandInLogicHandlers logged in]", "[VantoraGetGameData start-up done]"})
        EXPECT_NE(dumps[0].find(line), std::string::npos) << line << "\n" << dumps[0];
    EXPECT_EQ(dumps[0].find("CommandPopup"), std::string::npos);
    // The game's own UI root: the lobby panel over the lobby background, the lobby music, touch on.
    for (const char* line : {"BackgroundImage [Image sprite=OutGameImage]", "  UIManager\n    LobbyPanel\n",
                             "[Vantora.ScreenManager screen LOBBY, touch on]", "[Vantora.AudioManager sound on, music on]",
                             "BackgroundSource [AudioSource clip=Lobby_Music_0"})
        EXPECT_NE(dumps[0].find(line), std::string::npos) << line << "\n" << dumps[0];
    // The server clock runs: about 20 s later in the second dump.
    const std::regex clock("server clock (\\d\\d)/(\\d\\d)/(\\d{4}) (\\d\\d):(\\d\\d):(\\d\\d)\\.(\\d{4})");
    std::smatch a, b;
    ASSERT_TRUE(std::regex_search(dumps[0], a, clock)) << dumps[0];
    ASSERT_TRUE(std::regex_search(dumps[1], b, clock)) << dumps[1];
    const auto seconds = [](const std::smatch& m) {
        return std::stoi(m[4]) * 3600 + std::stoi(m[5]) * 60 + std::stoi(m[6]) + std::stoi(m[7]) / 10000.0;
    };
    const double advance = std::fmod(seconds(b) - seconds(a) + 86400, 86400);
    EXPECT_GT(advance, 19.5);
    EXPECT_LT(advance, 25);
    EXPECT_NE(dumps[1].find("TxtContent [Text \"Your account has signed in on another device.\"]"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("TxtCommand [Text \"command 2 priority 0\"]"), std::string::npos);
    // Closing the popup left the game: the portal's lobby, and the link closed.
    EXPECT_NE(dumps[2].find("PanelGameSelect"), std::string::npos);
    EXPECT_EQ(dumps[2].find("UICanvas"), std::string::npos);
    // Neither the password nor a bearer token is ever written out.
    for (const char* secret : {"secret", "bearer-"}) {
        EXPECT_EQ(run.err.find(secret), std::string::npos) << secret;
        EXPECT_EQ(run.out.find(secret), std::string::npos) << secret;
    }
}

// The lobby and the room: top lists, an exchange, the seats mirrored around the own one at the
// bottom left, a guest coming and going, chat, the resynchronisation that leaves the player
// watching, and the leave.
TEST(FishBRoad, LobbyListsExchangeRoomSeatsChatResyncAndLeave) {
    FishBRoadRun road;
    ASSERT_NO_FATAL_FAILURE(road.Run("fish-b-room.txt", 120));
    const auto dumps = Dumps(road.run.out);
    ASSERT_EQ(dumps.size(), 7u) << road.run.out;
    const auto has = [&](size_t dump, const std::string& line) {
        return dumps[dump].find(line) != std::string::npos;
    };
    struct Expect {
        size_t dump;
        const char* line;
        bool present;
    };
    const Expect expectations[] = {
        // The lobby: the player, both balances, the top winners renumbered from 1 with the name
        // alias, the top jackpots.
        {0, "TxtScreen [Text \"LOBBY\"]", true},
        {0, "TxtInGame [Text \"125.000\"]", true},
        {0, "TxtOutGame [Text \"2.500.000\"]", true},
        {0, "Row1 [Text \"1. Marlin King 5.000.000\"]", true},
        {0, "Row2 [Text \"2. deepsea 1.200.000\"]", true},
        {0, "Row1 [Text \"Marlin King 9.000.000 26/12/2026 21:40 kind 1\"]", true},
        // The exchange of 1,000: both balances, the success popup that only shades.
        {1, "TxtInGame [Text \"126.000\"]", true},
        {1, "TxtOutGame [Text \"2.499.000\"]", true},
        {1, "TxtContent [Text \"Done! Your balance has been updated.\"]", true},
        {1, "TxtCommand [Text \"command 9 priority 0\"]", true},
        // The room: the own seat 5 at the bottom left, seat 3 mirrored to the top left.
        {2, "TxtScreen [Text \"INGAME\"]", true},
        {2, "TxtRoom [Text \"#1207\"]", true},
        {2, "Seat5 [Text \"Tester Fishwright 126.000 at (-300, -375) shot 100\"]", true},
        {2, "Seat3 [Text \"<color=#FF0000FF>Coral</color> Reef 88.000 at (-300, 375) shot 200\"]", true},
        {2, "TxtJackpot [Text \"1.500.000 own 15.000\"]", true},
        {2, "TxtItems [Text \"2\"]", true},
        {2, "Seat7", false},
        // The guest comes (seat 7, mirrored to the bottom right) and goes.
        {3, "Seat7 [Text \"Guest Angler 50.000 at (300, -375) shot 100\"]", true},
        {3, "TxtNotify [Text \"Guest Angler joined the room.\"]", true},
        {4, "Seat7", false},
        {4, "TxtNotify [Text \"Guest Angler left the room.\"]", true},
        {4, "Seat5 [Text", true},
        // Chat from the room's players; the resynchronisation left the own player watching,
        // without a seat, the other seat rebuilt.
        {5, "Line1 [Text \"Tester Fishwright (me): Hello room\"]", true},
        {5, "Line2 [Text \"<color=#FF0000FF>Coral</color> Reef: Nice catch!\"]", true},
        {5, "TxtHud [Text \"viewer who bought\"]", true},
        {5, "Seat5", false},
        {5, "Seat3 [Text", true},
        // Left: the lobby with the balances the room left.
        {6, "TxtScreen [Text \"LOBBY\"]", true},
        {6, "TxtInGame [Text \"126.000\"]", true},
        {6, "Room", false},
    };
    for (const auto& e : expectations) EXPECT_EQ(has(e.dump, e.line), e.present) << e.dump << ": " << e.line << "\n" << dumps[e.dump];
    // The requests: the exchange amount as a 64-bit value, the room kind, the chat text; all
    // reliable.
    std::map<int32_t, const Platform::Realtime::OperationRequest*> sent;
    for (const auto& r : road.fish->ReceivedRequests())
        if (const int32_t* code = r.request.parameters.Get<int32_t>(200)) {
            sent[*code] = &r.request;
            if (*code != 121) EXPECT_TRUE(r.reliable) << *code;
        }
    ASSERT_TRUE(sent.count(13) && sent.count(2) && sent.count(15) && sent.count(3));
    EXPECT_EQ(*sent[13]->parameters.Get<int64_t>(1), 1000);
    EXPECT_EQ(*sent[2]->parameters.Get<int32_t>(1), 1);
    EXPECT_EQ(*sent[15]->parameters.Get<std::string>(1), "Hello room");
}

// The fish of the room: announced on the server clock, swimming their roads, leaving fast when
// the server does not know them or clears them, a malformed batch keeping its other fish.
TEST(FishBRoad, FishSwimTheirRoadsLeaveWhenClearedAndABadBatchKeepsTheRest) {
    FishBRoadRun road;
    ASSERT_NO_FATAL_FAILURE(road.Run("fish-b-fish.txt", 120));
    const auto dumps = Dumps(road.run.out);
    ASSERT_EQ(dumps.size(), 4u) << road.run.out;
    // Each fish label: "FishN [Text "type T at (x, y) STATUS"]".
    const std::regex label("Fish(\\d+) \\[Text \"type (\\d+) at \\((-?\\d+), (-?\\d+)\\) ([A-Z_]+)\"\\]");
    struct Seen {
        int type;
        int x, y;
        std::string status;
    };
    std::vector<std::map<int, Seen>> fish;
    for (const auto& d : dumps) {
        auto& seen = fish.emplace_back();
        for (std::sregex_iterator it(d.begin(), d.end(), label), end; it != end; ++it)
            seen[std::stoi((*it)[1])] = {std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4]), (*it)[5]};
    }
    // Four seconds in: the first batch (1 s in, one of them entered a second before) and the
    // second (4 s in), every fish moving on the screen's course.
    for (int id : {11, 12, 13, 21, 22, 23}) {
        ASSERT_TRUE(fish[0].count(id)) << id << "\n" << dumps[0];
        EXPECT_EQ(fish[0][id].status, "MOVE") << id;
        EXPECT_LE(std::abs(fish[0][id].x), 820) << id;
    }
    EXPECT_EQ(fish[0][11].type, 3);
    // A second later every one has moved; fish 12, which the server does not know, leaves fast.
    for (int id : {11, 13, 21, 22, 23}) {
        EXPECT_EQ(fish[1][id].status, "MOVE") << id;
        EXPECT_NE(std::make_pair(fish[1][id].x, fish[1][id].y), std::make_pair(fish[0][id].x, fish[0][id].y)) << id;
    }
    EXPECT_EQ(fish[1][12].status, "REDUDANCY");
    // The batch with a malformed text in the middle and a repeated id last: its two fish.
    ASSERT_TRUE(fish[2].count(17) && fish[2].count(18)) << dumps[2];
    EXPECT_EQ(fish[2][17].type, 4);
    EXPECT_EQ(fish[2][18].type, 6);
    // The clear: every fish of the room leaves fast.
    ASSERT_FALSE(fish[3].empty());
    for (const auto& [id, f] : fish[3]) EXPECT_EQ(f.status, "REDUDANCY") << id;
}

// The own seat's shots: presses on the fire area fire at the cadence, the server echoes each shot
// and kills the fish a hit names, coins fly to the seat; the electric fish's hit sends the fish in
// its reach and the server's chain pays a second after its lightning.
TEST(FishBRoad, ShotsHitsKillsCoinsAndTheElectricChain) {
    FishBRoadRun road;
    ASSERT_NO_FATAL_FAILURE(road.Run("fish-b-shots.txt", 150));
    const auto dumps = Dumps(road.run.out);
    ASSERT_EQ(dumps.size(), 4u) << road.run.out;
    auto has = [&](size_t d, const std::string& text) { return dumps[d].find(text) != std::string::npos; };
    // After the presses: bullets in flight.
    EXPECT_TRUE(std::regex_search(dumps[0], std::regex("TxtBullets \\[Text \"\\d+ bullets:"))) << dumps[0];
    // The kill: the server's balance on the own seat and its coins on their way.
    EXPECT_TRUE(has(1, "126.200") || has(1, "125.900")) << dumps[1];
    EXPECT_TRUE(std::regex_search(dumps[1], std::regex("Coins1 \\[Text \"(5|10|6) gold coins"))) << dumps[1];
    // The chain at once, its payout a second later: every electric fish dies and the seat shows
    // the total.
    EXPECT_TRUE(std::regex_search(dumps[2], std::regex("Lightning1 \\[Text \"chain 1: \\d+ balls"))) << dumps[2];
    EXPECT_FALSE(has(2, "chain total")) << dumps[2];
    EXPECT_TRUE(has(3, "chain total 800")) << dumps[3];
    EXPECT_FALSE(has(3, "Lightning1")) << dumps[3];
    EXPECT_TRUE(std::regex_search(dumps[3], std::regex("Fish9001 \\[Text \"type 101 at \\(-?\\d+, -?\\d+\\) PLAY_ANIMTION_DIE"))) << dumps[3];
    EXPECT_TRUE(has(3, "127.000")) << dumps[3];
    // The requests: shots (unreliable) with seven fields and the own seat; hits naming a fish;
    // the electric hit with the fish in its reach.
    int shots = 0, hits = 0, electric = 0;
    for (const auto& r : road.fish->ReceivedRequests()) {
        const int32_t* code = r.request.parameters.Get<int32_t>(200);
        if (!code) continue;
        const std::string* text = r.request.parameters.Get<std::string>(1);
        if (*code == 4) {
            ++shots;
            EXPECT_FALSE(r.reliable);
            ASSERT_TRUE(text);
            EXPECT_EQ(std::count(text->begin(), text->end(), ','), 6) << *text;
            EXPECT_EQ(text->substr(0, 2), "5,") << *text;
        } else if (*code == 6) {
            ++hits;
            ASSERT_TRUE(text);
            EXPECT_TRUE(std::regex_match(*text, std::regex("\\d+,1,5[0-9.]+"))) << *text;
        } else if (*code == 19) {
            ++electric;
            ASSERT_TRUE(text);
            EXPECT_EQ(text->substr(0, 5), "9001,") << *text;
            EXPECT_TRUE(r.request.parameters.Get<Platform::Realtime::Int32Array>(2));
        }
    }
    // A tap, a held second at 0.2 s, the shot at the electric fish.
    EXPECT_GE(shots, 6);
    EXPECT_LE(shots, 9);
    EXPECT_GE(hits, 1);
    EXPECT_EQ(electric, 1);
}

#endif

}  // namespace
