/*
 * Turns hub pushes into screen state and carries each spin from its result to the end of the win
 * display. JoinGame and ResultSpin store the parsed record in root->GamePlayer, and later steps
 * read it from there. Both also set the CanPlay flags. When the reels have stopped, OnSpinDone
 * uses those flags to decide which controls come back and whether an auto series goes on, and
 * OnShowWinDone uses them to choose between bonus, free spins and normal play. StopAutoSpin is the
 * shared exit from an auto series and takes the controls away again if something is still pending.
 */
#include "slots/themes_a/dizuzad/ViewManager.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "core/appcore/IQuickLinkLoader.h"
#include "lobby/LayoutKit.h"
#include "net/rest/Connector.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "slots/engine/DizuzadHub.h"
#include "slots/engine/SlotManagerBase.h"
#include "slots/engine/SlotThemeViewParts.h"
#include "slots/engine/IMultiSlotScreen.h"
#include "slots/themes_a/dizuzad/AutoSpinManager.h"
#include "slots/themes_a/dizuzad/AutoSpinView.h"
#include "slots/themes_a/dizuzad/BonusGameView.h"
#include "slots/themes_a/dizuzad/BonusManager.h"
#include "slots/themes_a/dizuzad/ClientCondition.h"
#include "slots/themes_a/dizuzad/DizuzadManager.h"
#include "slots/themes_a/dizuzad/EffectManager.h"
#include "slots/themes_a/dizuzad/FreeSpinManager.h"
#include "slots/themes_a/dizuzad/FreeSpinView.h"
#include "slots/themes_a/dizuzad/SoundManager.h"
#include "slots/themes_a/dizuzad/MenuManager.h"
#include "slots/themes_a/dizuzad/NormalGameManager.h"
#include "slots/themes_a/dizuzad/SpinManager.h"
#include "slots/themes_a/dizuzad/SpinView.h"
#include "slots/themes_a/dizuzad/TopHeaderManager.h"
#include "slots/themes_a/dizuzad/Ui.h"
#include "slots/themes_a/dizuzad/ViewContainer.h"
#include "slots/themes_a/dizuzad/TichLuyManager.h"
#include "slots/themes_a/dizuzad/X2GameView.h"

