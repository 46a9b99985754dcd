/*
 * Declares the records, enumerations and field lists that the JSON tests read into. Each record
 * names its members in a macro, which ties JSON keys to members, and the member initializers serve
 * as the values for keys the text leaves out. Records nest through lists, maps and optionals, so
 * one read of an outer record exercises the inner ones. The tests rely on particular defaults and
 * on the order of some field lists, so a change here can alter results in several test files.
 */
#pragma once
// Records shaped like the servers' wire records, used across the JSON tests.

#include "platform/json/Json.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Json::Testing {

enum class ESecurityType : int32_t { NONE = 0, CONFIRM_MOBILE = 1, CONFIRM_ALL = 7 };

// Non-sequential declared values, as the servers use them.
enum class EPhase : int32_t { Waiting = -1, Betting = 1, GameStart = 1000, Result = -100 };

enum class EGameType : int32_t { AllGame = 0, CardGame = 1, SlotGame = 2 };
// Declaring the names lets texts such as "CardGame" be read, both as values and as map keys.
// EPhase has no such line, so its names are refused.
PORTAL_JSON_ENUM_NAMES(EGameType, AllGame, CardGame, SlotGame)

struct AccountModel {
    int32_t AccountID = 0;
    // Optional so that a null in the text can be told from an empty string.
    std::optional<std::string> Username;
    std::optional<std::string> Nickname;
    ESecurityType SecurityStatus = ESecurityType::NONE;
    DateTime LastChange;
    int32_t PortalID = 0;
    int64_t VIPPoint = 0;
    int64_t GoldBalance = 0;
    int64_t CoinBalance = 0;
    PORTAL_JSON_FIELDS(AccountID, Username, Nickname, SecurityStatus, LastChange, PortalID,
                       VIPPoint, GoldBalance, CoinBalance)
    friend bool operator==(const AccountModel&, const AccountModel&) = default;
};

// Two members whose names differ only in letter case.
struct ResponseModel {
    // The order in the field list matters: a key matching neither status exactly goes to
    // ResponseStatus, the earlier of the two.
    std::string Message;
    int64_t ResponseStatus = 0;
    int64_t responseStatus = 0;
    int64_t Balance = 0;
    PORTAL_JSON_FIELDS(Message, ResponseStatus, responseStatus, Balance)
};

// The envelope around a payload of type T. Its wire keys are single letters, so they are spelled
// out in the macro instead of being taken from the member names.
template <class T>
struct ClientMessage {
    int32_t Code = 0;
    T Data{};
    std::string Message;
    // Raw elements let one list mix strings, numbers, objects and null.
    std::vector<Raw> Prms;
    PORTAL_JSON_KEYED(("c", Code), ("d", Data), ("m", Message), ("p", Prms))
};

struct RoomConfig {
    int32_t Value = 0;
    // Locked unless the text says otherwise; a default of false would open each room whose entry
    // omits the key.
    bool IsLock = true;
    PORTAL_JSON_FIELDS(Value, IsLock)
    friend bool operator==(const RoomConfig&, const RoomConfig&) = default;
};

// Tests build this with braces, as in {"1K", 1000}, so the order of the members is part of its
// use.
struct CasinoConfig {
    std::string Number;
    int64_t Value = 0;
    PORTAL_JSON_FIELDS(Number, Value)
    friend bool operator==(const CasinoConfig&, const CasinoConfig&) = default;
};

struct ButtonConfig {
    std::map<int32_t, bool> EnableButton;
    PORTAL_JSON_FIELDS(EnableButton)
};

struct GameConfig {
    uint8_t LogClientLevel = 5;
    int32_t Status = 0;
    int32_t SpinTimeout = 10;
    std::optional<std::string> ServerMessage;
    Testing::ButtonConfig ButtonConfig;  // qualified: the member shares the type's name
    std::map<EGameType, std::vector<int32_t>> GamesPosition;
    std::map<int32_t, std::vector<RoomConfig>> ListRoomVip;
    // Built-in rows that a read merges into key by key: a row is replaced when the text has its
    // key and kept otherwise.
    std::map<int64_t, std::vector<CasinoConfig>> CasinoNormalConfig = {
        {1000, {{"1K", 1000}, {"5K", 5000}}},
        {2000, {{"2K", 2000}, {"10K", 10000}}},
    };
    PORTAL_JSON_FIELDS(LogClientLevel, Status, SpinTimeout, ServerMessage, ButtonConfig,
                       GamesPosition, ListRoomVip, CasinoNormalConfig)
};

struct LocationInfo {
    int32_t LocationID = 0;
    std::string LocationName;
    Decimal Rate;
    int64_t PrizeValue = 0;
    PORTAL_JSON_FIELDS(LocationID, LocationName, Rate, PrizeValue)
};

struct PlayerModel {
    std::string AccountId;
    int32_t Position = 0;
    int64_t Balance = 0;
    std::vector<int32_t> HandCards;
    PORTAL_JSON_FIELDS(AccountId, Position, Balance, HandCards)
};

struct GameSession {
    int64_t SessionId = 0;
    EPhase Phase = EPhase::Waiting;
    // Keeps players in the order of the text, which a std::map would lose by sorting.
    OrderedMap<std::string, PlayerModel> Players;
    std::optional<PlayerModel> Banker;
    // Held as JSON without a fixed shape, to be read into a type later if needed.
    Raw Extra;
    PORTAL_JSON_FIELDS(SessionId, Phase, Players, Banker, Extra)
};

// Built-in addresses lie under the text's members unless the text names a "type".
struct DomainConfig {
    int32_t type = 0;
    std::string LoginUrl;
    std::string LogUrl;
    PORTAL_JSON_FIELDS(type, LoginUrl, LogUrl)
    void PortalJsonBeforeRead(const Raw& object) {
        const auto tree = object.Tree();
        // The contains test must come first: the tree is const, and indexing a const JSON object
        // with a missing key is undefined. An explicit 0 counts the same as no "type".
        if (!tree.contains("type") || tree["type"] == 0) {
            LoginUrl = "https://builtin.invalid/login";
            LogUrl = "https://builtin.invalid/log";
        }
    }
};

struct PortalConfig {
    int32_t Status = 0;
    // Qualified because the member has the same name as its type.
    Testing::DomainConfig DomainConfig;
    PORTAL_JSON_FIELDS(Status, DomainConfig)
};

}  // namespace Platform::Json::Testing
