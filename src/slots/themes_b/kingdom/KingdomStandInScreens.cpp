/*
 * Writes the effects and the free-spin and bonus screens' announcements as plain text and hands
 * play back through the view manager and the root.
 */
#include "slots/themes_b/kingdom/KingdomStandInScreens.h"

#include "core/Utils.h"
#include "slots/engine/KingdomManager.h"
#include "slots/themes_b/kingdom/ViewManager.h"

namespace RoruDozadodOvo {

namespace {
KingdomManager* Root() { return KingdomManager::Instance().Get(); }
void SetText(const Platform::Handle<Platform::Text>& text, const std::string& value) {
    // A text that is not linked is skipped, so the screens also work without their labels.
    if (auto* t = text.Get()) t->SetText(value);
}
}  // namespace

// ---- effects ----
void KingdomStandInScreens::ShowEffectBonus(int32_t multiplier) {
    SetText(TxtEffect, "X" + std::to_string(multiplier));
    Invoke("ShowBonusView", 3, [this] {
        if (ViewManager* view = View.Get(); view && view->ViewBonus) view->ViewBonus->Show();
    });
}

// ---- free spins ----
void StandInFreeSpinScreen::StartGame() { SetText(TxtFree, "free spins"); }

void StandInFreeSpinScreen::UpdateFreeCount(int32_t count) { SetText(TxtFree, "free spins left " + std::to_string(count)); }

void StandInFreeSpinScreen::ShowFreeSpinResult(const SlotModel::LineListSlotInfo&, int32_t countFree, int64_t totalPrize) {
    SetText(TxtFree, "free spins: " + std::to_string(countFree) + " played, won " + Utils::NumberGroup(totalPrize));
    ViewManager* view = View.Get();
    KingdomManager* root = Root();
    // The result is already written by now; without a view or root there is nothing to resume.
    if (!view || !root || !view->ViewFree) return;
    view->ViewFree->Hide();
    root->ResumeLastGame(view->ViewFree.Get());
}

// ---- bonus ----
void StandInBonusScreen::StartGame() {
    // The bonus view is hidden before the root is told that the bonus ended. The callback captures
    // nothing and looks both up when it runs.
    Invoke("EndBonus", 0, [] {
        KingdomManager* root = Root();
        if (!root) return;
        if (auto* view = dynamic_cast<ViewManager*>(root->View.Get()); view && view->ViewBonus) view->ViewBonus->Hide();
        root->OnBonusGameEnd();
    });
}

}  // namespace RoruDozadodOvo
