// The `portal` program on the Fish B road, as `scripts/run.sh sandbox/scenarios/demo/fish-b.txt`
// runs it: the script's own HTTP scenario, one sandbox fish server playing both fish games, the
// demo deployment with the server's key, and the screens the script dumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>

#include "support/FishBRoadRun.h"

namespace {

#ifdef PORTAL_PROGRAM

using Platform::Testing::DumpBlock;
using Platform::Testing::FishBRoadRun;

std::vector<std::string> Dumps(const std::string& out) { return Platform::Testing::ScreenDumps(out); }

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
    // After the login, the jackpot the lobby polls; the top lists wait for the rank popup.
    std::multiset<std::string> lists(paths.begin() + 3, paths.end());
    const size_t jackpotAsks = lists.erase("/torlune/api/jackpot/Value");
    EXPECT_TRUE(lists.empty()) << *lists.begin();
    EXPECT_GE(jackpotAsks, 3u);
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
    for (const char* line : {"PlayerName [Text \"Tester ...\"]", "TextGem [Text \"125.000\"]",
                             "TextMox [Text \"2.500.000\"]", "[VantoraPhotonServer connected]",
                             "[VantoraLogicHandlers logged in]", "[VantoraGetGameData start-up done]"})
        EXPECT_NE(dumps[0].find(line), std::string::npos) << line << "\n" << dumps[0];
    EXPECT_EQ(dumps[0].find("CommandPopup"), std::string::npos);
    // The game's own UI root: the lobby panel over the lobby background, the lobby music, touch on.
    for (const char* line : {"BackgroundImage [Image sprite=OutGameImage]", "  UIManager\n    LobbyPanel [CountTimeLobby idle limit 600 s]\n",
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
    EXPECT_NE(dumps[1].find("TextContent [Text \"Your account has signed in on another device.\"]"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("[Vantora.CommandPopup command 2 priority 0]"), std::string::npos);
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
    ASSERT_EQ(dumps.size(), 8u) << road.run.out;
    using Expect = Platform::Testing::DumpExpect;
    const Expect expectations[] = {
        // The lobby: the player, both balances; its rank popup's top winners renumbered from 1
        // with the name alias, then the top jackpots.
        {0, "[Vantora.ScreenManager screen LOBBY", true},
        {0, "TextGem [Text \"125.000\"]", true},
        {0, "TextMox [Text \"2.500.000\"]", true},
        {0, "TopWinRow\n                RankText [Text \"1\"]\n                NameText [Text \"Marlin King\"]\n"
            "                MoneyWinText [Text \"5.000.000\"]", true},
        {0, "TopWinRow2\n                RankText [Text \"2\"]\n                NameText [Text \"deepsea\"]\n"
            "                MoneyWinText [Text \"1.200.000\"]", true},
        {1, "TopJackpotRow\n                TimeText [Text \"26/12/2026 21:40\"]\n                NameText [Text \"Marlin King\"]\n"
            "                MoneyWinText [Text \"9.000.000\"]\n                NoteText [Text \"Jackpot\"]", true},
        // The exchange of 1,000: both balances, the success popup that only shades.
        {2, "TextGem [Text \"126.000\"]", true},
        {2, "TextMox [Text \"2.499.000\"]", true},
        {2, "TextContent [Text \"Done! Your balance has been updated.\"]", true},
        {2, "[Vantora.CommandPopup command 9 priority 0]", true},
        // The room: the own seat 5 at the bottom left, seat 3 mirrored to the top left (its
        // panel turned over both axes); names cut at 10 characters, their own markup as plain characters.
        {3, "[Vantora.ScreenManager screen INGAME", true},
        {3, "TextRoomId [Text \"#1207\"]", true},
        {3, "Seat5 [ActorUI Tester ... 126.000 shot 100 at (-300, -375) scale (1, 1)]", true},
        {3, "Seat3 [ActorUI <\u200Bcolor=... 88.000 shot 200 at (-300, 375) scale (1, -1)]", true},
        {3, "InGamePanel [InGamePanel jackpot 1.500.000 own 15.000", true},
        {3, "TextNumberTarget [Text \"2\"]", true},
        {3, "Seat7", false},
        // The guest comes (seat 7, mirrored to the bottom right) and goes.
        {4, "Seat7 [ActorUI Guest A... 50.000 shot 100 at (300, -375) scale (-1, 1)]", true},
        {4, "RoomNotifyText [Text \"Guest Angler joined the room.\"]", true},
        {5, "Seat7", false},
        {5, "RoomNotifyText [Text \"Guest Angler left the room.\"]", true},
        {5, "Seat5 [ActorUI", true},
        // Chat from the room's players, their names without markup of their own; the
        // resynchronisation left the own player watching, without a seat, the other seat rebuilt.
        {6, "<color=#ffa500ff>Tester Fishwright</color>: Hello room", true},
        {6, "<color=#ffff00ff><\u200Bcolor=red><\u200Bsize=80>Coral<\u200B/size><\u200B/color> Reef</color>: Nice catch!", true},
        {6, "<color=red>", false},
        {6, "IconViewerBuy [Image", true},
        {6, "Seat5", false},
        {6, "Seat3 [ActorUI", true},
        // Left: the lobby with the balances the room left.
        {7, "[Vantora.ScreenManager screen LOBBY", true},
        {7, "TextGem [Text \"126.000\"]", true},
        {7, "Room", false},
    };
    CheckDumps(dumps, expectations);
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
    // Each fish view: "FishN [FishUI type T at (x, y) STATUS]".
    const std::regex label("Fish(\\d+) \\[FishUI type (\\d+) at \\((-?\\d+), (-?\\d+)\\) ([A-Z_]+)\\]");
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
// its reach and the server's chain pays a second after its lightning; the jackpot fish's hit wins
// the jackpot with its banner; the double fish's hit pays the seat and the fish swims on.
TEST(FishBRoad, ShotsHitsKillsCoinsAndTheElectricChain) {
    FishBRoadRun road;
    ASSERT_NO_FATAL_FAILURE(road.Run("fish-b-shots.txt", 150));
    const auto dumps = Dumps(road.run.out);
    ASSERT_EQ(dumps.size(), 6u) << road.run.out;
    auto has = [&](size_t d, const std::string& text) { return dumps[d].find(text) != std::string::npos; };
    auto holds = [](const std::string& block, const std::string& text) { return block.find(text) != std::string::npos; };
    auto count = [&](size_t d, const std::string& text) {
        size_t n = 0;
        for (size_t at = dumps[d].find(text); at != std::string::npos; at = dumps[d].find(text, at + 1)) ++n;
        return n;
    };
    // The coins of `sprite` ("Coin_": gold, "Coin02_": silver) in the coin container.
    auto coins = [&](size_t d, const std::string& sprite) {
        const std::string block = DumpBlock(dumps[d], "    Coins\n");
        const std::regex coin("Coin\\(Clone\\)\n +Image \\[Image sprite=" + sprite + "\\d+\\]");
        return static_cast<size_t>(std::distance(std::sregex_iterator(block.begin(), block.end(), coin), std::sregex_iterator()));
    };
    // The table draws the room's effects: none of the stand-in's labels is left beside them.
    for (size_t d = 0; d < dumps.size(); ++d) EXPECT_FALSE(has(d, "TxtBullets")) << dumps[d];
    // After the presses: bullets in flight with the own gun's picture.
    EXPECT_GE(count(0, "Bullet(Clone) [Image sprite=Gun01_Bullet]"), 1u) << dumps[0];
    // The kill: the server's balance on the own seat and its gold coins on their way.
    EXPECT_TRUE(has(1, "126.200") || has(1, "125.900")) << dumps[1];
    EXPECT_GE(coins(1, "Coin_"), 5u) << dumps[1];
    // The chain at once, its payout a second later: every electric fish dies and the own seat
    // shows the total.
    EXPECT_TRUE(has(2, "LightingBall(Clone)")) << dumps[2];
    EXPECT_FALSE(holds(DumpBlock(dumps[2], "Seat5 ["), "EffectKillElectricFish")) << dumps[2];
    EXPECT_TRUE(std::regex_search(DumpBlock(dumps[3], "Seat5 ["),
                                  std::regex("EffectKillElectricFish\n +TextValue \\[Text \"800\"\\]")))
        << dumps[3];
    EXPECT_FALSE(has(3, "LightingBall(Clone)")) << dumps[3];
    EXPECT_TRUE(std::regex_search(dumps[3], std::regex("Fish9001 \\[FishUI type 101 at \\(-?\\d+, -?\\d+\\) PLAY_ANIMTION_DIE"))) << dumps[3];
    // The seat shows the chain's balance, unless a bullet still in flight met an ordinary fish
    // after the electric one: the sandbox answers every such kill with its own fixed balance,
    // which then is the server's latest word (checked with the requests below).
    const bool chainBalance = has(3, "127.000");
    EXPECT_TRUE(chainBalance || has(3, "126.200")) << dumps[3];
    // The jackpot: the own seat's glow, the burst of 30 gold coins, the explosion and, on the
    // winner's own client, the banner with the amount; the jackpot fish dies.
    EXPECT_TRUE(holds(DumpBlock(dumps[4], "Seat5 ["), "ImgEffectKillJackpot [Image")) << dumps[4];
    EXPECT_TRUE(holds(DumpBlock(dumps[4], "    Bullets\n"), "EffectBoomNormal(Clone)")) << dumps[4];
    EXPECT_TRUE(std::regex_search(DumpBlock(dumps[4], "    Banners\n"),
                                  std::regex("EffectKillJackpot\\(Clone\\).*\n +TextValueJackpot \\[Text \"1.500.000\"\\]")))
        << dumps[4];
    EXPECT_GE(coins(4, "Coin_"), 30u) << dumps[4];
    EXPECT_TRUE(std::regex_search(dumps[4], std::regex("Fish9100 \\[\\w+ \"?type 1000 at \\(-?\\d+, -?\\d+\\) PLAY_ANIMTION_DIE")))
        << dumps[4];
    // The double fish: its count-down box, its six silver coins on their way, and it swims on.
    EXPECT_TRUE(has(5, "MiniGameX2 [DoubleRewardUI")) << dumps[5];
    EXPECT_TRUE(std::regex_search(dumps[5], std::regex("TimeText \\[Text \"[0-9]\"\\]"))) << dumps[5];
    EXPECT_GE(coins(5, "Coin02_"), 6u) << dumps[5];
    EXPECT_TRUE(std::regex_search(dumps[5], std::regex("Fish9200 \\[\\w+ \"?type 102 at \\(-?\\d+, -?\\d+\\) MOVE"))) << dumps[5];
    // The requests: shots (unreliable) with seven fields and the own seat; hits naming a fish;
    // the electric hit with the fish in its reach.
    int shots = 0, hits = 0, electric = 0, jackpot = 0, twice = 0;
    bool hitAfterElectric = false;
    for (const auto& r : road.fish->ReceivedRequests()) {
        const int32_t* code = r.request.parameters.Get<int32_t>(200);
        if (!code) continue;
        const std::string* text = r.request.parameters.Get<std::string>(1);
        if (*code == 6 && electric > 0 && jackpot == 0) hitAfterElectric = true;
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
        } else if (*code == 11 || *code == 21) {
            ++(*code == 11 ? jackpot : twice);
            ASSERT_TRUE(text);
            EXPECT_EQ(text->substr(0, 5), *code == 11 ? "9100," : "9200,") << *text;
        }
    }
    // A tap, a held second at 0.2 s, the shots at the electric fish (0.5 s), the jackpot fish
    // (0.5 s) and the double fish's ten taps, each past the cadence: about 22. A slow frame
    // stretches a hold's cadence, so the floor is each tap's shot and one a hold.
    EXPECT_GE(shots, 14) << shots;
    EXPECT_LE(shots, 30) << shots;
    EXPECT_GE(hits, 1);
    // The electric fish comes again 20 s later, where a stray bullet may meet it.
    EXPECT_GE(electric, 1);
    EXPECT_GE(jackpot, 1);
    EXPECT_GE(twice, 1);
    EXPECT_TRUE(chainBalance || hitAfterElectric) << "the chain's balance was overwritten with no kill after it";
}

#endif

}  // namespace
