#pragma once
// DragonTigerHub: the Dragon Tiger table's hub client ("/dragontiger/hub"), bound to the table by
// ClientListener. Calls: "Bet" [amount int64, gate int32] (fails on any non-zero code, after
// -11000 and -10007 are replaced by -110001 and -100071), "GetGameHistory" [room Id int64] (fails
// on any non-zero code), "ClearBetting" (fails below 0) and "FinishBetting" (unchecked, to the
// table), beside the casino base's calls.

#include <cstdint>
#include <functional>
#include <vector>

#include "tables/framework/CasinoTableHub.h"
#include "tables/framework/IDragonTigerTable.h"

class DragonTigerHub final : public CasinoTableHub<IDragonTigerTable> {
public:
    void Bet(int64_t amount, int32_t gate, std::function<void(const DragonTigerBet&)> callbackSuccess);
    void GetGameHistory(int64_t roomId, std::function<void(const std::vector<DragonTigerSessionResult>&)> callback);

    std::string TypeName() const override { return "DragonTigerHub"; }
};
