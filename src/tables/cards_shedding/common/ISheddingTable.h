#pragma once
// ISheddingTable: what the hand and seat views of a shedding table (four seats, a hand of card
// numbers 0 to 51, plays gliding to the middle) read from their table controller: the selection
// that the play button sends, the card pictures, the played-card pool and landing points, the
// plays of the running round, the sort button and the table's currency. The views find it among
// their parents, so any shedding table with these views implements it.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Button.h"

class TLMNCardFight;

class ISheddingTable {
public:
    virtual ~ISheddingTable() = default;

    // The card numbers selected in the own hand, in the order of selection.
    virtual std::vector<int32_t>& SelectedCards() = 0;
    // The face of card number `ordinal`; the back (and a log line) for a number outside 0..51.
    virtual Platform::SpritePtr CardFace(int32_t ordinal) const = 0;
    virtual Platform::SpritePtr CardBack() const = 0;
    // A free played card from the pool, activated by the caller; none without a template.
    virtual TLMNCardFight* GetCardFight() = 0;
    // A random landing point of a play: x from -100 to 99, y from -50 to 49.
    virtual Platform::Vector2 RandPosition() = 0;
    // The played cards of the running round, oldest first.
    virtual std::vector<Platform::Handle<TLMNCardFight>>& CardsInTurn() = 0;
    virtual Platform::GameObject* CardPlayedPanel() const = 0;
    virtual Platform::Button* SortButton() const = 0;
    // The table plays for the premium currency.
    virtual bool IsPremium() const = 0;
};
