#pragma once
// SicboHub: the Sicbo table's hub client ("/sicbo/hub"), bound to the table by ClientListener.
// Calls: "Bet" [amount int64, gate 1..50 int32] and "GetGameHistory" [room Id int64] (each past
// round's dice), which pass only on code 0, any other code shown through the app core's toast;
// "GetJackpot" [currency int32, room value int64] and "GetJackpotWinner" [currency int32], whose
// errors are silent (the jackpot display keeps its last value). A missing callback is allowed.
// Eleven pushes in its own order; "confirmBetting" only with code 0.

#include <cstdint>
#include <functional>
#include <vector>

#include "tables/framework/CasinoRoundHub.h"
#include "tables/framework/ISicboTable.h"
#include "tables/framework/JackpotDTO.h"
#include "tables/framework/JackpotPrizeDetailDTO.h"

class SicboHub final : public CasinoRoundHub<ISicboTable> {
public:
    void Bet(int64_t amount, Sicbo::EGate gate, std::function<void(const SicboBet&)> callback = {});
    void GetGameHistory(int64_t roomId, std::function<void(const std::vector<std::vector<int32_t>>&)> callback = {});
    // The jackpot of a room by currency and room value (`roomId` carries the room's Value).
    void GetJackpot(int32_t currency, int64_t roomId, std::function<void(const JackpotDTO&)> callback = {});
    void GetJackpotWiner(int32_t currency, std::function<void(const std::vector<JackpotPrizeDetailDTO>&)> callback = {});

    std::string TypeName() const override { return "SicboHub"; }

protected:
    std::span<const std::string_view> PushOrder() const override;
    bool ErrorsOnTable() const override { return false; }
};
