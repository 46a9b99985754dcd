/*
 * Turns the Roulette table's requests into hub calls, each naming its reply type and failure rule
 * and handing its callback to Ask.
 */
#include "tables/framework/RouletteHub.h"

using Fails = CasinoReplyRule::Fails;

void RouletteHub::Bet(int64_t amount, Roulette::EGate gate, std::function<void(const RouletteBet&)> callback) {
    // The gate goes out as its integer id, hence the cast.
    Ask<RouletteBet>("Bet", {Fails::NonZero}, std::move(callback), amount, static_cast<int32_t>(gate));
}

void RouletteHub::GetGameHistory(int64_t roomId, std::function<void(const std::vector<int32_t>&)> callback) {
    Ask<std::vector<int32_t>>("GetGameHistory", {Fails::NonZero}, std::move(callback), roomId);
}

void RouletteHub::GetJackpot(int32_t currency, int64_t roomId, std::function<void(const JackpotDTO&)> callback) {
    // No code remap (nullptr); the true keeps a failed query silent, unlike a refused bet.
    Ask<JackpotDTO>("GetJackpot", {Fails::NonZero, nullptr, true}, std::move(callback), currency, roomId);
}

void RouletteHub::GetJackpotWiner(int32_t currency,
                                  std::function<void(const std::vector<JackpotPrizeDetailDTO>&)> callback) {
    Ask<std::vector<JackpotPrizeDetailDTO>>("GetJackpotWinner", {Fails::NonZero, nullptr, true}, std::move(callback),
                                            currency);
}
