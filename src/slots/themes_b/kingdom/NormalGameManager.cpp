/*
 * Carries a spin from the press to the settled balance. StartSpin wipes the previous round and
 * asks the hub, or the trial manager, for a result; GetData stores that result in _spinData, and
 * the banner, line display and prize steps all read it from there. Until GetData has run, those
 * steps return without doing anything. IEShowWinPrize ends by telling the view manager that the
 * display is over.
 */
#include "slots/themes_b/kingdom/NormalGameManager.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "slots/themes_b/SlotCurrency.h"
#include "slots/engine/KingdomManager.h"
#include "slots/themes_b/SlotPayLines.h"
#include "slots/themes_b/kingdom/DrawLine.h"
#include "slots/themes_b/kingdom/EffectManager.h"
#include "slots/themes_b/kingdom/KingdomTrialManager.h"
#include "slots/themes_b/kingdom/MenuManager.h"
#include "slots/themes_b/kingdom/SoundManager.h"
#include "slots/themes_b/kingdom/SpinManager.h"
#include "slots/themes_b/kingdom/TopHeaderManager.h"
#include "slots/themes_b/kingdom/ViewManager.h"

namespace RoruDozadodOvo {

namespace {
// Ids count from 1, and one outside 1..max becomes 1, so a caller can subtract 1 without going
// below zero: with max 20, 7 stays 7, while 0 and 21 both give 1.
int32_t Safe(int32_t id, int32_t max) { return id >= 1 && id <= max ? id : 1; }
}  // namespace

void NormalGameManager::Awake() {
    Instance = Platform::Handle<NormalGameManager>(this);
    // Starts with the full set, so a spin made before SetListLines is called still sends lines.
    ListLines = SlotPayLines::AllLines();
    display_.ShowLine = [this](const SlotModel::LineListPrizeInfo& line, bool highlight) { ShowLineCells(line, highlight); };
    display_.HideLine = [this](const SlotModel::LineListPrizeInfo& line) {
        if (DrawLine* lines = Lines.Get()) lines->HideLine(Safe(line.LineID, SlotLineGeometry::LineCount));
    };
    display_.HideAllLines = [this] {
        if (DrawLine* lines = Lines.Get()) lines->HideAllLine();
    };
}

void NormalGameManager::Start() {
    if (View::ViewContainer* c = Container.Get(); c && c->BtnStartSpin)
        Utils::ClickListener(c->BtnStartSpin.Get(), [this] { OnClickSpin(); });
}

void NormalGameManager::StartGame() { View::ViewContainer::Show(NormalGameContainer, true); }
void NormalGameManager::StopGame() { View::ViewContainer::Show(NormalGameContainer, false); }

void NormalGameManager::EnableSpin() {
    if (View::ViewContainer* c = Container.Get()) c->EnablePlayButtons();
    StopShowLineWin();
}

// Without the root, the view or a player it returns before anything is reset, so the last result
// stays on screen.
void NormalGameManager::StartSpin() {
    KingdomManager* root = KingdomManager::Instance().Get();
    ViewManager* view = Manager.Get();
    if (!root || !view || !view->HasPlayer) return;
    view->CountJackpot = 0;
    view->IsSpinDone = false;
    if (MenuManager* menu = Menu.Get()) menu->ResetUIData();
    // Emptied before the request goes out, so the prize and banner steps can't show the previous
    // result as the new one.
    _spinData.reset();
    if (auto sounds = Managers::SoundManager::Instance()) SlotSoundBank::Play(sounds->Sound_Spin);
    view->ResetAtNewSpin();
    if (EffectManager* effects = Effects.Get()) effects->HideBanners();
    // Auto and free spins stop just the line display; other routines on this component, such as
    // the flying prize text begun in ShowPrizeValues, run on. A spin by hand stops them all.
    if (IsAutoSpin || view->IsFreeSpin) StopShowLineWin();
    else DisableWinSlot();
    View::ViewContainer* c = Container.Get();
    if (c) {
        c->DisablePlayButtons();
        c->Off_BtnSpin();
        c->Off_BtnAutoSpin();
    }
    if (SpinManager* reels = Reels.Get()) reels->OnStartSpin();

    // Trial play leaves here, so it neither reaches the hub nor uses up a free ticket.
    if (!IKingdomMenu::IsPlayReal) {
        if (KingdomTrialManager* trial = Trial.Get()) trial->RandomResult();
        return;
    }
    if (!root->Hub) return;
    if (view->FreeTickets < 1) {
        if (ListLines.empty()) {
            // The reels are already turning by now, so they have to be stopped before the message.
            view->ForceStopSpin();
            root->ShowMessage(VerrinLocalization::GetTranslationText("sl68"), 3);
            return;
        }
        root->Hub->Spin(root->RoomId, SlotCurrency(), ListLines, root->MerchantId);
        return;
    }
    // The reply comes later, so it holds a handle and looks the view up again. A ticket is taken
    // off only on acceptance: 3 become 2, but a refusal leaves 3.
    Platform::Handle<ViewManager> self(view);
    root->Hub->SpinForTicket(root->RoomId, SlotCurrency(), SlotPayLines::AllLines(), root->MerchantId, [self](bool accepted) {
        ViewManager* v = self.Get();
        if (!v || !accepted) return;
        v->FreeTickets -= 1;
        v->ShowTickets();
    });
}

void NormalGameManager::GetData(const SlotModel::LineListSpinData& spin) {
    // The old display is stopped first because its routine works from _spinData, which the next
    // line replaces.
    StopShowLineWin();
    _spinData = spin;
}

void NormalGameManager::ShowLineCells(const SlotModel::LineListPrizeInfo& line, bool highlight) {
    if (DrawLine* lines = Lines.Get()) lines->ShowLine(Safe(line.LineID, SlotLineGeometry::LineCount));
    SpinManager* reels = Reels.Get();
    if (!highlight || !reels) return;
    for (int32_t position : line.Items) {
        // Positions count from 1 and cells from 0, so position 5 lights ListItem[4].
        const size_t cell = static_cast<size_t>(Safe(position, SpinManager::Cells) - 1);
        if (cell < reels->ListItem.size())
            if (SpinItemScript* item = reels->ListItem[cell].Get()) item->RunEffect();
    }
}

void NormalGameManager::ClearDisplay() {
    if (DrawLine* lines = Lines.Get()) lines->HideAllLine();
    if (SpinManager* reels = Reels.Get())
        for (const auto& item : reels->ListItem)
            if (SpinItemScript* cell = item.Get()) cell->ResetEffect();
}

// A stopped routine never reaches its own closing lines, so the handle and the flag are reset here
// by hand.
void NormalGameManager::StopShowLineWin() {
    if (_curIeShowWinPrize) StopCoroutine(_curIeShowWinPrize);
    _curIeShowWinPrize = {};
    displayRunning_ = false;
    ClearDisplay();
}

void NormalGameManager::DisableWinSlot() {
    StopAllCoroutines();
    _curIeShowWinPrize = {};
    displayRunning_ = false;
    ClearDisplay();
    if (KingdomManager* root = KingdomManager::Instance().Get()) root->GamePlayer.SpinData.PrizeInfos.clear();
}

void NormalGameManager::ShowEffectAfterSpinDone() {
    if (!_spinData) return;
    SlotWinDisplay::StartBanners(*this, Effects.Get(), Manager.Get(), *_spinData, _freeSpins);
}

void NormalGameManager::ShowWinPrize() {
    if (_curIeShowWinPrize) StopCoroutine(_curIeShowWinPrize);
    _curIeShowWinPrize = StartCoroutine(IEShowWinPrize());
}

Platform::Routine NormalGameManager::IEShowWinPrize() {
    if (!_spinData) co_return;
    displayRunning_ = true;
    ViewManager* view = Manager.Get();
    const bool big = view && (view->IsBigwin || view->IsBigwinX8000 || view->IsJackpot);
    co_await display_.Play(_spinData->PrizeInfos, IsAutoSpin, big);
    displayRunning_ = false;
    // Cleared before OnShowWinDone, so if that call leads to another spin, StopShowLineWin finds
    // no handle and doesn't try to stop the routine it is being called from.
    _curIeShowWinPrize = {};
    if (ViewManager* v = Manager.Get()) v->OnShowWinDone();
}

void NormalGameManager::ShowPrizeValues() {
    if (!_spinData) return;
    View::ViewContainer* c = Container.Get();
    if (_spinData->PaylinePrizeValue > 0) {
        if (EffectManager* effects = Effects.Get()) StartCoroutine(effects->Show_Tienbay(_spinData->PaylinePrizeValue));
    } else if (c) {
        View::ViewContainer::SetText(c->TxtWin, "0");
    }
    TopHeaderManager* header = Header.Get();
    if (IKingdomMenu::IsPlayReal) {
        if (header) header->OnGetAccountInfo();
        return;
    }
    if (MenuManager* menu = Menu.Get()) {
        // Win and stake are settled in one sum: a stake of 2000 with a win of 5000 adds 3000, and
        // with no win takes off 2000.
        menu->BalanceInTrial += _spinData->PaylinePrizeValue - _spinData->TotalBetValue;
        if (header) header->SetBalance(menu->BalanceInTrial);
    }
}

}  // namespace RoruDozadodOvo
