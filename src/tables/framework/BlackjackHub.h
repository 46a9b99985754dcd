#pragma once
// BlackjackHub: the Blackjack table's hub client ("/blackjack/hub"), bound to the table by
// ClientListener. Every call fails only below 0 (a positive code is a success) and nothing is
// remapped. Calls: "Bet" [amount int64, own box position int32], "Request" [action int32,
// confirmed bool] (its reply, like the "playerAction" push, goes to the table's PlayerRequest
// when no other handler is given), "ClearBetting", and "FinishBetting", whose reply goes unchecked
// to whichever Blackjack table is in the scene when it arrives. Beside the family's pushes it
// hands over the dealer's bare hand ("updateHand"), runs the table's payout routine on the bare
// prize list ("updatePrizes") and passes every action taken ("playerAction").

#include <cstdint>
#include <functional>

#include "tables/framework/CasinoTableHub.h"
#include "tables/framework/IBlackjackTable.h"

class BlackjackHub final : public CasinoTableHub<IBlackjackTable> {
public:
    void Bet(int64_t amount, int32_t gate, std::function<void(const BlackjackBet&)> callBackSuccess);
    void Request(EAction action, bool confirmedValue, std::function<void(const BlackjackPlayerAction&)> callbackSuccess = {});

    std::string TypeName() const override { return "BlackjackHub"; }

protected:
    IBlackjackTable* ConfirmTable() const override;
    void ListenAfterConnectionChanged() override;
    void ListenAfterConfirmBetting() override;
    void OnConnectionChanged(IBlackjackTable& table) override { table.ConnectionChanged(); }
};
