#pragma once
// BaccaratHub: the Baccarat table's hub client ("/baccarat/hub"), bound to the table by
// ClientListener. Calls: "Bet" [amount int64, gate int32] and "GetGameHistory" [room Id int64],
// which pass on any code of 0 or above; a negative code goes to the table's ShowMessage (for
// "Bet", -11000 is first replaced by -110002, which has a text of its own). Its twelve pushes
// include the bare hand of a third card ("updateHand"); "confirmBetting" marks the seat ready
// whatever its code.

#include <cstdint>
#include <functional>
#include <vector>

#include "tables/framework/CasinoRoundHub.h"
#include "tables/framework/IBaccaratTable.h"

class BaccaratHub final : public CasinoRoundHub<IBaccaratTable> {
public:
    void Bet(int64_t amount, int32_t gate, std::function<void(const BaccaratBet&)> callBackSuccess);
    void GetGameHistory(int64_t roomId, std::function<void(const std::vector<BaccaratSessionResult>&)> callBackSuccess);

    std::string TypeName() const override { return "BaccaratHub"; }

protected:
    std::span<const std::string_view> PushOrder() const override;
    bool ConfirmOnlyOnZero() const override { return false; }
};
