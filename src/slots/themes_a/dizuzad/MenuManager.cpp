#include "slots/themes_a/dizuzad/MenuManager.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "platform/engine/core/AppInfo.h"
#include "platform/engine/core/Log.h"
#include "slots/engine/DizuzadHub.h"
#include "slots/engine/IMultiSlotScreen.h"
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

View::ViewContainer* Container() {
    DizuzadManager* root = DizuzadManager::Current();
    return root ? root->Container.Get() : nullptr;
}

void Message(const char* key) {
    if (DizuzadManager* root = DizuzadManager::Current()) root->ShowMessage(VerrinLocalization::GetTranslationText(key), 3);
}

bool Interactive(const Platform::Handle<Platform::Button>& button) {
    const Platform::Button* b = button.Get();
    return b && b->IsInteractable();
}

void PlayNow(int32_t room) {
    DizuzadManager* root = DizuzadManager::Current();
    DizuzadHub* hub = root ? root->Hub.Get() : nullptr;
    auto gm = GameManager::Instance();
    if (hub) hub->PlayNow(room, gm ? gm->CurrencyId : 1);
}

MultiSlotManager* MultiSlot() { return dynamic_cast<MultiSlotManager*>(IMultiSlotScreen::Current()); }

void Toggle(const Platform::Handle<Platform::GameObject>& panel) {
    if (Platform::GameObject* p = panel.Get()) p->SetActive(!p->ActiveSelf());
}

}  // namespace

void MenuManager::Awake() {
    IsPlayReal = true;
    Instance = Platform::Handle<MenuManager>(this);
}

void MenuManager::Start() {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->OffSound(!Settings::SoundOn());
    if (IsPlayReal) _tmpBetvalue = GetBetValue();
    else ShowPlayTry();
    View::ViewContainer* c = Container();
    if (!c) return;
    SetText(c->TxtLineNumber, std::to_string(MaxLines));
    Platform::Handle<MenuManager> self(this);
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
    if (ButtonMultiEvent* line = c->BtnXLineNum.Get()) {
        line->evtBtnDown.Clear();
        line->evtBtnUp.Clear();
        line->evtBtnDown.Subscribe(this, [self] {
            if (MenuManager* m = self.Get()) m->LinePressed();
        });
        line->evtBtnUp.Subscribe(this, [self] {
            MenuManager* m = self.Get();
            View::ViewContainer* container = Container();
            if (m && container && Interactive(container->BtnLine) && IsPlayReal) m->CancelInvoke("UpNumberLine");
        });
    }
    ChangeTotalBetValue();
}

// ---- the multi-slot screen's hand-over ----

void MenuManager::OnEnable() {
    // Shown again on its tile: the state the theme reached while minimised.
    MultiSlotManager* multi = MultiSlot();
    if (!multi || !multi->DizuzadData) return;
    if (View::ViewManager* view = DizuzadManager::CurrentView()) view->JoinGame(*multi->DizuzadData);
}

void MenuManager::OnDisable() {
    DizuzadManager* root = DizuzadManager::Current();
    View::ViewManager* view = root ? root->ViewMain.Get() : nullptr;
    View::ViewContainer* c = Container();
    if (!view || !c) return;
    if (SpinManager* reels = view->Reels.Get()) reels->StopSpinImediate();
    c->EnablePlayButtons();
    root->PlayNormalSpin();
    SetText(c->TxtWin, "0");
    SetText(c->TxtMaphien, "");
    HideAllEffect();
    // A running series goes on minimised on the tile.
    if (MultiSlotManager* multi = MultiSlot()) {
        const NormalGameManager* normal = view->Normal.Get();
        multi->SetBtnChoseSlotState(SlotGame::DIZUZAD, normal && normal->IsAutoSpin);
    }
}

void MenuManager::LinePressed() {
    View::ViewContainer* c = Container();
    if (!c || !Interactive(c->BtnLine) || !IsPlayReal) {
        CancelInvoke("UpNumberLine");
        return;
    }
    UpNumberLine();
    Platform::Handle<MenuManager> self(this);
    InvokeRepeating("UpNumberLine", LineRepeatSeconds, LineRepeatSeconds, [self] {
        if (MenuManager* m = self.Get()) m->UpNumberLine();
    });
}

void MenuManager::ShowBetIndex() {
    View::ViewContainer* c = Container();
    if (TextValueUpDown* bet = c ? c->TxtBetValue.Get() : nullptr) bet->setValue(_betIndex);
}

