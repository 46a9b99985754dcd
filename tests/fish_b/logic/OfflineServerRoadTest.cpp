// The `portal` program on the practice-table road, as
// `scripts/run.sh sandbox/scenarios/demo/fish-b-offline.txt` runs it: the login, the server
// dropping the link, the offline table with four seats of play money, 90 s of play with the
// special fish on their windows, and the lobby with the balances held before the table.
#include <gtest/gtest.h>

#include <regex>

#include "support/FishBRoadRun.h"

namespace {

#ifdef PORTAL_PROGRAM

// The amounts of the seat panels' lines ("SeatN [ActorUI name 1.000.000 shot ..."), by seat.
std::map<int, int64_t> SeatMoney(const std::string& dump) {
    std::map<int, int64_t> out;
    const std::regex line(R"(Seat(\d) \[ActorUI .* ([0-9.]+) shot \d+)");
    for (auto it = std::sregex_iterator(dump.begin(), dump.end(), line); it != std::sregex_iterator(); ++it) {
        std::string digits = (*it)[2];
        digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
        out[std::stoi((*it)[1])] = std::stoll(digits);
    }
    return out;
}

// A number of the HUD's or the scheduler's description, by the pattern's first group.
int64_t Number(const std::string& dump, const std::string& pattern) {
    std::smatch m;
    if (!std::regex_search(dump, m, std::regex(pattern))) return -1;
    std::string digits = m[1];
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    return std::stoll(digits);
}

TEST(FishBOfflineRoad, PlaysTheTableWithoutAServerAndLeavesWithTheBalancesBeforeIt) {
    Platform::Testing::FishBRoadRun road;
    ASSERT_NO_FATAL_FAILURE(road.Run("fish-b-offline.txt", 170));
    const auto dumps = road.Dumps();
    ASSERT_EQ(dumps.size(), 5u) << road.run.out;

    // The table: the link is gone, four seats of 1.000.000, room #1, the pool, ten items.
    const std::string& start = dumps[0];
    for (const char* line : {"[Vantora.ScreenManager screen OFFLINE", "VantoraPhotonServer not connected",
                             "Seat2 [ActorUI Tester ... 1.000.000 shot 100", "TextName [Text \"Demo2\"]",
                             "TextName [Text \"Demo4\"]", "TextRoomId [Text \"#1\"]", "TextNumberTarget [Text \"10\"]",
                             "InGamePanel [InGamePanel jackpot 50.000.000", "ToggleAuto [Image sprite=none] [Toggle on]",
                             "CheckLogicOffline [CheckLogicOffline fish 47, targets 10, jackpot planned, double planned, "
                             "electric planned]"})
        EXPECT_NE(start.find(line), std::string::npos) << line << "\n" << start;
    EXPECT_EQ(SeatMoney(start), (std::map<int, int64_t>{{2, 1000000}, {3, 1000000}, {5, 1000000}, {7, 1000000}}));

    // Every 30 s: four seats, none below 0, the computers playing; the board within its cap; the
    // pool never below ten million.
    int moved = 0;
    for (size_t i = 1; i <= 3; ++i) {
        const auto money = SeatMoney(dumps[i]);
        ASSERT_EQ(money.size(), 4u) << dumps[i];
        for (const auto& [seat, amount] : money) EXPECT_GE(amount, 0) << seat;
        const int64_t board = Number(dumps[i], R"(CheckLogicOffline fish (\d+))");
        EXPECT_GE(board, 0) << dumps[i];
        EXPECT_LE(board, 79 + 3) << dumps[i];
        EXPECT_GE(Number(dumps[i], R"(InGamePanel jackpot ([0-9.]+))"), 10000000) << dumps[i];
        if (i == 3)
            for (const auto& [seat, amount] : money) moved += amount != 1000000;
    }
    EXPECT_GE(moved, 2) << dumps[3];
    // After 90 s the double fish (made at 44 to 66 s, living 80 s) and the jackpot fish (made at
    // 64 to 86 s, living 60 s) are on the board.
    EXPECT_NE(dumps[3].find(", jackpot fish, double fish"), std::string::npos) << dumps[3];
    EXPECT_NE(dumps[3].find("FishUI type 102"), std::string::npos) << dumps[3];

    // Back in the lobby: the table is gone; the balances are those before it.
    const std::string& lobby = dumps[4];
    EXPECT_NE(lobby.find("[Vantora.ScreenManager screen LOBBY"), std::string::npos) << lobby;
    // The lobby's labels: the portal balance; the link is down, so the lobby neither asks for nor
    // fills the game balance, and none of the table's balances is left on it (the restored
    // record itself: OfflineServerTest).
    EXPECT_EQ(lobby.find("TextGem [Text \"1.000.000\"]"), std::string::npos) << lobby;
    EXPECT_NE(lobby.find("TextMox [Text \"2.500.000\"]"), std::string::npos) << lobby;
    for (const char* gone : {"CheckLogicOffline", "ActorUI", "InGamePanel ["})
        EXPECT_EQ(lobby.find(gone), std::string::npos) << gone << "\n" << lobby;

    // Nothing of the table went to the game server: only the login and the clock's pings.
    for (const auto& r : road.fish->ReceivedRequests()) {
        const int32_t* code = r.request.parameters.Get<int32_t>(200);
        ASSERT_NE(code, nullptr);
        EXPECT_TRUE(*code == 1 || *code == 121) << *code;
    }
}

#endif

}  // namespace
