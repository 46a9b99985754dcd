#pragma once
// ICasinoBetGateManager: a casino table's bet-gate controller as its hub sees it (Baccarat, Sedie
// and Sicbo alike): it takes the whole "clearBetting" envelope. A negative code is shown through
// the table's messages; otherwise the seat of the envelope's Id loses its ready mark and that
// player's chips leave every gate.

#include "tables/framework/CasinoPlayerClearBet.h"
#include "tables/framework/CasinoResponse.h"

class ICasinoBetGateManager {
public:
    virtual ~ICasinoBetGateManager() = default;
    virtual void CallBackClearBet(const CasinoResponse<CasinoPlayerClearBet>& envelope) = 0;
};
