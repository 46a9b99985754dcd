/*
 * Writes a match record into the header. Each listed player is sorted by IsMe onto the own or the
 * opponent's side, and the opponent's id is stored in the statistics panel before that panel is
 * shown or reloaded. Its visibility then follows the phase, the window's side panels and the
 * toggle button, and it closes together with the header.
 */
#include "minigames/session/oantuti/OanTuTiBattleManager.h"

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/Cells.h"
#include "minigames/session/oantuti/OanTuTiManager.h"
#include "minigames/session/oantuti/OttAccount.h"

using Model::OanTuTi::OTT_MATCH_PHRASE;

void OanTuTiBattleManager::Start() { LayoutKit::Bind(this, btnSoicau, &OanTuTiBattleManager::ToggleSoiCau); }

void OanTuTiBattleManager::LoadBattleInformation(const Model::OanTuTi::OttMatch& match) {
    const bool playing = match.PhraseStatus == OTT_MATCH_PHRASE::PLAYING;
    Cells::SetShown(toggleAutoPlay, match.Mode == OTT_MODE::P2P && playing);
    Cells::SetText(txtSession, "#" + std::to_string(match.GameSessionID));
    Cells::SetText(txtValue, Utils::NumberGroup(match.BetValue));
    for (const auto& player : match.Players)
        if (OttAccount::IsMe(player.AccountID)) {
            Cells::SetText(txtMyName, Utils::EscapeRichText(player.Nickname));
        } else {
            Cells::SetText(txtEnemyName, Utils::EscapeRichText(player.Nickname));
            if (auto* stats = soiCau.Get()) stats->accountID = player.AccountID;
        }
    // Shown (and so loaded) while a round is played, unless a side panel of the window is open.
    const OanTuTiManager* window = OanTuTiManager::Instance.Get();
    // An open side panel wins over the statistics. A statistics panel already active would not be
    // enabled again by SetShown, so during play its figures are reloaded directly; the last branch
    // shows it while playing and hides it in the other phases.
    if (window && window->SidePanelShown()) Cells::SetShown(soiCau, false);
    else if (auto* stats = soiCau.Get(); stats && playing && stats->GetGameObject()->ActiveSelf()) stats->LoadInformation();
    else Cells::SetShown(soiCau, playing);
}

void OanTuTiBattleManager::ToggleSoiCau() {
    if (auto* panel = soiCau.Get()) panel->GetGameObject()->SetActive(!panel->GetGameObject()->ActiveSelf());
}

void OanTuTiBattleManager::OnDisable() { Cells::SetShown(soiCau, false); }

void OanTuTiBattleManager::OnCloned(const Platform::CloneMap& map) {
    map.Remap(txtSession);
    map.Remap(txtEnemyName);
    map.Remap(txtMyName);
    map.Remap(txtValue);
    map.Remap(btnSoicau);
    map.Remap(soiCau);
    map.Remap(toggleAutoPlay);
}

std::string OanTuTiBattleManager::Describe() const { return "opponent " + (soiCau ? soiCau->accountID : std::string()); }
