#pragma once
// CasinoGateStakes<G>: what every betting field of a first-family casino table keeps, whatever it
// shows: its gate, the button whose tap sends "Bet" with the chosen chip (nothing changes before
// the server's echo), one line per player for the round (merged), the player's own stake and every
// player's stake. The game's gate element adds how the stakes show (texts and chip columns, or one
// chip).

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "tables/casino_a/ICasinoGateTable.h"

template <class G>
class CasinoGateStakes : public Platform::Component {
public:
    using EGate = typename G::EGate;
    using BetRecord = typename G::Bet;
    using BetLog = typename G::BetLog;

    EGate Gate = G::Places.front().gate;

    // Binds the button once (when the gate is first shown, or at its first reset, echo, rebuild or
    // clear).
    void Init() {
        if (_isInit) return;
        _isInit = true;
        _btnBet = GetGameObject()->template GetComponent<Platform::Button>();
        Platform::Handle<CasinoGateStakes> self(this);
        Utils::ClickListener(_btnBet.Get(), [self] {
            if (auto* gate = self.Get()) gate->Bet();
        });
        FirstInit();
    }
    void Bet() {
        auto* table = ICasinoGateTable::Find<CasinoGateTable<G>>();
        typename G::Hub* hub = table ? table->Hub() : nullptr;
        if (!hub) return;
        Platform::Handle<Platform::Component> owner(dynamic_cast<Platform::Component*>(table));
        CasinoSendBet(*hub, table->CurrentBetValue(), Gate, [owner](const BetRecord& bet) {
            if (auto* t = dynamic_cast<CasinoGateTable<G>*>(owner.Get())) t->OwnBetReply(bet);
        });
    }
    void UpdateListBetLog(const BetRecord& bet) {
        auto line = std::find_if(_lsBetLog.begin(), _lsBetLog.end(), [&](const auto& l) { return l.AccountId == bet.id; });
        if (line != _lsBetLog.end()) line->Amount += bet.amount;
        else _lsBetLog.emplace_back(bet.id, bet.amount, bet.gate);
    }

    Platform::Button* BtnBet() const { return _btnBet.Get(); }
    int64_t MyBet() const { return _mybet; }
    int64_t TotalBet() const { return _totalBet; }
    const std::vector<BetLog>& BetLogs() const { return _lsBetLog; }

protected:
    void Awake() override { Init(); }
    // The game's own set-up on the first Init.
    virtual void FirstInit() {}
    // A line of a running round rebuilt after joining, merged into the player's line.
    void MergeLine(const BetLog& line) {
        auto same = std::find_if(_lsBetLog.begin(), _lsBetLog.end(), [&](const auto& l) { return l.AccountId == line.AccountId; });
        if (same != _lsBetLog.end()) same->Amount += line.Amount;
        else _lsBetLog.push_back(line);
    }
    // `amount` more on the gate, and on my stake when `key` is mine.
    void AddStakeOf(const std::string& key, int64_t amount) {
        ICasinoGateTable* table = ICasinoGateTable::Find();
        const std::string me = table ? table->MyKey() : std::string();
        if (!me.empty() && key == me) _mybet += amount;
        _totalBet += amount;
    }
    bool Mine(const std::string& key) const {
        ICasinoGateTable* table = ICasinoGateTable::Find();
        return table && !table->MyKey().empty() && key == table->MyKey();
    }

    int64_t _mybet = 0;
    int64_t _totalBet = 0;
    std::vector<BetLog> _lsBetLog;
    Platform::Handle<Platform::Button> _btnBet;
    bool _isInit = false;
};
