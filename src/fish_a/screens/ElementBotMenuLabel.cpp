/*
 * Opens the shop, rank, history or help popup through the current screen manager, which is looked
 * up on each call; with none present the call does nothing. On start the bar is passed to
 * AutoSize::FitCanvas.
 */
#include "fish_a/screens/ElementBotMenuLabel.h"

#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/screens/AutoSize.h"

namespace Vurev {

void ElementBotMenuLabel::Start() { AutoSize::FitCanvas(*this); }

void ElementBotMenuLabel::ShowShop() {
    if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowShopPopup(STATE_SHOP::UNLOCK);
}

void ElementBotMenuLabel::ShowRank() {
    if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowRankPopup();
}

void ElementBotMenuLabel::ShowHistory() {
    if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowHistoryPopup();
}

void ElementBotMenuLabel::ShowHelp() {
    if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowHelpPopup();
}

}  // namespace Vurev
