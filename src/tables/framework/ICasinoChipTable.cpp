/*
 * Finds the scene's casino table for a game id.
 */
#include "tables/framework/ICasinoChipTable.h"

#include "platform/engine/core/Engine.h"

bool ICasinoChipTable::HasChipMap(EGame game) {
    switch (game) {
        case EGame::Baccarat:
        case EGame::Blackjack:
        case EGame::Sedie:
        case EGame::NewRoulette:
        case EGame::NewSicbo:
        case EGame::DragonTiger: return true;
        default: return false;
    }
}

ICasinoChipTable* ICasinoChipTable::Find(EGame game) {
    // Games without a chip map stop here, before the scene is searched.
    if (!HasChipMap(game)) return nullptr;
    Platform::Engine* engine = Platform::Engine::CurrentOrNull();
    if (!engine) return nullptr;
    // Hidden tables are searched too; the match is on the game a controller serves at this moment.
    for (ICasinoChipTable* table : engine->FindObjectsOfType<ICasinoChipTable>(true))
        if (table->ChipTableGame() == game) return table;
    return nullptr;
}
