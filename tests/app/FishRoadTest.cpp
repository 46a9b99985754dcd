// The `portal` program plays fish game A's road against the sandbox: the HTTP scenario of the
// fish demo (endpoint table, game data, server address) and the sandbox fish server.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <optional>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <thread>
#include <vector>

#include "FishServer.h"
#include "app/CommandRunner.h"
#include "sandbox/http/HttpSandbox.h"
#include "sandbox/http/Scenario.h"
#include "sandbox/hubs/CoreHubServer.h"
#include "support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using Platform::Testing::ReadFile;

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at; (at = text.find(what)) != std::string::npos;) text.replace(at, what.size(), with);
}

TEST(FishRoad, SignsInOpensFishAConnectsLogsInAndReturns) {
    const fs::path demo = fs::path(PORTAL_SOURCE_DIR) / "sandbox/scenarios/demo";
    std::string error;
    auto fishScenario = Sandbox::FishScenario::Load(PORTAL_SOURCE_DIR "/sandbox/fish/scenarios/fish-a.json", &error);
    ASSERT_TRUE(fishScenario) << error;
    Sandbox::FishServer fish(*fishScenario);
    ASSERT_TRUE(fish.Start(&error)) << error;
    std::atomic<bool> stop{false};
    std::thread fishLoop([&] {
        while (!stop) {
            fish.Service();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });

    Sandbox::HttpSandbox http;
    ASSERT_TRUE(http.Start());
    std::string scenario = ReadFile(demo / "fish.scenario.json");
    ReplaceAll(scenario, "@SANDBOX@", http.BaseUrl());
    ReplaceAll(scenario, "@FISH@", fish.Address());
    ReplaceAll(scenario, "@HERE@", demo.string());
    ASSERT_TRUE(Sandbox::Scenario::LoadText(scenario, demo, http, error)) << error;
    auto hub = Sandbox::HubScenario::Load((demo / "chat.json").string(), &error);
    ASSERT_TRUE(hub) << error;
    Sandbox::CoreHubOptions hubOptions;
    hubOptions.path = "/chatHub";
    Sandbox::CoreHubServer chat(*hub, hubOptions);

    const fs::path folder = fs::temp_directory_path() / ("portal-fish-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    std::string deployment = ReadFile(demo / "deployment.json");
    ReplaceAll(deployment, "@SANDBOX@", http.BaseUrl());
    const std::string chatBase = chat.Url().substr(0, chat.Url().size() - std::string("/chatHub").size());
    ReplaceAll(deployment, "@CHATHUB@", chatBase);
    ReplaceAll(deployment, "@TABLEHUBS@", chatBase);
    ReplaceAll(deployment, "@FISHAKEY@", fish.ServerKey().ToBase64());
    std::ofstream(folder / "deployment.json") << deployment;

    auto run = Platform::Testing::RunProgram(PORTAL_PROGRAM, {"--deployment", (folder / "deployment.json").string(),
                                                              "--data", (folder / "data").string(), "--script",
                                                              (demo / "fish.txt").string()});
    stop = true;
    fishLoop.join();
    fs::remove_all(folder);
    ASSERT_EQ(run.status, 0) << run.err;

    // The road dumps fifteen screens: the lobby, the normal-room picker, the first exchange, the
    // second with the invitation, the table after the join and a second later, after two fish
    // pushes, just after the chat line's mask kill with its effects, after the gun change and the
    // chat line with the server's kills, once the leaving fish are back in the pool, after holding
    // the fire area, the lucky box's light and its result, the lobby after leaving, and the portal.
    const std::string marker = std::string(CommandRunner::ScreenMarker) + "\n";
    std::vector<std::string> dumps;
    for (size_t at = run.out.find(marker); at != std::string::npos;) {
        const size_t next = run.out.find(marker, at + 1);
        dumps.push_back(run.out.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    ASSERT_EQ(dumps.size(), 15u) << run.out;
    const std::string &lobby = dumps[0], &rooms = dumps[1], &toGem = dumps[2], &toMox = dumps[3], &portal = dumps[14];
    EXPECT_NE(lobby.find("[PhotonServer PhotonServer connected]"), std::string::npos) << lobby;
    EXPECT_NE(lobby.find("Lobby [OutGameControl lobby handler, logged in]"), std::string::npos) << lobby;
    EXPECT_NE(lobby.find("TxtGem [Text \"125.000\"]"), std::string::npos) << lobby;
    EXPECT_NE(lobby.find("TxtMox [Text \"2.500.000\"]"), std::string::npos) << lobby;
    EXPECT_NE(lobby.find("5.000"), std::string::npos) << lobby;
    // Tier 1 comes from the game server's answer alone, tier 3 from the HTTP jackpot list alone.
    EXPECT_NE(rooms.find("TxtJackpot1 [Text \"1.250.000\"]"), std::string::npos) << rooms;
    EXPECT_NE(rooms.find("TxtJackpot2 [Text \"8.400.000\"]"), std::string::npos) << rooms;
    EXPECT_NE(rooms.find("TxtJackpot3 [Text \"36.000.000\"]"), std::string::npos) << rooms;
    for (const std::string* exchange : {&toGem, &toMox})
        EXPECT_NE(exchange->find("\"Done.\""), std::string::npos) << *exchange;
    EXPECT_NE(toGem.find("TxtGem [Text \"135.000\"]"), std::string::npos) << toGem;
    EXPECT_NE(toGem.find("TxtMox [Text \"2.490.000\"]"), std::string::npos) << toGem;
    EXPECT_NE(toMox.find("TxtGem [Text \"125.000\"]"), std::string::npos) << toMox;
    EXPECT_NE(toMox.find("TxtMox [Text \"2.500.000\"]"), std::string::npos) << toMox;
    // The invitation names the whole room id; room type 6 has no bet, so no amount is shown.
    EXPECT_EQ(toGem.find("(#4294967301)"), std::string::npos) << toGem;
    EXPECT_NE(toMox.find("Arena - (#4294967301)"), std::string::npos) << toMox;
    EXPECT_NE(toMox.find("Join the battle?"), std::string::npos) << toMox;
    // The table: both seats with money and guns, the other's name escaped, the join's three fish.
    const std::string &joined = dumps[4], &moved = dumps[5], &pushed = dumps[6], &killed = dumps[7],
                      &played = dumps[8], &settled = dumps[9], &fired = dumps[10], &lucky = dumps[11],
                      &paid = dumps[12], &left = dumps[13];
    // The seats (the local one on the first panel) and the room's jackpot.
    EXPECT_NE(joined.find("[Actor seat 1 1001:7 money 125000 gun 1]"), std::string::npos) << joined;
    EXPECT_NE(joined.find("[Actor seat 2 2002:7 money 300000 gun 3]"), std::string::npos) << joined;
    EXPECT_NE(joined.find("InfoActor1 [InfoActorView seat 1 \"Tester\" money 125.000"), std::string::npos) << joined;
    EXPECT_NE(joined.find("InfoActor2 [InfoActorView seat 2 \"Shark\" money 300.000"), std::string::npos)
        << joined;
    EXPECT_NE(moved.find("TxtJackpot [Text \"1.250.000\"]"), std::string::npos) << moved;
    for (const char* fish : {"[Fish fish 1 type 3 swim ", "[Fish fish 2 type 7 swim ", "[Fish fish 3 type 1001 swim "})
        EXPECT_NE(joined.find(fish), std::string::npos) << fish << "\n" << joined;
    // Fish keep arriving: two pushes bring at least four more. The fish out of the pool are the
    // fish on the fish layer.
    auto liveFish = [](const std::string& dump) {
        int n = 0;
        for (size_t at = dump.find("[Fish fish "); at != std::string::npos; at = dump.find("[Fish fish ", at + 1)) ++n;
        return n;
    };
    EXPECT_GE(liveFish(pushed), liveFish(joined) + 4) << pushed;
    // The fish swim their paths: a second later each of the join's fish is elsewhere, at a
    // swimming pace.
    auto place = [](const std::string& dump, int id) -> std::optional<std::pair<long, long>> {
        const std::string key = "fish " + std::to_string(id) + " type ";
        const size_t at = dump.find(key);
        const size_t open = at == std::string::npos ? at : dump.find(" at (", at);
        if (open == std::string::npos) return std::nullopt;
        long x = 0, y = 0;
        if (std::sscanf(dump.c_str() + open, " at (%ld, %ld)", &x, &y) != 2) return std::nullopt;
        return std::pair{x, y};
    };
    for (int id : {1, 2, 3}) {
        const auto before = place(joined, id), after = place(moved, id);
        ASSERT_TRUE(before && after) << id << "\n" << joined << moved;
        const double step = std::hypot(double(after->first - before->first), double(after->second - before->second));
        EXPECT_GT(step, 10) << id;
        EXPECT_LT(step, 400) << id;
        EXPECT_LT(std::abs(before->first), 800);  // on the table, not parked
    }
    // The kill, the treasure kill and the not-found: none of those fish is live; the treasure
    // fish runs off. Once they are gone every copy out of the pool is a live fish.
    for (const char* gone : {"fish 1 type 3 swim ", "fish 2 type 7 swim ", "fish 50 type 8 swim "})
        EXPECT_EQ(played.find(gone), std::string::npos) << gone;
    EXPECT_NE(played.find("fish 50 type 8 not found at ("), std::string::npos) << played;
    EXPECT_NE(played.find("[Fish fish 60 type 1002 swim "), std::string::npos) << played;
    for (const char* gone : {"fish 1 type", "fish 2 type", "fish 50 type", "fish 3 type"})
        EXPECT_EQ(settled.find(gone), std::string::npos) << gone << "\n" << settled;
    // The jackpot-fish announcements (the join's jackpot fish, the one after the gun change) show
    // and leave after their 2 s.
    EXPECT_NE(joined.find("StartJackpotGame(Clone)"), std::string::npos) << joined;
    for (const std::string* later : {&pushed, &settled})
        EXPECT_EQ(later->find("StartJackpotGame(Clone)"), std::string::npos) << *later;
    const size_t pool = settled.find("TxtPools [Text \"fish pool: ");
    ASSERT_NE(pool, std::string::npos) << settled;
    int idle = 0, out = 0;
    ASSERT_EQ(std::sscanf(settled.c_str() + pool, "TxtPools [Text \"fish pool: %d idle, %d out", &idle, &out), 2);
    EXPECT_EQ(out, liveFish(settled)) << settled;
    EXPECT_GE(idle, 60) << settled;
    // Gun up comes back as gun 2; the other seat's shot shows its money; the jackpot fish is gone.
    EXPECT_NE(played.find("[Actor seat 1 1001:7 money 125000 gun 2]"), std::string::npos) << played;
    EXPECT_NE(played.find("[Actor seat 2 2002:7 money 299700 gun 3]"), std::string::npos) << played;
    EXPECT_EQ(played.find("type 1001 swim "), std::string::npos) << played;
    EXPECT_NE(played.find("Tester</color>: Hi all"), std::string::npos) << played;
    // A name and a line show their letters, not their markup (the tags go before the name's cut).
    EXPECT_NE(played.find("Shark</color>: Welcome aboard"), std::string::npos)
        << played;
    // Holding the fire area: the local seat's shots went out and were answered with its money,
    // the AI seat the server added fires too, bullets fly from the seats, hits were reported and
    // a fish was killed with its shooter's new balance.
    EXPECT_TRUE(std::regex_search(fired, std::regex(R"(\[Actor seat 3 \S+ AI money \d+ gun)"))) << fired;
    EXPECT_NE(fired.find("[Actor seat 1 1001:7 money "), std::string::npos) << fired;
    EXPECT_NE(fired.find("[Bullet bullet "), std::string::npos) << fired;
    EXPECT_NE(fired.find("; last kill: fish "), std::string::npos) << fired;
    std::map<int32_t, size_t> sent;
    for (const auto& r : fish.ReceivedRequests())
        if (const int32_t* code = r.request.parameters.Get<int32_t>(200)) ++sent[*code];
    EXPECT_GE(sent[5], 4u);  // at once, then every 0.2 s for a second
    EXPECT_LE(sent[5], 7u);
    EXPECT_GE(sent[15], 1u);
    EXPECT_GE(sent[8] + sent[16], 2u);
    // Just after the mask kill: the "X3" label over the fish, the explosion, the fish's coins waiting
    // for their flight to the killer's seat (with their return times), the kill label on the
    // killer's panel (the other seat's, panel 2) and its emoticon.
    EXPECT_NE(killed.find("[ScoreView score \"X3\" back in "), std::string::npos) << killed;
    EXPECT_NE(killed.find("[BoomEffectScript explosion back in "), std::string::npos) << killed;
    EXPECT_NE(killed.find("[TweenManager timed 3 | Coin(Clone) back in "), std::string::npos) << killed;
    EXPECT_NE(killed.find("HightScoreView [HightScoreView kill 300]"), std::string::npos) << killed;
    EXPECT_NE(killed.find("InfoActor2 [InfoActorView seat 2 \"Shark\""), std::string::npos) << killed;
    EXPECT_NE(killed.find(" chat chat_surprise]"), std::string::npos) << killed;
    // The seat views: the local panel with its name, money and shot price, the gun's slot.
    EXPECT_NE(fired.find("InfoActor1 [InfoActorView seat 1 \"Tester\""), std::string::npos) << fired;
    EXPECT_NE(killed.find("InfoActor1 [InfoActorView seat 1 \"Tester\" money 125.000 shot 200  vip Bronze avatar avatar_0 energy 0.50]"),
              std::string::npos)
        << killed;  // before the first shot
    EXPECT_NE(fired.find(" energy 1.00 lucky box]"), std::string::npos) << fired;  // the shots filled the bar
    EXPECT_NE(fired.find("[ActorView gun slot 1 stock above barrel barrel_2 price \"2 \"]"), std::string::npos) << fired;
    // The lucky box: the light running, then seven stops ending on the won box with the paid
    // value under it and the paid balance on the seat.
    EXPECT_NE(lucky.find("[EffectTreasure lucky box up, won box 2, stops ["), std::string::npos) << lucky;
    EXPECT_NE(lucky.find("light running]"), std::string::npos) << lucky;
    const size_t stops = paid.find("[EffectTreasure lucky box up, won box 2, stops [");
    ASSERT_NE(stops, std::string::npos) << paid;
    int s[7] = {};
    ASSERT_EQ(std::sscanf(paid.c_str() + stops, "[EffectTreasure lucky box up, won box 2, stops [%d %d %d %d %d %d %d]",
                          &s[0], &s[1], &s[2], &s[3], &s[4], &s[5], &s[6]),
              7)
        << paid;
    EXPECT_NE(s[0], 1);
    for (int i = 1; i < 6; ++i) EXPECT_NE(s[i], s[i - 1]) << i;
    EXPECT_EQ(s[6], 2);
    EXPECT_NE(paid.find("], won 6.000, gem balance set to 160.800]"), std::string::npos) << paid;
    EXPECT_NE(paid.find("TextFinish [Text \"You won!\" color=#FFEB04FF]"), std::string::npos) << paid;
    // Leaving: the lobby's normal page with the balances of the answer, the table music over.
    EXPECT_NE(left.find("[ScreenManager screen layer: MENU_SCREEN"), std::string::npos) << left;
    EXPECT_NE(left.find("TxtGem [Text \"124.000\"]"), std::string::npos) << left;
    EXPECT_NE(left.find("TxtMox [Text \"2.500.500\"]"), std::string::npos) << left;
    EXPECT_NE(left.find("music fish_normal_rooms"), std::string::npos) << left;
    EXPECT_NE(portal.find("PanelGameSelect"), std::string::npos);
    EXPECT_EQ(portal.find("FishCanvas"), std::string::npos);
    // The client asked for the normal rooms, both exchanges of 10,000 and, back on the normal page
    // after the table, the normal rooms again.
    std::vector<int32_t> asked;
    for (const auto& r : fish.ReceivedRequests())
        if (const int32_t* code = r.request.parameters.Get<int32_t>(200); code && *code >= 22 && *code <= 24) {
            asked.push_back(*code);
            if (*code == 22) continue;
            const int64_t* amount = r.request.parameters.Get<int64_t>(1);
            EXPECT_TRUE(amount && *amount == 10000) << *code;
        }
    EXPECT_EQ(asked, (std::vector<int32_t>{22, 23, 24, 22}));
    // The login went out with the portal token and the account record, which are never logged.
    bool login = false;
    for (const auto& r : fish.ReceivedRequests())
        if (const int32_t* code = r.request.parameters.Get<int32_t>(200); code && *code == 1) {
            login = r.reliable && r.request.parameters.Get<std::string>(2) && r.request.parameters.Get<std::string>(5);
            EXPECT_EQ(run.err.find(*r.request.parameters.Get<std::string>(2)), std::string::npos);
        }
    EXPECT_TRUE(login);
    EXPECT_EQ(run.err.find("secret"), std::string::npos);
}

}  // namespace
