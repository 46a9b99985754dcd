/*
 * Enters each game's hub class in the app core's registry under its game id. The hub headers stay
 * out of CardsShowdownHubs.h, so callers of Register do not depend on them.
 */
#include "tables/cards_showdown/CardsShowdownHubs.h"

#include "core/appcore/TableHubRegistry.h"
#include "tables/cards_showdown/ba_cay/ThreeCardHub.h"
#include "tables/cards_showdown/mau_binh/MauBinhHub.h"
#include "tables/cards_showdown/poker/PokerHub.h"

void CardsShowdownHubs::Register() {
    TableHubRegistry::Register<ThreeCardHub>(EGame::BaCay);
    TableHubRegistry::Register<MauBinhHub>(EGame::MauBinh);
    TableHubRegistry::Register<PokerHub>(EGame::Poker);
}