namespace Dizuzad::View {

using Ui::Interactable;
using Ui::SetShown;
using Ui::SetText;

void ViewManager::Start() {
    if (!SlotThemeViewParts::StartControls(*this)) return;
    ViewContainer* c = Container.Get();
    if (!c) return;
    LayoutKit::Bind(this, c->BtnX2, &ViewManager::ShowX2Game);
    // Nothing can be played before the join, which gives the play buttons back.
    c->DisablePlayButtons();
}

// The string is the same one OnSpinReleased passes, so the two must be changed together.
void ViewManager::OnSpinPressed() {
    SlotThemeViewParts::SpinPressed(*this, "ShowPanelAutoSetting", &ViewManager::ShowPanelAutoSetting);
}

void ViewManager::OnSpinReleased() { SlotThemeViewParts::SpinReleased(*this, "ShowPanelAutoSetting"); }

// Parses the record from game.Source alone. The push name only labels the log line, so a late
// result that fails to parse is logged as ResultSpin.
std::optional<Model::GamePlayer> ViewManager::Own(const SlotModel::LineCountPlayer& game, const char* push) {
    std::string error;
    auto record = Platform::Json::Read<Model::GamePlayer>(game.Source, &error);
    if (!record) Platform::Log::Error(std::string("Dizuzad ") + push + " skipped: " + error);
    return record;
}

// A missing NormalGameManager counts as auto spin being off.
bool ViewManager::AutoSpinOn() const {
    const Managers::NormalGameManager* normal = Normal.Get();
    return normal && normal->IsAutoSpin;
}

void ViewManager::JoinGame(const SlotModel::LineCountPlayer& game) {
    if (auto record = Own(game, "JoinGame")) JoinGame(*record);
}

void ViewManager::ResultSpin(const SlotModel::LineCountPlayer& game) {
    if (auto record = Own(game, "ResultSpin")) ResultSpin(*record);
}

// Handles a result that no longer belongs to a running spin: it refreshes the balance and reports
// the win, but leaves the reels, root->GamePlayer and the CanPlay flags alone. In trial play the
// account is not touched either.
void ViewManager::ShowLateResult(const SlotModel::LineCountPlayer& game) {
    DizuzadManager* root = DizuzadManager::Current();
    auto record = Own(game, "ResultSpin");
    if (!root || !record) return;
    if (Managers::MenuManager::IsPlayReal) {
        root->AccountInfo = record->Account;
        if (auto* header = Header.Get()) header->ShowUpdateAccountInfo(record->Account);
    }
    root->TellLateWin(record->SpinData.PayLinePrizeValue);
}

void ViewManager::JoinGame(const Model::GamePlayer& joined) {
    DizuzadManager* root = DizuzadManager::Current();
    ViewContainer* c = Container.Get();
    Managers::MenuManager* menu = Menu.Get();
    if (!root || !c || !menu) return;
    Platform::Log::Debug("JoinGame");
    root->HideLoading();
    root->GamePlayer = joined;
    Model::GamePlayer& game = *root->GamePlayer;
    // This has to run before the account is copied to AccountInfo and handed to the header,
    // because both take game.Account as it stands at that moment.
    root->KeepNewerBalances(game.Account);
    root->AccountInfo = game.Account;
    if (auto* header = Header.Get()) header->ShowUpdateAccountInfoJoinGame(game.Account);
    menu->SetBetValue(game.SlotInfo.BetValue);
    // Room and bet arrive inside SlotInfo and are copied to the top of the record. StartAutoSpin
    // and StopAutoSpin later send GamePlayer->RoomID to the hub.
    game.RoomID = game.SlotInfo.RoomId;
    game.BetValue = game.SlotInfo.BetValue;
    menu->SetNumberLine(game.TotalLine);
    SetWinValue(game.SlotInfo.X2StartValue);
    // No spin is running after a join. While this is false, StopAutoSpin keeps the play buttons
    // disabled.
    if (SpinManager* reels = Reels.Get()) reels->IsSpinDone = true;
    if (game.RoomID == 1) GetAccountTicket();
    // The flag holds the join's value only long enough to set the button; the GameStatus check
    // below overwrites it, leaving it true only when a double-up is being resumed.
    CanPlayX2Game = game.SlotInfo.CanPlayX2Game;
    Interactable(c->BtnX2, CanPlayX2Game);
    // Only a partly filled meter is shown at a join: 1 to 9 items. With 0 or 10 the meter is left
    // as it was.
    if (game.AccumulateGame.Items >= 1 && game.AccumulateGame.Items <= 9) ShowTichluy(true);
    if (AutoSpinView* autoView = ViewAuto.Get()) autoView->Hide();
    // Free spins left over from an earlier visit are resumed here. With FreeSpins at 5, the normal
    // manager gets 5 and the free-spin view opens; at 0 the view is hidden.
    if (game.SlotInfo.FreeSpins < 1) {
        if (FreeSpinView* free = ViewFreeSpin.Get()) free->Hide();
    } else {
        if (EffectManager* effects = Effects.Get()) effects->StartCoroutine(effects->Show_Freespin());
        if (auto* normal = Normal.Get()) normal->FreeSpins = game.SlotInfo.FreeSpins;
        root->PlayFreeSpin();
        if (FreeSpinView* free = ViewFreeSpin.Get()) free->Show();
    }
    // A double-up left open resumes through its own view; the flag lets it open.
    if (game.SlotInfo.GameStatus == Model::SlotAccountInfo::StatusX2Game) {
        CanPlayX2Game = true;
        ShowX2Game();
    } else {
        CanPlayX2Game = false;
    }
    if (game.SlotInfo.GameStatus == Model::SlotAccountInfo::StatusBonusGame) {
        root->PlayBonusGame();
        CanPlayBonus = true;
        if (BonusGameView* bonus = ViewBonus.Get()) bonus->Show();
        // Hiding the auto view above gave the controls back; the open bonus game keeps them.
        c->DisablePlayButtons();
    } else {
        c->EnablePlayButtons();
        CanPlayBonus = false;
        // Quick spin survives the join only if the record says an auto series is on.
        if (!game.AutoSpin) c->QuickSpinDisable();
        // The bonus and X2 views are closed here only on the multi-slot screen, where a join can
        // be replayed over views that are already open.
        if (IMultiSlotScreen::Current()) {
            if (BonusGameView* bonus = ViewBonus.Get()) bonus->Hide();
            if (X2GameView* x2 = ViewX2.Get()) x2->Hide();
        }
        root->PlayCurGameOnce();
    }
    if (!Managers::MenuManager::IsPlayReal) menu->ShowPlayTry();
}

// Prepares everything the reels and the win display will need, but gives no controls back; that
// waits for OnSpinDone. The order matters: the slots must be ready before GetData, and the stop
// check comes last because StopAutoSpin clears IsAutoServer, which is read earlier in this method.
void ViewManager::ResultSpin(const Model::GamePlayer& result) {
    DizuzadManager* root = DizuzadManager::Current();
    ViewContainer* c = Container.Get();
    SpinManager* reels = Reels.Get();
    Managers::MenuManager* menu = Menu.Get();
    if (!root || !c || !reels || !menu) return;
    root->GamePlayer = result;
    Model::GamePlayer& game = *root->GamePlayer;
    if (game.X2Game) Platform::Log::Debug("X2Value:" + std::to_string(game.X2Game->StartBetValue));
    if (Managers::MenuManager::IsPlayReal) root->AccountInfo = game.Account;
    // A reference into the stored record, so the conversions below also change what
    // root->GamePlayer holds.
    Model::SpinData& spin = game.SpinData;
    if (IsAutoServer) {
        // In a server-driven series no local press started the reels, so they are started here
        // before they receive their symbols.
        reels->OnStartSpinAutoServer();
        reels->GetData(spin.Slots);
        SoundManager::Play(Sound::Sound_Play_StartSpin);
        if (game.AutoSpin || game.IsAutoSpinServer) {
            // The server's remaining count replaces the local one: a TotalAutoSpin of 12 makes
            // AutoSpinTime 12.
            menu->AutoSpinTime = game.TotalAutoSpin;
            menu->SetCustomAutoSpinTime(game.TotalAutoSpin);
            for (auto* b : {&c->BtnStartSpin, &c->BtnPlayReal, &c->BtnPlayTry}) Interactable(*b, false);
        } else {
            // With the count at 0, a StopAutoSpin at the end of this method takes its n < 1 branch
            // and sends no stop request to the hub.
            menu->AutoSpinTime = 0;
        }
    } else {
        // Here the window and prizes come as raw data and are converted first, since GetData below
        // and GetDataSpin further down read the converted fields.
        const bool slotsRead = spin.ConvertSlot(spin.SlotsData);
        spin.ConvertPrizeData(spin.PrizesData, spin.PositionData);
        // A broken window is reported, and the reels rest on the default symbols.
        if (!slotsRead) root->ShowMessage(VerrinLocalization::GetTranslationText("me-999002"), 3);
        reels->GetData(spin.Slots);
    }
    if (auto* normal = Normal.Get()) normal->GetDataSpin(spin);
    SetText(c->TxtMaphien, "#" + std::to_string(spin.SpinID));
    if (game.SlotInfo.TicketBalance > 0) SetText(c->TxtVefree, "+" + std::to_string(game.SlotInfo.TicketBalance) + " Free");
    else SetShown(c->ImgVefree, false);
    // Only the flag changes here. The X2 button itself is enabled in OnSpinDone, after the reels
    // have stopped.
    CanPlayX2Game = spin.X2StartValue > 0;
    if (game.SlotInfo.FreeSpins > 0) {
        CanPlayFreeSpin = true;
        root->PlayFreeSpin();
    }
    // Bonus and free spins can both be set by one result; OnShowWinDone then opens the bonus
    // first.
    if (spin.GameStatus == Model::SlotAccountInfo::StatusBonusGame) {
        CanPlayBonus = true;
        root->PlayBonusGame();
    }
    if (Managers::MenuManager::IsPlayReal) ShowTichluy(false);
    // Ends the series in two cases: a local one whose record says auto is off or has 0 spins left,
    // or a server-driven one whose record no longer carries IsAutoSpinServer. With AutoSpin true
    // and TotalAutoSpin 3, a local series continues.
    if ((AutoSpinOn() && (!game.AutoSpin || game.TotalAutoSpin == 0)) || (IsAutoServer && !game.IsAutoSpinServer))
        StopAutoSpin();
    IsStop = true;
}

void ViewManager::ResultBonusGame(const Platform::Json::Raw& data) {
    // During a server-driven series the server plays the bonus itself.
    if (IsAutoServer) return;
    if (Managers::BonusManager* bonus = Bonus.Get()) bonus->CheckResultBonusGame(data);
}

void ViewManager::ResultX2Game(const Platform::Json::Raw& data) {
    DizuzadManager* root = DizuzadManager::Current();
    if (!root) return;
    std::string error;
    auto step = Platform::Json::Read<Model::X2GameData>(data, &error);
    if (!step) {
        Platform::Log::Error("Dizuzad ResultX2Game skipped: " + error);
        return;
    }
    Platform::Log::Debug("ResultX2Game");
    // CheckResult takes no arguments, so the step has to be stored before it is called.
    root->X2Data = *step;
    if (X2GameView* x2 = ViewX2.Get()) x2->CheckResult();
    // Creates an empty account if none has been stored yet, because the lines below dereference
    // it.
    if (!root->AccountInfo) root->AccountInfo.emplace();
    // A negative balance leaves the known gold unchanged; 0 is accepted as a real balance.
    if (step->Balance >= 0) root->AccountInfo->GoldBalance = step->Balance;
    if (auto* header = Header.Get()) header->ShowUpdateAccountInfo(*root->AccountInfo);
}

void ViewManager::UpdateJackpot(int64_t value) {
    // Zero and negative values are ignored, so the counter keeps its last jackpot.
    if (value <= 0) return;
    Managers::TopHeaderManager* header = Header.Get();
    if (TextNumberHelper* jackpot = header ? header->TxtJackpot.Get() : nullptr) jackpot->StartIncreaseTo(value, 1);
}

void ViewManager::ForceStopSpin() {
    if (SpinManager* reels = Reels.Get()) reels->ForceStopSpin();
}

void ViewManager::HandleMessage(ESlotErrorCode code) {
    // The callback may run after this view is gone, so it captures a handle and looks the view up
    // again instead of keeping a raw this pointer.
    Platform::Handle<ViewManager> self(this);
    SlotThemeViewParts::HandleMessage(*this, code, [self] {
        ViewManager* view = self.Get();
        if (Managers::MenuManager* menu = view ? view->Menu.Get() : nullptr) menu->ReturnLobby();
    });
}

void ViewManager::OnSpinDone() {
    ViewContainer* c = Container.Get();
    DizuzadManager* root = DizuzadManager::Current();
    Managers::NormalGameManager* normal = Normal.Get();
    if (!c || !root) return;
    // With a bonus or free spins pending the controls stay locked, since OnShowWinDone will start
    // that game next.
    if (!CanPlayBonus && !CanPlayFreeSpin) {
        Interactable(c->BtnStartSpin, true);
        // During an auto series only the spin button comes back; the real/trial, line and bet
        // controls wait until the series is over.
        if (!AutoSpinOn()) {
            c->StartCoroutine(c->IeShowBtnRealTrial());
            if (Managers::MenuManager::IsPlayReal) {
                Interactable(c->BtnLine, true);
                Interactable(c->BtnBet, true);
            }
        }
        // X2 is not offered during a server-driven series, matching the early return in
        // ShowX2Game.
        const bool serverAuto = root->GamePlayer && root->GamePlayer->IsAutoSpinServer;
        if (!serverAuto && CanPlayX2Game) Interactable(c->BtnX2, true);
    }
    if (normal) {
        normal->ShowPrizeValues();
        normal->ShowWinPrize();
    }
    // The stop conditions are judged only for an ordinary auto series; pending free spins are
    // played first.
    if (!AutoSpinOn() || CanPlayFreeSpin) return;
    const Managers::AutoSpinManager* autoManager = AutoManager.Get();
    const Managers::MenuManager* menu = Menu.Get();
    if (!autoManager || !menu) return;
    // Each condition reads its own value; one that cannot be read stops the series on its own.
    Model::SpinOutcome spin;
    spin.betPerLine = menu->GetBetValue();
    // These pointers refer to values inside root's records and stay null when a record is absent.
    // They are needed only for the StopCount call and must not be kept after those records are
    // replaced.
    if (root->GamePlayer) spin.resultBalance = &root->GamePlayer->Account.GoldBalance;
    if (root->AccountInfo) spin.shownBalance = &root->AccountInfo->GoldBalance;
    // The conditional yields a temporary optional, and binding it to a const reference keeps it
    // alive to the end of the method. The prize pointer taken from it below depends on that.
    const auto& last = normal ? normal->SpinDataOfLastResult() : std::nullopt;
    if (last) {
        spin.prize = &last->PayLinePrizeValue;
        for (const auto& line : last->PrizeLines) spin.prizeIds.push_back(line.PrizeID);
    }
    const int stops = Model::StopCount(autoManager->Config, spin);
    // StopAutoSpin runs once per stop counted: two conditions met means two calls, none means the
    // series goes on.
    for (int i = 0; i < stops; ++i) StopAutoSpin();
}

void ViewManager::OnShowWinDone() {
    DizuzadManager* root = DizuzadManager::Current();
    ViewContainer* c = Container.Get();
    if (!root || !c) return;
    // The bonus is checked first. If free spins are pending too, their flag stays set while the
    // bonus runs.
    if (CanPlayBonus) {
        c->DisablePlayButtons();
        ShowBonusGame();
    } else if (CanPlayFreeSpin) {
        StartFreeSpin();
    } else {
        root->PlayCurGameOnce();
    }
}

void ViewManager::StartFreeSpin() {
    DizuzadManager* root = DizuzadManager::Current();
    ViewContainer* c = Container.Get();
    if (!root || !c) return;
    // The mask and the free-spin view go up before the first free spin starts.
    SetShown(c->PanelMask, true);
    if (FreeSpinView* free = ViewFreeSpin.Get()) free->Show();
    root->PlayFreeSpin();
    FreeSpinOnce();
}

// Plays one step of the free-spin series. The count is never reduced here but read from the last
// stored result: at 3 the panel shows 3 and a spin starts, and at 0 the series result is shown
// instead, provided the panel exists.
void ViewManager::FreeSpinOnce() {
    DizuzadManager* root = DizuzadManager::Current();
    if (!root || !root->GamePlayer) return;
    FreeCount = root->GamePlayer->SlotInfo.FreeSpins;
    Managers::FreeSpinManager* panel = Managers::FreeSpinManager::Instance().Get();
    if (panel) panel->UpdateFreeCount(FreeCount);
    if (FreeCount > 0) {
        if (Managers::NormalGameManager* normal = Normal.Get()) normal->StartSpin();
    } else if (panel) {
        panel->ShowFreeSpinResult(root->GamePlayer->SlotInfo);
    }
}

void ViewManager::StartAutoSpin() {
    DizuzadManager* root = DizuzadManager::Current();
    Managers::MenuManager* menu = Menu.Get();
    Managers::NormalGameManager* normal = Normal.Get();
    if (!root || !menu || !normal) return;
    normal->IsAutoSpin = true;
    root->PlayAutoSpin();
    // A count below 1 is replaced by the menu's fixed count before n is read, so the request to
    // the hub uses the new count.
    if (menu->AutoSpinTime < 1) menu->SetFixedAutoSpinTime();
    const int32_t n = menu->AutoSpinTime;
    ShowAutoView();
    // Without a joined record there is no room, currency or line count to send, so the hub is not
    // told. The final true marks a start; StopAutoSpin sends the same call with false.
    if (root->GamePlayer)
        if (DizuzadHub* hub = root->Hub.Get())
            hub->SetAutoSpin(root->GamePlayer->RoomID, root->GamePlayer->CurrencyID, root->GamePlayer->TotalLine, n, true);
    // On the multi-slot screen the first spin goes through a coroutine; elsewhere it is called
    // directly.
    if (IMultiSlotScreen::Current()) StartCoroutine(IEAutoSpinOnce());
    else AutoSpinOnce();
    SoundManager::Play(Sound::Sound_Button_Auto);
}

void ViewManager::AutoSpinOnce() { SlotThemeViewParts::AutoSpinOnce(*this); }

Platform::Routine ViewManager::IEAutoSpinOnce() {
    return SlotThemeViewParts::AutoSpinAfter(Platform::Handle<ViewManager>(this), 1);
}

void ViewManager::ShowAutoView() {
    if (AutoSpinView* autoView = ViewAuto.Get()) autoView->Show();
}

bool ViewManager::AutoViewPlaying() const {
    const AutoSpinView* autoView = ViewAuto.Get();
    return autoView && autoView->IsPlaying();
}

void ViewManager::ShowPanelAutoSetting() {
    // Auto spin is for real play only: in trial play the player gets a message and the panel stays
    // closed.
    if (!Managers::MenuManager::IsPlayReal) {
        if (DizuzadManager* root = DizuzadManager::Current())
            root->ShowMessage(VerrinLocalization::GetTranslationText("me35"), 3);
        return;
    }
    IsShowPanelAuto = true;
    if (ViewContainer* c = Container.Get()) SetShown(c->PanelAutoSetting, true);
}

// Also hides the auto view, not just the settings panel, which is why StopAutoSpin uses it to take
// down the whole auto display.
void ViewManager::HidePanelAuto() {
    IsShowPanelAuto = false;
    if (AutoSpinView* autoView = ViewAuto.Get()) autoView->Hide();
    if (ViewContainer* c = Container.Get()) SetShown(c->PanelAutoSetting, false);
}

void ViewManager::ShowBonusGame() {
    if (EffectManager* effects = Effects.Get()) effects->StartCoroutine(effects->Show_Bonus());
}

void ViewManager::ShowX2Game() {
    DizuzadManager* root = DizuzadManager::Current();
    // Only a server-driven series blocks the view here; a missing record does not.
    if (root && root->GamePlayer && root->GamePlayer->IsAutoSpinServer) return;
    if (X2GameView* x2 = ViewX2.Get()) x2->Show();
}

void ViewManager::ShowTichluy(bool isJoinGame) {
    DizuzadManager* root = DizuzadManager::Current();
    if (!root || !root->GamePlayer) return;
    if (TichLuyManager* meter = TichLuyManager::Instance().Get()) meter->ShowUpdateTichLuy(root->GamePlayer->AccumulateGame, isJoinGame);
}

// Ends an auto series started locally or by the server. If a required object is missing nothing
// changes, so the series flags are never half cleared.
void ViewManager::StopAutoSpin() {
    ViewContainer* c = Container.Get();
    DizuzadManager* root = DizuzadManager::Current();
    Managers::MenuManager* menu = Menu.Get();
    if (!c || !root || !menu) return;
    c->QuickSpinDisable();
    IsQuickSpin = false;
    if (auto* normal = Normal.Get()) normal->IsAutoSpin = false;
    // Read before the panel and auto view are hidden, so the count sent to the hub is the one that
    // held when the stop began.
    const int32_t n = menu->AutoSpinTime;
    HidePanelAuto();
    if (IMultiSlotScreen* multi = IMultiSlotScreen::Current()) multi->SetDataStopAuto(SlotGame::DIZUZAD);
    // With no spins left, only the counter is reset. With some left, say 7, the hub is told to
    // stop so that it does not carry on with them.
    if (n < 1) {
        if (TextValueUpDown* count = c->TxtNumAutoSpin.Get()) count->setValueMin();
    } else if (root->GamePlayer) {
        if (DizuzadHub* hub = root->Hub.Get())
            hub->SetAutoSpin(root->GamePlayer->RoomID, root->GamePlayer->CurrencyID, root->GamePlayer->TotalLine, n, false);
    }
    // From here on ResultBonusGame handles bonus results again, which it skips while this flag is
    // set.
    IsAutoServer = false;
    c->ShowAutoCount(0);
    root->ResumeLastGame();
    const SpinManager* reels = Reels.Get();
    // Must stay last. Hiding the auto view gives the controls back, and this takes them away again
    // while a bonus, free spins or turning reels are outstanding.
    if (CanPlayBonus || CanPlayFreeSpin || (reels && !reels->IsSpinDone)) c->DisablePlayButtons();
}

void ViewManager::QuickSpin() { SlotThemeViewParts::SetQuickSpin(*this, true); }

void ViewManager::StopQuickSpin() { SlotThemeViewParts::SetQuickSpin(*this, false); }

// Clears what the previous result allowed. CanPlayFreeSpin is deliberately not among the flags
// reset, so it carries over from one spin to the next.
void ViewManager::ResetAtNewSpin() {
    CanPlayBonus = false;
    CanPlayX2Game = false;
    if (ViewContainer* c = Container.Get())
        if (TextNumberHelper* prize = c->TxtPrizeValue.Get()) prize->SetToNull();
}

void ViewManager::SetWinValue(int64_t value) { SlotThemeViewParts::SetWinValue(*this, value); }

void ViewManager::GetAccountTicket() { SlotThemeViewParts::GetAccountTicket(*this, TicketGameId); }

void ViewManager::ShowTicketBadge(int32_t tickets, const char* word) {
    SlotThemeViewParts::ShowTicketBadge(*this, tickets, word);
}

void ViewManager::ShowStartPlay() {
    SlotThemeViewParts::ShowStartPlay<DizuzadManager>(*this, "#");
}

void ViewManager::ShowSpinGame() {
    if (SpinView* spin = ViewSpin.Get()) spin->Show();
}

void ViewManager::RestartApp() { Platform::SceneManager::Current().LoadScene("DizuzadScene"); }

// The requested duration is not passed on to the shared dialog.
void ViewManager::ShowMessage(const std::string& message, float) { SlotThemeViewParts::ShowMessage(*this, message); }

void ViewManager::HideMessage() { SlotThemeViewParts::HideMessage(*this); }

void ViewManager::ClearMessage() { HideMessage(); }

// Gives a short state line for logs; 3 tickets with only the X2 flag set reads "tickets=3 x2".
std::string ViewManager::Describe() const {
    std::string flags;
    if (CanPlayBonus) flags += " bonus";
    if (CanPlayFreeSpin) flags += " free-spin";
    if (CanPlayX2Game) flags += " x2";
    if (IsAutoServer) flags += " server-auto";
    return "tickets=" + std::to_string(FreeTickets) + flags;
}

}  // namespace Dizuzad::View
