/*
 * Runs the play menu: bet, lines, auto spin, the jackpot figure and the change between real and
 * trial play. Start and Show wire the buttons to the methods here. The bet is kept as an index
 * into BetValues: SelectBet changes it and its label, and ChangeBetValue then carries it to the
 * total, the multi-slot tile and the next jackpot update. PlayTry saves the real-play state in the
 * _tmp fields before it shows trial figures, and PlayReal puts that state back, so the saving has
 * to come first.
 */
#include "slots/themes_a/dancing/MenuManager.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "platform/engine/core/AppInfo.h"
#include "slots/engine/DancingHub.h"
#include "slots/engine/IMultiSlotScreen.h"
#include "slots/engine/SlotThemeEffects.h"
#include "slots/engine/SlotThemeMenu.inc"
#include "slots/engine/multislot/MultiSlotManager.h"
#include "slots/engine/multislot/ScriptButtonSlot.h"
#include "slots/themes_a/dancing/DCDrawLine.h"
#include "slots/themes_a/dancing/DancingManager.h"
#include "slots/themes_a/dancing/DancingTrialManager.h"
#include "slots/themes_a/dancing/NormalGameManager.h"
#include "slots/themes_a/dancing/SoundManager.h"
#include "slots/themes_a/dancing/SpinManager.h"
#include "slots/themes_a/dancing/StatisticManager.h"
#include "slots/themes_a/dancing/SubGameSeam.h"
#include "slots/themes_a/dancing/TopHeaderManager.h"
#include "slots/themes_a/dancing/Ui.h"
#include "slots/themes_a/dancing/ViewContainer.h"
#include "slots/themes_a/dancing/ViewManager.h"

