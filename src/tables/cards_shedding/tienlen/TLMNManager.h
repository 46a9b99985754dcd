#pragma once
// TLMNManager: the controller of the Tien Len table scene, for the four-player game (7) and the
// two-player one (33): the shedding tables' controller with the Tien Len turn clock. A turn clock
// that allows START_GAME ends the result on the table and shows "me6"; at the own turn WAIT
// shows "me6", DANH_BAI fills the seats and enables Fight, BO_LUOT enables Fold and CHAT_BAI
// enables Fight.

#include <optional>
#include <string>

#include "core/BSingleton.h"
#include "tables/cards_shedding/common/SheddingManager.h"
#include "tables/cards_shedding/tienlen/TLMNHub.h"
#include "tables/cards_shedding/tienlen/TLMNPlayerManager.h"
#include "tables/cards_shedding/tienlen/TLMNTableEffects.h"
#include "tables/cards_shedding/tienlen/TienLenGame.h"

extern template class SheddingManager<TienLenGame>;

class TLMNManager : public BSingleton<TLMNManager, SheddingManager<TienLenGame>> {
public:
    std::string TypeName() const override { return "TLMNManager"; }

protected:
    void TurnActions(const std::vector<int32_t>& allowActions) override;
    void OwnTurnAction(int32_t action) override;
};
