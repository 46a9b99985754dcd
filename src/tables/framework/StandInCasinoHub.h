#pragma once
// StandInCasinoHub: what the casino and Catte hubs do until each game's own hub lands: the
// base's calls, and entering the game on connect and on a currency change with the base room
// record, whose reply goes to the stand-in table.

#include "platform/engine/core/Object.h"
#include "tables/framework/CasinoHub.h"
#include "tables/framework/Room.h"

class StandInTableManager;

class StandInCasinoHub : public CasinoHub {
public:
    // Binds the replies to the stand-in table (right after Init).
    void ClientListener(StandInTableManager& table);
    using CasinoHub::ClientListener;

    void OnConnected(HubConnection& connection) override;
    void OnChangeCurrency(int32_t currencyId) override;

    std::string TypeName() const override { return "StandInCasinoHub"; }

private:
    void EnterGame();

    Platform::Handle<StandInTableManager> table_;
};
