#include "minigames/session/oantuti/OanTuTiMatchingManager.h"

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/Cells.h"
#include "minigames/frame/MiniGameHub.h"
#include "minigames/session/oantuti/OanTuTiManager.h"
#include "minigames/session/oantuti/OttAccount.h"

// Wired once, so one press makes one call however often the panel is loaded.
void OanTuTiMatchingManager::Start() { LayoutKit::Bind(this, btnCancel, &OanTuTiMatchingManager::CancelFindMatch); }

void OanTuTiMatchingManager::LoadMatching(const Model::OanTuTi::OttMatch& match) {
    if (auto* t = timer.Get()) t->SetTimerRun(match.TimeElapse, false);
    Cells::SetText(txtValueRoom, Utils::NumberGroup(match.BetValue));
    _idRoom = match.RoomID;
}

void OanTuTiMatchingManager::CancelFindMatch() {
    OanTuTiManager* window = OanTuTiManager::Instance.Get();
    if (!window) return;
    // Auto play off first, so the LEAVE that follows does not join again.
    if (auto* end = window->endGameManager.Get()) end->SetAutoPlay(false);
    if (MiniGameHub* hub = OttAccount::Hub()) hub->OttLeaveRoom(window->ModeGame(), window->BetType(), _idRoom);
}

void OanTuTiMatchingManager::OnCloned(const Platform::CloneMap& map) {
    map.Remap(timer);
    map.Remap(txtValueRoom);
    map.Remap(btnCancel);
}
