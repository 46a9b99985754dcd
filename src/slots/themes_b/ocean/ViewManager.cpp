/*
 * Runs the spin cycle as a chain of callbacks. A result is decoded first, then stored and handed
 * to the reels and the win display; OnSpinDone sets the buttons and adds up free-spin winnings,
 * and OnShowWinDone picks what follows: the bonus game, a free-spin series or the current
 * sub-game's step. These steps share the flags CanPlayBonus, CanPlayFreeSpin, IsFreeSpin,
 * IsAutoSpin and IsSpinDone, so the order in which they are set and read matters.
 */
#include "slots/themes_b/ocean/ViewManager.h"

#include "core/AutoRestart.h"
#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "core/appcore/IQuickLinkLoader.h"
#include "net/records/SlotHistoryModel.h"
#include "net/rest/Connector.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/Log.h"
#include "slots/engine/IMultiSlotScreen.h"
#include "slots/engine/OceanManager.h"
#include "slots/themes_b/SlotPayLines.h"
#include "slots/themes_b/SlotSpinDecoder.h"
#include "slots/themes_b/ocean/EffectManager.h"
#include "slots/themes_b/ocean/FreeSpinManager.h"
#include "slots/themes_b/ocean/MenuManager.h"
#include "slots/themes_b/ocean/NormalGameManager.h"
#include "slots/themes_b/ocean/SoundManager.h"
#include "slots/themes_b/ocean/SpinManager.h"
#include "slots/themes_b/ocean/TopHeaderManager.h"

