#pragma once
// MauBinh::GameSession: the room and its hand ("joinGame", "startGame", "haBai", "showResult",
// "ketThuc", "updateGameSession"), with the hand and its comparison results.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/OrderedMap.h"
#include "tables/cards_showdown/mau_binh/MauBinhResult.h"
#include "tables/cards_showdown/mau_binh/PlayerModel.h"

namespace MauBinh {

struct SessionResult {
    ResultType ResultFamily = ResultType::MauThau;
    std::optional<std::vector<MauBinhResult>> MauBinhResultList;
    PORTAL_JSON_FIELDS(ResultFamily, MauBinhResultList)
};

struct MauBinhGameLoop {
    std::optional<MauBinh::SessionResult> SessionResult;
    int32_t Elapsed = 0;
    int32_t MauBinhToiTrang = 0;
    int32_t BinhLung = 0;
    bool SapBaChi = false;
    int32_t ChiNumber = 0;
    PORTAL_JSON_FIELDS(SessionResult, Elapsed, MauBinhToiTrang, BinhLung, SapBaChi, ChiNumber)
};

// The players of a table by account key, in the order the server lists them: the views walk them
// in that order.
using PlayerMap = Platform::Json::OrderedMap<std::string, PlayerModel>;

struct GameSession {
    int64_t CurrentGameLoopId = 0;
    int32_t CountActivePlayer = 0;
    std::optional<PlayerMap> Players;
    int32_t CountPlayers = 0;
    std::optional<MauBinhGameLoop> GameLoop;
    int32_t GameSessionStep = 0;
    std::string OwnerId;
    std::string Name;
    int32_t MinBet = 0;
    int32_t MaxBet = 0;
    bool IsPrivate = false;
    MauBinh::MoneyType MoneyType = MauBinh::MoneyType::XU;

    PORTAL_JSON_FIELDS(CurrentGameLoopId, CountActivePlayer, Players, CountPlayers, GameLoop, GameSessionStep, OwnerId,
                       Name, MinBet, MaxBet, IsPrivate, MoneyType)
};

}  // namespace MauBinh
