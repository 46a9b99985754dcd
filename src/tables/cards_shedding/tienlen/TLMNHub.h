#pragma once
// TLMNHub: the client of the Tien Len hubs ("/tlmn/hub" for the four-player table, "/tlmnsolo/hub"
// for the two-player one; one instance on the app core's object serves both): the shedding hub
// with the Tien Len pushes and calls.

#include "tables/cards_shedding/common/SheddingHub.h"
#include "tables/cards_shedding/tienlen/TienLenGame.h"

class TLMNHub final : public SheddingHub<ITLMNManager> {
public:
    // Registers this class for the app core's Tien Len hub field (after TableHubs::Register).
    static void Register();

    // Binds `manager` and registers the pushes in the table's order.
    void ClientListener(ITLMNManager& manager) { ListenTable(manager); }
    using CardGameHub::ClientListener;

    std::string TypeName() const override { return "TLMNHub"; }
};
