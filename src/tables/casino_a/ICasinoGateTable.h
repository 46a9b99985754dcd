#pragma once
// ICasinoGateTable: the table state that the bet gates, chip columns and chip flights of a
// first-family casino table read from their controller: the local player's own room entry, the
// room value and currency, the chosen chip (through the chip-picture face), whether the round is
// still in its result phase, the seats, the hub's clear and confirm calls, the table's messages,
// the local player's ready mark and the event on which the payout chips fly. The Baccarat, Sedie
// and Sicbo controllers provide it; tests fill it from a fixture room. The components find the
// scene's table when they need it, never keeping a pointer across scenes.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/Routine.h"
#include "tables/framework/CasinoPlayerManager.h"
#include "tables/framework/ICasinoChipTable.h"
#include "tables/framework/PlayerGameState.h"

class CasinoHub;

class ICasinoGateTable : public ICasinoChipTable {
public:
    // The local player's entry of the room; none until it is known.
    virtual const PlayerGameState* MyPlayer() const = 0;
    // The room value (the minimum bet, the first chip of the room's row).
    virtual int64_t Value() const = 0;
    // The room's currency (0 coin, 1 premium).
    virtual int32_t MoneyType() const = 0;
    // Whether the round last received is still in its result phase.
    virtual bool InResultPhase() const = 0;
    // The hub's clear and confirm calls; none while no hub is there.
    virtual CasinoHub* TableHub() = 0;
    // The seats in seat order (seat 0 the local player's).
    virtual std::vector<CasinoPlayerManager*> Seats() = 0;
    // The casino text of a non-zero code, as a toast.
    virtual void ShowMessage(int64_t code, const nlohmann::json& args) = 0;
    // Shows the ready mark on the local player's seat.
    virtual void MyPlayerReady() = 0;

    // Raised when the payout chips are to fly (the chip flights subscribe).
    Platform::Event<> OnMoveChipPrize;
    // Runs a routine of the round on `owner` (the payout flights): the table stops it when the
    // round ends; by default it only runs.
    virtual void RunRoundRoutine(Platform::Routine routine, Platform::Component& owner) { owner.StartCoroutine(std::move(routine)); }

    int64_t CurrentBetValue() const { return CurChipValue(); }
    std::string MyKey() const {
        const PlayerGameState* me = MyPlayer();
        return me ? me->AccountId : std::string();
    }
    // The first seat whose player has `key`; none for an empty key.
    CasinoPlayerManager* GetPlayer(const std::string& key) {
        if (key.empty()) return nullptr;
        for (CasinoPlayerManager* seat : Seats())
            if (seat && seat->AccountId == key) return seat;
        return nullptr;
    }

    // The scene's table of face T (shown or hidden), or none; also the scene's one component T
    // (the gates and flights find one another so).
    template <class T = ICasinoGateTable>
    static T* Find() {
        Platform::Engine* engine = Platform::Engine::CurrentOrNull();
        return engine ? engine->FindObjectOfType<T>(true) : nullptr;
    }
};

// Sends "Bet" through a game's hub, whose gate parameter is the game's gate type or its number.
template <class Hub, class Gate, class Callback>
void CasinoSendBet(Hub& hub, int64_t amount, Gate gate, Callback&& callback) {
    if constexpr (requires { hub.Bet(amount, gate, callback); }) hub.Bet(amount, gate, std::forward<Callback>(callback));
    else hub.Bet(amount, static_cast<int32_t>(gate), std::forward<Callback>(callback));
}

// A game's table as its gates see it: the hub's bet call and the bet echo (G names the game's
// records, as the gate families do).
template <class G>
class CasinoGateTable : public ICasinoGateTable {
public:
    virtual typename G::Hub* Hub() = 0;
    // The echo of a bet ("playerBet").
    virtual void UpdateBetMoney(const typename G::Bet& bet) = 0;
    // The reply of the player's own chip bet: by default an echo like any other.
    virtual void OwnBetReply(const typename G::Bet& bet) { UpdateBetMoney(bet); }
};
