/*
 * Turns the actions of a turn clock into messages and enabled buttons, on top of the shared
 * controller instantiated here. TurnActions examines the whole list of allowed actions, while
 * OwnTurnAction handles a single one.
 */
#include "tables/cards_shedding/tienlen/TLMNManager.h"

#include "tables/cards_shedding/common/SheddingManager.inc"

template class SheddingManager<TienLenGame>;

using namespace TienLenMienNam;

void TLMNManager::TurnActions(const std::vector<int32_t>& allowActions) {
    // Without START_GAME in the list, the result on the table is left alone.
    if (!SheddingTable::Contains(allowActions, static_cast<int32_t>(ActionName::START_GAME))) return;
    if (auto* fx = Effects.Get()) fx->HideResult(0);
    Flash("me6", GameInfoSeconds);
}

void TLMNManager::OwnTurnAction(int32_t action) {
    switch (static_cast<ActionName>(action)) {
        case ActionName::WAIT: Flash("me6", GameInfoSeconds); break;
        case ActionName::DANH_BAI:
            // Seats are refilled from the current session before Fight is enabled; with no session
            // the button is still enabled.
            if (Session()) MappingPlayer(Session()->Players);
            Enable(BtnFight, true);
            break;
        case ActionName::BO_LUOT: Enable(BtnFold, true); break;
        case ActionName::CHAT_BAI: Enable(BtnFight, true); break;
        case ActionName::START_GAME:
            if (auto* fx = Effects.Get()) fx->HideResult(0);
            break;
        default: break;
    }
}
