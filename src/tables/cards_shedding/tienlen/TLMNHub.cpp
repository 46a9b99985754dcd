/*
 * Binds this hub class to the registry's EGame::TLMN entry.
 */
#include "tables/cards_shedding/tienlen/TLMNHub.h"

#include "core/appcore/TableHubRegistry.h"

void TLMNHub::Register() { TableHubRegistry::Register<TLMNHub>(EGame::TLMN); }
