/*
 * Emits the shared effects' code for SamLocGame, which the header declares extern.
 */
#include "tables/cards_shedding/samloc/SamLocTableEffects.h"

#include "tables/cards_shedding/common/SheddingTableEffects.inc"
#include "tables/cards_shedding/samloc/SamLocManager.h"

template class SheddingTableEffects<SamLocGame>;
