#pragma once
// MauBinh::Card: a card of a Mau Binh hand; HighLight draws it at full brightness while arranging.

#include "tables/cards_showdown/TableCard.h"
#include "tables/cards_showdown/mau_binh/MauBinhEnums.h"

namespace MauBinh {

struct Card : TableCard<Suite> {
    bool HighLight = false;

    Card() = default;
    explicit Card(int32_t ordinalValue) : TableCard<Suite>(ordinalValue) {}

    PORTAL_JSON_DERIVED(TableCard<Suite>, HighLight)
};

}  // namespace MauBinh
