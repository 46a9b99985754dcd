#pragma once
// The Sam Loc tables' wire records and card (games 15 and 35): the shedding tables' record set
// with the Sam Loc card, whose order is by rank alone, and the Sam Loc enumerations. The game
// session carries the table's rule, which the client reads and never uses.

#include <cstdint>
#include <vector>

#include "platform/json/Json.h"
#include "tables/cards_shedding/common/SheddingCard.h"
#include "tables/cards_shedding/common/SheddingRecords.h"

namespace SamLoc {

using MoneyType = Shedding::MoneyType;
using GameRule = Shedding::GameRule;
using ConnectionStatus = Shedding::ConnectionStatus;
using PlayerStatus = Shedding::PlayerStatus;
using Suite = Shedding::Suite;  // suits are not ranked
enum class ActionName : int32_t { START_GAME = 1000, WAIT = -1, DANH_BAI = 1, BO_LUOT = 2, BAO_SAM = 3, THANG_THUA = 4 };
enum class ToiTrangType : int32_t {
    SanhRong = 9,
    TuQuyHai = 8,
    HaiTuQuy = 7,
    MuoiLaDongMau = 6,
    NamDoiBatKy = 5,
    None = -1
};
enum class ResultFamily : int32_t {
    DEN_SAM = -2,  // a failed Sam declaration
    CONG_VA_THOI = -1,
    CONG = 0,
    THOI_BAI = 1,
    BET = 2,   // last
    NORMAL = 3,
    NHAT = 4,  // first
    TOI_TRANG = 5,
    CHAN_SAM = 6,    // stopped a declared Sam
    AN_CA_LANG = 7,  // a declared Sam won against every player
};

// The Sam Loc card: the shedding card ordered by rank alone (three lowest, two highest); two
// cards of one rank compare equal whatever their suits.
struct Card : Shedding::Card {
    static Card FromOrdinal(int32_t ordinal) {
        Card c;
        static_cast<Shedding::Card&>(c) = Shedding::Card::FromOrdinal(ordinal);
        return c;
    }
    int CompareTo(const Card& other) const { return CompareRank(other); }
    bool operator<(const Card& other) const { return CompareTo(other) < 0; }
};

// What the record set of the Sam Loc tables is made of.
struct Records {
    using Card = SamLoc::Card;
    using ResultFamily = SamLoc::ResultFamily;
    using ToiTrangType = SamLoc::ToiTrangType;
};

using PlayerModel = Shedding::PlayerModel<Records>;
using TienLenResult = Shedding::TienLenResult<Records>;
using SessionResult = Shedding::SessionResult<Records>;
using TienLenGameLoop = Shedding::TienLenGameLoop<Records>;
using Players = Shedding::Players<Records>;
using State = Shedding::State;
using TimerTlmn = Shedding::TimerTlmn;

struct GameSession : Shedding::GameSession<Records> {
    GameRule Rule = GameRule::DEM_LA;  // on the wire between IsPlaying and MoneyType; never used
    PORTAL_JSON_DERIVED(Shedding::GameSession<Records>, Rule)
};

// The label key of an instant-win type; empty for None and any other value.
inline const char* ToiTrangKey(ToiTrangType type) {
    switch (type) {
        case ToiTrangType::NamDoiBatKy: return "ca67";
        case ToiTrangType::MuoiLaDongMau: return "ca65";
        case ToiTrangType::HaiTuQuy: return "ca63";
        case ToiTrangType::TuQuyHai: return "ca64";
        case ToiTrangType::SanhRong: return "ca66";
        default: return "";
    }
}

}  // namespace SamLoc
