#pragma once
// IBlackjackTable: what BlackjackHub hands the Blackjack table controller (five seats, a box
// each): the family's pushes plus the dealer's hand, the payouts and every action taken.

#include <vector>

#include "tables/framework/BlackjackRecords.h"
#include "tables/framework/ICasinoTable.h"

class IBlackjackTable : public ICasinoTable<BlackjackRoom, BlackjackPlayerGameState, BlackjackBet> {
public:
    // "connectionChanged": nothing to do.
    virtual void ConnectionChanged() {}
    // "updateHand": the dealer's hand changed.
    virtual void UpdateDealerHand(const BlackjackHand& hand) = 0;
    // "updatePrizes": pays the listed prizes on the boxes; run by the hub.
    virtual Platform::Routine UpdatePrizes(std::vector<BlackjackPrize> prizes) = 0;
    // "playerAction" and every "Request" reply: the acting box shows its hand after the action.
    virtual void PlayerRequest(const BlackjackPlayerAction& action) = 0;
    // Run by the hub on "playerOtherDevice".
    virtual Platform::Routine OtherDevidePlayer() { return OtherDeviceRoutine(); }
};
