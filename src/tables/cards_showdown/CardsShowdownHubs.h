#pragma once
// Registers the Poker, Mau Binh and Ba Cay hub clients with the app core (the program calls it at
// start, beside TableHubs::Register).

namespace CardsShowdownHubs {
void Register();
}  // namespace CardsShowdownHubs
