#pragma once
// ICasinoChipTable: what the chip selector and the Blackjack chip columns need of a casino table
// controller: its map from chip value to chip picture, kept in the order of the room's chip row
// (emptied and refilled by the selector on every room entry; the table draws a bet that equals a
// chip value with that chip's picture), and the value of the chip chosen now. Each of the six
// casino tables (Baccarat, Blackjack, Sedie, Roulette, Sicbo, Dragon Tiger) has one; the selector
// finds the scene's table of a game by the game id.

#include <cstdint>

#include "net/config/GameIds.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/json/OrderedMap.h"

using ChipPictureMap = Platform::Json::OrderedMap<int64_t, Platform::SpritePtr>;

class ICasinoChipTable {
public:
    virtual ~ICasinoChipTable() = default;

    // The game whose table this is (a controller may serve several games, one at a time).
    virtual EGame ChipTableGame() const = 0;
    virtual ChipPictureMap& LsChipValue() = 0;
    virtual int64_t CurChipValue() const = 0;

    // Whether `game` is one of the six tables with a chip-picture map.
    static bool HasChipMap(EGame game);
    // The scene's table of `game` (shown or hidden); none for a game without a map or without
    // such a table in the scene.
    static ICasinoChipTable* Find(EGame game);
};
