/*
 * Drives the free-spin frame and its result pop-up. StartGame and StopGame switch the frame and
 * the screen's panel and, in step with them, disable and enable the play buttons.
 * ShowFreeSpinResult fills the pop-up and starts a countdown kept in _hidePopup. The countdown and
 * the close button are the two ways out, and both hide the pop-up, stop the frame and resume the
 * interrupted game.
 */
#include "slots/themes_a/dancing/FreeSpinManager.h"

#include "core/Utils.h"
#include "slots/engine/SlotThemeEffects.h"
#include "slots/themes_a/dancing/DancingManager.h"
#include "slots/themes_a/dancing/MenuManager.h"
#include "slots/themes_a/dancing/SpinItemScript.h"
#include "slots/themes_a/dancing/SpinManager.h"
#include "slots/themes_a/dancing/Ui.h"
#include "slots/themes_a/dancing/ViewContainer.h"
#include "slots/themes_a/dancing/ViewManager.h"

namespace Dancing::Managers {

// 8 spins left at multiplier 3 read as 8 followed by a yellow x3; multiplier 0 leaves the plain 8.
std::string FreeSpinManager::CountText(int32_t count, int32_t multiplier) {
    if (multiplier < 1) return std::to_string(count);
    return std::to_string(count) + " <color=yellow>x" + std::to_string(multiplier) + "</color>";
}

void FreeSpinManager::Start() {
    // FreeSpinView reaches this panel through Instance, so its calls find no panel until Start has
    // run.
    Instance = this;
    Platform::Handle<FreeSpinManager> self(this);
    ::Utils::ClickListener(BtnClose.Get(), [self] {
        if (FreeSpinManager* m = self.Get()) m->OnClickClose();
    });
}

void FreeSpinManager::StartGame() {
    Ui::SetShown(FreeSpinContainer, true);
    if (View::ViewManager* view = DancingManager::CurrentView())
        if (View::ViewContainer* c = view->Container.Get()) {
            Ui::SetShown(c->PanelFreeSpin, true);
            c->DisablePlayButtons();
        }
}

void FreeSpinManager::StopGame() {
    Ui::SetShown(FreeSpinContainer, false);
    if (View::ViewManager* view = DancingManager::CurrentView())
        if (View::ViewContainer* c = view->Container.Get()) {
            Ui::SetShown(c->PanelFreeSpin, false);
            c->EnablePlayButtons();
        }
}

void FreeSpinManager::UpdateFreeCount(int32_t count, int32_t multiplier) { Ui::SetText(TxtCount, CountText(count, multiplier)); }

void FreeSpinManager::ShowFreeSpinResult(const Model::SlotAccountInfo& slotInfo) {
    View::ViewManager* view = DancingManager::CurrentView();
    if (SpinManager* reels = view ? view->Reels.Get() : nullptr)
        for (auto& mark : reels->ListWildGold) Ui::SetShown(mark, false);
    Ui::SetShown(PopupResult, true);
    // The series' total already holds its last spin's prize (`FreeSpinPrizeValue`): the pop-up
    // shows the total alone, the figure the win field and the balance show.
    Ui::SetText(TxtMox, ::Utils::NumberGroup(slotInfo.TotalFreeSpinPrizeValue));
    if (view) view->SetWinValue(slotInfo.TotalFreeSpinPrizeValue);
    const MenuManager* menu = view ? view->Menu.Get() : nullptr;
    // At a bet of 100 per line the series must reach 500 * 100 = 50000 to be shared, and only in
    // real play.
    if (menu && MenuManager::IsPlayReal && slotInfo.TotalFreeSpinPrizeValue >= 500 * menu->GetBetValue())
        SlotThemeEffects::Share(ShareTier, slotInfo.TotalFreeSpinPrizeValue);
    // An older countdown would close this result early, so it is stopped and the full 3 s begin
    // anew.
    if (_hidePopup) StopCoroutine(_hidePopup);
    _hidePopup = StartCoroutine(HidePopupResult());
}

Platform::Routine FreeSpinManager::HidePopupResult() {
    Platform::Handle<FreeSpinManager> self(this);
    co_await Platform::WaitForSeconds(PopupSeconds);
    // A pop-up no longer shown has been closed by other means, and the close button resumes the
    // game itself.
    if (!self || !Ui::Shown(self->PopupResult)) co_return;
    self->_hidePopup = {};
    Ui::SetShown(self->PopupResult, false);
    self->StopGame();
    if (DancingManager* root = DancingManager::Current()) root->ResumeLastGame();
}

void FreeSpinManager::OnClickClose() {
    // Stops the countdown, so that it can neither resume the game a second time nor close a later
    // pop-up.
    if (_hidePopup) StopCoroutine(_hidePopup);
    _hidePopup = {};
    Ui::SetShown(PopupResult, false);
    if (DancingManager* root = DancingManager::Current()) root->ResumeLastGame();
    StopGame();
}

std::string FreeSpinManager::Describe() const {
    const Platform::Text* count = TxtCount.Get();
    const Platform::Text* total = TxtMox.Get();
    return "count=" + (count ? count->GetText() : std::string()) +
           (Ui::Shown(PopupResult) && total ? " popup=" + total->GetText() : std::string());
}

}  // namespace Dancing::Managers
