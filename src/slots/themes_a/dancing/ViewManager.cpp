/*
 * Drives the Dancing screen from the hub's pushes to the next spin. A push is read into the
 * theme's own record, stored as the root's GamePlayer, and turned into the CanPlay flags, which
 * say what waits once the reels stop. OnSpinDone then gives back controls and shows the prize, and
 * OnShowWinDone opens what waits, with the crazy game first, then bonus, then free spins.
 * ResetAtNewSpin clears those flags, while FreeSpins outlives a spin because the next result is
 * compared with it. Calls shared by the slot themes go to SlotThemeViewParts.
 */
#include "slots/themes_a/dancing/ViewManager.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "core/appcore/IQuickLinkLoader.h"
#include "lobby/LayoutKit.h"
#include "net/rest/Connector.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "slots/engine/DancingHub.h"
#include "slots/engine/IMultiSlotScreen.h"
#include "slots/engine/SlotManagerBase.h"
#include "slots/engine/SlotThemeViewParts.h"
#include "slots/themes_a/dancing/BonusGameView.h"
#include "slots/themes_a/dancing/BonusManager.h"
#include "slots/themes_a/dancing/CrazyManager.h"
#include "slots/themes_a/dancing/DancingManager.h"
#include "slots/themes_a/dancing/FreeSpinManager.h"
#include "slots/themes_a/dancing/FreeSpinView.h"
#include "slots/themes_a/dancing/EffectManager.h"
#include "slots/themes_a/dancing/MenuManager.h"
#include "slots/themes_a/dancing/NormalGameManager.h"
#include "slots/themes_a/dancing/SpinManager.h"
#include "slots/themes_a/dancing/SpinView.h"
#include "slots/themes_a/dancing/SubGameSeam.h"
#include "slots/themes_a/dancing/TopHeaderManager.h"
#include "slots/themes_a/dancing/Ui.h"
#include "slots/themes_a/dancing/ViewContainer.h"

