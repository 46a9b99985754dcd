#pragma once
// StandInCardHub: what the card games' hubs do until each game's own hub lands: the base's
// calls, and the "message" push, which at the table goes to the stand-in table's display.

#include "platform/engine/core/Object.h"
#include "tables/framework/CardGameHub.h"

class StandInTableManager;

class StandInCardHub : public CardGameHub {
public:
    // Binds the pushes to the stand-in table (right after Init).
    void ClientListener(StandInTableManager& table);
    using CardGameHub::ClientListener;
    // The same for any card game's hub whose own table has not landed yet.
    static void ListenForTable(CardGameHub& hub, StandInTableManager& table);

    std::string TypeName() const override { return "StandInCardHub"; }
};
