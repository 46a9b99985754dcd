#pragma once
// SicboGates: the Sicbo table's side of the shared casino table design (CasinoTableManager and the
// gate family): its records, hub and faces, its phases (Betting is 1, Result 2), its fifty gates
// with their names and places on the two gate panels, and its own gate parts: one chip a gate
// instead of chip columns, and chip flights of one chip each.

#include <optional>
#include <string>
#include <vector>

#include "tables/casino_a/CasinoBetGateManager.h"
#include "tables/casino_a/ICasinoGateTable.h"
#include "tables/framework/ISicboTable.h"
#include "tables/framework/SicboHub.h"
#include "tables/framework/SicboRecords.h"
#include "tables/framework/TableControllers.h"

class DomainConfig;
class GameManager;
class ICasinoHub;
class SicboCasinoBetGateElement;
class SicboCasinoBetGateManager;
class SicboCasinoChipMoveManager;

struct SicboGates {
    static constexpr const char* Game = "Sicbo";
    using EGate = Sicbo::EGate;
    using Bet = SicboBet;
    using BetLog = SicboBetLog;
    using Player = SicboPlayerGameState;
    using Room = SicboRoom;
    using Session = SicboSession;
    using Prize = Sicbo::Prize;
    using Hub = SicboHub;
    using EPhrase = Sicbo::EPhrase;
    using TableFace = ISicboTable;
    using EnterFace = ISicboCasinoManager;
    using GateElement = SicboCasinoBetGateElement;
    using GateManager = SicboCasinoBetGateManager;
    using Flights = SicboCasinoChipMoveManager;

    static constexpr EGame GameId = EGame::NewSicbo;
    static constexpr const char* GuideKey = "lsAccountSicbo";
    static constexpr EPhrase BettingPhrase = EPhrase::Betting;
    static constexpr EPhrase ResultPhrase = EPhrase::Result;
    static constexpr int GateCount = 50;

    // Every gate in gate order, and where each sits ("Gate_<name>"; the normal panel holds Big,
    // Small, any triple, the sums and the single faces, the other panel the rest).
    static const std::vector<EGate>& Gates();
    static const std::vector<CasinoGatePlace<EGate>> Places;
    static bool OnNormalPanel(EGate gate);

    static std::optional<std::string> HubUrl(const DomainConfig& domain);
    static ICasinoHub* HubOf(GameManager& gm);
    // The gate's code name ("Big", "Sum_4", "Pair_15"); "?" outside 1..50.
    static const char* GateName(EGate gate);
};

// The table of the fifty gates: name, payout multiplier (a win pays 1:multi) and the most one may
// stake, in room values.
struct SicboCasinoConfigBetGate {
    static std::vector<SicboBetGateInfoModel> Init();
};

// Which gates three dice win.
struct EGateExtension {
    // Whether `gate` wins for the three dice (each 1..6). Big and Small lose on a triple; a gate
    // outside 1..50, or other than three dice, never wins.
    static bool Match(Sicbo::EGate gate, const std::vector<int32_t>& dices);
};

using ISicboGateTable = CasinoGateTable<SicboGates>;
