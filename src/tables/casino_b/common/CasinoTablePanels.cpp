/*
 * Stateless helpers that act on widgets the caller passes in. Each pointer is checked on its own,
 * so a table laid out without one of the texts still gets the others.
 */
#include "tables/casino_b/common/CasinoTablePanels.h"

#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "tables/casino_b/common/CasinoRoomTexts.h"

void CasinoTablePanels::ShowGuide(Platform::GameObject* panel) {
    if (!panel) return;
    panel->SetActive(true);
    // The page is found by child index, so the second child of the panel has to stay the second
    // page.
    if (Platform::GameObject* page = panel->GetChild(1)) page->SetActive(true);
}

void CasinoTablePanels::MapRoomTexts(Platform::Text* id, Platform::Text* value, Platform::Text* session, const Room& room) {
    if (id) id->SetText(CasinoRoomTexts::RoomId(room.Currency, room.Id));
    if (value) value->SetText(CasinoRoomTexts::RoomValue(room.Currency, room.Value));
    if (session) session->SetText(CasinoRoomTexts::Session(room.SessionId));
}

// A reply without a result counts as not registered: it shows "me9" and passes false to the seat.
void CasinoTablePanels::LeavePutOff(const CasinoResponse<CasinoPlayerLeave>& reply, CasinoPlayerManager* seat) {
    const bool registered = reply.Result && reply.Result->status;
    if (auto gm = GameManager::Instance()) gm->ShowMessage(VerrinLocalization::GetTranslationText(registered ? "me8" : "me9"), 3.5f);
    if (seat) seat->ShowPlayerLeave(registered);
}
