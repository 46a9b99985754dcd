/*
 * Sends the Sicbo table's four requests through the base's Ask; all fail on any nonzero code, but
 * the two jackpot requests share a rule of their own.
 */
#include "tables/framework/SicboHub.h"

#include <array>

using Fails = CasinoReplyRule::Fails;

namespace {
constexpr CasinoReplyRule kQuiet{Fails::NonZero, nullptr, true};

constexpr std::array<std::string_view, 11> kSicboPushes = {
    "roomData",  "joinRoom",     "recieveMessage", "registerLeavingRoom", "connectionChanged", "rejectBetting",
    "playerBet", "clearBetting", "confirmBetting", "leaveRoom",           "playerOtherDevice"};
}  // namespace

void SicboHub::Bet(int64_t amount, Sicbo::EGate gate, std::function<void(const SicboBet&)> callback) {
    // The gate travels as its enum number: Pair_12 goes out as 30, Dice_6 as 50.
    Ask<SicboBet>("Bet", {Fails::NonZero}, std::move(callback), amount, static_cast<int32_t>(gate));
}

void SicboHub::GetGameHistory(int64_t roomId, std::function<void(const std::vector<std::vector<int32_t>>&)> callback) {
    Ask<std::vector<std::vector<int32_t>>>("GetGameHistory", {Fails::NonZero}, std::move(callback), roomId);
}

void SicboHub::GetJackpot(int32_t currency, int64_t roomId, std::function<void(const JackpotDTO&)> callback) {
    Ask<JackpotDTO>("GetJackpot", kQuiet, std::move(callback), currency, roomId);
}

void SicboHub::GetJackpotWiner(int32_t currency,
                               std::function<void(const std::vector<JackpotPrizeDetailDTO>&)> callback) {
    // The request name on the wire is spelled differently from this method, so renaming the method
    // must leave the string as it is.
    Ask<std::vector<JackpotPrizeDetailDTO>>("GetJackpotWinner", kQuiet, std::move(callback), currency);
}

std::span<const std::string_view> SicboHub::PushOrder() const { return kSicboPushes; }
