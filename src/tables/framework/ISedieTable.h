#pragma once
// ISedieTable: what SedieHub hands the Sedie table controller.

#include "tables/framework/ICasinoRoundTable.h"
#include "tables/framework/SedieRecords.h"

class ISedieTable : public ICasinoRoundTable<SedieRoom, SediePlayerGameState, SedieBet> {};
