#pragma once
// TLMNHub: the client of the Tien Len hubs ("/tlmn/hub" for the four-player table, "/tlmnsolo/hub"
// for the two-player one; one instance on the app core's object serves both). Over the card-hub
// base it hands the table's nineteen pushes to the table controller bound by ClientListener
// (called right after Init on each scene entry) and sends the table's calls: "DanhBai" and
// "SortHandCards" are invokes whose replies go to the controller, "BoLuot" a send.

#include <cstdint>
#include <string>
#include <vector>

#include "tables/cards_shedding/tienlen/ITLMNManager.h"
#include "tables/framework/CardTableHub.h"

class TLMNHub final : public CardTableHub {
public:
    // Registers this class for the app core's Tien Len hub field (after TableHubs::Register).
    static void Register();

    // Binds `manager` and registers the pushes in the table's order.
    void ClientListener(ITLMNManager& manager);
    using CardGameHub::ClientListener;

    void StartGame();                                  // "StartGame" []
    void DanhBai(const std::vector<int32_t>& cards);  // "DanhBai" [cards] -> bool
    void BoLuot();                                     // "BoLuot" []
    void SortHandCards();                              // "SortHandCards" [] -> cards

    // The bound table controller while its scene lives.
    ITLMNManager* Manager() const { return Controller<ITLMNManager>(); }

    std::string TypeName() const override { return "TLMNHub"; }
};
