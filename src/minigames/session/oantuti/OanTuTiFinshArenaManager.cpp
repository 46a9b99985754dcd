/*
 * Shows an arena win and hands the window back to the arena panel after ShowSeconds. gameSession
 * remembers the arena last shown, so its record coming again neither credits nor restarts
 * anything, and the timed return is a single coroutine that a newer win replaces.
 */
#include "minigames/session/oantuti/OanTuTiFinshArenaManager.h"

#include "core/Utils.h"
#include "minigames/frame/Cells.h"
#include "minigames/session/oantuti/OanTuTiManager.h"
#include "minigames/session/oantuti/OttAccount.h"

void OanTuTiFinshArenaManager::LoadArenaFinish(const Model::OanTuTi::OttRoomArena& entry) {
    OanTuTiManager* window = OanTuTiManager::Instance.Get();
    if (entry.GameSessionID == gameSession) {
        // The same arena again: its prize was credited already.
        if (window && window->ModeGame() == OTT_MODE::ARENA)
            if (auto* arena = window->arenaRoomManager.Get()) arena->LeaveArenaRoom();
        return;
    }
    const bool gold = entry.BetType == BET_TYPE::GOLD;
    Cells::SetShown(imgMox, gold);
    Cells::SetShown(imgXu, !gold);
    Cells::SetText(txtPrize, Utils::NumberGroup(entry.WinPrizeValue));
    if (!window || window->FinishCounts(entry.GameSessionID))
        OttAccount::AddBalance(gold ? BET_TYPE::GOLD : BET_TYPE::COIN, entry.WinPrizeValue);
    Cells::SetText(txtTotalPlayers, Utils::NumberGroup(entry.TotalPlayers));
    gameSession = entry.GameSessionID;
    if (_IEStopShowWin) StopCoroutine(_IEStopShowWin);
    // The routine is started only on an active object, so the window shows this panel before it
    // calls here.
    if (GetGameObject()->ActiveInHierarchy()) _IEStopShowWin = StartCoroutine(IEStopShowWin());
}

Platform::Routine OanTuTiFinshArenaManager::IEStopShowWin() {
    co_await Platform::WaitForSeconds(ShowSeconds);
    if (OanTuTiManager* window = OanTuTiManager::Instance.Get())
        if (auto* arena = window->arenaRoomManager.Get()) {
            arena->GetGameObject()->SetActive(true);
            arena->LeaveArenaRoom();
        }
    // Comes last: deactivating the object runs OnDisable, which stops this very routine, so the
    // arena panel must already be back.
    GetGameObject()->SetActive(false);
}

void OanTuTiFinshArenaManager::OnDisable() {
    if (_IEStopShowWin) StopCoroutine(_IEStopShowWin);
    _IEStopShowWin = {};
}

void OanTuTiFinshArenaManager::OnCloned(const Platform::CloneMap& map) {
    map.Remap(txtPrize);
    map.Remap(txtTotalPlayers);
    map.Remap(imgXu);
    map.Remap(imgMox);
}
