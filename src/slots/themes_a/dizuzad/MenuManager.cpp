/*
 * Turns menu presses into changes of bet, line count, auto-spin count and play mode. Start binds
 * the buttons; the handlers then work on shared state (bet index, line count, real or trial) and
 * write the outcome to the labels of the view container. A bet change runs along one path: index,
 * bet label, total, tile of the multi-slot screen, and for the bet button last of all the hub call
 * that changes the room. Entering trial play stores the bet in _tmpBetvalue, from which PlayReal
 * later finds the room to return to.
 */
#include "slots/themes_a/dizuzad/MenuManager.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "platform/engine/core/AppInfo.h"
#include "platform/engine/core/Log.h"
#include "slots/engine/DizuzadHub.h"
#include "slots/engine/IMultiSlotScreen.h"
#include "slots/engine/SlotThemeMenu.inc"
#include "slots/engine/multislot/MultiSlotManager.h"
#include "slots/engine/multislot/ScriptButtonSlot.h"
#include "slots/themes_a/dizuzad/DizuzadManager.h"
#include "slots/themes_a/dizuzad/DizuzadTrialManager.h"
#include "slots/themes_a/dizuzad/EffectManager.h"
#include "slots/themes_a/dizuzad/NormalGameManager.h"
#include "slots/themes_a/dizuzad/SoundManager.h"
#include "slots/themes_a/dizuzad/SpinManager.h"
#include "slots/themes_a/dizuzad/StatisticManager.h"
#include "slots/themes_a/dizuzad/TopHeaderManager.h"
#include "slots/themes_a/dizuzad/Ui.h"
#include "slots/themes_a/dizuzad/ViewContainer.h"
#include "slots/themes_a/dizuzad/ViewManager.h"

