/*
 * Sends the Dragon Tiger table's own calls through the base's Ask, giving it the reply type, the
 * failure rule and the caller's callback.
 */
#include "tables/framework/DragonTigerHub.h"

using Fails = CasinoReplyRule::Fails;

namespace {
// The bet refusals that have texts of their own at this table.
int64_t RemapDragonTigerBet(int64_t code) {
    if (code == -11000) return -110001;
    if (code == -10007) return -100071;
    return code;
}
}  // namespace

void DragonTigerHub::Bet(int64_t amount, int32_t gate, std::function<void(const DragonTigerBet&)> callbackSuccess) {
    // The remap swaps one non-zero code for another, so a refused bet still counts as failed.
    Ask<DragonTigerBet>("Bet", {Fails::NonZero, RemapDragonTigerBet}, std::move(callbackSuccess), amount, gate);
}

void DragonTigerHub::GetGameHistory(int64_t roomId,
                                    std::function<void(const std::vector<DragonTigerSessionResult>&)> callback) {
    Ask<std::vector<DragonTigerSessionResult>>("GetGameHistory", {Fails::NonZero}, std::move(callback), roomId);
}
