#pragma once
// The Roulette table's wire records and its bet areas. Roulette::EGate numbers the 157 bet areas
// from 1: the outside bets, the single numbers (13 + n), then the splits, streets, corners and
// six-number lines in the table's order; bets, bet logs, win gates and prize positions all use
// these ids. Keys match the member names in any letter case; enumerations travel as integers.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"
#include "tables/framework/CasinoPrize.h"
#include "tables/framework/JackpotPrizeResponsDTO.h"
#include "tables/framework/PlayerGameState.h"
#include "tables/framework/Room.h"
#include "tables/framework/Session.h"

// Every bet area as X(name, id), in id order.
#define PORTAL_ROULETTE_GATES(X) \
    X(Even, 1) \
    X(Odd, 2) \
    X(Red, 3) \
    X(Black, 4) \
    X(Half_1_18, 5) \
    X(Half_19_36, 6) \
    X(Row_1, 7) \
    X(Row_2, 8) \
    X(Row_3, 9) \
    X(Column_1, 10) \
    X(Column_2, 11) \
    X(Column_3, 12) \
    X(Single_0, 13) \
    X(Single_1, 14) \
    X(Single_2, 15) \
    X(Single_3, 16) \
    X(Single_4, 17) \
    X(Single_5, 18) \
    X(Single_6, 19) \
    X(Single_7, 20) \
    X(Single_8, 21) \
    X(Single_9, 22) \
    X(Single_10, 23) \
    X(Single_11, 24) \
    X(Single_12, 25) \
    X(Single_13, 26) \
    X(Single_14, 27) \
    X(Single_15, 28) \
    X(Single_16, 29) \
    X(Single_17, 30) \
    X(Single_18, 31) \
    X(Single_19, 32) \
    X(Single_20, 33) \
    X(Single_21, 34) \
    X(Single_22, 35) \
    X(Single_23, 36) \
    X(Single_24, 37) \
    X(Single_25, 38) \
    X(Single_26, 39) \
    X(Single_27, 40) \
    X(Single_28, 41) \
    X(Single_29, 42) \
    X(Single_30, 43) \
    X(Single_31, 44) \
    X(Single_32, 45) \
    X(Single_33, 46) \
    X(Single_34, 47) \
    X(Single_35, 48) \
    X(Single_36, 49) \
    X(Double_0_1, 50) \
    X(Double_0_2, 51) \
    X(Double_0_3, 52) \
    X(Double_1_2, 53) \
    X(Double_1_4, 54) \
    X(Double_2_3, 55) \
    X(Double_2_5, 56) \
    X(Double_3_6, 57) \
    X(Double_4_5, 58) \
    X(Double_4_7, 59) \
    X(Double_5_6, 60) \
    X(Double_5_8, 61) \
    X(Double_6_9, 62) \
    X(Double_7_8, 63) \
    X(Double_7_10, 64) \
    X(Double_8_9, 65) \
    X(Double_8_11, 66) \
    X(Double_9_12, 67) \
    X(Double_10_11, 68) \
    X(Double_10_13, 69) \
    X(Double_11_12, 70) \
    X(Double_11_14, 71) \
    X(Double_12_15, 72) \
    X(Double_13_14, 73) \
    X(Double_13_16, 74) \
    X(Double_14_15, 75) \
    X(Double_14_17, 76) \
    X(Double_15_18, 77) \
    X(Double_16_17, 78) \
    X(Double_16_19, 79) \
    X(Double_17_18, 80) \
    X(Double_17_20, 81) \
    X(Double_18_21, 82) \
    X(Double_19_20, 83) \
    X(Double_19_22, 84) \
    X(Double_20_21, 85) \
    X(Double_20_23, 86) \
    X(Double_21_24, 87) \
    X(Double_22_23, 88) \
    X(Double_22_25, 89) \
    X(Double_23_24, 90) \
    X(Double_23_26, 91) \
    X(Double_24_27, 92) \
    X(Double_25_26, 93) \
    X(Double_25_28, 94) \
    X(Double_26_27, 95) \
    X(Double_26_29, 96) \
    X(Double_27_30, 97) \
    X(Double_28_29, 98) \
    X(Double_28_31, 99) \
    X(Double_29_30, 100) \
    X(Double_29_32, 101) \
    X(Double_30_33, 102) \
    X(Double_31_32, 103) \
    X(Double_31_34, 104) \
    X(Double_32_33, 105) \
    X(Double_32_35, 106) \
    X(Double_33_36, 107) \
    X(Double_34_35, 108) \
    X(Double_35_36, 109) \
    X(Triple_0_1_2, 110) \
    X(Triple_0_2_3, 111) \
    X(Triple_1_2_3, 112) \
    X(Triple_4_5_6, 113) \
    X(Triple_7_8_9, 114) \
    X(Triple_10_11_12, 115) \
    X(Triple_13_14_15, 116) \
    X(Triple_16_17_18, 117) \
    X(Triple_19_20_21, 118) \
    X(Triple_22_23_24, 119) \
    X(Triple_25_26_27, 120) \
    X(Triple_28_29_30, 121) \
    X(Triple_31_32_33, 122) \
    X(Triple_34_35_36, 123) \
    X(Quad_0_1_2_3, 124) \
    X(Quad_1_2_4_5, 125) \
    X(Quad_2_3_5_6, 126) \
    X(Quad_4_5_7_8, 127) \
    X(Quad_5_6_8_9, 128) \
    X(Quad_7_8_10_11, 129) \
    X(Quad_8_9_11_12, 130) \
    X(Quad_10_11_13_14, 131) \
    X(Quad_11_12_14_15, 132) \
    X(Quad_13_14_16_17, 133) \
    X(Quad_14_15_17_18, 134) \
    X(Quad_16_17_19_20, 135) \
    X(Quad_17_18_20_21, 136) \
    X(Quad_19_20_22_23, 137) \
    X(Quad_20_21_23_24, 138) \
    X(Quad_22_23_25_26, 139) \
    X(Quad_23_24_26_27, 140) \
    X(Quad_25_26_28_29, 141) \
    X(Quad_26_27_29_30, 142) \
    X(Quad_28_29_31_32, 143) \
    X(Quad_29_30_32_33, 144) \
    X(Quad_31_32_34_35, 145) \
    X(Quad_32_33_35_36, 146) \
    X(DoubleCol_1_2, 147) \
    X(DoubleCol_2_3, 148) \
    X(DoubleCol_3_4, 149) \
    X(DoubleCol_4_5, 150) \
    X(DoubleCol_5_6, 151) \
    X(DoubleCol_6_7, 152) \
    X(DoubleCol_7_8, 153) \
    X(DoubleCol_8_9, 154) \
    X(DoubleCol_9_10, 155) \
    X(DoubleCol_10_11, 156) \
    X(DoubleCol_11_12, 157)

