/*
 * Instantiates the shared effects here, where the Tien Len manager's header is included.
 */
#include "tables/cards_shedding/tienlen/TLMNTableEffects.h"

#include "tables/cards_shedding/common/SheddingTableEffects.inc"
#include "tables/cards_shedding/tienlen/TLMNManager.h"

template class SheddingTableEffects<TienLenGame>;
