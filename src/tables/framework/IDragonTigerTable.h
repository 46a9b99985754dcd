#pragma once
// IDragonTigerTable: what DragonTigerHub hands the Dragon Tiger table controller (seven seats).

#include "tables/framework/DragonTigerRecords.h"
#include "tables/framework/ICasinoTable.h"

class IDragonTigerTable : public ICasinoTable<DragonTigerRoom, DragonTigerPlayerGameState, DragonTigerBet> {
public:
    // Run by the hub on "playerOtherDevice".
    virtual Platform::Routine OtherDevicePlayer() { return OtherDeviceRoutine(); }
};