namespace Dancing::Managers {

using Ui::Interactable;
using Ui::SetShown;
using Ui::SetText;

namespace {

View::ViewContainer* Screen() { return MenuManager::Screen(); }
TopHeaderManager* Header() {
    View::ViewManager* view = DancingManager::CurrentView();
    return view ? view->Header.Get() : nullptr;
}
TextNumberHelper* HeaderJackpot() {
    TopHeaderManager* header = Header();
    return header ? header->TxtJackpot.Get() : nullptr;
}

// Draws the pay lines 1 to `count` (one line alone clears the others first).
void ShowLineSelected(int count) {
    DCDrawLine* draw = DCDrawLine::Instance.Get();
    if (!draw) return;
    if (count == 1) draw->HideAllLine();
    for (int id = 1; id <= count; ++id) draw->ShowLine(id);
}

// Replaces every click handler of `button` with `action` on the menu.
void OnClickOnly(MenuManager* menu, const Platform::Handle<Platform::Button>& button, void (MenuManager::*action)()) {
    Platform::Button* b = button.Get();
    if (!b) return;
    // Show wires the same buttons each time it runs; without this, a second run would leave two
    // handlers and one press would act twice.
    b->OnClick().RemoveAllListeners();
    Platform::Handle<MenuManager> self(menu);
    b->OnClick().AddListener(menu, [self, action] {
        if (MenuManager* m = self.Get()) (m->*action)();
    });
}

}  // namespace

void MenuManager::Start() {
    View::ViewContainer* c = Screen();
    if (!c) return;
    ShowOwnLobbyButton();
    OnClickOnly(this, c->BtnSanh, &MenuManager::ReturnLobbyConfirm);
    OnClickOnly(this, c->BtnGuide, &MenuManager::ShowHideGuide);
    Platform::Handle<MenuManager> self(this);
    // Bounded by both lists, so the index a button passes to SetAutoSpin has an entry in
    // NumAutoSpinTimes; surplus buttons get no handler.
    for (size_t i = 0; i < ListBtnAuto.size() && i < NumAutoSpinTimes.size(); ++i)
        if (Platform::Button* b = ListBtnAuto[i].Get())
            b->OnClick().AddListener(this, [self, i] {
                if (MenuManager* m = self.Get()) m->SetAutoSpin(static_cast<int>(i));
            });
}

void MenuManager::Show() {
    SoundManager::Play(Sound::BackgroundMusic);
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->OffSound(!SlotThemeEffects::SoundOn(Settings::SoundKey));
    if (IsPlayReal) {
        // ShowPlayReal restores lines and bet from the _tmp fields, so the current lines are saved
        // before it, or they would be replaced by an older count. The bet is saved after it, once
        // the selected entry is settled.
        _tmpLines = LineNumber;
        ShowPlayReal();
        _tmpBetvalue = GetBetValue();
    } else {
        ShowPlayTry();
    }
    View::ViewContainer* c = Screen();
    if (!c) return;
    SetText(c->TxtLineNumber, std::to_string(MaxLines));
    SetText(c->TxtVersion, "v" + Platform::AppInfo::Get().version);
    OnClickOnly(this, c->BtnPlayReal, &MenuManager::PlayReal);
    OnClickOnly(this, c->BtnPlayTry, &MenuManager::PlayTry);
    OnClickOnly(this, c->BtnBet, &MenuManager::UpBetValue);
    if (ButtonMultiEvent* line = c->BtnXLineNum.Get()) {
        // Cleared for the same reason as the click handlers: a repeated Show must not subscribe
        // twice.
        line->evtBtnDown.Clear();
        line->evtBtnUp.Clear();
        Platform::Handle<MenuManager> self(this);
        line->evtBtnDown.Subscribe(this, [self] {
            if (MenuManager* m = self.Get()) m->OnLineDown();
        });
        line->evtBtnUp.Subscribe(this, [self] {
            if (MenuManager* m = self.Get()) m->OnLineUp();
        });
    }
}

void MenuManager::OnLineDown() {
    // Ends a repeat still pending from an earlier press, so that two never step the lines
    // together.
    CancelInvoke(LineRepeat);
    View::ViewContainer* c = Screen();
    if (!IsPlayReal) Say("me35");
    else if (c && Usable(c->BtnLine)) HoldLines();
}

void MenuManager::OnLineUp() {
    View::ViewContainer* c = Screen();
    if (IsPlayReal && c && Usable(c->BtnLine)) CancelInvoke(LineRepeat);
}

// ---- bet and lines ----

void MenuManager::SelectBet(int index) {
    // Changes only the index and the bet label; a caller that wants the total and the tile to
    // follow calls ChangeBetValue next.
    _betIndex = index;
    if (View::ViewContainer* c = Screen()) SetText(c->TxtBetValue, ::Utils::NumberGroup(GetBetValue()));
}

void MenuManager::UpBetValue() {
    if (!IsPlayReal) {
        Say("me35");
        return;
    }
    View::ViewContainer* c = Screen();
    // The bet stays fixed while the free-spin image is shown.
    if (c && Ui::Shown(c->ImgVefree)) {
        Say("sl73");
        return;
    }
    SoundManager::Play(Sound::Sound_Button_Bet);
    // Steps to the next bet and wraps: with n entries, index n - 1 is followed by (n - 1 + 1) % n
    // = 0, the first bet.
    SelectBet((_betIndex + 1) % static_cast<int>(BetValues.size()));
    ChangeBetValue();
    View::ViewManager* view = DancingManager::CurrentView();
    // Only a step that lands on the first bet asks for the account's tickets.
    if (view && GetBetValue() == BetValues[0]) view->GetAccountTicket();
    DancingManager* root = DancingManager::Current();
    auto gm = GameManager::Instance();
    // Comes last, so the room id is read with the new bet already selected. Without a game manager
    // the currency falls back to 1.
    if (DancingHub* hub = root ? root->Hub.Get() : nullptr) hub->PlayNow(GetRoomId(), gm ? gm->CurrencyId : 1);
}

void MenuManager::ChangeBetValue() {
    ChangeTotalBetValue();
    // The Dancing tile of the multi-slot screen shows the bet too.
    if (MultiSlotManager* multi = MultiSlot())
        if (ScriptButtonSlot* tile = multi->BtnDancing.Get()) tile->SetBetValue(GetBetValue());
    // Tells UpdateJackpot to put its next value up at once instead of counting towards it.
    _isChangeBet = true;
}

void MenuManager::ChangeTotalBetValue() {
    // The total is bet per line times lines: 100 on 20 lines gives 2000.
    if (View::ViewContainer* c = Screen()) SetText(c->TxtTotalBetValue, ::Utils::NumberGroup(GetBetValue() * LineNumber));
}

void MenuManager::SetTotalValueMin() {
    // Trial play shows a fixed total, whatever LineNumber holds, so the player's own line count
    // need not change.
    if (View::ViewContainer* c = Screen()) SetText(c->TxtTotalBetValue, ::Utils::NumberGroup(TrialTotalBet));
}

void MenuManager::SetBetValue(int64_t value) {
    // A value that is not in BetValues leaves bet, labels and tile as they were. Unlike
    // UpBetValue, this makes no hub call of its own.
    for (size_t i = 0; i < BetValues.size(); ++i)
        if (BetValues[i] == value) {
            SelectBet(static_cast<int>(i));
            ChangeBetValue();
            return;
        }
}

void MenuManager::UpNumberLine() {
    // When the step is refused there is neither sound nor drawing.
    if (!StepLines()) return;
    SoundManager::Play(Sound::Sound_Button_Line);
    ShowLineSelected(LineNumber);
}

// ---- auto spin and the jackpot ----

void MenuManager::SetAutoSpin(int index) {
    if (!TakeCount(index)) return;
    View::ViewManager* view = DancingManager::CurrentView();
    View::ViewContainer* c = Screen();
    SoundManager::Play(Sound::Sound_Button_Line);
    SetShown(c->TxtNumAutoSpin, true);
    SetText(c->TxtNumAutoSpin, std::to_string(AutoSpinTime));
    const SubGameSeam* autoView = view->ViewAuto.Get();
    // A series already running just goes on with the new count; starting it again would run two at
    // once.
    if (!autoView || !autoView->IsPlaying()) view->StartAutoSpin();
    view->HidePanelAuto();
}

void MenuManager::UpdateJackpot(int64_t value) {
    // Zero and negative values are ignored and leave a pending bet change waiting for the next
    // real figure.
    if (value <= 0) return;
    TextNumberHelper* jackpot = HeaderJackpot();
    if (!jackpot) return;
    // After a bet change the old figure is no starting point, so the new one is set directly. The
    // flag is then cleared, and later updates count up over JackpotCountSeconds.
    if (_isChangeBet) {
        jackpot->SetTo(value);
        _isChangeBet = false;
    } else {
        jackpot->StartIncreaseTo(value, JackpotCountSeconds);
    }
}

// ---- trial and real play ----

int64_t MenuManager::ShownBalance() const {
    const TopHeaderManager* header = Header();
    const TextNumberHelper* balance = header ? header->TxtBalance.Get() : nullptr;
    return balance ? balance->GetValue() : 0;
}

void MenuManager::PlayTry() {
    // Trial play is refused while the multi-slot screen is up.
    if (IMultiSlotScreen::Current()) {
        Say("sl75");
        return;
    }
    View::ViewContainer* c = Screen();
    DancingManager* root = DancingManager::Current();
    DancingTrialManager* trial = DancingTrialManager::Instance.Get();
    if (!c || !root) return;
    // Without a usable canned result a trial spin would never end: stay in real play.
    if (!trial || !trial->StartTrial()) {
        Say("me-999002");
        return;
    }
    SetShown(c->PanelAutoMask, false);
    // Everything from here to the session text is read before the trial figures go up. Taken
    // later, the saved balance would be TrialBalance and the saved bet the first entry, and
    // PlayReal would bring those back.
    _tmpLines = LineNumber;
    _tmpBetvalue = GetBetValue();
    _tmpGoldBalance = ShownBalance();
    if (root->GamePlayer && root->GamePlayer->SpinData) _tmpWin = root->GamePlayer->SpinData->PayLinePrizeValue;
    if (const Platform::Text* session = c->TxtMaphien.Get()) _tmpSession = session->GetText();
    GoldNumberTrial = TrialBalance;
    if (TopHeaderManager* header = Header()) header->SetMoxNumber(GoldNumberTrial);
    // Set without counting, as the trial figure has nothing to do with the real one shown before.
    if (TextNumberHelper* jackpot = HeaderJackpot()) jackpot->SetTo(TrialJackpot);
    SetText(c->TxtWin, "0");
    SetText(c->TxtMaphien, "");
    ShowPlayTry();
    IsPlayReal = false;
}

void MenuManager::ShowPlayTry() {
    TrialLook();
    // Trial play always stakes 100 on 25 lines.
    SelectBet(0);
    SetTotalValueMin();
}

void MenuManager::PlayReal() {
    View::ViewContainer* c = Screen();
    if (!c) return;
    SetShown(c->PanelAutoMask, false);
    // Balance, win and session come from what PlayTry saved; ShowPlayReal below brings back lines
    // and bet.
    if (TopHeaderManager* header = Header()) header->SetMoxNumber(_tmpGoldBalance);
    SetText(c->TxtWin, std::to_string(_tmpWin));
    SetText(c->TxtMaphien, _tmpSession);
    if (TextNumberHelper* prize = c->TxtPrizeValue.Get()) prize->SetToNull();
    ShowPlayReal();
    IsPlayReal = true;
    // The player never left the room of real play: nothing goes to the hub.
    if (View::ViewManager* view = DancingManager::CurrentView()) view->GetAccountTicket();
}

void MenuManager::ShowPlayReal() {
    RealLook();
    // What real play had before trial play, or the menu's own lines and bet at the start.
    SetNumberLine(_tmpLines);
    SelectBet(IndexOfBet(_tmpBetvalue));
    // Also marks the bet as changed, so after trial play the next jackpot update replaces the
    // trial figure at once.
    ChangeBetValue();
}

// ---- leaving and panels ----

void MenuManager::HideAllEffect() {
    View::ViewManager* view = DancingManager::CurrentView();
    if (!view) return;
    // The effects and the normal game are looked up separately, so the win lines stop even when
    // the screen has no effects.
    if (EffectManager* effects = view->Effects.Get()) {
        effects->HideEffect_Bigwin();
        effects->HideEffect_Jackpot();
        effects->HideEffect_Bonus();
        effects->HideEffect_Freespin();
    }
    if (NormalGameManager* normal = view->Normal.Get()) normal->StopShowLineWin();
}

std::string MenuManager::Describe() const {
    // Gives a line such as: real room=1 bet=100 lines=25 auto=0.
    return std::string(IsPlayReal ? "real" : "trial") + " room=" + std::to_string(GetRoomId()) +
           " bet=" + std::to_string(GetBetValue()) + " lines=" + std::to_string(LineNumber) +
           " auto=" + std::to_string(AutoSpinTime);
}

}  // namespace Dancing::Managers

// The shared menu's operations for this theme.
template class SlotThemeMenu<Dancing::Managers::MenuManager, Dancing::DancingManager>;
