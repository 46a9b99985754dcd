/*
 * Sends the local player's bets and actions to the Blackjack hub, and turns the hub's pushes into
 * calls on the table found in the scene.
 */
#include "tables/framework/BlackjackHub.h"

#include "platform/engine/core/Engine.h"

using Fails = CasinoReplyRule::Fails;

void BlackjackHub::Bet(int64_t amount, int32_t gate, std::function<void(const BlackjackBet&)> callBackSuccess) {
    Ask<BlackjackBet>("Bet", {Fails::Negative}, std::move(callBackSuccess), amount, gate);
}

void BlackjackHub::Request(EAction action, bool confirmedValue,
                           std::function<void(const BlackjackPlayerAction&)> callbackSuccess) {
    // The default handler looks the table up when the reply arrives, not when the request is sent;
    // a reply that finds no table is dropped.
    if (!callbackSuccess) {
        callbackSuccess = [this](const BlackjackPlayerAction& done) {
            if (IBlackjackTable* table = Table()) table->PlayerRequest(done);
        };
    }
    Ask<BlackjackPlayerAction>("Request", {Fails::Negative}, std::move(callbackSuccess), static_cast<int32_t>(action),
                               confirmedValue);
}

IBlackjackTable* BlackjackHub::ConfirmTable() const {
    Platform::Engine* engine = Platform::Engine::CurrentOrNull();
    // With no engine running there is no scene to search, so the answer is null, which callers
    // must check.
    return engine ? engine->FindObjectOfType<IBlackjackTable>(true) : nullptr;
}

void BlackjackHub::ListenAfterConnectionChanged() {
    Forward<BlackjackHand>("updateHand", [](IBlackjackTable& t, BlackjackHand hand) { t.UpdateDealerHand(hand); });
}

void BlackjackHub::ListenAfterConfirmBetting() {
    Forward<std::vector<BlackjackPrize>>("updatePrizes", [this](IBlackjackTable& t, std::vector<BlackjackPrize> prizes) {
        // UpdatePrizes only yields the routine; RunRoutine is what plays it, on the table itself.
        RunRoutine(t, t.UpdatePrizes(std::move(prizes)));
    });
    ForwardResult<BlackjackPlayerAction>("playerAction", &IBlackjackTable::PlayerRequest);
}
