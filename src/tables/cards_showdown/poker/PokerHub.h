#pragma once
// PokerHub: the client of the Poker table's hub (Texas hold'em). Over the card-hub base it sends
// the table's three calls and hands each of its seventeen pushes to the table controller bound by
// ClientListener, which the table calls right after Init on each scene entry.

#include <cstdint>
#include <string>

#include "tables/framework/CardTableHub.h"
#include "tables/cards_showdown/poker/IPokerManager.h"

class PokerHub final : public CardTableHub {
public:
    // Binds `manager` and registers the pushes in the table's order.
    void ClientListener(IPokerManager& manager);
    using CardGameHub::ClientListener;

    // "Bet" [amount int64, action as its number]: a bet or raise of `amount`, or a check, call,
    // fold or all-in with the action's Min.
    void Bet(int64_t amount, Poker::PokerActions action);
    // "RegisterAuto" [action as its number].
    void RegisterAuto(Poker::PokerAuto action);
    // "FlipCards" []: show one's cards after the hand.
    void FlipCards();

    // The bound table controller while its scene lives.
    IPokerManager* Manager() const { return Controller<IPokerManager>(); }

    std::string TypeName() const override { return "PokerHub"; }
};
