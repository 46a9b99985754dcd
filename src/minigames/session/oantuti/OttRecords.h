#pragma once
// The Oan Tu Ti records the mini-game hub pushes (matches, room and arena entries, server
// messages, quick-chat lines), the phases and codes that travel with them as their declared
// numbers, and the player key that names a player of a match: account id, ":" and portal id.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "minigames/frame/OanTuTiTypes.h"
#include "platform/json/Json.h"

namespace Model::OanTuTi {

enum class OTT_MATCH_PHRASE : int32_t { LEAVE = -1, MATCHING = 0, START = 1, PLAYING = 2, PLAYING_RANDOM = 3, RESULT = 4, ENDGAME = 5 };
enum class ARENA_STATUS : int32_t { NEXT_REGISTERED = -3, REGISTERED = -2, LEAVE = -1, NOTSTART = 0, BETTING = 1, STARTED = 2, FINISH = 3 };
enum class PLAYER_STATUS : int32_t { LEAVING = -1, WAITING = 0, MATCHING = 1, MATCHED = 2, PLAYING = 3 };

// Result codes of the calls and of negative message codes.
enum class RESPONSE_CODE : int32_t {
    SUCCESSFUL = 0,
    UNSUCCESSFUL = -99,
    BLOCK_ACCOUNT = -48,
    NOT_HAS_ACCOUNT = -50,
    NOT_ENOUGHT_MONEY = -51,
    NICKNAME_NOT_NULL = -201,
    INVALID_SESSION_CAN_NOT_FINISH = -207,
    INVALID_NOT_IN_SESSION = -208,
    INVALID_MONEY_TYPE = -210,
    INVALID_MODE = -211,
    INVALID_ROOM = -212,
    INVALID_NOT_HAS_SESSION = -213,
    INVALID_DATA = -232,
    SECURITYTOKEN_INVALID = -400,
    PLAYER_IS_PLAYING = -68401,
    CANT_CONNECT = -5000,
    NETWORDK_PROBLEM = -5001,
    ARENA_NOT_AVAIABLE = -5002,
    NEXT_REGISTER_ARENA = -68501,
    ERROR_MATCHING = -115101,
};

// The coin round's number: rounds before it are hand rounds.
struct OTT_MATCH_ROUND {
    static constexpr int P2P_ROUND_RANDOM = 4;
    static constexpr int ARENA_ROUND_RANDOM = 2;
    static int RandomRound(OTT_MODE mode) { return mode == OTT_MODE::ARENA ? ARENA_ROUND_RANDOM : P2P_ROUND_RANDOM; }
};

struct OttPlayer {
    std::string AccountID;  // the player key
    std::string Nickname;
    PORTAL_JSON_FIELDS(AccountID, Nickname)
};

// One choice of one player in one round.
struct OttPlayResult {
    OTT_PLAY_RESULT Value = OTT_PLAY_RESULT::NONE;
    bool IsRandom = false;
    uint8_t Round = 0;
    PORTAL_JSON_FIELDS(Value, IsRandom, Round)
};

struct OttMatch {
    int32_t CurrencyID = 0;
    int64_t GameSessionID = 0;
    OTT_MODE Mode = OTT_MODE::P2P;
    int32_t RoomID = 0;
    BET_TYPE BetType = BET_TYPE::GOLD;
    int64_t BetValue = 0;
    int64_t PrizeValue = 0;
    std::vector<OttPlayer> Players;
    uint8_t Round = 0;
    std::map<std::string, std::vector<OttPlayResult>> Results;  // by player key
    std::optional<OttPlayer> WinPlayer;
    OTT_MATCH_PHRASE PhraseStatus = OTT_MATCH_PHRASE::MATCHING;
    int32_t TimeElapse = 0;  // seconds left in the phase
    PORTAL_JSON_FIELDS(CurrencyID, GameSessionID, Mode, RoomID, BetType, BetValue, PrizeValue, Players, Round, Results,
                       WinPlayer, PhraseStatus, TimeElapse)

    // The choices of `key`, or none.
    const std::vector<OttPlayResult>* ResultsOf(const std::string& key) const {
        auto it = Results.find(key);
        return it == Results.end() ? nullptr : &it->second;
    }
};

// A solo room or an arena.
struct OttRoomArena {
    int32_t CurrencyID = 0;
    OTT_MODE Mode = OTT_MODE::P2P;
    int32_t RoomID = 0;
    BET_TYPE BetType = BET_TYPE::GOLD;
    int64_t BetValue = 0;
    int32_t TotalPlayers = 0;
    int64_t TotalPrizeValue = 0;
    int64_t WinPrizeValue = 0;
    int64_t GameSessionID = 0;
    int64_t TotalPlayerInRound = 0;
    int32_t RemainWaiting = 0;
    int32_t RemainBetting = 0;
    int64_t NextGameSessionID = 0;
    ARENA_STATUS GameStatus = ARENA_STATUS::NOTSTART;
    int32_t Round = 0;
    int32_t MaxRound = 0;
    std::vector<int64_t> WinIDs;  // absent or null: nobody
    PORTAL_JSON_FIELDS(CurrencyID, Mode, RoomID, BetType, BetValue, TotalPlayers, TotalPrizeValue, WinPrizeValue,
                       GameSessionID, TotalPlayerInRound, RemainWaiting, RemainBetting, NextGameSessionID, GameStatus,
                       Round, MaxRound, WinIDs)
};

// Declared for solo room lists; the lists are read as OttRoomArena.
struct OttRoomP2P {
    OTT_MODE Mode = OTT_MODE::P2P;
    int32_t RoomID = 0;
    BET_TYPE BetType = BET_TYPE::GOLD;
    int64_t BetValue = 0;
    int32_t TotalPlayers = 0;
    PORTAL_JSON_FIELDS(Mode, RoomID, BetType, BetValue, TotalPlayers)
};

struct Message {
    int64_t Code = 0;
    std::string Text;
    PORTAL_JSON_FIELDS(Code, Text)
};

struct OttMessage {
    OTT_MODE Mode = OTT_MODE::P2P;
    Model::OanTuTi::Message Message;
    PORTAL_JSON_FIELDS(Mode, Message)
};

// One quick-chat line; AccountID is the sender's bare account id.
struct OttMessenger {
    OTT_MODE Mode = OTT_MODE::P2P;
    int64_t AccountID = 0;
    std::string Content;
    PORTAL_JSON_FIELDS(Mode, AccountID, Content)
};

// Player keys. A whole key names one account on one portal; the round reveal compares only the
// account part before the first ":".
inline std::string PlayerKey(int64_t accountId, int64_t portalId) {
    return std::to_string(accountId) + ":" + std::to_string(portalId);
}
inline std::string_view AccountPart(std::string_view key) { return key.substr(0, key.find(':')); }

}  // namespace Model::OanTuTi