namespace Ocean::View {

using Managers::MenuManager;

namespace {

OceanManager* Root() { return OceanManager::Instance().Get(); }


}  // namespace

void ViewManager::Start() {
    CanPlayBonus = CanPlayFreeSpin = IsFreeSpin = false;
    // IsSpinDone has to start true, because AutoSpinOnce does nothing while it is false.
    IsSpinDone = IsNewRoom = IsJoinGame = true;
    CountFree = 0;
    if (ViewContainer* c = Container.Get())
        if (auto* stop = c->BtnAutoSpinStop.Get()) ::Utils::ClickListener(stop, [this] { StopAutoSpin(); });
    if (auto loader = IQuickLinkLoader::Find()) loader->InitQuickLink("Canvas", LIST_JACKPOT_TYPE::SLOT);
    // The callback captures this object, so OnDestroy must take the registration back; otherwise a
    // restart could call into a destroyed component.
    if (OceanManager* root = Root()) AutoRestart::RegisterTheme(AutoRestart::Theme::Ocean, root, [this] { RestartApp(); });
    // The room screen comes before the hub has connected; the music at once.
    ShowStartPlay();
    if (auto sounds = Managers::SoundManager::Instance()) SlotSoundBank::Play(sounds->Sound_Music_Bg);
}

void ViewManager::OnDestroy() { AutoRestart::UnregisterTheme(AutoRestart::Theme::Ocean); }

void ViewManager::ShowStartPlay() {
    if (MenuManager* menu = Menu.Get()) menu->Show();
    if (Managers::TopHeaderManager* header = TopHeader.Get()) header->Show();
    if (OceanManager* root = Root()) root->SetShowMessage(this);
}

void ViewManager::ShowSpinGame() {
    if (auto* view = ViewSpin.Get()) view->Show();
}

// A late win reaches only the header's balance and the theme root. The stored player, the reels
// and the spin flags stay as they are, so the cycle in progress is not disturbed.
void ViewManager::ShowLateResult(const GamePlayer& game) {
    if (auto* header = TopHeader.Get()) header->ShowUpdateAccountInfo(game.Account);
    if (OceanManager* root = Root()) root->TellLateWin(game.SpinData.TotalPrizeValue);
}

// ---- joining a room ----
void ViewManager::JoinGame(const GamePlayer& join) {
    OceanManager* root = Root();
    GamePlayer game = join;
    // Balances are settled on the local copy before Keep stores it and the header shows it, so
    // both use the same figures.
    if (root) root->KeepNewerBalances(game.Account);
    Keep(game, false);
    HasPlayer = true;
    IsJoinGame = true;
    if (auto* header = TopHeader.Get()) header->ShowUpdateAccountInfo(game.Account);
    IsSpinDone = true;

    // Must come before the two blocks below, which take StrLastLines and LastLinesCount; the menu
    // in turn needs its line count before it recomputes the total bet.
    ReadLines(game.SlotInfo.LastLinesData);
    if (auto* normal = NormalGame.Get()) normal->SetListLines(StrLastLines);
    if (MenuManager* menu = Menu.Get()) {
        menu->LineNumber = LastLinesCount;
        menu->ChangeTotalBetValue();
    }

    // Remaining free spins take precedence over auto spin: with FreeSpinCount 3 and AutoSpin true,
    // the series starts and the auto-spin branch is not reached. When AutoSpin is true but
    // resumeAuto is false, none of the three branches runs.
    const bool resumeAuto = JoinCarriedOver(game, SlotGame::OCEAN);

    ViewContainer* c = Container.Get();
    // A series the join resumes starts here, once: it is not left waiting for the end of a win
    // display as well, which would start it again with its total cleared.
    if (FreeSpinCount >= 1) {
        StartFreeSpin();
    } else if (!game.AutoSpin) {
        if (c) c->On_BtnSpin();
    } else if (resumeAuto) {
        ResumedAutoButtons();
        IsAutoSpin = true;
        StartCoroutine(IEResumeAuto());
    }

    JoinTickets(game.RoomID);
    if (MenuManager* menu = Menu.Get()) menu->Joined();
    // The current sub-game's step; a spin the join already started is the one spin.
    if (root && IsSpinDone) root->PlayCurGameOnce();
}

// The flag is tested again after the wait, because a press on stop or a message may have ended
// auto spin during those two seconds.
Platform::Routine ViewManager::IEResumeAuto() {
    co_await Platform::WaitForSeconds(2);
    if (IsAutoSpin) AutoSpinOnce();
}

// ---- a spin's result ----
void ViewManager::RefuseResult() {
    Platform::Log::Warning("Ocean: a spin result failed its checks and is dropped");
    // The reels are stopped before the message, since FailSpin may leave for the room screen
    // straight afterwards.
    ForceStopSpin();
    FailSpin("me-999002");
}

void ViewManager::FailSpin(const char* key) {
    // The message itself stops a running auto spin, and that is all that happens then.
    const bool wasAuto = IsAutoSpin;
    if (OceanManager* root = Root()) root->ShowMessage(VerrinLocalization::GetTranslationText(key), 3);
    else ShowMessage(VerrinLocalization::GetTranslationText(key), 3);
    if (wasAuto) {
        // ShowMessage may already have stopped auto spin; the test keeps StopAutoSpin from running
        // a second time.
        if (IsAutoSpin) StopAutoSpin();
        return;
    }
    if (MenuManager* menu = Menu.Get()) menu->BackToSelectRoom();
}

void ViewManager::ResultSpin(const GamePlayer& received) {
    GamePlayer game = received;
    // Decoding comes before Keep, so a refused result never replaces the stored player or reaches
    // the reels.
    if (!SlotSpinDecoder::DecodeSpinResult(game.SpinData)) return RefuseResult();
    const Model::SpinData& spin = game.SpinData;

    Keep(game, MenuManager::IsPlayReal);
    if (SpinManager* reels = Reels.Get()) reels->GetData(spin.listSlot);
    if (auto* normal = NormalGame.Get()) normal->GetData(spin);
    if (ViewContainer* c = Container.Get()) ViewContainer::SetText(c->TxtMaPhien, "#" + std::to_string(spin.SpinID));
    ClassResult(spin, Menu ? Menu->BetValues() : 0, "Ocean");
}

void ViewManager::ResultBonusGame(const Platform::Json::Raw& data) { KeepBonus(data); }

void ViewManager::UpdateJackpot(int64_t value) {
    // Zero or a negative value is ignored, and the header keeps the last jackpot it was given.
    if (value <= 0) return;
    if (auto* header = TopHeader.Get()) header->ShowJackpot(value);
}

// ---- the end of a spin ----
void ViewManager::OnSpinDone() {
    auto* normal = NormalGame.Get();
    ShowSpinDone(normal);
    ViewContainer* c = Container.Get();
    // A due bonus or a running series locks all three buttons. Plain auto spin leaves the stop
    // button alone, so the player can still end it.
    if (c && (CanPlayBonus || IsFreeSpin)) {
        c->Off_BtnSpin();
        c->Off_BtnAutoSpin();
        c->Off_BtnStopAutoSpin();
    } else if (c && IsAutoSpin) {
        c->Off_BtnSpin();
        c->Off_BtnAutoSpin();
    }
    // Only the payline prize counts towards the series total: from 0, spins paying 500 and 200
    // bring it to 700.
    if (IsFreeSpin)
        if (OceanManager* root = Root()) TotalFreeSpinPrize += root->GamePlayer.SpinData.PaylinePrizeValue;
    if (!CanPlayBonus && !IsAutoSpin && !IsFreeSpin) ButtonsBackAfterASecond();
    // Straight after a room change nothing is shown and nothing follows.
    if (IsNewRoom) return;
    // Without a normal-game manager there is no win display to wait for, so the next step is taken
    // here.
    if (!normal) OnShowWinDone();
}

void ViewManager::OnShowWinDone() {
    // The bonus goes first and CanPlayFreeSpin stays set, so free spins won by the same spin
    // remain pending for a later call.
    if (CanPlayBonus) return ShowBonusGame();
    if (!CanPlayFreeSpin) {
        if (OceanManager* root = Root()) root->PlayCurGameOnce();
        return;
    }
    // Cleared before the start, so a later call does not start the same series again.
    CanPlayFreeSpin = false;
    StartFreeSpin();
}

void ViewManager::ShowBonusGame() {
    // The banner opens the bonus game when it ends.
    if (auto effects = Managers::EffectManager::Instance()) StartCoroutine(effects->ShowEffectBonus());
    else if (auto* view = ViewBonus.Get()) view->Show();
}

// CanPlayFreeSpin and IsFreeSpin are left out on purpose of this reset's list: a pending or
// running series has to outlive a single spin.
void ViewManager::ResetAtNewSpin() {
    IsBigwin = IsBigwinX8000 = IsJackpot = CanPlayBonus = false;
    if (ViewContainer* c = Container.Get()) {
        if (auto* prize = c->TxtPrizeValue.Get()) prize->SetToNull();
        ViewContainer::Show(c->ImgPrizeBg, false);
    }
}

// ---- client auto spin ----
void ViewManager::StartAutoSpin() {
    ResetAtNewSpin();
    IsAutoSpin = true;
    if (OceanManager* root = Root()) root->PlayAutoSpin();
    MenuManager* menu = Menu.Get();
    // A count below 1 is refilled here, because AutoSpinOnce would otherwise take its stop branch
    // at once.
    if (menu && menu->AutoSpinTime < 1) menu->SetFixedAutoSpinTime();
    if (auto* view = ViewAuto.Get()) view->Show();
    AutoSpinOnce();
}

void ViewManager::AutoSpinOnce() {
    // A request made while the reels turn is dropped without using up one of the counted spins.
    if (!IsSpinDone) return;
    MenuManager* menu = Menu.Get();
    const int32_t left = menu ? menu->AutoSpinTime : 0;
    // A missing menu counts as 0 spins left and so also stops. IsStopAuto is a one-time request,
    // cleared as it is obeyed so that it does not end the next auto spin too.
    if (left < 1 || IsJackpot || IsBigwinX8000 || IsStopAuto) {
        IsStopAuto = false;
        return StopAutoSpin();
    }
    // A spin on a free ticket is not counted: 10 left stays 10 with a ticket and becomes 9
    // without. The last spin takes the count from 1 to 0 and still runs; the following call stops.
    if (FreeTickets < 1 && menu) menu->AutoSpinTime = left - 1;
    if (auto* normal = NormalGame.Get()) normal->StartSpin();
}

void ViewManager::StopAutoSpin() {
    IsAutoSpin = false;
    AfterAutoSpin(SlotGame::OCEAN);
}

// ---- errors and messages ----
void ViewManager::HandleMessage(ESlotErrorCode code) {
    if (IsAutoSpin) StopAutoSpin();
    ShowServerError(code);
}

void ViewManager::ForceStopSpin() {
    if (SpinManager* reels = Reels.Get()) reels->ForceStopSpin();
}

// The duration is ignored: nothing here closes the dialog after a time, HideMessage does.
void ViewManager::ShowMessage(const std::string& text, float) {
    ShowDialog(text);
    if (IsAutoSpin) StopAutoSpin();
}

void ViewManager::HideMessage() { HideDialog(); }

void ViewManager::ClearMessage() { HideMessage(); }

void ViewManager::RestartApp() { Platform::SceneManager::Current().LoadScene(RestartScene); }

std::string ViewManager::Describe() const { return DescribeCycle(false, IsAutoSpin, true); }

}  // namespace Ocean::View
