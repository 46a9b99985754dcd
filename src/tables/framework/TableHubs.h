#pragma once
// The casino hub clients the app core keeps, one class per hub field, each in its own file:
// TableHubs::Register registers the Baccarat, Blackjack, Dragon Tiger, Roulette, Sedie and Sicbo
// hubs with the app core (the program calls it before the menu scene starts). The Poker, Mau Binh,
// Ba Cay, Tien Len, Sam Loc and Catte hubs live with their games, which register them.

#include "tables/framework/BaccaratHub.h"
#include "tables/framework/BlackjackHub.h"
#include "tables/framework/DragonTigerHub.h"
#include "tables/framework/RouletteHub.h"
#include "tables/framework/SedieHub.h"
#include "tables/framework/SicboHub.h"

namespace TableHubs {
// Registers the class of each casino hub field above with the app core.
void Register();
}  // namespace TableHubs
