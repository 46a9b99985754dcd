/*
 * A connection and a currency change both lead to one EnterGame, whose reply goes to the bound
 * table.
 */
#include "tables/framework/StandInCasinoHub.h"

#include "tables/framework/StandInTableManager.h"

void StandInCasinoHub::ClientListener(StandInTableManager& table) { table_ = Platform::Handle<StandInTableManager>(&table); }

void StandInCasinoHub::OnConnected(HubConnection& connection) {
    CasinoHub::OnConnected(connection);
    EnterGame();
}

void StandInCasinoHub::OnChangeCurrency(int32_t) { EnterGame(); }

void StandInCasinoHub::EnterGame() {
    // The callback copies the handle instead of capturing this, so it does not need the hub when
    // the reply comes.
    Platform::Handle<StandInTableManager> table = table_;
    CasinoHub::EnterGame<Room>([table](CasinoResponse<Room> reply) {
        if (auto* t = table.Get()) t->EnterGameResponse(reply);
    });
}
