#pragma once
// TableCard: a card as the Poker, Mau Binh and Ba Cay servers send it. The table draws it from
// OrdinalValue alone (an index into its face list; negative: face down); the other fields travel
// unread. Each game names it with its own suit enumeration.

#include <cstdint>

#include "platform/json/Json.h"

template <class SuiteT>
struct TableCard {
    using Suite = SuiteT;

    bool Flip = false;
    bool IsDraggable = false;
    int32_t CardNumber = 0;
    SuiteT CardSuite{};
    int32_t OrdinalValue = 0;

    TableCard() = default;
    explicit TableCard(int32_t ordinalValue) : OrdinalValue(ordinalValue) {}

    PORTAL_JSON_FIELDS(Flip, IsDraggable, CardNumber, CardSuite, OrdinalValue)
};
