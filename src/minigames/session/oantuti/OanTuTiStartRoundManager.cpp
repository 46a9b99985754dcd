/*
 * Fills the start-of-round panel and plays its timed entrance. LoadStartBattle sets the texts and,
 * for a first solo round, charges the stake, then starts one coroutine that shows the parts step
 * by step. The coroutine places the moving pair at positions Start recorded, so those must be
 * taken before anything is animated. A new round or a disabled panel stops the running coroutine.
 */
#include "minigames/session/oantuti/OanTuTiStartRoundManager.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "minigames/frame/Cells.h"
#include "minigames/session/oantuti/OanTuTiManager.h"
#include "minigames/session/oantuti/OttAccount.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Transform.h"

using Model::OanTuTi::OttMatch;

void OanTuTiStartRoundManager::Start() {
    if (_positionsTaken) return;  // taken once, before the first animation moves them
    if (auto* t = txtRound.Get()) _startPositionTextRound = t->GetGameObject()->GetTransform()->AnchoredPosition();
    if (auto* i = imgMode.Get()) _startPositionMode = i->GetGameObject()->GetTransform()->AnchoredPosition();
    _positionsTaken = true;
}

// With timeElapse 7 in round 1, whole is 8 and the step 2 seconds: one step of banner plus three
// more make 8. With timeElapse 5 in round 2, whole is 6 and the step again 2, for three steps.
float OanTuTiStartRoundManager::StepTime(int timeElapse, int round) {
    const float whole = static_cast<float>(timeElapse) + 1;
    return round == 1 ? whole * 0.25f : whole / 3;
}

void OanTuTiStartRoundManager::LoadStartBattle(const OttMatch& match) {
    const bool solo = match.Mode == OTT_MODE::P2P;
    if (solo) {
        // Hides what the last round left until the coroutine shows it again with the new texts.
        Cells::SetShown(objInformationRound, false);
        if (match.Round == 1) {
            OanTuTiManager* window = OanTuTiManager::Instance.Get();
            // The stake is charged when there is no window to ask or when CountsOnce accepts this
            // match. A stake of 500 is passed as -500, because AddBalance adds its signed
            // argument.
            if (!window || window->CountsOnce(match)) OttAccount::AddBalance(match.BetType, -match.BetValue);
            Cells::SetText(txtRound, Utils::NumberGroup(match.BetValue) + OttAccount::KindSuffix(match.BetType));
        } else {
            Cells::SetText(txtRound, VerrinLocalization::GetTranslationText("ott15") + " " + std::to_string(match.Round));
        }
    } else {
        OanTuTiManager* window = OanTuTiManager::Instance.Get();
        auto* arena = window ? window->arenaRoomManager.Get() : nullptr;
        Cells::SetText(txtRoundArena, VerrinLocalization::GetTranslationText("ott15") + " " + (arena ? arena->Round() : ""));
        Cells::SetText(txtRound, VerrinLocalization::GetTranslationText("ott45"));
    }
    // An inactive panel still gets its texts and the charge above, but no animation.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    // The coroutine resets the pair to the recorded positions, so they are taken here if Start has
    // not run yet. A later Start then returns at once.
    if (!_positionsTaken) Start();
    // Two runs would move the same transforms against each other, so the older one is stopped
    // first.
    if (_IEPlayAnimationLoadBattle) StopCoroutine(_IEPlayAnimationLoadBattle);
    _IEPlayAnimationLoadBattle = StartCoroutine(IEPlayAnimationLoadBattle(solo, match.Round, StepTime(match.TimeElapse, match.Round)));
}

Platform::Routine OanTuTiStartRoundManager::IEPlayAnimationLoadBattle(bool solo, int round, float step) {
    Cells::SetShown(imgMode, solo);
    Cells::SetShown(txtRoundArena, !solo);
    Platform::Transform* up = solo ? (imgMode ? imgMode->GetGameObject()->GetTransform() : nullptr)
                                   : (txtRoundArena ? txtRoundArena->GetGameObject()->GetTransform() : nullptr);
    Platform::Transform* down = txtRound ? txtRound->GetGameObject()->GetTransform() : nullptr;
    // Kept as handles because the coroutine outlasts this call: after a wait each is looked up
    // again, and a destroyed one is skipped.
    _rectUp = up;
    _rectDown = down;
    if (round == 1) {
        Cells::SetShown(txtStart, true);
        co_await Platform::WaitForSeconds(step);
    }
    // The arena text uses the recorded position of the mode picture too, so both modes start from
    // the same place.
    if (auto* u = _rectUp.Get()) u->SetAnchoredPosition(_startPositionMode);
    if (auto* d = _rectDown.Get()) d->SetAnchoredPosition(_startPositionTextRound);
    Cells::SetShown(txtStart, false);
    Cells::SetShown(objInformationRound, true);
    for (auto* t : {_rectUp.Get(), _rectDown.Get()})
        if (t) Platform::Tweens::LocalMoveX(t, 0, step);
    // One step for the slide to x = 0 and one for standing still.
    co_await Platform::WaitForSeconds(2 * step);
    for (auto* t : {_rectUp.Get(), _rectDown.Get()})
        if (t) {
            const Platform::Vector3 at = t->LocalPosition();
            Platform::Tweens::LocalMove(t, {-at.x, at.y, 0}, step);
        }
    co_await Platform::WaitForSeconds(step);
    Cells::SetShown(objInformationRound, false);
}

void OanTuTiStartRoundManager::OnDisable() {
    if (_IEPlayAnimationLoadBattle) StopCoroutine(_IEPlayAnimationLoadBattle);
    // Cleared so that the next LoadStartBattle does not stop a routine that has already been
    // stopped.
    _IEPlayAnimationLoadBattle = {};
}

void OanTuTiStartRoundManager::OnCloned(const Platform::CloneMap& map) {
    map.Remap(txtStart);
    map.Remap(objInformationRound);
    map.Remap(txtRound);
    map.Remap(txtRoundArena);
    map.Remap(imgMode);
    map.Remap(_rectUp);
    map.Remap(_rectDown);
}

std::string OanTuTiStartRoundManager::Describe() const {
    if (Cells::ShownSelf(txtStart)) return "start banner";
    return Cells::ShownSelf(objInformationRound) ? "round information" : "idle";
}
