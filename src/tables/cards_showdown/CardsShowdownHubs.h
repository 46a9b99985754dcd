#pragma once
// Registers the Poker, Mau Binh and Ba Cay hub clients with the app core, in place of the table
// framework's stand-ins (the program calls it after TableHubs::Register).

namespace CardsShowdownHubs {
void Register();
}  // namespace CardsShowdownHubs
