#pragma once
// MauBinhHub: the client of the Mau Binh table's hub. Over the card-hub base it sends the table's
// three calls and hands each of its nineteen pushes to the table controller bound by
// ClientListener, which the table calls right after Init on each scene entry.

#include <cstdint>
#include <string>
#include <vector>

#include "tables/framework/CardTableHub.h"
#include "tables/cards_showdown/mau_binh/IMauBinhNewManager.h"

class MauBinhHub final : public CardTableHub {
public:
    // Binds `manager` and registers the pushes in the table's order.
    void ClientListener(IMauBinhNewManager& manager);
    using CardGameHub::ClientListener;

    // "StartGame" []; the table does not use it.
    void StartGame();
    // "CheckChi" [the 13 ordinals in slot order]; the server answers with "checkSortChi".
    void CheckChi(const std::vector<int32_t>& cardValues);
    // "KetThuc" [the 13 ordinals], awaiting a bool: true finishes the local seat with the list as
    // it was sent (cards moved meanwhile do not count); false or a failed call changes nothing.
    void KetThuc(const std::vector<int32_t>& cardValues);

    // The bound table controller while its scene lives.
    IMauBinhNewManager* Manager() const { return Controller<IMauBinhNewManager>(); }

    std::string TypeName() const override { return "MauBinhHub"; }
};
