#pragma once
// ISicboTable: what SicboHub hands the Sicbo table controller. Its messages are its
// ShowErrorMessage (the hub itself shows its reply errors through the app core).

#include <cstdint>

#include "tables/framework/ICasinoRoundTable.h"
#include "tables/framework/SicboRecords.h"

class ISicboTable : public ICasinoRoundTable<SicboRoom, SicboPlayerGameState, SicboBet> {
public:
    void ShowErrorMessage(int64_t code, const nlohmann::json& args) { ShowMessage(code, args); }
};
