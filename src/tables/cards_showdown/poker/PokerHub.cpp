/*
 * Binds the table controller, then ties each push name of the server to one of its methods,
 * directly with Route or, where the payload needs handling first, through a lambda given to
 * Listen. Both lambdas look the controller up when the push arrives and drop the push if there is
 * none. In the other direction Bet, RegisterAuto and FlipCards pass straight on to Call.
 */
#include "tables/cards_showdown/poker/PokerHub.h"

#include "tables/framework/TableControllers.h"

void PokerHub::ClientListener(IPokerManager& manager) {
    Bind(manager);
    // The session of a (re)join goes to the scene's controller as it is when the push arrives.
    Listen<Poker::GameSession, Poker::TimerPoker>("joinGame", [](Poker::GameSession session, Poker::TimerPoker timer) {
        if (auto* table = FindTableController<IPokerManager>()) table->JoinGame(session, timer);
    });
    Route("playerJoin", &IPokerManager::PlayerJoin);
    ListenPlayerLeave();
    ListenPlayerOtherDevice();
    Route("updateConnectionStatus", &IPokerManager::UpdateConnectionStatus);
    Route("updateAccount", &IPokerManager::UpdateAccount);
    Route("notifyChangePhrase", &IPokerManager::NotifyChangePhrase);
    Route("notifyStartActions", &IPokerManager::NotifyStartActions);
    Route("notifyFinishActions", &IPokerManager::NotifyFinishActions);
    Route("refund", &IPokerManager::Refund);
    // The selection arrives as a plain number, so it is read as int64_t and cast to PokerAuto
    // here.
    Listen<int64_t>("playerCheckAuto", [this](int64_t value) {
        if (auto* c = Controller<IPokerManager>()) c->PlayerCheckAuto(static_cast<Poker::PokerAuto>(value));
    });
    Route("playerFlipCards", &IPokerManager::PlayerFlipCards);
    ListenTableMessage();
    Route("error", &IPokerManager::Error);
    Route("recieveMessage", &IPokerManager::RecieveMessage);
    Route("stopHub", &IPokerManager::StopHub);
    Route("forceLogout", &IPokerManager::ForceLogout);
}

void PokerHub::Bet(int64_t amount, Poker::PokerActions action) { Call("Bet", {}, amount, action); }
void PokerHub::RegisterAuto(Poker::PokerAuto action) { Call("RegisterAuto", {}, action); }
void PokerHub::FlipCards() { Call("FlipCards", {}); }
