#pragma once
// The Catte table as the server pushes it whole ("roomData", "joinRoom" and the "EnterGame" and
// "EnterRoom" replies): the running hand (none between hands), everybody at the table and the
// room's number, stake, currency, seat count and hand number. The server's phase field is spelt
// Phrase.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "tables/cards_shedding/catte/PlayerModel.h"

namespace Catte {

// One amount of a hand's result: won above 0, lost at 0 or below.
struct PrizeModel {
    std::string id;
    int64_t prize = 0;
    PORTAL_JSON_FIELDS(id, prize)
};

// The running hand: the open action codes of the player on turn (Role), the phase and its
// seconds, and the result's winner and amounts.
struct SessionModel {
    std::vector<int32_t> Actions;
    int32_t Timeout = 0;
    CattePhrase Phrase = CattePhrase::NONE;
    std::string Winner;
    std::vector<PrizeModel> Prizes;
    std::string Role;
    PORTAL_JSON_FIELDS(Actions, Timeout, Phrase, Winner, Prizes, Role)
};

struct RoomModel {
    std::optional<SessionModel> Session;
    std::vector<PlayerModel> Players;
    int32_t GameId = 0;
    int64_t Id = 0;
    int64_t Value = 0;
    MoneyType Currency = MoneyType::XU;
    int32_t MaxPlayer = 0;
    int64_t SessionId = 0;
    PORTAL_JSON_FIELDS(Session, Players, GameId, Id, Value, Currency, MaxPlayer, SessionId)
};

}  // namespace Catte
