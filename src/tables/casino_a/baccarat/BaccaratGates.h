#pragma once
// BaccaratGates: the Baccarat table's side of the shared table design (CasinoTableManager and the
// gate family CasinoBetGateElement, CasinoBetGateManager, CasinoChipMoveManager): its records,
// hub and faces, its phases, its five gates and where they sit, and which gates its prize
// sequence collects and pays into. The Banker and Player gates are
// neither collected nor paid on a tie (the stake stays); a pair gate wins with its hand's pair.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tables/casino_a/CasinoBetGateElement.h"
#include "tables/casino_a/CasinoBetGateManager.h"
#include "tables/casino_a/CasinoChipMoveManager.h"
#include "tables/casino_a/ICasinoGateTable.h"
#include "tables/framework/BaccaratHub.h"
#include "tables/framework/BaccaratRecords.h"
#include "tables/framework/IBaccaratTable.h"
#include "tables/framework/TableControllers.h"

class DomainConfig;
class GameManager;
class ICasinoHub;

struct BaccaratGates {
    static constexpr const char* Game = "Baccarat";
    static constexpr const char* ColumnTypeName = "ColChipBaccaratManager";
    using EGate = Baccarat::EGate;
    using Bet = BaccaratBet;
    using BetLog = BaccaratBetLog;
    using Player = BaccratPlayerGameState;
    using Room = BaccaratRoom;
    using Session = BaccaratSession;
    using Prize = Baccarat::Prize;
    using Hub = BaccaratHub;
    using EPhrase = Baccarat::EPhrase;
    using TableFace = IBaccaratTable;
    using EnterFace = IBaccaratManager;

    static constexpr EGame GameId = EGame::Baccarat;
    static constexpr const char* GuideKey = "lsAccountBaccarat";
    static constexpr Baccarat::EPhrase BettingPhrase = Baccarat::EPhrase::Betting;

    static constexpr Baccarat::EPhrase ResultPhrase = Baccarat::EPhrase::Result;
    static constexpr std::array<EGate, 5> Gates = {EGate::Banker, EGate::Player, EGate::Tie, EGate::BankerPair,
                                                    EGate::PlayerPair};
    static constexpr std::array<CasinoGatePlace<EGate>, 5> Places = {{{EGate::Banker, "Gate_Banker", 220, 0},
                                                                      {EGate::Player, "Gate_Player", -220, 0},
                                                                      {EGate::Tie, "Gate_Tie", 0, 0},
                                                                      {EGate::BankerPair, "Gate_BankerPair", 220, -120},
                                                                      {EGate::PlayerPair, "Gate_PlayerPair", -220, -120}}};

    static std::optional<std::string> HubUrl(const DomainConfig& domain);
    static ICasinoHub* HubOf(GameManager& gm);
    static const char* GateName(EGate gate);
    // The gates the result collects, in collect order, and those it pays into, in pay order.
    static std::vector<EGate> Collected(const BaccaratSession& session);
    static std::vector<EGate> PaidInto(const BaccaratSession& session);
};

using IBaccaratGateTable = CasinoGateTable<BaccaratGates>;
using ColChipBaccaratManager = ColChipCasinoManager;
using BaccaratBetGateElement = CasinoBetGateElement<BaccaratGates>;
using BaccaratBetGateManager = CasinoBetGateManager<BaccaratGates>;
using BaccaratChipMoveManager = CasinoChipMoveManager<BaccaratGates>;

extern template class CasinoBetGateElement<BaccaratGates>;
extern template class CasinoBetGateManager<BaccaratGates>;
extern template class CasinoChipMoveManager<BaccaratGates>;
