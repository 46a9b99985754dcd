#include "tables/casino_b/common/CasinoTablePanels.h"

#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/GameRankManager.h"
#include "lobby/HeaderManager.h"
#include "tables/casino_b/common/CasinoRoomTexts.h"
#include "tables/framework/ChooseRoomManager.h"

void CasinoTablePanels::ShowPickerAndHeader() {
    if (auto picker = ChooseRoomManager::Instance(); picker.IsAlive()) picker->Show();
    if (auto header = HeaderManager::Instance(); header.IsAlive()) header->Show();
}

void CasinoTablePanels::ShowPickerOverTable(Platform::GameObject* menu, Platform::GameObject* game, Platform::GameObject* guide,
                                            Platform::GameObject* chat, Platform::GameObject* chooseRoom) {
    for (Platform::GameObject* panel : {menu, game, guide, chat})
        if (panel) panel->SetActive(false);
    if (chooseRoom) chooseRoom->SetActive(true);
    ShowPickerAndHeader();
}

void CasinoTablePanels::ShowGuide(Platform::GameObject* panel) {
    if (!panel) return;
    panel->SetActive(true);
    if (Platform::GameObject* page = panel->GetChild(1)) page->SetActive(true);
}

void CasinoTablePanels::ShowRank(Platform::GameObject* rankPanel, Platform::GameObject* menu, int currency) {
    if (menu) menu->SetActive(false);
    if (!rankPanel) return;
    rankPanel->SetActive(true);
    if (auto* rank = rankPanel->GetComponent<GameRankManager>()) rank->Show(currency);
}

void CasinoTablePanels::MapRoomTexts(Platform::Text* id, Platform::Text* value, Platform::Text* session, const Room& room) {
    if (id) id->SetText(CasinoRoomTexts::RoomId(room.Currency, room.Id));
    if (value) value->SetText(CasinoRoomTexts::RoomValue(room.Currency, room.Value));
    if (session) session->SetText(CasinoRoomTexts::Session(room.SessionId));
}

void CasinoTablePanels::LeavePutOff(const CasinoResponse<CasinoPlayerLeave>& reply, CasinoPlayerManager* seat) {
    const bool registered = reply.Result && reply.Result->status;
    if (auto gm = GameManager::Instance()) gm->ShowMessage(VerrinLocalization::GetTranslationText(registered ? "me8" : "me9"), 3.5f);
    if (seat) seat->ShowPlayerLeave(registered);
}
