#include "slots/themes_b/kingdom/FreeSpinManager.h"

#include "slots/themes_b/kingdom/ViewContainer.h"
#include "slots/themes_b/kingdom/ViewManager.h"

namespace RoruDozadodOvo {

using View::ViewContainer;

void FreeSpinManager::Start() {
    if (auto* b = BtnClose.Get()) Utils::ClickListener(b, [this] { OnClickClose(); });
}

// The start count and the counter plate's count stand on one spot: one reads at a time, the start
// count until the plate counts the first spin.
void FreeSpinManager::ShowStartCount(bool shown) {
    if (Platform::Text* start = TxtCountStart.Get()) start->GetGameObject()->SetActive(shown);
    if (shown) ViewContainer::Show(ImgFreeCount, false);
}

void FreeSpinManager::StartGame() {
    ViewContainer::Show(FreeSpinContainer, true);
    ShowStartCount(true);
    ViewContainer::SetText(TxtCountStart, std::to_string(View ? View->FreeSpinCount : 0));
    if (ViewContainer* c = Container.Get()) {
        c->DisablePlayButtons();
        c->Off_BtnAutoSpin();
        c->Off_BtnSpin();
    }
}

void FreeSpinManager::StopGame() {
    ViewContainer::Show(FreeSpinContainer, false);
    if (ViewContainer* c = Container.Get()) {
        c->EnablePlayButtons();
        c->On_BtnSpin();
        c->On_BtnAutoSpin();
    }
}

void FreeSpinManager::UpdateFreeCount(int32_t count) {
    ShowStartCount(false);
    SlotFreeSpinScreen::UpdateFreeCount(count);
}

void FreeSpinManager::ShowFreeSpinResult(const SlotModel::LineListSlotInfo& info, int32_t countFree, int64_t totalPrize) {
    ShowStartCount(false);
    SlotFreeSpinScreen::ShowFreeSpinResult(info, countFree, totalPrize);
}

void FreeSpinManager::OnClickClose() {
    CancelInvoke("HideResult");
    HideResult();
}

void FreeSpinManager::HideResult() {
    // The hand-back belongs to a shown result; a second close has nothing to hand back.
    const bool shown = ResultShown();
    ViewContainer::Show(PopupResult, false);
    ViewContainer::Show(FreeSpinContainer, false);
    if (shown) HandBack();
}

}  // namespace RoruDozadodOvo
