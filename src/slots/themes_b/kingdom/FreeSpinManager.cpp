#include "slots/themes_b/kingdom/FreeSpinManager.h"

#include "core/Utils.h"
#include "slots/engine/KingdomManager.h"
#include "slots/themes_b/kingdom/KingdomWinShare.h"
#include "slots/themes_b/kingdom/ViewContainer.h"
#include "slots/themes_b/kingdom/ViewManager.h"

namespace RoruDozadodOvo {

using View::ViewContainer;

void FreeSpinManager::Start() {
    if (auto* b = BtnClose.Get()) Utils::ClickListener(b, [this] { OnClickClose(); });
}

void FreeSpinManager::StartGame() {
    ViewContainer::Show(FreeSpinContainer, true);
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
    ViewContainer::Show(FreeSpinContainer, true);
    ViewContainer::Show(ImgFreeCount, true);
    ViewContainer::SetText(TxtCount, std::to_string(count));
}

void FreeSpinManager::ShowFreeSpinResult(const SlotModel::LineListSlotInfo&, int32_t countFree, int64_t totalPrize) {
    if (ViewManager* view = View.Get()) view->IsFreeSpin = false;
    ViewContainer::Show(PopupResult, true);
    _freeValue = totalPrize;
    ViewContainer::SetText(TxtCountResult, std::to_string(countFree));
    ViewContainer::SetText(TxtResultValue, Utils::NumberGroup(_freeValue));
    UpdateFreeCount(0);
    const int64_t bet = Menu ? Menu->BetValue() : 0;
    if (_freeValue >= 500 * bet && IKingdomMenu::IsPlayReal) KingdomWinShare::Share(*this, ShareKind, _freeValue);
    CancelInvoke("HideResult");
    Invoke("HideResult", 3, [this] { HideResult(); });
}

void FreeSpinManager::OnClickClose() {
    CancelInvoke("HideResult");
    HideResult();
}

void FreeSpinManager::HideResult() {
    // The hand-back belongs to a shown result; a second close has nothing to hand back.
    const bool shown = PopupResult.Get() && PopupResult->ActiveSelf();
    ViewContainer::Show(PopupResult, false);
    ViewContainer::Show(FreeSpinContainer, false);
    if (!shown) return;
    ViewContainer* c = Container.Get();
    if (c) c->EnablePlayButtons();
    if (c) {
        if (NormalGame && NormalGame->IsAutoSpin) {
            c->On_BtnStopAutoSpin();
        } else {
            c->On_BtnSpin();
            c->On_BtnAutoSpin();
        }
        ViewContainer::Show(c->PanelMash, false);
    }
    ViewManager* view = View.Get();
    if (KingdomManager* root = KingdomManager::Instance().Get(); root && view && view->ViewFree)
        root->ResumeLastGame(view->ViewFree.Get());
}

std::string FreeSpinManager::Describe() const {
    auto text = [](const Text& t) { return t ? t->GetText() : std::string(); };
    std::string s = FreeSpinContainer && FreeSpinContainer->ActiveSelf() ? "panel left=" + text(TxtCount) : "hidden";
    if (PopupResult && PopupResult->ActiveSelf()) s += " result played=" + text(TxtCountResult) + " won=" + text(TxtResultValue);
    return s;
}

}  // namespace RoruDozadodOvo