void MenuManager::UpBetValue() {
    if (!IsPlayReal) return;
    View::ViewContainer* c = Container();
    const Platform::Image* badge = c ? c->ImgVefree.Get() : nullptr;
    if (badge && badge->GetGameObject()->ActiveSelf()) {
        Message("sl73");
        return;
    }
    SoundManager::Play(Sound::Sound_Button_Bet);
    _betIndex = (_betIndex + 1) % static_cast<int>(BetValues.size());
    ShowBetIndex();
    ChangeBetValue();
    if (GetBetValue() == BetValues[0])
        if (View::ViewManager* view = DizuzadManager::CurrentView()) view->GetAccountTicket();
    PlayNow(GetRoomId());
}

void MenuManager::DownBetValue() {
    SoundManager::Play(Sound::Sound_Button_Bet);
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
void SetTotal(int64_t total) {
    View::ViewContainer* c = Container();
    TextValueUpDown* text = c ? c->TxtTotalBetValue.Get() : nullptr;
    if (!text) return;
    text->values.assign(MenuManager::BetValues.size(), ::Utils::NumberGroup(total));
    text->setToCurIndex();
}
}  // namespace

void MenuManager::ChangeTotalBetValue() { SetTotal(GetBetValue() * LineNumber); }

void MenuManager::SetTotalValueMin() { SetTotal(2500); }

void MenuManager::SetBetValue(int64_t value) {
    for (size_t i = 0; i < BetValues.size(); ++i)
        if (BetValues[i] == value) {
            _betIndex = static_cast<int>(i);
            ShowBetIndex();
            ChangeBetValue();
            return;
        }
}

void MenuManager::UpNumberLine() {
    View::ViewContainer* c = Container();
    if (!c || !Interactive(c->BtnLine)) {
        CancelInvoke("UpNumberLine");
        return;
    }
    SoundManager::Play(Sound::Sound_Button_Line);
    LineNumber = LineNumber >= MaxLines ? 1 : LineNumber + 1;
    SetText(c->TxtLineNumber, std::to_string(LineNumber));
    if (View::ViewManager* view = DizuzadManager::CurrentView())
        if (NormalGameManager* normal = view->Normal.Get()) normal->ShowLineSelected(LineNumber);
    ChangeTotalBetValue();
}

void MenuManager::DownNumberLine() {
    SoundManager::Play(Sound::Sound_Button_Line);
    LineNumber = LineNumber <= 1 ? MaxLines : LineNumber - 1;
    if (View::ViewContainer* c = Container()) SetText(c->TxtLineNumber, std::to_string(LineNumber));
    ChangeTotalBetValue();
}

void MenuManager::SetNumberLine(int32_t line) {
    if (line < 1 || line > MaxLines) return;
    LineNumber = line;
    if (View::ViewContainer* c = Container()) SetText(c->TxtLineNumber, std::to_string(LineNumber));
    ChangeTotalBetValue();
}

void MenuManager::SetAutoSpin(int index) {
    if (index < 0 || index >= static_cast<int>(NumAutoSpinTimes.size())) return;
    View::ViewManager* view = DizuzadManager::CurrentView();
    View::ViewContainer* c = Container();
    if (!view || !c) return;
    if (view->IsQuickSpin) c->QuickSpinOn();
    else c->QuickSpinOff();
    SoundManager::Play(Sound::Sound_Button_Line);
    AutoSpinTime = NumAutoSpinTimes[static_cast<size_t>(index)];
    c->ShowAutoCount(AutoSpinTime);
    if (!view->AutoViewPlaying()) view->StartAutoSpin();
}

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
    for (size_t i = 0; i < NumAutoSpinTimes.size(); ++i)
        if (NumAutoSpinTimes[i] == times) n->setValue(static_cast<int>(i));
}

