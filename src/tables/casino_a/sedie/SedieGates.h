#pragma once
// SedieGates: the Sedie table's side of the shared casino table design (CasinoTableManager and the
// gate family CasinoBetGateElement, CasinoBetGateManager, CasinoChipMoveManager): its records,
// hub and faces, its phases (Betting is 2, Result 4), its six gates and where they sit, and the
// gates a result wins: the number of discs face up decides parity (Odd or Even) and the
// three- and four-of-a-colour gates. A result outside NoUp..FourUp wins no gate.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tables/casino_a/CasinoBetGateElement.h"
#include "tables/casino_a/CasinoBetGateManager.h"
#include "tables/casino_a/CasinoChipMoveManager.h"
#include "tables/casino_a/ICasinoGateTable.h"
#include "tables/framework/ISedieTable.h"
#include "tables/framework/SedieHub.h"
#include "tables/framework/SedieRecords.h"
#include "tables/framework/TableControllers.h"

class DomainConfig;
class GameManager;
class ICasinoHub;

struct SedieGates {
    static constexpr const char* Game = "Sedie";
    static constexpr const char* ColumnTypeName = "ColChipSedieManager";
    using EGate = Sedie::EGate;
    using Bet = SedieBet;
    using BetLog = SedieBetLog;
    using Player = SediePlayerGameState;
    using Room = SedieRoom;
    using Session = SedieSession;
    using Prize = Sedie::Prize;
    using Hub = SedieHub;
    using EPhrase = Sedie::EPhrase;
    using TableFace = ISedieTable;
    using EnterFace = ISedieManager;

    static constexpr EGame GameId = EGame::Sedie;
    static constexpr const char* GuideKey = "lsAccountSedie";
    static constexpr EPhrase BettingPhrase = EPhrase::Betting;
    static constexpr EPhrase ResultPhrase = EPhrase::Result;
    static constexpr std::array<EGate, 6> Gates = {EGate::Even,    EGate::Odd,      EGate::ThreeDown,
                                                    EGate::ThreeUp, EGate::FourDown, EGate::FourUp};
    static constexpr std::array<CasinoGatePlace<EGate>, 6> Places = {{{EGate::Even, "Gate_Even", -250, 0},
                                                                      {EGate::Odd, "Gate_Odd", 250, 0},
                                                                      {EGate::ThreeDown, "Gate_ThreeDown", -375, -130},
                                                                      {EGate::ThreeUp, "Gate_ThreeUp", -125, -130},
                                                                      {EGate::FourDown, "Gate_FourDown", 125, -130},
                                                                      {EGate::FourUp, "Gate_FourUp", 375, -130}}};

    static std::optional<std::string> HubUrl(const DomainConfig& domain);
    static ICasinoHub* HubOf(GameManager& gm);
    static const char* GateName(EGate gate);
    // The gates `result` wins (Even or Odd first).
    static std::vector<EGate> Winners(Sedie::EResult result);
    // The gates the round's result collects, in collect order (Odd, Even, ThreeDown, ThreeUp,
    // FourDown, FourUp), and those it pays into, in pay order (Odd, Even, FourDown, FourUp,
    // ThreeDown, ThreeUp).
    static std::vector<EGate> Collected(const SedieSession& session);
    static std::vector<EGate> PaidInto(const SedieSession& session);
};

using ISedieGateTable = CasinoGateTable<SedieGates>;
using ColChipSedieManager = ColChipCasinoManager;
using SedieBetGateElement = CasinoBetGateElement<SedieGates>;
using SedieBetGateManager = CasinoBetGateManager<SedieGates>;
using SedieChipMoveManager = CasinoChipMoveManager<SedieGates>;

extern template class CasinoBetGateElement<SedieGates>;
extern template class CasinoBetGateManager<SedieGates>;
extern template class CasinoChipMoveManager<SedieGates>;
