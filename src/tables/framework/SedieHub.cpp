/*
 * Sends the Sedie table's two requests through the base's Ask, each pairing a reply type with the
 * rule that any nonzero code fails.
 */
#include "tables/framework/SedieHub.h"

#include <array>

using Fails = CasinoReplyRule::Fails;

namespace {
// Static storage keeps the span that PushOrder returns valid after the call.
constexpr std::array<std::string_view, 11> kSediePushes = {
    "playerOtherDevice", "recieveMessage", "roomData",  "leaveRoom",    "registerLeavingRoom", "joinRoom",
    "connectionChanged", "rejectBetting",  "playerBet", "clearBetting", "confirmBetting"};
}  // namespace

void SedieHub::Bet(int64_t amount, int32_t gate, std::function<void(const SedieBet&)> callBackSuccess) {
    Ask<SedieBet>("Bet", {Fails::NonZero}, std::move(callBackSuccess), amount, gate);
}

void SedieHub::GetGameHistory(int64_t roomId, std::function<void(const std::vector<int32_t>&)> callBackSuccess) {
    // Results stay plain int32, so -1 (None) and 0 (NoUp) remain different.
    Ask<std::vector<int32_t>>("GetGameHistory", {Fails::NonZero}, std::move(callBackSuccess), roomId);
}

std::span<const std::string_view> SedieHub::PushOrder() const { return kSediePushes; }