namespace Dizuzad::Managers {

using Ui::Interactable;
using Ui::SetShown;
using Ui::SetText;

namespace {

View::ViewContainer* Container() { return MenuManager::Screen(); }

// Sends nothing while there is no root or hub; without a GameManager the currency falls back to 1.
void PlayNow(int32_t room) {
    DizuzadManager* root = DizuzadManager::Current();
    DizuzadHub* hub = root ? root->Hub.Get() : nullptr;
    auto gm = GameManager::Instance();
    if (hub) hub->PlayNow(room, gm ? gm->CurrencyId : 1);
}


// The panel's own active flag is the only open/closed state, so nothing else has to be kept in
// step.
void Toggle(const Platform::Handle<Platform::GameObject>& panel) {
    if (Platform::GameObject* p = panel.Get()) p->SetActive(!p->ActiveSelf());
}

}  // namespace

void MenuManager::Start() {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->OffSound(!Settings::SoundOn());
    // Real play remembers its bet for a later PlayReal. On the trial branch _tmpBetvalue is left
    // as it was, 100 by default, which RoomOfBet maps to room 1.
    if (IsPlayReal) _tmpBetvalue = GetBetValue();
    else ShowPlayTry();
    View::ViewContainer* c = Container();
    if (!c) return;
    SetText(c->TxtLineNumber, std::to_string(MaxLines));
    ShowOwnLobbyButton();
    // The listeners hold this handle instead of the bare pointer and test it on each call, so a
    // press that outlives the menu does nothing.
    Platform::Handle<MenuManager> self(this);
    // Old listeners go first, so running Start again still leaves one action per press. Only void
    // methods without arguments fit this helper; the buttons below that need more are bound by
    // hand.
    auto bind = [this, self](const Platform::Handle<Platform::Button>& button, void (MenuManager::*action)()) {
        if (Platform::Button* b = button.Get()) {
            b->OnClick().RemoveAllListeners();
            b->OnClick().AddListener(this, [self, action] {
                if (MenuManager* m = self.Get()) (m->*action)();
            });
        }
    };
    bind(c->BtnSanh, &MenuManager::ReturnLobbyConfirm);
    bind(c->BtnPlayReal, &MenuManager::PlayReal);
    // PlayTry returns bool and so does not match the helper's pointer type; the result is dropped
    // here because PlayTry shows its own message.
    if (Platform::Button* b = c->BtnPlayTry.Get()) {
        b->OnClick().RemoveAllListeners();
        b->OnClick().AddListener(this, [self] {
            if (MenuManager* m = self.Get()) m->PlayTry();
        });
    }
    bind(c->BtnBet, &MenuManager::UpBetValue);
    bind(c->BtnSetting, &MenuManager::ShowHideSetting);
    bind(c->BtnGuide, &MenuManager::ShowHideGuide);
    if (Platform::Button* b = c->BtnHistory.Get()) {
        b->OnClick().RemoveAllListeners();
        b->OnClick().AddListener(this, [self] {
            if (MenuManager* m = self.Get()) m->Call_One_History(1);
        });
    }
    if (Platform::Button* b = c->BtnStatistic.Get()) {
        b->OnClick().RemoveAllListeners();
        b->OnClick().AddListener(this, [self] {
            if (MenuManager* m = self.Get()) m->Call_One_Statistic(1, 2);
        });
    }
    // This button works on press and release, not on click: the press goes to HoldLines by way of
    // LinePressed, and the release cancels the LineRepeat invoke.
    if (ButtonMultiEvent* line = c->BtnXLineNum.Get()) {
        line->evtBtnDown.Clear();
        line->evtBtnUp.Clear();
        line->evtBtnDown.Subscribe(this, [self] {
            if (MenuManager* m = self.Get()) m->LinePressed();
        });
        line->evtBtnUp.Subscribe(this, [self] {
            MenuManager* m = self.Get();
            View::ViewContainer* container = Container();
            if (m && container && Usable(container->BtnLine) && IsPlayReal) m->CancelInvoke(LineRepeat);
        });
    }
    ChangeTotalBetValue();
}

// ---- the multi-slot screen's hand-over ----

void MenuManager::LinePressed() {
    // A press that is not allowed also cancels a repeat that may still be pending, instead of
    // merely being ignored.
    View::ViewContainer* c = Container();
    if (!c || !Usable(c->BtnLine) || !IsPlayReal) CancelInvoke(LineRepeat);
    else HoldLines();
}

// The label takes the index of the bet, not its amount; _betIndex is the source and the label
// follows it.
void MenuManager::ShowBetIndex() {
    View::ViewContainer* c = Container();
    if (TextValueUpDown* bet = c ? c->TxtBetValue.Get() : nullptr) bet->setValue(_betIndex);
}

// Real play only. The index goes round, with three levels 0, 1, 2 and back to 0. The index, label
// and total are changed before the room is requested, so the request comes last.
void MenuManager::UpBetValue() {
    if (!IsPlayReal) return;
    View::ViewContainer* c = Container();
    // The visible badge is itself the lock: while it shows, the bet stays as it is and the player
    // gets a message.
    const Platform::Image* badge = c ? c->ImgVefree.Get() : nullptr;
    if (badge && badge->GetGameObject()->ActiveSelf()) {
        Say("sl73");
        return;
    }
    SoundManager::Play(Sound::Sound_Button_Bet);
    _betIndex = (_betIndex + 1) % static_cast<int>(BetValues.size());
    ShowBetIndex();
    ChangeBetValue();
    // Coming round to the lowest bet also asks for the account's tickets again.
    if (GetBetValue() == BetValues[0])
        if (View::ViewManager* view = DizuzadManager::CurrentView()) view->GetAccountTicket();
    PlayNow(GetRoomId());
}

// Changes the index and the displays only; unlike UpBetValue it asks the hub for no room.
void MenuManager::DownBetValue() {
    SoundManager::Play(Sound::Sound_Button_Bet);
    // The size is added before the subtraction because % keeps a negative sign in C++: from index
    // 0 with three levels, (0 + 3 - 1) % 3 gives 2, where -1 % 3 would give -1.
    _betIndex = (_betIndex + static_cast<int>(BetValues.size()) - 1) % static_cast<int>(BetValues.size());
    ShowBetIndex();
    ChangeBetValue();
}

void MenuManager::ChangeBetValue() {
    ChangeTotalBetValue();
    // The Dizuzad tile of the multi-slot screen shows the bet too.
    if (MultiSlotManager* multi = MultiSlot())
        if (ScriptButtonSlot* tile = multi->BtnDizuzad.Get()) tile->SetBetValue(GetBetValue());
}

namespace {
// The label picks its text by its own index, so every entry gets the same total and the current
// one is then redrawn. The total thus shows correctly whatever index the label stands on.
void SetTotal(int64_t total) {
    View::ViewContainer* c = Container();
    TextValueUpDown* text = c ? c->TxtTotalBetValue.Get() : nullptr;
    if (!text) return;
    text->values.assign(MenuManager::BetValues.size(), ::Utils::NumberGroup(total));
    text->setToCurIndex();
}
}  // namespace

// Has to run after either factor changes: 1,000 per line on 20 lines shows 20,000.
void MenuManager::ChangeTotalBetValue() { SetTotal(GetBetValue() * LineNumber); }

// The fixed trial stake, 100 on 25 lines, whatever LineNumber holds. It must stay equal to
// NormalGameManager::TrialSpinCost, which is what a trial spin takes from the balance.
void MenuManager::SetTotalValueMin() { SetTotal(2500); }

// Finds the level by its amount, so 1,000 selects index 1, and refreshes the displays. No room
// change is sent.
void MenuManager::SetBetValue(int64_t value) {
    for (size_t i = 0; i < BetValues.size(); ++i)
        if (BetValues[i] == value) {
            _betIndex = static_cast<int>(i);
            ShowBetIndex();
            ChangeBetValue();
            return;
        }
}

// When StepLines refuses, there is neither a sound nor a redraw of the chosen lines.
void MenuManager::UpNumberLine() {
    if (!StepLines()) return;
    SoundManager::Play(Sound::Sound_Button_Line);
    if (View::ViewManager* view = DizuzadManager::CurrentView())
        if (NormalGameManager* normal = view->Normal.Get()) normal->ShowLineSelected(LineNumber);
}

// Below 1 the count wraps to MaxLines. The total depends on the count, so it is recomputed at the
// end.
void MenuManager::DownNumberLine() {
    SoundManager::Play(Sound::Sound_Button_Line);
    LineNumber = LineNumber <= 1 ? MaxLines : LineNumber - 1;
    if (View::ViewContainer* c = Container()) SetText(c->TxtLineNumber, std::to_string(LineNumber));
    ChangeTotalBetValue();
}

// A refused count changes nothing here. If auto play is already running, only the displayed count
// is refreshed and no second run is started.
void MenuManager::SetAutoSpin(int index) {
    if (!TakeCount(index)) return;
    SoundManager::Play(Sound::Sound_Button_Line);
    Container()->ShowAutoCount(AutoSpinTime);
    View::ViewManager* view = DizuzadManager::CurrentView();
    if (!view->AutoViewPlaying()) view->StartAutoSpin();
}

// A missing label or an index outside the table falls back to the first entry, 5 spins; index 3
// gives 100.
void MenuManager::SetFixedAutoSpinTime() {
    View::ViewContainer* c = Container();
    const TextValueUpDown* n = c ? c->TxtNumAutoSpin.Get() : nullptr;
    const int index = n ? n->curIndex : 0;
    AutoSpinTime = NumAutoSpinTimes[index >= 0 && index < static_cast<int>(NumAutoSpinTimes.size()) ? static_cast<size_t>(index) : 0];
}

void MenuManager::SetCustomAutoSpinTime(int32_t times) {
    if (times < 1) return;
    AutoSpinTime = times;
    View::ViewContainer* c = Container();
    TextValueUpDown* n = c ? c->TxtNumAutoSpin.Get() : nullptr;
    if (!n) return;
    n->setCustomValue(std::to_string(times));
    // A count that is also in the table moves the label to that entry, so 25 selects index 2,
    // while 30 matches none and stays custom text.
    for (size_t i = 0; i < NumAutoSpinTimes.size(); ++i)
        if (NumAutoSpinTimes[i] == times) n->setValue(static_cast<int>(i));
}

bool MenuManager::PlayTry() {
    if (IMultiSlotScreen::Current()) {
        Say("sl75");
        return false;
    }
    DizuzadManager* root = DizuzadManager::Current();
    View::ViewContainer* c = Container();
    DizuzadTrialManager* trial = DizuzadTrialManager::Instance.Get();
    if (!root || !c) return false;
    SetShown(c->PanelAutoSetting, false);
    // Saved before ShowPlayTry sets the index to 0, otherwise the way back to the real room would
    // be lost.
    _tmpBetvalue = GetBetValue();
    // Tried before the balance, labels and mode are touched, so a refusal leaves the player in the
    // mode he was in, with only the auto-spin panel closed.
    if (!trial || !trial->StartTrial()) {
        Say("me-999002");
        return false;
    }
    BalanceInTrial = TrialBalance;
    const View::ViewManager* view = root->ViewMain.Get();
    if (TopHeaderManager* header = view ? view->Header.Get() : nullptr) {
        header->SetBalance(BalanceInTrial);
        if (TextNumberHelper* jackpot = header->TxtJackpot.Get()) jackpot->SetTo(TrialJackpot);
    }
    SetText(c->TxtWin, "0");
    SetText(c->TxtMaphien, "#");
    ShowPlayTry();
    // From here on StartSpin draws canned results and the bet button does nothing.
    IsPlayReal = false;
    return true;
}

// Sets the display and the bet index but not IsPlayReal, which is why Start can call it when trial
// mode is already on.
void MenuManager::ShowPlayTry() {
    View::ViewContainer* c = Container();
    if (!c) return;
    TrialLook();
    Interactable(c->BtnX2, false);
    // Trial play always stakes 100 on 25 lines.
    _betIndex = 0;
    ShowBetIndex();
    SetTotalValueMin();
}

// The room comes from the bet saved on entering trial play, not from the index, which trial play
// has set to 0: a saved 1,000 leads to room 2.
void MenuManager::PlayReal() {
    View::ViewContainer* c = Container();
    if (c) SetShown(c->PanelAutoSetting, false);
    if (View::ViewManager* view = DizuzadManager::CurrentView()) view->GetAccountTicket();
    ShowPlayReal();
    IsPlayReal = true;
    PlayNow(RoomOfBet(_tmpBetvalue));
}

void MenuManager::ShowPlayReal() { RealLook(); }

void MenuManager::ReturnLobbyConfirm() {
    DizuzadManager* root = DizuzadManager::Current();
    const View::ViewManager* view = root ? root->ViewMain.Get() : nullptr;
    // Both the player record and the view must report server auto spin for the special message; if
    // either does not, the ordinary leave question is asked.
    const bool serverAuto = root && root->GamePlayer && root->GamePlayer->IsAutoSpinServer && view && view->IsAutoServer;
    ConfirmLeave(serverAuto ? "sl74" : "sl64");
}

void MenuManager::ShowHideSetting() {
    if (View::ViewContainer* c = Container()) Toggle(c->PanelSetting);
}

// Stopping the line show also cancels the win presentation, which then no longer reports its end
// to the view.
void MenuManager::HideAllEffect() {
    if (EffectManager* effects = EffectManager::Instance.Get()) {
        effects->Hide_Bigwin();
        effects->Hide_Jackpot();
        effects->Hide_Bonus();
        effects->Hide_Freespin();
        effects->Hide_Flycoin();
    }
    if (View::ViewManager* view = DizuzadManager::CurrentView())
        if (NormalGameManager* normal = view->Normal.Get()) normal->StopShowLineWin();
}

// Gives a line such as "real room=2 lines=20 auto=10".
std::string MenuManager::Describe() const {
    return std::string(IsPlayReal ? "real" : "trial") + " room=" + std::to_string(GetRoomId()) +
           " lines=" + std::to_string(LineNumber) + " auto=" + std::to_string(AutoSpinTime);
}

}  // namespace Dizuzad::Managers

// The shared menu's operations for this theme.
template class SlotThemeMenu<Dizuzad::Managers::MenuManager, Dizuzad::DizuzadManager>;
