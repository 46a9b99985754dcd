#pragma once
// The shedding tables' wire records, one set per game: the table and its running hand
// (GameSession, pushed by "joinGame", "startGame", "danhBai" and "showResult"), its players, the
// plays on the table and the hand's results, and the turn clock. A game names its set by `E`,
// which gives its card (`E::Card`) and its result enumerations (`E::ResultFamily`,
// `E::ToiTrangType`). Players is kept in the order the server lists it.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"
#include "platform/json/OrderedMap.h"
#include "tables/cards_shedding/common/SheddingCard.h"
#include "tables/framework/AccountModelCardGame.h"

namespace Shedding {

// The enumerations every shedding game shares (int32 on the wire; a value the client does not
// know is kept as its number).
enum class MoneyType : int32_t { XU = 0, ZUL = 1 };
enum class GameRule : int32_t { DEM_LA = 0, NHAT_AN_TAT = 1 };
enum class ConnectionStatus : int32_t { DISCONNECTED = 0, CONNECTED = 1, LEAVING = 2 };
enum class PlayerStatus : int32_t { NOT_IN_GAME = -1, VIEWER = 0, PLAYING = 1, WAITING = 2 };

template <class E>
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
    Shedding::ConnectionStatus ConnectionStatus = Shedding::ConnectionStatus::DISCONNECTED;
    std::vector<typename E::Card> HandCards;

    PORTAL_JSON_FIELDS(AccountId, Account, SessionId, Status, Position, RegisterLeaveRoom, RemoteIp, OrderInGame,
                       LastActiveTime, ConnectionStatus, HandCards)
};

template <class E>
struct TienLenResult {
    std::string AccountId;
    std::string Username;
    typename E::ResultFamily ResultFamily{};
    int64_t Money = 0;
    std::vector<int32_t> BaiThoi;  // card numbers of the penalty cards
    typename E::ToiTrangType WinType = E::ToiTrangType::None;

    PORTAL_JSON_FIELDS(AccountId, Username, ResultFamily, Money, BaiThoi, WinType)
};

template <class E>
struct SessionResult {
    std::vector<TienLenResult<E>> ResultList;
    PORTAL_JSON_FIELDS(ResultList)
};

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

template <class E>
struct TienLenGameLoop {
    using CardPlayed = Shedding::CardPlayed;
    using CurrTurnCard = Shedding::CurrTurnCard;

    bool TimerPaused = false;
    int32_t Elapsed = 0;
    Shedding::SessionResult<E> SessionResult;
    std::vector<CurrTurnCard> CurrTurnCards;  // the plays of the current round, oldest first

    PORTAL_JSON_FIELDS(TimerPaused, Elapsed, SessionResult, CurrTurnCards)
};

template <class E>
using Players = Platform::Json::OrderedMap<std::string, PlayerModel<E>>;

template <class E>
struct GameSession {
    int64_t SessionId = 0;
    int64_t CurrentGameLoopId = 0;
    std::string Name;
    bool IsPlaying = false;
    Shedding::MoneyType MoneyType = Shedding::MoneyType::XU;
    int32_t MinBet = 0;
    int32_t CountActivePlayer = 0;
    Shedding::Players<E> Players;
    int32_t CountPlayers = 0;
    TienLenGameLoop<E> GameLoop;

    PORTAL_JSON_FIELDS(SessionId, CurrentGameLoopId, Name, IsPlaying, MoneyType, MinBet, CountActivePlayer, Players,
                       CountPlayers, GameLoop)
};

// Whose turn runs and what that player may do (the game's ActionName values).
struct State {
    std::string AccountId;  // empty when no turn runs
    std::vector<int32_t> AllowedActions;
    PORTAL_JSON_FIELDS(AccountId, AllowedActions)
};

// The turn clock sent with "joinGame".
struct TimerTlmn {
    int32_t TotalTime = 0;
    int32_t Time = 0;
    Shedding::State State;
    PORTAL_JSON_FIELDS(TotalTime, Time, State)
};

}  // namespace Shedding
