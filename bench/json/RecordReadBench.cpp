// Reading a casino room push of about 20 KB (players with their bets, the result history with
// cards: nested lists) into records, against nlohmann's own parse of the same text into its tree.
// Goal: records cost no more than about 1.5 times the tree parse.

#include "platform/json/Json.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using namespace Platform::Json;

struct Card {
    int32_t CardNumber = 0;
    int32_t CardSuite = 0;
    int32_t OrdinalValue = 0;
    bool Flip = false;
    PORTAL_JSON_FIELDS(CardNumber, CardSuite, OrdinalValue, Flip)
};

struct BetLog {
    int32_t Gate = 0;
    int64_t Amount = 0;
    DateTime CreatedTime;
    PORTAL_JSON_FIELDS(Gate, Amount, CreatedTime)
};

struct PlayerGameState {
    std::string AccountId;
    std::string Nickname;
    std::string AvatarId;
    int64_t CurrentRoom = 0;
    bool RegLeave = false;
    bool Bet = false;
    bool Confirmed = false;
    int32_t Position = 0;
    DateTime LastAction;
    int64_t Balance = 0;
    std::vector<BetLog> Bets;
    PORTAL_JSON_FIELDS(AccountId, Nickname, AvatarId, CurrentRoom, RegLeave, Bet, Confirmed,
                       Position, LastAction, Balance, Bets)
};

struct ResultHistory {
    int64_t SessionId = 0;
    std::vector<Card> BankerCards;
    std::vector<Card> PlayerCards;
    int32_t Winner = 0;
    std::string Pair;
    PORTAL_JSON_FIELDS(SessionId, BankerCards, PlayerCards, Winner, Pair)
};

struct SessionState {
    int64_t SessionId = 0;
    int32_t Phase = 0;
    int32_t Elapsed = 0;
    std::vector<int64_t> GateTotals;
    PORTAL_JSON_FIELDS(SessionId, Phase, Elapsed, GateTotals)
};

struct Room {
    int64_t RoomValue = 0;
    int32_t MoneyType = 0;
    OrderedMap<std::string, PlayerGameState> Players;
    SessionState Session;
    std::vector<ResultHistory> History;
    PORTAL_JSON_FIELDS(RoomValue, MoneyType, Players, Session, History)
};

// Replies carry the short keys c, m and r instead of the member names, unlike the nested records,
// whose macro lists just the members.
struct CasinoResponse {
    int32_t ErrorCode = 0;
    std::string Messenge;
    Room Result;
    PORTAL_JSON_KEYED(("c", ErrorCode), ("m", Messenge), ("r", Result))
};

// Fills the records with fixed values and serialises them with the same field declarations that
// BM_ReadRecords reads back, so a renamed or added field changes the text and the reader together.
// The text is the same on each run, which keeps timings comparable.
std::string MakePush() {
    CasinoResponse push;
    push.Messenge = "Phiên mới";
    Room& room = push.Result;
    room.RoomValue = 10000;
    room.MoneyType = 1;
    const DateTime when = *DateTime::Parse("2024-03-07T09:05:33.123");
    // The keys run from "5500:1" to "5508:1", all distinct, so each lookup below creates a new
    // entry.
    for (int p = 0; p < 9; ++p) {
        const std::string key = std::to_string(5500 + p) + ":1";
        PlayerGameState& player = room.Players[key];
        player.AccountId = key;
        player.Nickname = "Người chơi " + std::to_string(p);
        player.AvatarId = std::to_string(p % 12);
        player.CurrentRoom = 10000;
        player.Bet = p % 2 == 0;
        player.Position = p;
        player.LastAction = when;
        // 9007199254740993 is 2^53 + 1, which a double cannot hold exactly, so the balances need a
        // true 64-bit integer path.
        player.Balance = 9007199254740993LL + p;
        // Gates cycle through 1 to 5: the sixth bet (b = 5) is on gate 1 again, with amount 6000.
        for (int b = 0; b < 6; ++b) player.Bets.push_back({b % 5 + 1, 1000LL * (b + 1), when});
    }
    // The values go in by declaration order (SessionId, Phase, Elapsed, GateTotals), so reordering
    // the members would silently shift them.
    room.Session = {987654321012LL, 2, 17, {1000, 25000, 0, 730000, 5000000}};
    for (int h = 0; h < 30; ++h) {
        ResultHistory r;
        r.SessionId = 987654321000LL + h;
        for (int c = 0; c < 3; ++c) {
            // Positional again: number 3 to 15, suite 0 to 3, ordinal 0 to 51. For h = 4 and c = 2
            // this gives 9, 0 and 30.
            r.BankerCards.push_back({3 + (h + c) % 13, (h * c) % 4, (h * 7 + c) % 52, true});
            r.PlayerCards.push_back({3 + (h + 2 * c) % 13, (h + c) % 4, (h * 5 + c) % 52, true});
        }
        r.Winner = h % 3;
        r.Pair = h % 5 == 0 ? "Both" : "None";
        room.History.push_back(std::move(r));
    }
    return Write(push);
}

// The text is built once, on the first call, and both benchmarks fetch it before their loops, so
// building it is not timed and both parse identical bytes.
const std::string& Push() {
    static const std::string text = MakePush();
    return text;
}

void BM_RawTreeParse(benchmark::State& state) {
    const std::string& text = Push();
    for (auto _ : state) {
        // The tree is destroyed at the end of each pass, so freeing it is part of the measured
        // time, as it is for the records below.
        auto tree = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(tree);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_RawTreeParse);

void BM_ReadRecords(benchmark::State& state) {
    const std::string& text = Push();
    for (auto _ : state) {
        auto push = Read<CasinoResponse>(text);
        // SkipWithError does not leave the loop body: the line below still runs, and the loop ends
        // at its next check.
        if (!push) state.SkipWithError("push did not read");
        benchmark::DoNotOptimize(push);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadRecords);

}  // namespace

BENCHMARK_MAIN();
