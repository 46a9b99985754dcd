#include "slots/themes_b/ocean/SpinManager.h"

#include "core/VerrinLocalization.h"
#include "slots/engine/OceanManager.h"
#include "slots/themes_b/ocean/MenuManager.h"
#include "slots/themes_b/ocean/SoundManager.h"
#include "slots/themes_b/ocean/ViewManager.h"

namespace Ocean {

void SpinManager::Start() {
    Instance = this;
    ReadTimeOut(SlotGame::OCEAN);
}

void SpinManager::SetColumnSpinning(int column, bool spinning) {
    if (auto* anim = Column[static_cast<size_t>(column)].Get()) anim->Play(spinning ? "Run" : "Stop");
}

Platform::Image* SpinManager::CellImage(int cell) const {
    return cell >= 0 && static_cast<size_t>(cell) < ListItem.size() ? ListItem[static_cast<size_t>(cell)].Get() : nullptr;
}

void SpinManager::PlaySpinSound() {
    if (auto sounds = Managers::SoundManager::Instance()) SlotSoundBank::Play(sounds->Sound_Spin);
}

void SpinManager::OnReelsStopped() {
    if (View::ViewManager* view = View.Get()) view->OnSpinDone();
}

void SpinManager::OnSpinTimedOut() {
    OceanManager* root = OceanManager::Instance().Get();
    if (View::ViewManager* view = View.Get()) {
        // The spin is given up: its reels come to rest (an auto series stops where it is and
        // would otherwise leave them turning for a result that is no longer awaited).
        view->ForceStopSpin();
        view->FailSpin("me12");
        if (root) root->SpinGivenUp();
        return;
    }
    if (root) root->SpinTimedOut();
    if (Managers::MenuManager* menu = Menu.Get()) menu->BackToSelectRoom();
}

}  // namespace Ocean
