/*
 * Carries one spin from its start to the hand-over to the view. StartSpin clears the last round,
 * sets the reels going and asks the hub or the trial manager for a result, which GetDataSpin
 * stores in _spinData. ShowPrizeValues has to run before ShowWinPrize, because it sets _isBigwin
 * and _isJackpot, and the presentation reads them to choose the celebration and its wait. The
 * presentation ends by calling the view's OnShowWinDone.
 */
#include "slots/themes_a/dancing/NormalGameManager.h"

#include "slots/engine/SlotThemeViewParts.h"
#include "slots/engine/DancingHub.h"
#include "slots/themes_a/dancing/DCDrawLine.h"
#include "slots/themes_a/dancing/DancingManager.h"
#include "slots/themes_a/dancing/DancingTrialManager.h"
#include "slots/themes_a/dancing/EffectManager.h"
#include "slots/themes_a/dancing/MenuManager.h"
#include "slots/themes_a/dancing/SoundManager.h"
#include "slots/themes_a/dancing/SpinManager.h"
#include "slots/themes_a/dancing/TopHeaderManager.h"
#include "slots/themes_a/dancing/ViewContainer.h"
#include "slots/themes_a/dancing/ViewManager.h"

namespace Dancing::Managers {

namespace {
// Without a menu the lowest bet stands in, so the win thresholds still have a base to multiply.
int64_t MenuBet() {
    const MenuManager* menu = MenuManager::Instance.Get();
    return menu ? menu->GetBetValue() : MenuManager::BetValues[0];
}
}  // namespace

void NormalGameManager::StartSpin() {
    DancingManager* root = DancingManager::Current();
    View::ViewManager* view = root ? root->ViewMain.Get() : nullptr;
    View::ViewContainer* container = root ? root->Container.Get() : nullptr;
    MenuManager* menu = view ? view->Menu.Get() : nullptr;
    SpinManager* reels = view ? view->Reels.Get() : nullptr;
    // Everything needed is checked before anything changes, so an incomplete screen keeps the last
    // round as it was.
    if (!root || !root->GamePlayer || !view || !container || !menu || !reels) return;
    if (EffectManager* effects = view->Effects.Get()) {
        effects->HideEffect_Bigwin();
        effects->HideEffect_Jackpot();
        effects->HideEffect_Crazy();
        effects->HideEffect_Freespin();
    }
    if (Platform::Text* id = container->TxtMaphien.Get()) id->SetText("");
    _isJackpot = false;
    _isBigwin = false;
    view->IsOnSpinDone = true;
    _numLine = menu->LineNumber;
    _betValue = menu->GetBetValue();
    view->ResetAtNewSpin();
    _spinData.reset();  // a spin that never gets a result presents no prize
    // A presentation still waiting would otherwise draw its lines over the turning reels and
    // report the old win as done.
    StopShowLineWin();
    container->DisablePlayButtons();
    SoundManager::Play(Sound::Sound_Play_StartSpin);
    reels->OnclickStartSpin();
    if (!MenuManager::IsPlayReal) {
        if (DancingTrialManager* trial = DancingTrialManager::Instance.Get()) trial->RandomResult();
        return;
    }
    SlotThemeViewParts::SendSpin(*this, root->Hub.Get(), root->GamePlayer->RoomID, root->GamePlayer->CurrencyID, _numLine,
                                 root->MerchantId, view->FreeTickets);
}

bool NormalGameManager::HasJackpot(const Model::SpinData& spin) {
    for (const auto& line : spin.PrizeLines)
        if (line.PrizeID == Model::SpinData::JackpotPrize) return true;
    return false;
}

// At 100 per line a big win begins at 10,000. A spin with a TotalBetValue of 0 does not count as
// one, whatever it pays.
bool NormalGameManager::IsBigWin(const Model::SpinData& spin, int64_t betPerLine) {
    return spin.TotalBetValue > 0 && spin.PayLinePrizeValue >= BigWinTimes * betPerLine;
}

// At 100 per line a big win ends the series from 800,000, while a jackpot line ends it with any
// prize above 0.
bool NormalGameManager::StopsAutoSpin(const Model::SpinData& spin, int64_t betPerLine) {
    if (spin.PayLinePrizeValue <= 0) return false;
    if (HasJackpot(spin)) return true;
    return IsBigWin(spin, betPerLine) && spin.PayLinePrizeValue >= AutoStopTimes * betPerLine;
}

void NormalGameManager::ShowPrizeValues() {
    DancingManager* root = DancingManager::Current();
    View::ViewManager* view = root ? root->ViewMain.Get() : nullptr;
    if (!view) return;
    MenuManager* menu = view->Menu.Get();
    TopHeaderManager* header = view->Header.Get();
    // A spin without a result counts as a prize of 0: it sounds as a loss and leaves both win
    // flags as StartSpin cleared them.
    const int64_t v = _spinData ? _spinData->PayLinePrizeValue : 0;
    if (v <= 0) {
        view->SetWinValue(0);
        SoundManager::Play(Sound::Sound_Play_Lose);
    } else {
        _isJackpot = HasJackpot(*_spinData);
        _isBigwin = IsBigWin(*_spinData, MenuBet());
        if (_isBigwin || _isJackpot) {
            view->SetWinValue(v);
        } else {
            // A smaller win flies in as coins and its text is cleared after PrizeTextSeconds; a
            // big win or jackpot is set directly and has no such timer.
            if (EffectManager* effects = view->Effects.Get()) effects->StartCoroutine(effects->Show_Flycoin(v));
            StartCoroutine(ResetPrizeText());
        }
    }
    if (MenuManager::IsPlayReal) {
        if (header) header->ShowUpdateAccountInfo(root->AccountInfo);
    } else if (menu && _spinData) {
        // The trial stake is taken here, together with the win: a balance of 10,000 and a win of
        // 4,000 give 11,500. Without a result nothing is charged.
        menu->GoldNumberTrial = menu->GoldNumberTrial + v - TrialSpinCost;
        if (header) header->SetMoxNumber(menu->GoldNumberTrial);
    }
}

Platform::Routine NormalGameManager::ResetPrizeText() {
    co_await Platform::WaitForSeconds(PrizeTextSeconds);
    // The view is looked up after the wait, as the screen may have changed in those seconds.
    View::ViewManager* view = DancingManager::CurrentView();
    View::ViewContainer* c = view ? view->Container.Get() : nullptr;
    if (!c) co_return;
    if (TextNumberHelper* prize = c->TxtPrizeValue.Get()) prize->SetToNull();
    if (Platform::Image* image = c->ImgPrizeValue.Get()) image->GetGameObject()->SetActive(false);
}

void NormalGameManager::ShowWinPrize() { _curIeShowWinPrize = StartCoroutine(IEShowWinPrize()); }

// Each wait is followed by a check of self, because the component may be gone when the routine
// resumes and the code after it uses members.
Platform::Routine NormalGameManager::IEShowWinPrize() {
    Platform::Handle<NormalGameManager> self(this);
    auto lines = [](int id, bool shown) {
        if (DCDrawLine* draw = DCDrawLine::Instance.Get()) shown ? draw->ShowLine(id) : draw->HideLine(id);
    };
    const SpinManager* reels = SpinManager::Instance.Get();
    const double h = reels && reels->IsExpandWild ? LinesExpandedSeconds : LinesSeconds;
    if (!_spinData) {
        // With no result the routine still waits and then reports done, so the view goes on as
        // after any other spin.
        co_await Platform::WaitForSeconds(h);
        if (!self) co_return;
    } else {
        // Copied: a new result may replace the data while the presentation waits.
        const std::vector<Model::SpinData::PrizeLine> prizeLines = _spinData->PrizeLines;
        for (const auto& line : prizeLines) lines(line.LineID, true);
        co_await Platform::WaitForSeconds(h);
        if (!self) co_return;
        for (const auto& line : prizeLines) lines(line.LineID, false);
        // The celebration starts once the lines are hidden, and the wait below keeps the
        // line-by-line replay from running under it.
        ShowEffectAfterSpinDone();
        if (_isBigwin || _isJackpot) {
            co_await Platform::WaitForSeconds(CelebrationSeconds);
            if (!self) co_return;
        }
        const View::ViewManager* view = DancingManager::CurrentView();
        // Read after the celebration, so a quick spin switched on meanwhile still skips the
        // replay.
        if (!(view && view->IsQuickSpin)) {
            for (const auto& line : prizeLines) {
                lines(line.LineID, true);
                if (SpinManager* r = SpinManager::Instance.Get()) {
                    for (int32_t p : line.Items) {
                        // Positions count from 1 and ListItem from 0, so p = 1 gives index 0. A
                        // position out of range falls back to cell 1 instead of indexing outside
                        // the list.
                        const int cell = p >= 1 && p <= SpinManager::Cells ? p : 1;
                        if (SpinItemScript* item = r->ListItem[static_cast<size_t>(cell - 1)].Get())
                            item->StartCoroutine(item->IEMakeAnim(r->AnimFrames(item->_id)));
                        // A sticky wild on a winning cell animates as the gold wild.
                        if (r->IsItemGold && r->StickyShown(cell))
                            if (SpinItemScript* mark = r->ListWildGold[static_cast<size_t>(cell - 1)].Get()) {
                                mark->SetId(SpinManager::Wild);
                                mark->StartCoroutine(mark->IEMakeAnim(r->AnimFrames(SpinManager::Wild)));
                            }
                    }
                }
                co_await Platform::WaitForSeconds(LineSeconds);
                if (!self) co_return;
                lines(line.LineID, false);
            }
        }
    }
    _curIeShowWinPrize = {};  // what follows may start the next spin, which must not stop this routine
    if (View::ViewManager* view = DancingManager::CurrentView()) view->OnShowWinDone();
}

// A jackpot takes precedence, so a spin that is also a big win shows one celebration.
void NormalGameManager::ShowEffectAfterSpinDone() {
    if (!_spinData) return;
    const int64_t v = _spinData->PayLinePrizeValue;
    View::ViewManager* view = DancingManager::CurrentView();
    EffectManager* effects = view ? view->Effects.Get() : nullptr;
    if (_isBigwin && !_isJackpot) {
        // This is the limit StopsAutoSpin tests; the two must change together, or that answer no
        // longer matches what happens here.
        if (IsAutoSpin && v >= AutoStopTimes * MenuBet() && view) view->StopAutoSpin();
        if (effects) effects->StartCoroutine(effects->ShowEffect_Bigwin(v));
    }
    if (_isJackpot) {
        if (IsAutoSpin && view) view->StopAutoSpin();
        if (effects) effects->StartCoroutine(effects->ShowEffect_Jackpot(v));
    }
}

void NormalGameManager::StopShowLineWin() {
    if (_curIeShowWinPrize) StopCoroutine(_curIeShowWinPrize);
    _curIeShowWinPrize = {};
    // A stopped routine does not reach its own HideLine calls, so the lines it left showing are
    // cleared here.
    if (DCDrawLine* draw = DCDrawLine::Instance.Get()) draw->HideAllLine();
}

void NormalGameManager::StartGame() {
    if (Platform::GameObject* o = NormalGameContainer.Get()) o->SetActive(true);
}

void NormalGameManager::StopGame() {
    if (Platform::GameObject* o = NormalGameContainer.Get()) o->SetActive(false);
}

// The ticket is counted down only when the spin was accepted, so a refused one leaves FreeTickets
// unchanged.
void NormalGameManager::OnTicketSpin(bool accepted) {
    View::ViewManager* view = DancingManager::CurrentView();
    if (!accepted || !view) return;
    view->FreeTickets -= 1;
}

std::string NormalGameManager::Describe() const {
    std::string text = Presenting() ? "presenting" : "idle";
    if (_spinData) text += " prize=" + std::to_string(_spinData->PayLinePrizeValue);
    if (_isBigwin) text += " bigwin";
    if (_isJackpot) text += " jackpot";
    if (IsAutoSpin) text += " auto";
    return text;
}

}  // namespace Dancing::Managers
