#pragma once
// The Tien Len tables' wire records: the table and its running hand (GameSession, pushed by
// "joinGame", "startGame", "danhBai" and "showResult"), its players, the plays on the table and
// the hand's results. Players is kept in the order the server lists it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"
#include "platform/json/OrderedMap.h"
#include "tables/cards_shedding/tienlen/Card.h"
#include "tables/framework/AccountModelCardGame.h"

namespace TienLenMienNam {

struct PlayerModel {
    std::string AccountId;  // the player key
    AccountModelCardGame Account;
    std::string SessionId;
    PlayerStatus Status = PlayerStatus::VIEWER;
    int32_t Position = 0;  // the seat as the server numbers it, 0 to 3
    bool RegisterLeaveRoom = false;
    std::string RemoteIp;
    int32_t OrderInGame = 0;
    Platform::Json::DateTime LastActiveTime;
    TienLenMienNam::ConnectionStatus ConnectionStatus = TienLenMienNam::ConnectionStatus::DISCONNECTED;
    std::vector<Card> HandCards;

    PORTAL_JSON_FIELDS(AccountId, Account, SessionId, Status, Position, RegisterLeaveRoom, RemoteIp, OrderInGame,
                       LastActiveTime, ConnectionStatus, HandCards)
};

struct TienLenResult {
    std::string AccountId;
    std::string Username;
    TienLenMienNam::ResultFamily ResultFamily = TienLenMienNam::ResultFamily::CONG_VA_THOI;
    int64_t Money = 0;
    std::vector<int32_t> BaiThoi;  // card numbers of the penalty cards
    ToiTrangType WinType = ToiTrangType::None;

    PORTAL_JSON_FIELDS(AccountId, Username, ResultFamily, Money, BaiThoi, WinType)
};

struct SessionResult {
    std::vector<TienLenResult> ResultList;
    PORTAL_JSON_FIELDS(ResultList)
};

struct TienLenGameLoop {
    struct CardPlayed {
        int32_t Count = 0;
        std::vector<int32_t> Cards;
        PORTAL_JSON_FIELDS(Count, Cards)
    };
    struct CurrTurnCard {
        std::string Key;
        CardPlayed Value;
        PORTAL_JSON_FIELDS(Key, Value)
    };

    bool TimerPaused = false;
    int32_t Elapsed = 0;
    TienLenMienNam::SessionResult SessionResult;
    std::vector<CurrTurnCard> CurrTurnCards;  // the plays of the current round, oldest first

    PORTAL_JSON_FIELDS(TimerPaused, Elapsed, SessionResult, CurrTurnCards)
};

using Players = Platform::Json::OrderedMap<std::string, PlayerModel>;

struct GameSession {
    int64_t SessionId = 0;
    int64_t CurrentGameLoopId = 0;
    std::string Name;
    bool IsPlaying = false;
    TienLenMienNam::MoneyType MoneyType = TienLenMienNam::MoneyType::XU;
    int32_t MinBet = 0;
    int32_t CountActivePlayer = 0;
    TienLenMienNam::Players Players;
    int32_t CountPlayers = 0;
    TienLenGameLoop GameLoop;

    PORTAL_JSON_FIELDS(SessionId, CurrentGameLoopId, Name, IsPlaying, MoneyType, MinBet, CountActivePlayer, Players,
                       CountPlayers, GameLoop)
};

// Whose turn runs and what that player may do (ActionName values).
struct State {
    std::string AccountId;  // empty when no turn runs
    std::vector<int32_t> AllowedActions;
    PORTAL_JSON_FIELDS(AccountId, AllowedActions)
};

// The turn clock sent with "joinGame".
struct TimerTlmn {
    int32_t TotalTime = 0;
    int32_t Time = 0;
    TienLenMienNam::State State;
    PORTAL_JSON_FIELDS(TotalTime, Time, State)
};

}  // namespace TienLenMienNam
