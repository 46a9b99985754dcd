#pragma once
// RouletteHub: the Roulette table's hub client ("/roulette/hub"), bound to the table by
// ClientListener. Calls: "Bet" [amount int64, gate id int32] and "GetGameHistory" [room Id int64]
// (the past winning numbers), both failing on any non-zero code with no remap; "GetJackpot"
// [currency int32, room value int64] and "GetJackpotWinner" [currency int32], whose errors are
// dropped without a toast; "ClearBetting" (fails below 0) and "FinishBetting" (unchecked, to the
// table), beside the casino base's calls.

#include <cstdint>
#include <functional>
#include <vector>

#include "tables/framework/CasinoTableHub.h"
#include "tables/framework/IRouletteTable.h"
#include "tables/framework/JackpotDTO.h"
#include "tables/framework/JackpotPrizeDetailDTO.h"

class RouletteHub final : public CasinoTableHub<IRouletteTable> {
public:
    void Bet(int64_t amount, Roulette::EGate gate, std::function<void(const RouletteBet&)> callback);
    void GetGameHistory(int64_t roomId, std::function<void(const std::vector<int32_t>&)> callback);
    // The jackpot is asked for by currency and room value (`roomId` carries the room's Value).
    void GetJackpot(int32_t currency, int64_t roomId, std::function<void(const JackpotDTO&)> callback);
    void GetJackpotWiner(int32_t currency, std::function<void(const std::vector<JackpotPrizeDetailDTO>&)> callback);

    std::string TypeName() const override { return "RouletteHub"; }
};
