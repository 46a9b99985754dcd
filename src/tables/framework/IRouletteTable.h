#pragma once
// IRouletteTable: what RouletteHub hands the Roulette table controller (seven seats).

#include "tables/framework/ICasinoTable.h"
#include "tables/framework/RouletteRecords.h"

class IRouletteTable : public ICasinoTable<RouletteRoom, RoulettePlayerGameState, RouletteBet> {
public:
    // Run by the hub on "playerOtherDevice".
    virtual Platform::Routine OtherDevicePlayer() { return OtherDeviceRoutine(); }
};
