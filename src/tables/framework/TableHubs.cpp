/*
 * Binds six casino hub classes to their games in the app core's registry, with the EGame value as
 * key and the class as template argument.
 */
#include "tables/framework/TableHubs.h"

#include "core/appcore/TableHubRegistry.h"

void TableHubs::Register() {
    TableHubRegistry::Register<BaccaratHub>(EGame::Baccarat);
    TableHubRegistry::Register<DragonTigerHub>(EGame::DragonTiger);
    TableHubRegistry::Register<BlackjackHub>(EGame::Blackjack);
    TableHubRegistry::Register<SedieHub>(EGame::Sedie);
    TableHubRegistry::Register<RouletteHub>(EGame::NewRoulette);
    TableHubRegistry::Register<SicboHub>(EGame::NewSicbo);
}