namespace Dancing::View {

namespace {

using Ui::Interactable;
using Ui::SetShown;
using Ui::SetText;

// Adds a call to the log of a view that is set, and does nothing for one that is not.
template <class V>
void Record(const Platform::Handle<V>& seam, const std::string& call) {
    if (V* s = seam.Get()) s->Record(call);
}
template <class V>
void ShowView(const Platform::Handle<V>& seam, bool shown) {
    if (V* s = seam.Get()) shown ? s->Show() : s->Hide();
}

}  // namespace

void ViewManager::Start() {
    // When the shared setup returns false the start ends here, with the play buttons left as they
    // were.
    if (!SlotThemeViewParts::StartControls(*this)) return;
    // Nothing can be played before the join, which gives the play buttons back.
    if (ViewContainer* c = Container.Get()) c->DisablePlayButtons();
}

void ViewManager::OnSpinPressed() { SlotThemeViewParts::SpinPressed(*this, "ShowPanelAuto", &ViewManager::ShowPanelAuto); }

void ViewManager::OnSpinReleased() { SlotThemeViewParts::SpinReleased(*this, "ShowPanelAuto"); }

// Reads a push's raw JSON as the theme's record T. A failed read gives an empty optional and logs
// the push name with the reader's error, so callers act only on a whole record and the screen
// keeps its last state.
template <class T>
std::optional<T> ViewManager::Own(const Platform::Json::Raw& source, const char* push) {
    std::string error;
    auto record = Platform::Json::Read<T>(source, &error);
    if (!record) Platform::Log::Error(std::string("Dancing ") + push + " skipped: " + error);
    return record;
}

bool ViewManager::AutoSpinOn() const {
    const Managers::NormalGameManager* normal = Normal.Get();
    return normal && normal->IsAutoSpin;
}

void ViewManager::JoinGame(const SlotModel::DancingPlayer& game) {
    // The record picks the other overload, the one taking Model::GamePlayer, so this does not call
    // itself.
    if (auto record = Own<Model::GamePlayer>(game.Source, "JoinGame")) JoinGame(*record);
}

void ViewManager::ResultSpin(const SlotModel::DancingPlayer& game) {
    if (auto record = Own<Model::GamePlayer>(game.Source, "ResultSpin")) ResultSpin(*record);
}

// Uses only the account and the total prize of a late result. GamePlayer, the flags and the reels
// stay untouched, so a spin or sub-game now on screen is not disturbed.
void ViewManager::ShowLateResult(const SlotModel::DancingPlayer& game) {
    DancingManager* root = DancingManager::Current();
    auto record = Own<Model::GamePlayer>(game.Source, "ResultSpin");
    if (!root || !record) return;
    if (Managers::MenuManager::IsPlayReal) {
        root->AccountInfo = record->Account;
        if (auto* header = Header.Get()) header->ShowUpdateAccountInfo(record->Account);
    }
    // A late result without spin data is told as a win of 0.
    root->TellLateWin(record->SpinData ? record->SpinData->TotalPrizeValue : 0);
}

void ViewManager::UpdateSlotAccountInfo(const Platform::Json::Raw& info) {
    if (auto record = Own<Model::SlotAccountInfo>(info, "UpdateSlotAccountInfo")) UpdateSlotAccountInfo(*record);
}

void ViewManager::JoinGame(const Model::GamePlayer& joined) {
    DancingManager* root = DancingManager::Current();
    ViewContainer* c = Container.Get();
    Managers::MenuManager* menu = Menu.Get();
    SpinManager* reels = Reels.Get();
    if (!root || !c || !menu || !reels) return;
    Platform::Log::Debug("JoinGame");
    root->HideLoading();
    // The join is copied into the root first and worked on through a reference to that copy, so
    // the changes below are what later calls such as FreeSpinOnce and StartAutoSpin read.
    root->GamePlayer = joined;
    Model::GamePlayer& game = *root->GamePlayer;
    // Has to come before the account is copied to the root and shown in the header, since both
    // take game.Account as this call leaves it.
    root->KeepNewerBalances(game.Account);
    root->AccountInfo = game.Account;
    if (auto* header = Header.Get()) header->ShowUpdateAccountInfoJoinGame(game.Account);
    menu->SetBetValue(game.SlotInfo.BetValue);
    // Room and bet are copied up from SlotInfo because the auto-spin calls to the hub read RoomID
    // from the player record itself.
    game.RoomID = game.SlotInfo.RoomID;
    game.BetValue = game.SlotInfo.BetValue;
    menu->SetNumberLine(game.TotalLine);
    SetWinValue(game.SlotInfo.X2StartValue);
    reels->IsSpinDone = true;
    if (game.RoomID == 1) GetAccountTicket();
    // The crazy game's own manager reads the accumulate state.
    Record(ViewTichLuy, "CheckCrazyGame");
    if (Managers::CrazyManager* crazy = Managers::CrazyManager::Instance().Get()) crazy->CheckCrazyGame(game.AccumulateGame);
    // The normal game is made current first, and what waits is then played over it in the order
    // free spins, bonus, crazy game. The last one set is therefore the one the chain further down
    // shows first.
    root->PlayNormalSpin();
    if (game.SlotInfo.FreeSpins < 1) {
        reels->SetItemNormalJoinGame();
        reels->HideStickyWild();
        CanPlayFreeSpin = false;
        SetShown(c->PanelFreeSpin, false);
    } else {
        CanPlayFreeSpin = true;
        root->PlayFreeSpin();
    }
    // A bonus waits if the status says so or if the join carries a bonus game with items; either
    // is enough.
    const bool bonusWaits = game.SlotInfo.GameStatus == Model::SlotAccountInfo::StatusBonusGame ||
                            (game.BonusGame && game.BonusGame->HasItems());
    if (bonusWaits) {
        CanPlayBonus = true;
        root->PlayBonusGame();
    } else {
        CanPlayBonus = false;
        ShowView(ViewBonus, false);
    }
    if (game.SlotInfo.GameStatus == Model::SlotAccountInfo::StatusCrazyGame) {
        CanPlayCrazy = true;
        root->PlayCrazyGame();
    } else {
        CanPlayCrazy = false;
        ShowView(ViewTichLuy, false);
    }
    FreeSpins = game.SlotInfo.FreeSpins;
    // Only one view opens, though several flags may be set. With the crazy status and 5 free
    // spins, CanPlayCrazy and CanPlayFreeSpin are both true, the crazy view is shown, and the free
    // spins stay flagged for later.
    if (CanPlayCrazy) {
        ShowView(ViewTichLuy, true);
    } else if (CanPlayBonus) {
        ShowView(ViewBonus, true);
    } else if (CanPlayFreeSpin) {
        ShowView(ViewFree, true);
        // Resumed free spins skip the effect and start at once: FreeSpinOnce reads the count from
        // the record stored above.
        reels->SetItemGoldJoinGame();
        FreeSpinOnce();
    } else if (game.AutoSpin) {
        // Inside the multi-slot screen the series resumes after MultiSlotAutoSeconds; elsewhere
        // the next spin is asked for right away.
        if (IMultiSlotScreen::Current()) StartCoroutine(IEAutoSpinOnce());
        else AutoSpinOnce();
    } else {
        c->EnablePlayButtons();
        Interactable(c->BtnStartSpin, true);
        SetShown(c->ImgSpin, true);
        c->QuickSpinDisable();
        if (IMultiSlotScreen::Current()) StopAutoSpin();
        root->PlayCurGameOnce();
    }
    if (!Managers::MenuManager::IsPlayReal) menu->ShowPlayTry();
    // Zero stands for no jackpot received yet, so a value the hub has already sent is not replaced
    // by the room's default on a later join.
    if (_jackpotData == 0) SetJackpotDefault(game.SlotInfo.RoomID);
}

int64_t ViewManager::DefaultJackpot(int32_t roomId) {
    switch (roomId) {
        case 1: return 500000;
        case 2: return 5000000;
        case 3: return 50000000;
        default: return 0;
    }
}

void ViewManager::SetJackpotDefault(int32_t roomId) {
    const int64_t value = DefaultJackpot(roomId);
    // A room without a default leaves the header's jackpot alone. Room 2 counts up from zero to
    // 5000000, while room 4 gets 0 and returns here.
    if (value == 0) return;
    Managers::TopHeaderManager* header = Header.Get();
    if (TextNumberHelper* jackpot = header ? header->TxtJackpot.Get() : nullptr) jackpot->IncreaseFromZeroTo(value);
}

void ViewManager::UpdateJackpot(int64_t value) {
    // Kept even when there is no menu to show it, so that a later join sees it and does not put
    // the default in its place.
    _jackpotData = value;
    if (Managers::MenuManager* menu = Menu.Get()) menu->UpdateJackpot(value);
}

void ViewManager::UpdateSlotAccountInfo(const Model::SlotAccountInfo& info) {
    DancingManager* root = DancingManager::Current();
    // Before the first join there is no player to update.
    if (!root || !root->GamePlayer) return;
    // Replaces only the slot part of the player; the account, room and spin data of the last join
    // or result stay.
    root->GamePlayer->SlotInfo = info;
    SetWinValue(info.LastPrizeValue);
    // Follows the push both ways: it can raise the bonus flag and also clear one set by an earlier
    // result.
    CanPlayBonus = info.CanPlayBonusGame;
}

// Stores a result and works out what comes after the reels stop. It opens no bonus, crazy or
// free-spin view itself; it sets the flags that OnSpinDone and OnShowWinDone act on.
void ViewManager::ResultSpin(const Model::GamePlayer& result) {
    DancingManager* root = DancingManager::Current();
    SpinManager* reels = Reels.Get();
    ViewContainer* c = Container.Get();
    if (!root || !reels || !c) return;
    root->GamePlayer = result;
    Model::GamePlayer& game = *root->GamePlayer;
    const bool real = Managers::MenuManager::IsPlayReal;
    // A trial result must not overwrite the real account, so it is kept out of AccountInfo.
    if (real) root->AccountInfo = game.Account;
    // A result without spin data gets a default one, so the reference taken next is valid and
    // FreeSpinOnce later finds SpinData present.
    if (!game.SpinData) game.SpinData.emplace();
    Model::SpinData& spin = *game.SpinData;
    reels->GetData(spin.SlotsData);
    // The prizes are converted before the normal game is handed the spin, so it receives the
    // converted data.
    spin.ConvertPrizeData(spin.PrizesData, spin.PositionData);
    if (auto* normal = Normal.Get()) normal->GetDataSpin(spin);
    SetText(c->TxtMaphien, "#" + std::to_string(spin.SpinID));
    CanPlayFreeSpin = game.SlotInfo.FreeSpins > 0;
    if (!CanPlayFreeSpin) {
        IsFreespinEffect = false;
    } else {
        // A series under way stays current: switching it to itself would make it its own way back,
        // and its end would start it over.
        if (root->CurSubGame.Get() != root->FreeSpinGame.Get()) root->PlayFreeSpin();
        // Compares with the old count, so it must run before FreeSpins is overwritten. Going from
        // 3 to 8 means more spins were won and the effect plays; going from 3 to 2 is just one
        // used, and it does not.
        IsFreespinEffect = FreeSpins < game.SlotInfo.FreeSpins;
        FreeSpins = game.SlotInfo.FreeSpins;
    }
    // Only raises the flag. A result without a bonus leaves it alone, and ResetAtNewSpin is what
    // clears it before the next spin.
    if (game.SlotInfo.CanPlayBonusGame || !spin.BonusGameData.empty()) {
        CanPlayBonus = true;
        root->PlayBonusGame();
    }
    // Trial results never open the crazy game.
    if (real) {
        // A result that carries no accumulate state, or a null one, is not passed on, so the crazy
        // manager is not asked to read an empty value.
        if (!game.AccumulateGame.IsAbsent() && !game.AccumulateGame.IsNull()) {
            Record(ViewTichLuy, "CheckCrazyGame");
            if (Managers::CrazyManager* crazy = Managers::CrazyManager::Instance().Get())
                crazy->CheckCrazyGame(game.AccumulateGame);
        }
        if (spin.GameStatus == Model::SpinData::StatusCrazyGame) {
            CanPlayCrazy = true;
            root->PlayCrazyGame();
        }
    }
    // The series ends when the result says auto spin is off or its count is 0. This stays last
    // because StopAutoSpin reads the flags set above to decide whether the play buttons must be
    // disabled.
    if (AutoSpinOn() && (!game.AutoSpin || game.TotalAutoSpin == 0)) StopAutoSpin();
}

void ViewManager::ResultBonusGame(const Platform::Json::Raw& data) {
    Record(ViewBonus, "CheckResultBonusGame");
    if (Managers::BonusManager* bonus = Managers::BonusManager::Instance.Get()) bonus->CheckResultBonusGame(data);
}

void ViewManager::ResultAccumulateGame(const Platform::Json::Raw& data) {
    Record(ViewTichLuy, "CheckResultAccumulate");
    if (Managers::CrazyManager* crazy = Managers::CrazyManager::Instance().Get()) crazy->CheckResultAccumulate(data);
}

void ViewManager::ForceStopSpin() {
    if (SpinManager* reels = Reels.Get()) reels->ForceStopSpin();
}

void ViewManager::HandleMessage(ESlotErrorCode code) {
    // Closing the game is passed as a callback, and the game manager is looked up only when it
    // runs.
    SlotThemeViewParts::HandleMessage(*this, code, [] {
        if (auto gm = GameManager::Instance()) gm->CloseGame();
    });
}

void ViewManager::OnSpinDone() {
    ViewContainer* c = Container.Get();
    const SpinManager* reels = Reels.Get();
    if (!c) return;
    // Controls come back only if nothing waits and the reels hold no gold items; otherwise they
    // stay as they are and only the prize is shown.
    if (!CanPlayBonus && !CanPlayCrazy && !CanPlayFreeSpin && !(reels && reels->IsItemGold)) {
        Interactable(c->BtnStartSpin, true);
        SetShown(c->ImgSpin, true);
        // During auto spin only the spin button returns. Trial/real, lines and bet stay off so the
        // stake cannot be changed in the middle of a series.
        if (!AutoSpinOn()) {
            Interactable(c->BtnPlayReal, true);
            Interactable(c->BtnPlayTry, true);
            if (Managers::MenuManager::IsPlayReal) {
                Interactable(c->BtnLine, true);
                Interactable(c->BtnBet, true);
            }
        }
    }
    if (Managers::NormalGameManager* normal = Normal.Get()) {
        normal->ShowPrizeValues();
        normal->ShowWinPrize();
    }
}

void ViewManager::OnShowWinDone() {
    DancingManager* root = DancingManager::Current();
    ViewContainer* c = Container.Get();
    if (!root || !c) return;
    if (!CanPlayBonus && !CanPlayFreeSpin && !CanPlayCrazy) {
        Interactable(c->BtnStartSpin, true);
        SetShown(c->ImgSpin, true);
        if (!AutoSpinOn())
            for (auto* b : {&c->BtnPlayReal, &c->BtnPlayTry, &c->BtnLine, &c->BtnBet}) Interactable(*b, true);
    }
    // Same order of choice as in a join. With both a bonus and free spins flagged, the bonus opens
    // and CanPlayFreeSpin stays set.
    if (CanPlayCrazy) {
        ShowTichluy();
    } else if (CanPlayBonus) {
        c->DisablePlayButtons();
        ShowBonusGame();
    } else if (CanPlayFreeSpin) {
        StartFreeSpin();
    } else {
        root->PlayCurGameOnce();
    }
}

void ViewManager::StartFreeSpin() {
    // The effect runs only when the last result raised the count; a series already going on moves
    // straight to its next spin.
    if (IsFreespinEffect) StartCoroutine(IEStartFreeSpin());
    else StartFreeSpinNow();
}

Platform::Routine ViewManager::IEStartFreeSpin() {
    // The view may be destroyed during the wait, so after it the handle is asked again instead of
    // using this.
    Platform::Handle<ViewManager> self(this);
    ShowFreeSpin();
    // Cleared before the wait, so another StartFreeSpin does not play the same effect twice.
    IsFreespinEffect = false;
    co_await Platform::WaitForSeconds(FreeSpinEffectSeconds);
    if (ViewManager* view = self.Get()) view->StartFreeSpinNow();
}

void ViewManager::StartFreeSpinNow() {
    // The reels are switched to gold items before FreeSpinOnce can start a spin.
    if (SpinManager* reels = Reels.Get()) reels->SetItemGold();
    ShowView(ViewFree, true);
    FreeSpinOnce();
}

// Takes one step of the free-spin series: it starts a spin while the stored record has any left,
// or closes the series. The count is not lowered here but comes with each result, so 2 left means
// a spin, a result with 1, another spin, a result with 0, and the next call ends it.
void ViewManager::FreeSpinOnce() {
    DancingManager* root = DancingManager::Current();
    if (!root || !root->GamePlayer) return;
    const Model::GamePlayer& game = *root->GamePlayer;
    const int32_t n = game.SlotInfo.FreeSpins;
    // After a result the multiplier is that spin's own; right after a join there may be no spin
    // data, and the slot info's multiplier is used.
    const int32_t multiplier = game.SpinData ? game.SpinData->FreeSpinMultiplier : game.SlotInfo.FreeSpinMultiplier;
    Record(ViewFree, "UpdateFreeCount " + std::to_string(n) + " x" + std::to_string(multiplier));
    Managers::FreeSpinManager* panel = Managers::FreeSpinManager::Instance.Get();
    if (panel) panel->UpdateFreeCount(n, multiplier);
    if (n > 0) {
        if (Managers::NormalGameManager* normal = Normal.Get()) normal->StartSpin();
        return;
    }
    // At the end the normal items return and the sticky wilds are hidden before the result of the
    // series is shown.
    if (SpinManager* reels = Reels.Get()) {
        reels->SetItemNormal();
        reels->HideStickyWild();
    }
    Record(ViewFree, "ShowFreeSpinResult");
    if (panel) panel->ShowFreeSpinResult(game.SlotInfo);
    CanPlayFreeSpin = false;
}

void ViewManager::StartAutoSpin() {
    DancingManager* root = DancingManager::Current();
    Managers::MenuManager* menu = Menu.Get();
    Managers::NormalGameManager* normal = Normal.Get();
    if (!root || !menu || !normal) return;
    // AutoSpinOn reads this flag, so it is set before the first spin of the series is asked for.
    normal->IsAutoSpin = true;
    root->PlayAutoSpin();
    // A count below 1 becomes 100 before it is sent, so the hub is not told of a series with no
    // spins.
    if (menu->AutoSpinTime < 1) menu->AutoSpinTime = StopAutoCount;
    ShowView(ViewAuto, true);
    // The hub call needs the room and currency of a joined player; without one it is skipped.
    if (root->GamePlayer)
        if (DancingHub* hub = root->Hub.Get())
            hub->SetAutoSpin(root->GamePlayer->RoomID, root->GamePlayer->CurrencyID, menu->LineNumber, menu->AutoSpinTime, true);
    AutoSpinOnce();
    SoundManager::Play(Sound::Sound_Button_Auto);
}

void ViewManager::AutoSpinOnce() { SlotThemeViewParts::AutoSpinOnce(*this); }

Platform::Routine ViewManager::IEAutoSpinOnce() {
    return SlotThemeViewParts::AutoSpinAfter(Platform::Handle<ViewManager>(this), MultiSlotAutoSeconds);
}

// Ends a series and puts its controls back. A multi-slot join also calls it with no series
// running, so each step has to work when auto spin is already off.
void ViewManager::StopAutoSpin() {
    ViewContainer* c = Container.Get();
    DancingManager* root = DancingManager::Current();
    Managers::MenuManager* menu = Menu.Get();
    if (!c || !root || !menu) return;
    c->QuickSpinDisable();
    IsQuickSpin = false;
    if (auto* normal = Normal.Get()) normal->IsAutoSpin = false;
    HidePanelAuto();
    ShowView(ViewAuto, false);
    if (IMultiSlotScreen* multi = IMultiSlotScreen::Current()) multi->SetDataStopAuto(SlotGame::DANCING);
    // A count that has run out sends the hub nothing; only a series stopped with spins left, say
    // 40, is reported as off.
    if (menu->AutoSpinTime < 1) {
        SetText(c->TxtNumAutoSpin, "0");
    } else if (root->GamePlayer) {
        // The server's record of the series is told the same lines and count whatever was played.
        if (DancingHub* hub = root->Hub.Get())
            hub->SetAutoSpin(root->GamePlayer->RoomID, root->GamePlayer->CurrencyID, StopAutoLines, StopAutoCount, false);
    }
    SetText(c->TxtNumAutoSpin, "");
    root->ResumeLastGame();
    const SpinManager* reels = Reels.Get();
    // A waiting game or reels still turning keep the play buttons off, so stopping a series cannot
    // open the way to a second spin. OnSpinDone or OnShowWinDone gives them back.
    if (CanPlayBonus || CanPlayFreeSpin || CanPlayCrazy || (reels && !reels->IsSpinDone)) c->DisablePlayButtons();
}

void ViewManager::ShowPanelAuto() {
    // Trial play gets a message instead of the panel, and IsShowPanelAuto is not set.
    if (!Managers::MenuManager::IsPlayReal) {
        if (DancingManager* root = DancingManager::Current())
            root->ShowMessage(VerrinLocalization::GetTranslationText("me35"), 3);
        return;
    }
    IsShowPanelAuto = true;
    ViewContainer* c = Container.Get();
    if (!c) return;
    SetShown(c->PanelAutoMask, true);
    if (Platform::GameObject* panel = c->PanelAuto.Get()) {
        // Made active before the slide, because HidePanelAuto leaves it inactive at x 370, from
        // where it moves to 0.
        panel->SetActive(true);
        Platform::Tweens::LocalMove(panel->GetTransform(), {0, 0, 0}, PanelAutoSlideSeconds);
    }
}

void ViewManager::HidePanelAuto() {
    IsShowPanelAuto = false;
    ViewContainer* c = Container.Get();
    if (!c) return;
    if (Platform::GameObject* panel = c->PanelAuto.Get()) {
        Platform::Transform* t = panel->GetTransform();
        // A slide still running would pull the panel back towards 0 after it is placed, so it is
        // stopped first.
        Platform::Tweens::Kill(t);
        t->SetLocalPosition({PanelAutoHiddenX, t->LocalPosition().y, 0});
        // The panel spans the window: moved aside it would still show its count buttons (and take
        // their taps) over the reels and the windows; closed, it is out of sight.
        panel->SetActive(false);
    }
    SetShown(c->PanelAutoMask, false);
}

void ViewManager::ShowTichluy() {
    // The effect runs as a coroutine of the effect manager, not of this view; without that manager
    // nothing is started.
    if (EffectManager* effects = Effects.Get()) effects->StartCoroutine(effects->ShowEffect_Crazy());
}

void ViewManager::HideTichLuy() { ShowView(ViewTichLuy, false); }

void ViewManager::ShowFreeSpin() {
    if (EffectManager* effects = Effects.Get()) effects->StartCoroutine(effects->ShowEffect_Freespin());
}

void ViewManager::ShowBonusGame() {
    if (EffectManager* effects = Effects.Get()) effects->StartCoroutine(effects->ShowEffect_Bonus());
}

void ViewManager::QuickSpin() { SlotThemeViewParts::SetQuickSpin(*this, true); }

void ViewManager::StopQuickSpin() { SlotThemeViewParts::SetQuickSpin(*this, false); }

// Clears what the last result set up. ResultSpin only raises the bonus and crazy flags, so without
// this an old one would open its game again after the next spin. FreeSpins is left alone because
// the next result is compared with it.
void ViewManager::ResetAtNewSpin() {
    CanPlayBonus = false;
    CanPlayFreeSpin = false;
    CanPlayCrazy = false;
    if (ViewContainer* c = Container.Get()) {
        if (TextNumberHelper* prize = c->TxtPrizeValue.Get()) prize->SetToNull();
        SetShown(c->ImgPrizeValue, false);
    }
}

void ViewManager::SetWinValue(int64_t value) { SlotThemeViewParts::SetWinValue(*this, value); }

void ViewManager::GetAccountTicket() { SlotThemeViewParts::GetAccountTicket(*this, TicketGameId); }

void ViewManager::ShowStartPlay() {
    // Menu and header are filled before the shared start runs.
    if (Managers::MenuManager* menu = Menu.Get()) menu->Show();
    if (Managers::TopHeaderManager* header = Header.Get()) header->Show();
    SlotThemeViewParts::ShowStartPlay<DancingManager>(*this, "");
}

void ViewManager::ShowSpinGame() {
    if (SpinView* spin = ViewSpin.Get()) spin->Show();
}

// Starts over by loading the Dancing scene anew, so state held in this view's fields is lost.
void ViewManager::RestartApp() { Platform::SceneManager::Current().LoadScene("DancingSlotScene"); }

// The duration is not used: the message is passed on without it.
void ViewManager::ShowMessage(const std::string& message, float) { SlotThemeViewParts::ShowMessage(*this, message); }

void ViewManager::HideMessage() { SlotThemeViewParts::HideMessage(*this); }

void ViewManager::ClearMessage() { HideMessage(); }

std::string ViewManager::Describe() const {
    // Each flag brings its own leading space, so the text ends cleanly when none is set. Three
    // free spins in an auto series give "free=3 tickets=0 jackpot=0 free-spin auto".
    std::string flags;
    if (CanPlayCrazy) flags += " crazy";
    if (CanPlayBonus) flags += " bonus";
    if (CanPlayFreeSpin) flags += " free-spin";
    if (IsFreespinEffect) flags += " free-spin-effect";
    if (AutoSpinOn()) flags += " auto";
    return "free=" + std::to_string(FreeSpins) + " tickets=" + std::to_string(FreeTickets) +
           " jackpot=" + std::to_string(_jackpotData) + flags;
}

}  // namespace Dancing::View
