#pragma once
// SamLocHub: the client of the Sam Loc hubs ("/samloc/hub" for the four-player table,
// "/samlocsolo/hub" for the two-player one; one instance on the app core's object serves both):
// the shedding hub with the Sam offer ("askBaoSam") and declaration ("playerBaoSam") pushes and
// the answer to the offer ("BaoSam").

#include <functional>

#include "tables/cards_shedding/common/SheddingHub.h"
#include "tables/cards_shedding/samloc/SamLocGame.h"

class SamLocHub final : public SheddingHub<ISamLocManager> {
public:
    // Registers this class for the app core's Sam Loc hub field (after TableHubs::Register).
    static void Register();

    // Binds `manager` and registers the pushes in the table's order.
    void ClientListener(ISamLocManager& manager);
    using CardGameHub::ClientListener;

    // "BaoSam" [isSam], a send: true declares Sam, false declines. `callBack` runs once the send
    // went out; a send while not connected is dropped with "Hub error: BaoSam" and never runs it.
    void BaoSam(bool isSam, std::function<void()> callBack);

    std::string TypeName() const override { return "SamLocHub"; }
};