bool MenuManager::PlayTry() {
    if (IMultiSlotScreen::Current()) {
        Message("sl75");
        return false;
    }
    DizuzadManager* root = DizuzadManager::Current();
    View::ViewContainer* c = Container();
    DizuzadTrialManager* trial = DizuzadTrialManager::Instance.Get();
    if (!root || !c) return false;
    SetShown(c->PanelAutoSetting, false);
    _tmpBetvalue = GetBetValue();
    if (!trial || !trial->StartTrial()) {
        Message("me-999002");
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
    IsPlayReal = false;
    return true;
}

void MenuManager::ShowPlayTry() {
    View::ViewContainer* c = Container();
    if (!c) return;
    SetShown(c->ImgPlayTry, true);
    SetShown(c->BtnPlayReal, true);
    SetShown(c->BtnPlayTry, false);
    Interactable(c->BtnX2, false);
    SetShown(c->ImgVefree, false);
    _betIndex = 0;
    ShowBetIndex();
    LineNumber = MaxLines;
    SetText(c->TxtLineNumber, std::to_string(LineNumber));
    SetTotalValueMin();
    if (View::ViewManager* view = DizuzadManager::CurrentView()) view->ResetAtNewSpin();
    HideAllEffect();
    Interactable(c->BtnLine, false);
    Interactable(c->BtnBet, false);
}

void MenuManager::PlayReal() {
    View::ViewContainer* c = Container();
    if (c) SetShown(c->PanelAutoSetting, false);
    if (View::ViewManager* view = DizuzadManager::CurrentView()) view->GetAccountTicket();
    ShowPlayReal();
    IsPlayReal = true;
    PlayNow(RoomOfBet(_tmpBetvalue));
}

void MenuManager::ShowPlayReal() {
    View::ViewContainer* c = Container();
    if (!c) return;
    SetShown(c->ImgPlayTry, false);
    SetShown(c->BtnPlayReal, false);
    SetShown(c->BtnPlayTry, true);
    Interactable(c->BtnLine, true);
    Interactable(c->BtnBet, true);
    if (View::ViewManager* view = DizuzadManager::CurrentView()) view->ResetAtNewSpin();
    HideAllEffect();
}

void MenuManager::ReturnLobbyConfirm() {
    DizuzadManager* root = DizuzadManager::Current();
    View::ViewContainer* c = Container();
    const View::ViewManager* view = root ? root->ViewMain.Get() : nullptr;
    const bool serverAuto = root && root->GamePlayer && root->GamePlayer->IsAutoSpinServer && view && view->IsAutoServer;
    MessageConfirm* quit = c ? c->PopupNotifyQuit.Get() : nullptr;
    if (!quit) return;
    Platform::Handle<MenuManager> self(this);
    quit->Show(VerrinLocalization::GetTranslationText(serverAuto ? "sl74" : "sl64"), [self] {
        if (MenuManager* m = self.Get()) m->ReturnLobby();
    });
}

void MenuManager::ReturnLobby() {
    HideAllEffect();
    IsPlayReal = true;
    if (DizuzadManager* root = DizuzadManager::Current())
        if (DizuzadHub* hub = root->Hub.Get()) hub->Reset();
    if (auto gm = GameManager::Instance()) gm->CloseGame();
}

void MenuManager::ShowHideSetting() {
    if (View::ViewContainer* c = Container()) Toggle(c->PanelSetting);
}

void MenuManager::ShowHideGuide() {
    if (View::ViewContainer* c = Container()) Toggle(c->PanelGuide);
}

namespace {

using StatisticAnswer = void (StatisticManager::*)(const StatisticManager::Rows&);

// One page of the history or statistics, its answer drawn by `draw` on the panel's manager.
void RequestLog(int32_t type, int32_t page, bool openPanel, StatisticAnswer draw) {
    if (openPanel)
        if (View::ViewContainer* c = Container())
            if (Platform::GameObject* panel = c->PanelStatistic.Get(); panel && !panel->ActiveSelf()) panel->SetActive(true);
    auto gm = GameManager::Instance();
    if (!gm || !gm->Connector) return;
    gm->Connector->GetTransactionLogOlp(gm->CurrencyId, type, page, [draw](const StatisticManager::Rows& rows) {
        if (StatisticManager* panel = StatisticManager::Instance.Get()) (panel->*draw)(rows);
    });
}

}  // namespace

void MenuManager::Call_One_History(int32_t page) { RequestLog(1, page, true, &StatisticManager::CallHistory_One); }

void MenuManager::ShowHistory(int32_t page) { RequestLog(1, page, false, &StatisticManager::ShowHistoryPage); }

void MenuManager::Call_One_Statistic(int32_t page, int32_t type) {
    RequestLog(type, page, true, &StatisticManager::CallStatistic_One);
}

void MenuManager::ShowStatistic(int32_t page, int32_t type) {
    RequestLog(type, page, false, &StatisticManager::ShowStatisticPage);
}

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

std::string MenuManager::Describe() const {
    return std::string(IsPlayReal ? "real" : "trial") + " room=" + std::to_string(GetRoomId()) +
           " lines=" + std::to_string(LineNumber) + " auto=" + std::to_string(AutoSpinTime);
}

}  // namespace Dizuzad::Managers
