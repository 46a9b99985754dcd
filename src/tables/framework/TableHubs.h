#pragma once
// The hub clients the app core keeps for the card and casino games, thin until each game's own
// issue brings its calls and pushes: a class per hub field, registered with the app core by
// TableHubs::Register (the program calls it before the menu scene starts). The Poker, Mau Binh, Ba
// Cay, Tien Len, Sam Loc and Catte hubs are their games' own (registered after this); here they
// get the plain stand-in. The Baccarat, Blackjack, Dragon Tiger, Roulette, Sedie and Sicbo hubs
// are the real ones, each in its own file.

#include "tables/framework/BaccaratHub.h"
#include "tables/framework/BlackjackHub.h"
#include "tables/framework/DragonTigerHub.h"
#include "tables/framework/RouletteHub.h"
#include "tables/framework/SedieHub.h"
#include "tables/framework/SicboHub.h"
#include "tables/framework/StandInCardHub.h"
#include "tables/framework/StandInCasinoHub.h"


namespace TableHubs {
// Registers the class of each table hub field with the app core.
void Register();
}  // namespace TableHubs
