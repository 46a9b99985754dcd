#pragma once
// IBaccaratTable: what BaccaratHub hands the Baccarat table controller, beside the round's
// pushes the bare hand of a third card.

#include "tables/framework/BaccaratRecords.h"
#include "tables/framework/ICasinoRoundTable.h"

class IBaccaratTable : public ICasinoRoundTable<BaccaratRoom, BaccratPlayerGameState, BaccaratBet> {
public:
    using HandRecord = BaccaratHand;
    // "updateHand": the draw of an extra card for that hand.
    virtual void UpDateCard(const BaccaratHand& hand) = 0;
};
