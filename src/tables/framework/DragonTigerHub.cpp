#include "tables/framework/DragonTigerHub.h"

using Fails = CasinoReplyRule::Fails;

void DragonTigerHub::Bet(int64_t amount, int32_t gate, std::function<void(const DragonTigerBet&)> callbackSuccess) {
    Ask<DragonTigerBet>("Bet", {Fails::NonZero, true}, std::move(callbackSuccess), amount, gate);
}

void DragonTigerHub::GetGameHistory(int64_t roomId,
                                    std::function<void(const std::vector<DragonTigerSessionResult>&)> callback) {
    Ask<std::vector<DragonTigerSessionResult>>("GetGameHistory", {Fails::NonZero}, std::move(callback), roomId);
}
