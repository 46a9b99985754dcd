#pragma once
// CasinoBetGateManager<G>: the gates of a Baccarat or Sedie table and its four action buttons:
// clear my bets, confirm them, repeat last round's own bets and repeat them doubled. It routes
// every bet echo to its gate (a one-chip amount flies one chip, any other amount a burst), keeps
// the re-bet list (the own lines of the last round that reached its result, in server order),
// rebuilds the gates of a running round after joining, and keeps the buttons' states: confirm
// clickable while IsBetting (own bets not yet confirmed), clear while IsHaveBet (own bets this
// round).
//
// G names the game (its records, its gates and their places on the table). The member
// definitions are in CasinoBetGateManager.inc, built once by each game.

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "tables/casino_a/CasinoBetGateElement.h"
#include "tables/casino_a/ICasinoGateTable.h"
#include "tables/framework/CasinoResponse.h"
#include "tables/framework/ICasinoBetGateManager.h"

template <class G>
class CasinoChipMoveManager;
template <class G>
class CasinoBetGateManager;

// The gate element, gate manager and chip flights a game's table uses: the shared column-gate
// family by default; a game whose gates differ (one chip a gate, no columns) names its own as
// G::GateElement, G::GateManager and G::Flights.
template <class G, class = void>
struct CasinoGateParts {
    using Element = CasinoBetGateElement<G>;
    using Manager = CasinoBetGateManager<G>;
    using Flights = CasinoChipMoveManager<G>;
};
template <class G>
struct CasinoGateParts<G, std::void_t<typename G::GateElement>> {
    using Element = typename G::GateElement;
    using Manager = typename G::GateManager;
    using Flights = typename G::Flights;
};

// Where a gate sits on the table (the scene's layout) and its object's name.
template <class EGate>
struct CasinoGatePlace {
    EGate gate;
    const char* name;
    float x, y;
};

template <class G>
class CasinoBetGateManager : public Platform::Component, public ICasinoBetGateManager {
public:
    using EGate = typename G::EGate;
    using BetRecord = typename G::Bet;
    using BetLog = typename G::BetLog;
    using Element = typename CasinoGateParts<G>::Element;
    using Flights = typename CasinoGateParts<G>::Flights;

    std::vector<Platform::Handle<Element>> LsBetGate;
    Platform::Handle<Platform::GameObject> MainButton;
    Platform::Handle<Platform::Button> BtnRemoveBet, BtnFinishBet, BtnReBet, BtnReBetX2;
    bool IsBetting = false;
    bool IsHaveBet = false;

    void Init();
    void ResetNewGame();
    void DisableAndEnableAllButton(bool isEnable);
    void UpdateBetGate(const BetRecord& betInfo, Platform::Vector3 playerPosition);
    // A bet echo (the reply of the player's own chip bet, and "playerBet"): the bettor's seat
    // loses its ready mark; a chip-value amount floats off the seat with the new balance (the
    // own one also into the account) and flies one chip to its gate; any other amount bursts
    // amount / room value chips to its gate and sets one of the gate's columns, leaving the
    // balance alone. An echo whose seat or gate is unknown is dropped.
    void RouteBetEcho(const BetRecord& bet);
    void RemoveBet();
    void FinishBet();
    void CallBackSuccessFinishBet(const CasinoResponse<>& reply);
    void CallBackClearBet(const CasinoResponse<CasinoPlayerClearBet>& envelope) override;
    void ReBet(bool isX2);
    void ReBetSuccess(const BetRecord& bet);
    void SaveBetLog(const std::vector<BetLog>& logs);
    void DeteleSaveBetLog() { _lsMyBetLog.clear(); }
    void InitBetLogWhenEnterRoom(const std::vector<BetLog>& lsBetLogs, const std::vector<typename G::Player>* lsPlayer);
    void UpdateStatusBet();

    Element* GateOf(EGate gate) const;
    const std::vector<BetLog>& ReBetList() const { return _lsMyBetLog; }

    // The gates (G::Places: each a button whose element lays out its own parts and hands them to
    // `flights`) and the action buttons under `parent` ("BetGates").
    static CasinoBetGateManager* Build(Platform::GameObject* parent, Flights* flights) {
        return BuildAs<CasinoBetGateManager>(parent, flights);
    }

    std::string Describe() const override;
    std::string TypeName() const override { return std::string(G::Game) + "BetGateManager"; }

protected:
    void Awake() override { Init(); }
    // After a reset, a rebuild, a clear or a re-bet reply changed the stakes (the game's own
    // stake display follows).
    virtual void StakesChanged() {}
    // Build for a game's own manager class M.
    template <class M>
    static M* BuildAs(Platform::GameObject* parent, Flights* flights);

private:
    // The burst of a several-chip echo: amount / room value chips.
    static int32_t BurstOf(const ICasinoGateTable& table, int64_t amount);

    std::vector<BetLog> _lsMyBetLog;
    bool _isInit = false;
};