namespace Roulette {

#define PORTAL_ROULETTE_GATE_MEMBER(name, id) name = id,
enum class EGate : int32_t { PORTAL_ROULETTE_GATES(PORTAL_ROULETTE_GATE_MEMBER) };
#undef PORTAL_ROULETTE_GATE_MEMBER

inline constexpr int32_t kGateCount = 157;

// The member's name ("Double_13_14"), for logs; empty for an id outside 1 to 157.
std::string_view GateName(EGate gate);

// Roulette has no dealing phase.
enum class EPhrase : int32_t { None = 0, Betting = 1, Result = 2 };

}  // namespace Roulette

// The winning number (0 to 36) and the ids of every winning area.
struct RouletteResult {
    int32_t Value = 0;
    std::vector<int32_t> WinGates;

    PORTAL_JSON_FIELDS(Value, WinGates)
};

struct RouletteBetLog {
    std::string AccountId;
    int64_t Amount = 0;
    Roulette::EGate Gate = Roulette::EGate::Even;

    PORTAL_JSON_FIELDS(AccountId, Amount, Gate)
};

// A bet echoed to everyone (and the "Bet" reply of the local player).
struct RouletteBet {
    std::string Id;
    int64_t Balance = 0;
    int64_t Amount = 0;
    Roulette::EGate Gate = Roulette::EGate::Even;

    PORTAL_JSON_FIELDS(Id, Balance, Amount, Gate)
};

struct RouletteSession : Session {
    RouletteResult Result;
    Roulette::EPhrase Phrase = Roulette::EPhrase::None;
    std::vector<RouletteBetLog> BetLogs;
    std::vector<Casino::Prize> Prizes;  // Position is a gate id
    std::optional<JackpotPrizeResponsDTO> JackpotPrizes;  // only when the round paid a jackpot

    PORTAL_JSON_DERIVED(Session, Result, Phrase, BetLogs, Prizes, JackpotPrizes)
};

struct RoulettePlayerGameState : PlayerGameState {};

struct RouletteRoom : Room {
    std::optional<RouletteSession> Session;
    std::vector<RoulettePlayerGameState> Players;

    PORTAL_JSON_DERIVED(Room, Session, Players)
};
