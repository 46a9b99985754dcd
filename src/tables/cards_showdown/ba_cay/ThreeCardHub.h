#pragma once
// ThreeCardHub: the client of the Ba Cay table's hub. Over the card-hub base it sends the table's
// seven calls and hands each of its twenty-six pushes to the table controller bound by
// ClientListener, which the table calls right after Init on each scene entry.

#include <cstdint>
#include <string>

#include "tables/framework/CardTableHub.h"
#include "tables/cards_showdown/ba_cay/IThreeCardManager.h"

class ThreeCardHub final : public CardTableHub {
public:
    // Binds `manager` and registers the pushes in the table's order.
    void ClientListener(IThreeCardManager& manager);
    using CardGameHub::ClientListener;

    void Bet(int32_t amount);                                          // "Bet" [amount]
    void BetOthers(const std::string& toAccountId, int32_t amount);   // "BetOthers" [to, amount]
    void AcceptBet(const std::string& fromAccountId, bool accepted);  // "AcceptBet" [from, accepted]
    void FeedChicken();                                                // "FeedChicken" []
    void FlipCard();                                                   // "Flip" []
    void SellOwner(bool isAccept);                                     // "SellOwner" [isAccept]
    void BuyOwner();                                                   // "BuyOwner" []

    // The bound table controller while its scene lives.
    IThreeCardManager* Manager() const { return Controller<IThreeCardManager>(); }

    std::string TypeName() const override { return "ThreeCardHub"; }
};
