/*
 * Presents the outcome of a finished match and the ways on from it. LoadResultEndGame swaps the
 * two banners between two remembered positions and pays a won prize into the local balance.
 * Leaving, playing again and auto play all go to the hub with the room and money kind kept by the
 * solo room list, which is reached through the window.
 */
#include "minigames/session/oantuti/OanTuTiEndBattleManager.h"

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/Cells.h"
#include "minigames/frame/MiniGameHub.h"
#include "minigames/session/oantuti/OanTuTiManager.h"
#include "minigames/session/oantuti/OttAccount.h"
#include "platform/engine/core/Transform.h"

using Model::OanTuTi::OttMatch;

namespace {

OanTuTiSoLoRoomManager* SoloList() {
    OanTuTiManager* window = OanTuTiManager::Instance.Get();
    return window ? window->soloRoomManager.Get() : nullptr;
}

void Place(const Platform::Handle<Platform::GameObject>& h, Platform::Vector2 at) {
    if (auto* go = h.Get()) go->GetTransform()->SetAnchoredPosition(at);
}

Platform::Vector2 At(const Platform::Handle<Platform::GameObject>& h) {
    return h ? h->GetTransform()->AnchoredPosition() : Platform::Vector2{};
}

}  // namespace

void OanTuTiEndBattleManager::Start() {
    LayoutKit::Bind(this, btnEnd, &OanTuTiEndBattleManager::EndGameEvent);
    LayoutKit::Bind(this, btnContinues, &OanTuTiEndBattleManager::Continues);
}

// Undoes what EndGameEvent and Continues switched off, so the next match ends with both buttons
// usable.
void OanTuTiEndBattleManager::OnEnable() {
    Cells::SetShown(txtEnd, true);
    Cells::SetShown(txtCountinues, true);
    for (auto* b : {&btnEnd, &btnContinues})
        if (auto* button = b->Get()) button->SetInteractable(true);
}

void OanTuTiEndBattleManager::LoadResultEndGame(const OttMatch& match) {
    OanTuTiManager* window = OanTuTiManager::Instance.Get();
    if (window && match.Mode != window->ModeGame()) return;
    // The prize text is looked up inside the win banner once and then kept.
    if (!txtText && WinEffect)
        if (auto* prize = WinEffect->Find("Image/txtPrize")) txtText = prize->GetComponent<Platform::Text>();
    const bool solo = match.Mode == OTT_MODE::P2P;
    Cells::SetShown(btnEnd, solo);
    Cells::SetShown(btnContinues, solo);
    Cells::SetText(txtText, solo ? Utils::NumberGroup(match.PrizeValue) : "");
    const Platform::Vector2 origin{};
    // A zero position means "not recorded yet". The places are read before the banners are first
    // moved: after a lost match the win banner stands on the enemy side, and reading them then
    // would swap the sides.
    if (MyEffectPosition == origin || EnemyEffectPosition == origin) {
        MyEffectPosition = At(WinEffect);
        EnemyEffectPosition = At(LoseEffect);
    }
    _won = match.WinPlayer && OttAccount::IsMe(match.WinPlayer->AccountID);
    if (_won) {
        Place(WinEffect, MyEffectPosition);
        Place(LoseEffect, EnemyEffectPosition);
        // A repeated record places the banners again, but CountsOnce lets its prize through only
        // the first time.
        if (!window || window->CountsOnce(match)) OttAccount::AddBalance(match.BetType, match.PrizeValue);
    } else {
        Place(WinEffect, EnemyEffectPosition);
        Place(LoseEffect, MyEffectPosition);
    }
}

void OanTuTiEndBattleManager::IsPlayContinues(const OttMatch& match) {
    OanTuTiSoLoRoomManager* list = SoloList();
    // A RoomID of 0 or less means there is no room to join again.
    if (match.Mode != OTT_MODE::P2P || !AutoPlay() || !list || list->RoomID <= 0) return;
    if (MiniGameHub* hub = OttAccount::Hub()) hub->OttJoinRoom(OTT_MODE::P2P, list->BetType, list->RoomID);
}

void OanTuTiEndBattleManager::EndGameEvent() {
    // Auto play goes off before the leave request, because the LEAVE record ends up in
    // IsPlayContinues, which would join the same room again while the toggle is on.
    SetAutoPlay(false);
    if (OanTuTiSoLoRoomManager* list = SoloList())
        if (MiniGameHub* hub = OttAccount::Hub()) hub->OttLeaveRoom(OTT_MODE::P2P, list->BetType, list->RoomID);
    if (auto* b = btnContinues.Get()) b->SetInteractable(false);
}

void OanTuTiEndBattleManager::Continues() {
    if (OanTuTiSoLoRoomManager* list = SoloList())
        if (MiniGameHub* hub = OttAccount::Hub()) hub->OttJoinRoom(OTT_MODE::P2P, list->BetType, list->RoomID);
    Cells::SetShown(txtEnd, false);
    if (auto* b = btnEnd.Get()) b->SetInteractable(false);
}

void OanTuTiEndBattleManager::ExitGame() {
    if (auto* list = SoloList()) list->GetGameObject()->SetActive(true);
    GetGameObject()->SetActive(false);
    Cells::SetShown(holder, false);
}

void OanTuTiEndBattleManager::SetAutoPlay(bool on) {
    if (auto* t = togAutoPlay.Get()) t->SetIsOn(on);
}

void OanTuTiEndBattleManager::OnCloned(const Platform::CloneMap& map) {
    map.Remap(btnEnd);
    map.Remap(btnContinues);
    map.Remap(WinEffect);
    map.Remap(LoseEffect);
    map.Remap(togAutoPlay);
    map.Remap(txtEnd);
    map.Remap(txtCountinues);
    map.Remap(holder);
    map.Remap(txtText);
}

std::string OanTuTiEndBattleManager::Describe() const {
    return std::string(_won ? "won" : "lost") + ", auto play " + (AutoPlay() ? "on" : "off");
}
