/*
 * Sends the table's two requests through the shared Ask, each with its own refusal rule, and
 * supplies the list of push names.
 */
#include "tables/framework/BaccaratHub.h"

#include <array>

using Fails = CasinoReplyRule::Fails;

namespace {
// The bet refusal over the gate limit has a text of its own at this table.
int64_t RemapBet(int64_t code) { return code == -11000 ? -110002 : code; }

// The size is written out by hand: adding a name without raising it fails to compile, while
// removing one without lowering it leaves an empty name at the end.
constexpr std::array<std::string_view, 12> kPushes = {
    "playerOtherDevice", "recieveMessage", "roomData",    "leaveRoom",     "registerLeavingRoom", "joinRoom",
    "connectionChanged", "updateHand",     "rejectBetting", "playerBet", "clearBetting",        "confirmBetting"};
}  // namespace

void BaccaratHub::Bet(int64_t amount, int32_t gate, std::function<void(const BaccaratBet&)> callBackSuccess) {
    Ask<BaccaratBet>("Bet", {Fails::Negative, RemapBet}, std::move(callBackSuccess), amount, gate);
}

void BaccaratHub::GetGameHistory(int64_t roomId,
                                 std::function<void(const std::vector<BaccaratSessionResult>&)> callBackSuccess) {
    Ask<std::vector<BaccaratSessionResult>>("GetGameHistory", {Fails::Negative}, std::move(callBackSuccess), roomId);
}

// The span points at a constant with static storage, so it stays valid after the call.
std::span<const std::string_view> BaccaratHub::PushOrder() const { return kPushes; }
