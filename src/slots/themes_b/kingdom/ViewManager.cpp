/*
 * Leads the game from joining a room through each spin to whatever follows it. JoinGame sets up
 * balances, lines, bet and room and picks up a series that was still running; ResultSpin decodes a
 * result, keeps it and passes it to the reels and the normal game. When the reels stop, OnSpinDone
 * sets the buttons, and OnShowWinDone picks the next step: bonus first, then free spins, then the
 * current sub-game. IsSpinDone, CanPlayBonus, CanPlayFreeSpin and IsFreeSpin carry the state
 * between these calls.
 */
#include "slots/themes_b/kingdom/ViewManager.h"

#include "core/AutoRestart.h"
#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "core/appcore/IQuickLinkLoader.h"
#include "net/records/SlotHistoryModel.h"
#include "net/rest/Connector.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/Log.h"
#include "slots/engine/KingdomManager.h"
#include "slots/engine/IMultiSlotScreen.h"
#include "slots/themes_b/SlotPayLines.h"
#include "slots/themes_b/SlotSpinDecoder.h"
#include "slots/themes_b/kingdom/SelectRoomManager.h"
#include "slots/themes_b/kingdom/SoundManager.h"

namespace RoruDozadodOvo {

namespace {

KingdomManager* Kingdom() { return KingdomManager::Instance().Get(); }


}  // namespace

void ViewManager::Start() {
    CanPlayBonus = CanPlayFreeSpin = IsFreeSpin = false;
    // No spin is running yet; AutoSpinOnce does nothing while IsSpinDone is false.
    IsSpinDone = IsNewRoom = true;
    CountFree = 0;
    if (View::ViewContainer* c = Container.Get()) {
        if (auto* bet = c->BtnBet.Get()) bet->SetInteractable(false);
        if (auto* stop = c->BtnAutoSpinStop.Get()) Utils::ClickListener(stop, [this] { StopAutoSpin(); });
    }
    // The shared overlay of every scene (dialogs, toasts, the slot jackpot list).
    if (auto loader = IQuickLinkLoader::Find()) loader->InitQuickLink("Canvas", LIST_JACKPOT_TYPE::SLOT);
    if (KingdomManager* root = Kingdom())
        AutoRestart::RegisterTheme(AutoRestart::Theme::GoldKingdom, root, [this] { RestartApp(); });
}

// The registered callback holds this object, so it has to be withdrawn before the object is gone.
void ViewManager::OnDestroy() { AutoRestart::UnregisterTheme(AutoRestart::Theme::GoldKingdom); }

void ViewManager::StartPlay() {
    ShowStartPlay();
    if (auto sounds = Managers::SoundManager::Instance()) SlotSoundBank::Play(sounds->Sound_Music_Bg);
}

void ViewManager::ShowStartPlay() {
    if (IKingdomMenu* menu = Menu.Get()) menu->Show();
    if (ITopHeader* header = TopHeader.Get()) header->Show();
    ShowSpinGame();
    // From here on the root's messages are shown through this object.
    if (KingdomManager* root = Kingdom()) root->SetShowMessage(this);
}

void ViewManager::ShowSpinGame() {
    if (auto* view = ViewSpin.Get()) view->Show();
}

bool ViewManager::AutoRunning() const {
    INormalGame* game = NormalGame.Get();
    // Without a normal game the answer is false, so callers need no check of their own.
    return game && game->IsAutoSpin;
}

// A late result only refreshes the account and reports the win; the reels and the spin flags are
// not touched.
void ViewManager::ShowLateResult(const GamePlayer& game) {
    // The app core's account already holds the result's balance.
    if (ITopHeader* header = TopHeader.Get()) header->ShowUpdateAccountInfo();
    if (KingdomManager* root = Kingdom()) root->TellLateWin(game.SpinData.TotalPrizeValue);
}

// ---- joining a room ----
void ViewManager::JoinGame(const GamePlayer& join) {
    KingdomManager* root = Kingdom();
    // A copy, because KeepNewerBalances may change the account while the join itself is const.
    GamePlayer game = join;
    if (root) root->KeepNewerBalances(game.Account);
    // Comes after the balances are settled, so that the kept game has the newer ones.
    Keep(game, false);
    HasPlayer = true;
    if (ITopHeader* header = TopHeader.Get()) header->ShowUpdateAccountInfo();
    // Set before JoinCarriedOver, so that a false value at the end of this method means the join
    // has started a spin itself.
    IsSpinDone = true;

    // Comes before SetListLines and SetNumberLine, which are given StrLastLines and
    // LastLinesCount.
    ReadLines(game.SlotInfo.LastLinesData);
    if (INormalGame* normal = NormalGame.Get()) normal->SetListLines(StrLastLines);

    // A bet of 100 is room 1 and 1000 is room 2; any other bet, 10000 among them, counts as room
    // 3.
    if (root) root->RoomId = game.BetValue == 100 ? 1 : game.BetValue == 1000 ? 2 : 3;
    if (IKingdomMenu* menu = Menu.Get()) {
        menu->SetBetValue(static_cast<int32_t>(game.BetValue));
        menu->SetNumberLine(LastLinesCount);
    }

    const bool resumeAuto = JoinCarriedOver(game, SlotGame::KINGDOM);

    View::ViewContainer* c = Container.Get();
    // A series the join resumes starts here, once: it is not left waiting for the end of a win
    // display as well, which would start it again with its total cleared.
    if (FreeSpinCount >= 1) {
        // Free spins win over auto spin when the join carries both.
        StartFreeSpin();
    } else if (!game.AutoSpin) {
        if (c) {
            c->On_BtnSpin();
            View::ViewContainer::Show(c->PanelMash, false);
            View::ViewContainer::Show(c->PanelMashPlayTry, false);
        }
    } else if (resumeAuto) {
        // An auto-spin join for which JoinCarriedOver returned false changes no buttons here.
        ResumedAutoButtons();
        if (IKingdomMenu* menu = Menu.Get()) menu->IESetAutoSpin();
    }
    JoinTickets(game.RoomID);
    // If the room asked for has not been entered by its answer yet, this enters it, with the bet
    // and room already set above.
    if (SelectRoomManager* rooms = SelectRoomManager::Instance.Get()) rooms->Joined();

    // The current sub-game's step; a spin the join already started is the one spin.
    if (root && IsSpinDone) root->PlayCurGameOnce();
}

// ---- a spin's result ----
void ViewManager::RefuseResult() {
    Platform::Log::Warning("Kingdom: a spin result failed its checks and is dropped");
    ShowMessage(VerrinLocalization::GetTranslationText("me-999002"), 3);
    // Ends a running auto series as well, so no further spin follows the refused one.
    ForceStopSpin();
    if (IKingdomMenu* menu = Menu.Get()) menu->BackToSelectRoom();
}

void ViewManager::ResultSpin(const GamePlayer& received) {
    GamePlayer game = received;
    // Decoding works on the copy and comes first, so a result that fails is neither kept nor
    // shown.
    if (!SlotSpinDecoder::DecodeSpinResult(game.SpinData)) return RefuseResult();
    const Model::SpinData& spin = game.SpinData;

    Keep(game, IKingdomMenu::IsPlayReal);
    if (SpinManager* reels = Reels.Get()) reels->GetData(spin.listSlot);
    if (INormalGame* normal = NormalGame.Get()) normal->GetData(spin);
    if (View::ViewContainer* c = Container.Get()) View::ViewContainer::SetText(c->TxtMaPhien, "#" + std::to_string(spin.SpinID));
    // Without a menu the bet is passed as 0.
    ClassResult(spin, Menu.Get() ? Menu->BetValue() : 0, "Kingdom");
}

void ViewManager::ResultBonusGame(const Platform::Json::Raw& data) { KeepBonus(data); }

void ViewManager::UpdateJackpot(int64_t value) {
    // Zero or a negative amount is ignored, and the last jackpot stays on show.
    if (value <= 0) return;
    if (IKingdomMenu* menu = Menu.Get()) menu->UpdateJackpot(value);
}

// ---- the end of a spin ----
void ViewManager::OnSpinDone() {
    INormalGame* normal = NormalGame.Get();
    ShowSpinDone(normal);
    View::ViewContainer* c = Container.Get();
    if (c) {
        // A bonus turns off all three buttons, while an auto series leaves the stop button alone
        // so that the player can still end it.
        if (CanPlayBonus) {
            c->Off_BtnSpin();
            c->Off_BtnAutoSpin();
            c->Off_BtnStopAutoSpin();
        } else if (AutoRunning()) {
            c->Off_BtnSpin();
            c->Off_BtnAutoSpin();
        }
    }
    if (IsFreeSpin) {
        if (c) {
            c->Off_BtnSpin();
            c->Off_BtnAutoSpin();
            c->Off_BtnStopAutoSpin();
        }
        // The line prize is added here, once for each free spin whose reels have stopped.
        if (KingdomManager* root = Kingdom()) TotalFreeSpinPrize += root->GamePlayer.SpinData.PaylinePrizeValue;
    }
    // The buttons return only when nothing follows by itself: no bonus, no auto series and no free
    // spins.
    if (!CanPlayBonus && !AutoRunning() && !IsFreeSpin) ButtonsBackAfterASecond();
}

void ViewManager::OnShowWinDone() {
    // If free spins were won too, CanPlayFreeSpin stays set, and a later call with CanPlayBonus
    // cleared starts them.
    if (CanPlayBonus) return ShowBonusGame();
    if (!CanPlayFreeSpin) {
        if (KingdomManager* root = Kingdom()) root->PlayCurGameOnce();
        return;
    }
    // Cleared before the start, so the next win display does not start the series a second time.
    CanPlayFreeSpin = false;
    StartFreeSpin();
}

void ViewManager::ShowBonusGame() {
    KingdomManager* root = Kingdom();
    const int32_t multiplier = root ? root->GamePlayer.SpinData.StartBonus : 0;
    if (IKingdomEffects* effects = Effects.Get()) StartCoroutine(effects->ShowEffectBonus(multiplier));
}

void ViewManager::ResetAtNewSpin() {
    // CanPlayFreeSpin and IsFreeSpin are left alone, because a free-spin series lasts over several
    // spins.
    IsBigwin = IsBigwinX8000 = IsJackpot = CanPlayBonus = false;
    if (View::ViewContainer* c = Container.Get()) {
        if (auto* prize = c->TxtPrizeValue.Get()) prize->SetToNull();
        View::ViewContainer::Show(c->PrizeBg, false);
    }
}

// ---- client auto spin ----
void ViewManager::StartAutoSpin() {
    // Comes first because a jackpot or IsBigwinX8000 left from the last spin would make
    // AutoSpinOnce end the new series at once.
    ResetAtNewSpin();
    if (INormalGame* normal = NormalGame.Get()) normal->IsAutoSpin = true;
    if (View::ViewContainer* c = Container.Get()) View::ViewContainer::Show(c->PanelMashAuto, true);
    if (KingdomManager* root = Kingdom()) root->PlayAutoSpin();
    IKingdomMenu* menu = Menu.Get();
    // A count below 1 would also end the series on its first step, so the menu's fixed count is
    // put in.
    if (menu && menu->AutoSpinTime() < 1) menu->SetFixedAutoSpinTime();
    if (auto* view = ViewAuto.Get()) view->Show();
    AutoSpinOnce();
}

void ViewManager::AutoSpinOnce() {
    // One spin at a time: a step asked while the reels turn (the 2 s restart) waits for its turn.
    if (!IsSpinDone) return;
    IKingdomMenu* menu = Menu.Get();
    const int32_t left = menu ? menu->AutoSpinTime() : 0;
    // The series ends when its count is used up, after a jackpot or an IsBigwinX8000 win, or when
    // a stop was asked for.
    if (left < 1 || IsJackpot || IsBigwinX8000 || IsStopAuto) {
        // Cleared here, or the next series would stop before its first spin.
        IsStopAuto = false;
        return StopAutoSpin();
    }
    // A spin on a free ticket does not use up the count: with 5 left, 4 is stored without tickets,
    // and 5 stays while there is one.
    if (FreeTickets < 1 && menu) menu->SetAutoSpinTime(left - 1);
    if (INormalGame* normal = NormalGame.Get()) normal->StartSpin();
}

void ViewManager::StopAutoSpin() {
    // AutoRunning reads this flag, so it has to be false before AfterAutoSpin runs.
    if (INormalGame* normal = NormalGame.Get()) normal->IsAutoSpin = false;
    if (View::ViewContainer* c = Container.Get()) View::ViewContainer::Show(c->PanelMashAuto, false);
    AfterAutoSpin(SlotGame::KINGDOM);
}

// ---- errors and messages ----
void ViewManager::HandleMessage(ESlotErrorCode code) {
    // The series is ended before the error is shown, so it does not go on spinning behind the
    // dialog.
    if (AutoRunning()) StopAutoSpin();
    ShowServerError(code);
}

void ViewManager::ForceStopSpin() {
    if (SpinManager* reels = Reels.Get()) reels->ForceStopSpin();
    // The reels are stopped first and the series after them; StopAutoSpin is skipped when no
    // series runs.
    if (AutoRunning()) StopAutoSpin();
}

void ViewManager::ShowMessage(const std::string& text, float) { ShowDialog(text); }

void ViewManager::HideMessage() { HideDialog(); }

void ViewManager::ClearMessage() { HideMessage(); }

void ViewManager::ShowConnectFail() {
    ShowMessage(VerrinLocalization::GetTranslationText("me11"), 3);
    // After the message, the current sub-game decides how to go on; the normal spin view, for one,
    // asks for a spin.
    if (KingdomManager* root = Kingdom()) root->CurGameLostConnect();
}

void ViewManager::RestartApp() {
    Platform::SceneManager::Current().LoadScene(RestartScene);
}

void ViewManager::ShowListView(const std::vector<IView*>& views) {
    // Empty entries in the list are allowed and passed over.
    for (IView* v : views)
        if (v) v->Show();
}

void ViewManager::HideListView(const std::vector<IView*>& views) {
    for (IView* v : views)
        if (v) v->Hide();
}

std::string ViewManager::Describe() const { return DescribeCycle(true, AutoRunning(), false); }

}  // namespace RoruDozadodOvo
