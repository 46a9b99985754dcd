#pragma once
// SedieHub: the Sedie table's hub client ("/sedie/hub"), bound to the table by ClientListener.
// Calls: "Bet" [amount int64, gate int32] and "GetGameHistory" [room Id int64] (the past results
// as Sedie::EResult numbers, as they came), which pass only on code 0; any other code, positive
// too, goes to the table's ShowMessage unchanged. Eleven pushes (no hand); "confirmBetting" only
// with code 0.

#include <cstdint>
#include <functional>
#include <vector>

#include "tables/framework/CasinoRoundHub.h"
#include "tables/framework/ISedieTable.h"

class SedieHub final : public CasinoRoundHub<ISedieTable> {
public:
    void Bet(int64_t amount, int32_t gate, std::function<void(const SedieBet&)> callBackSuccess);
    void GetGameHistory(int64_t roomId, std::function<void(const std::vector<int32_t>&)> callBackSuccess);

    std::string TypeName() const override { return "SedieHub"; }

protected:
    std::span<const std::string_view> PushOrder() const override;
};
