/*
 * Links the Ba Cay hub to its table controller in both directions. ClientListener binds the
 * controller first and then registers a handler for each push name; the methods after it send the
 * player's actions as named calls. Handlers written out here ask Manager() again at each push,
 * because the controller is gone once its scene ends.
 */
#include "tables/cards_showdown/ba_cay/ThreeCardHub.h"

using M = IThreeCardManager;

void ThreeCardHub::ClientListener(IThreeCardManager& manager) {
    Bind(manager);
    ListenTableEntry<M>();
    Route("startGame", &M::StartGame);
    Route("startBettingTime", &M::StartBettingTime);
    Route("updateBetting", &M::UpdateBetting);
    Route("startAnimationTime", &M::StartAnimationTime);
    Route("showAllResult", &M::ShowAllResult);
    // Written out rather than routed because the push carries one object while ShowPrize takes its
    // two lists as separate arguments.
    Listen<BaCay::ThreeCardResult>("showPrize", [this](BaCay::ThreeCardResult result) {
        if (auto* c = Manager()) c->ShowPrize(result.ResultList, result.BetOtherLogs);
    });
    Route("askToSell", &M::AskToSell);
    Route("askOtherToBuy", &M::AskOtherToBuy);
    Route("changeOwner", &M::ChangeOwner);
    Route("updateSession", &M::UpdateSession);
    Route("updateAccount", &M::UpdateAccount);
    Route("betOther", &M::BetOther);
    Route("acceptedBet", &M::AcceptedBet);
    Route("feedChicken", &M::FeedChicken);
    Route("flipCards", &M::FlipCards);
    ListenTableMessage();
    // Always for the table, in the lobby too; the text comes from the code alone.
    Listen<Platform::SignalR::Json, int32_t>("playerMessage", [this](Platform::SignalR::Json message, int32_t seconds) {
        const std::string text = NoticeText(message);
        if (auto* c = Manager()) c->PlayerMessage(text, seconds);
    });
    Route("error", &M::Error);
    // SignalR finds a handler by its method name, so this spelling has to match the sender's and
    // cannot be changed on one side alone.
    Route("recieveMessage", &M::RecieveMessage);
    Route("stopHub", &M::StopHub);
    Route("forceLogout", &M::ForceLogout);
}

void ThreeCardHub::Bet(int32_t amount) { Call("Bet", {}, amount); }
void ThreeCardHub::BetOthers(const std::string& toAccountId, int32_t amount) { Call("BetOthers", {}, toAccountId, amount); }
void ThreeCardHub::AcceptBet(const std::string& fromAccountId, bool accepted) {
    Call("AcceptBet", {}, fromAccountId, accepted);
}
void ThreeCardHub::FeedChicken() { Call("FeedChicken", {}); }
void ThreeCardHub::FlipCard() { Call("Flip", {}); }
void ThreeCardHub::SellOwner(bool isAccept) { Call("SellOwner", {}, isAccept); }
void ThreeCardHub::BuyOwner() { Call("BuyOwner", {}); }
