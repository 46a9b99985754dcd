/*
 * Moves the player between the room screen and the play screen, and keeps the stake and play mode
 * that a spin depends on. A pick goes from SelectRoom to the hub; the accepted answer or Joined
 * then leads to HandleSelectRoom, which sets the root's RoomId before the bet, the jackpot request
 * and StartPlay read it. Leaving through BackToSelectRoom, ReturnLobby or OnDisable passes through
 * ResetPlayScreen, so that a display or a won feature of one room does not run on into the next.
 * IsPlayReal is static and shared with the normal game, which picks a hub spin or a trial result
 * by it.
 */
#include "slots/themes_b/ocean/MenuManager.h"

#include "core/AnimationControl.h"
#include "core/TextNumberHelper.h"
#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "slots/themes_b/SlotCurrency.h"
#include "net/rest/Connector.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/ui/Image.h"
#include "slots/engine/IMultiSlotScreen.h"
#include "slots/engine/multislot/MultiSlotManager.h"
#include "slots/engine/OceanManager.h"
#include "slots/themes_b/ocean/BonusManager.h"
#include "slots/themes_b/ocean/DrawLine.h"
#include "slots/themes_b/ocean/EffectManager.h"
#include "slots/themes_b/ocean/NormalGameManager.h"
#include "slots/themes_b/ocean/OceanTrialManager.h"
#include "slots/themes_b/ocean/SoundManager.h"
#include "slots/themes_b/ocean/SpinManager.h"
#include "slots/themes_b/ocean/TopHeaderManager.h"
#include "slots/themes_b/ocean/ViewManager.h"

namespace Ocean::Managers {

using View::ViewContainer;

namespace {
// Fetched anew at each use and possibly null, so callers test it or fall back to a room number of
// their own.
OceanManager* Root() { return OceanManager::Instance().Get(); }
}  // namespace

// Without a container no button is wired and the room pictures are left as they are.
void MenuManager::Start() {
    ViewContainer* c = Container.Get();
    if (!c) return;
    // The room buttons are found by name under the panel. The listener copies n, so each button
    // keeps its own room after the loop has moved on.
    if (Platform::GameObject* rooms = c->PanelSelectRoom.Get())
        for (int n = 1; n <= 3; ++n)
            if (Platform::GameObject* b = rooms->Find("BtnRoom" + std::to_string(n)))
                if (auto* button = b->GetComponent<Platform::Button>()) ::Utils::ClickListener(button, [this, n] { SelectRoom(n); });
    ::Utils::ClickListener(c->BtnBackRoom.Get(), [this] { BackToSelectRoom(); });
    ::Utils::ClickListener(c->BtnSanh.Get(), [this] { ReturnLobby(); });
    // The rooms are the first screen, so the way out is the lobby; StartPlay swaps this button for
    // BtnBackRoom, and BackToSelectRoom swaps them back.
    c->ShowLobbyButton(true);
    ::Utils::ClickListener(c->BtnPlayTry.Get(), [this] { PlayTry(); });
    ::Utils::ClickListener(c->BtnPlayReal.Get(), [this] { PlayReal(); });
    ::Utils::ClickListener(c->BtnAutoSpin.Get(), [this] { SetAutoSpin(6); });
    ::Utils::ClickListener(c->BtnLine.Get(), [this] { OnClickLine(); });
    ResetAll();
}

// ---- the multi-slot screen's hand-over ----
namespace {
// The cast gives null both when there is no current screen and when it is of another class, so
// callers need a single test.
MultiSlotManager* MultiSlot() { return dynamic_cast<MultiSlotManager*>(IMultiSlotScreen::Current()); }
}  // namespace

void MenuManager::OnEnable() {
    MultiSlotManager* multi = MultiSlot();
    if (!multi || !multi->OceanData) return;
    // Brings up the room screen with fresh jackpots before the kept record is applied by JoinGame
    // below.
    Show();
    if (TopHeaderManager* header = Header.Get()) header->Show();
    if (View::ViewManager* view = Manager.Get()) {
        // The background series stopped while the theme was hidden: its own auto ends with it.
        if (view->IsAutoSpin && !multi->CheckIsGameAuto(SlotGame::OCEAN)) view->StopAutoSpin();
        view->ShowSpinGame();
        view->JoinGame(*multi->OceanData);
    }
}

// The auto-spin state is reported before the reset, so the report cannot depend on what the reset
// changes. The reset also runs when there is no multi-slot screen.
void MenuManager::OnDisable() {
    if (MultiSlotManager* multi = MultiSlot()) {
        View::ViewManager* view = Manager.Get();
        multi->SetBtnChoseSlotState(SlotGame::OCEAN, view && view->IsAutoSpin);
    }
    ResetPlayScreen();
}

void MenuManager::OnClickLine() {
    if (!IsPlayReal) return;
    if (ViewContainer* c = Container.Get()) ViewContainer::Show(c->PanelSelectLine, true);
}

void MenuManager::Show() {
    ViewContainer* c = Container.Get();
    if (c) {
        ViewContainer::Show(c->PanelSelectRoom, true);
        // Trial play needs a room to take its results from, so the button stays dead until
        // StartPlay enables it.
        ViewContainer::Clickable(c->BtnPlayTry, false);
    }
    // Old swims are cancelled before new ones are drawn; otherwise a second Show would leave two
    // series running.
    StopFish();
    MoveFish();
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    if (!connector) return;
    // The reply may arrive after this component is gone, so the callback keeps a handle and
    // resolves it again instead of using this.
    Platform::Handle<MenuManager> self(this);
    // Without rows the old amounts stay on the buttons. The room check protects the index: RoomID
    // 3 writes text 2, and RoomID 4 is skipped.
    connector->GetJackPotAllOcean(SlotCurrency(), [self](const std::optional<std::vector<Ocean::Model::JackpotData>>& rows) {
        MenuManager* menu = self.Get();
        if (!menu || !rows) return;
        for (const auto& row : *rows)
            if (row.RoomID >= 1 && row.RoomID <= 3)
                if (TextNumberHelper* text = menu->TxtRoomJackpot[static_cast<size_t>(row.RoomID - 1)].Get())
                    text->SetTo(row.JackpotFund);
    });
}

void MenuManager::SelectRoom(int32_t roomId) {
    ResetAll();
    OceanManager* root = Root();
    if (!root || !root->Hub || roomId < 1 || roomId > 3) return;
    Platform::Handle<MenuManager> self(this);
    // The pick is noted before the request goes out, so an answer or a join that comes back
    // quickly already finds it.
    asked_.Asked(roomId);
    root->Hub->PlayNow(roomId, SlotCurrency(), [self, roomId](bool accepted) {
        MenuManager* menu = self.Get();
        // The answer and the join can each lead into the room; asked_ is consulted on both paths
        // so that StartPlay is not run twice for one pick.
        if (menu && menu->asked_.Answered(roomId, accepted)) menu->HandleSelectRoom(roomId);
    });
}

void MenuManager::Joined() {
    // A 0 from Enter means there is no room to go into, and the call is skipped.
    if (const int32_t room = asked_.Enter()) HandleSelectRoom(room);
}

void MenuManager::HandleSelectRoom(int32_t roomId) {
    OceanManager* root = Root();
    if (!root || roomId < 1 || roomId > 3) return;
    // Must come before the calls below: BetValues derives the bet from RoomId, so with the old
    // room still set the jackpot request and the bet text would carry the wrong stake.
    root->RoomId = roomId;
    SetUiRoom(roomId);
    StartCoroutine(StartPlay());
    if (root->Hub) root->Hub->GetJackpot(SlotCurrency(), BetValues());
    if (ViewContainer* c = Container.Get()) ViewContainer::SetText(c->TxtBetValue, ::Utils::NumberGroup(BetValues()));
    // The picked button plays "Up" during the pause; StartPlay returns the buttons to "Idle"
    // afterwards.
    if (AnimationControl* button = BtnRoomAnim[static_cast<size_t>(roomId - 1)].Get()) button->Play("Up");
}

Platform::Routine MenuManager::StartPlay() {
    if (auto sounds = SoundManager::Instance()) {
        SlotSoundBank::Play(sounds->Sound_Select_Room);
        if (auto* music = sounds->Sound_Music_Bg.Get()) music->Stop();
    }
    if (View::ViewManager* view = Manager.Get()) view->ShowSpinGame();
    // The handles and RoomId are read again after this wait, because objects or the room may have
    // changed while it ran.
    co_await Platform::WaitForSeconds(StartPlaySeconds);
    for (const auto& button : BtnRoomAnim)
        if (AnimationControl* a = button.Get()) a->Play("Idle");
    // Also ends the fish's repeats, which are timers of this component and do not stop with the
    // panel.
    HideRoomScreen();
    if (ViewContainer* c = Container.Get()) {
        ViewContainer::ShowButton(c->BtnPlayReal, false);
        ViewContainer::ShowButton(c->BtnPlayTry, true);
        ViewContainer::Clickable(c->BtnPlayTry, true);
        ViewContainer::SetText(c->TxtMaPhien, "#");
        ViewContainer::SetText(c->TxtWin, "0");
        c->ShowLobbyButton(false);
        ViewContainer::ShowButton(c->BtnBackRoom, true);
    }
    if (SpinManager* reels = Reels.Get()) reels->InitSlotItems(Root() ? Root()->RoomId : 1);
    ChangeTotalBetValue();
}

void MenuManager::SetUiRoom(int32_t roomId) {
    for (size_t n = 0; n < ImageBG.size(); ++n) {
        // Index n stands for room n + 1: room 2 switches on index 1 of both arrays and switches
        // off 0 and 2.
        const bool shown = static_cast<int32_t>(n) + 1 == roomId;
        for (auto* image : {ImageBG[n].Get(), ImagePayTable[n].Get()})
            if (image) image->GetGameObject()->SetActive(shown);
    }
}

// No index gives room 0, so none of the pictures matches and all go off.
void MenuManager::ResetAll() { SetUiRoom(0); }

void MenuManager::HideRoomScreen() {
    if (ViewContainer* c = Container.Get()) ViewContainer::Show(c->PanelSelectRoom, false);
    StopFish();
}

// ---- the fish of the room screen ----
void MenuManager::MoveFish() {
    if (!Fish1 || !Fish2 || !Fish3) return;
    // Ties the name a repeat is registered under to its method. StopFish cancels by these same
    // names, so a renamed swim must be changed there too.
    struct Swim {
        const char* name;
        double period;
        void (MenuManager::*move)();
    };
    const Swim one{"MoveFish1", 17, &MenuManager::MoveFish1}, two{"MoveFish2", 11, &MenuManager::MoveFish2},
        three{"MoveFish3", 17, &MenuManager::MoveFish3};
    auto start = [this](const Swim& first, const Swim& second, const Swim& third) {
        // Each swim starts 5 s after the one before it and then keeps its own period. In the order
        // two, one, three, MoveFish2 runs at 0, 11, 22 s, MoveFish1 at 5, 22, 39 s and MoveFish3
        // at 10, 27, 44 s.
        double delay = 0;
        for (const Swim* swim : {&first, &second, &third}) {
            // The method pointer is copied into the callback, since the Swim records are locals
            // that end with MoveFish.
            InvokeRepeating(swim->name, delay, swim->period, [this, move = swim->move] { (this->*move)(); });
            delay += 5;
        }
    };
    // Up to three draws of 1..3: the first that names its own order starts it.
    if (Platform::Random::Range(1, 4) == 1) return start(one, two, three);
    // This is a fresh draw, not the first one tested again. With even draws the orders have
    // chances of 1/3, 2/9 and 4/27, which leaves 8/27 for no swim.
    if (Platform::Random::Range(1, 4) == 2) return start(two, one, three);
    if (Platform::Random::Range(1, 4) == 3) return start(three, two, one);
}

// The drawn number is itself the state's name. This fish draws from 1 to 3, the other two from 1
// and 2.
void MenuManager::MoveFish1() {
    if (AnimationControl* fish = Fish1.Get()) fish->Play(std::to_string(Platform::Random::Range(1, 4)));
}
void MenuManager::MoveFish2() {
    if (AnimationControl* fish = Fish2.Get()) fish->Play(std::to_string(Platform::Random::Range(1, 3)));
}
void MenuManager::MoveFish3() {
    if (AnimationControl* fish = Fish3.Get()) fish->Play(std::to_string(Platform::Random::Range(1, 3)));
}

void MenuManager::ResetFish() {
    // One test covers the loop below, which uses all three handles unchecked.
    if (!Fish1 || !Fish2 || !Fish3) return;
    for (const auto* fish : {&Fish1, &Fish2, &Fish3}) (*fish)->Play("Idle");
}

void MenuManager::StopFish() {
    ResetFish();
    // Runs even when ResetFish returned early for a missing fish.
    for (const char* name : {"MoveFish1", "MoveFish2", "MoveFish3"}) CancelInvoke(name);
}

// Rooms 1, 2 and 3 give 100, 1000 and 10000; without a root, or with a room outside that range,
// the bet is room 1's 100.
int32_t MenuManager::BetValues() const {
    const OceanManager* root = Root();
    const int32_t room = root ? root->RoomId : 1;
    return room >= 1 && room <= 3 ? RoomBets[static_cast<size_t>(room - 1)] : RoomBets[0];
}

void MenuManager::ChangeTotalBetValue() {
    if (ViewContainer* c = Container.Get()) {
        // Widened before multiplying so the product is formed in 64 bits. Room 3 with 20 lines
        // gives 10000 * 20 = 200000.
        ViewContainer::SetText(c->TxtTotalBet, ::Utils::NumberGroup(static_cast<int64_t>(BetValues()) * LineNumber));
        ViewContainer::SetText(c->TxtLineNumber, std::to_string(LineNumber));
    }
}

// ---- auto spin ----
void MenuManager::SetAutoSpin(int index) {
    // The auto button passes 6, the last of the seven counts, for 2000 spins; -1 or 7 is refused
    // before anything changes.
    if (index < 0 || index >= static_cast<int>(NumAutoSpinTimes.size())) return;
    if (ViewContainer* c = Container.Get()) c->On_BtnStopAutoSpin();
    // Stored before StartAutoSpin, so the count is in place when the series begins.
    AutoSpinTime = NumAutoSpinTimes[static_cast<size_t>(index)];
    if (View::ViewManager* view = Manager.Get()) view->StartAutoSpin();
}

// The picker's position is used as an index into NumAutoSpinTimes, so position 3 means 100 spins.
// No picker, or a position outside the table, gives 5.
void MenuManager::SetFixedAutoSpinTime() {
    ViewContainer* c = Container.Get();
    TextValueUpDown* picker = c ? c->TxtNumAutoSpin.Get() : nullptr;
    const int32_t index = picker ? picker->curIndex : 0;
    AutoSpinTime = index >= 0 && index < static_cast<int32_t>(NumAutoSpinTimes.size()) ? NumAutoSpinTimes[static_cast<size_t>(index)]
                                                                                     : NumAutoSpinTimes[0];
}

// A count below 1 keeps the earlier one. Any other is stored, but the picker moves only on an
// exact match: 25 sets it to index 2, 30 leaves it where it was.
void MenuManager::SetCustomAutoSpinTime(int32_t times) {
    if (times < 1) return;
    AutoSpinTime = times;
    ViewContainer* c = Container.Get();
    TextValueUpDown* picker = c ? c->TxtNumAutoSpin.Get() : nullptr;
    for (size_t i = 0; i < NumAutoSpinTimes.size(); ++i)
        if (NumAutoSpinTimes[i] == times && picker) picker->setValue(static_cast<int32_t>(i));
}

// ---- leaving the play screen ----
void MenuManager::ResetPlayScreen() {
    View::ViewManager* view = Manager.Get();
    if (SpinManager* reels = Reels.Get()) reels->StopSpinImediate();
    // Cuts the win display's coroutine, so its closing call to the view manager does not arrive
    // after the player has left.
    if (NormalGameManager* normal = Normal.Get()) normal->DisableWinSlot();
    if (auto effects = EffectManager::Instance()) effects->HideAll();
    if (Utils::DrawLine* lines = Lines.Get()) lines->HideAllLine();
    if (BonusManager* bonus = Bonus.Get()) bonus->Close();
    if (ViewContainer* c = Container.Get()) ViewContainer::Show(c->PanelSelectLine, false);
    if (view) {
        view->IsNewRoom = true;
        // A bonus or free spin won but not yet played is dropped here instead of starting in the
        // next room.
        view->CanPlayBonus = view->CanPlayFreeSpin = view->IsFreeSpin = false;
        view->FreeSpinCount = view->CountFree = 0;
        if (auto* v = view->ViewAuto.Get()) v->Hide();
        if (auto* v = view->ViewFree.Get()) v->Hide();
    }
    if (OceanManager* root = Root()) root->PlayNormalSpin();
}

void MenuManager::BackToSelectRoom() {
    View::ViewManager* view = Manager.Get();
    if (view && view->IsAutoSpin) return view->StopAutoSpin();
    // StartPlay stopped this music when the room was entered.
    if (auto sounds = SoundManager::Instance()) SlotSoundBank::Play(sounds->Sound_Music_Bg);
    ResetPlayScreen();
    IsPlayReal = true;
    ResetAll();
    ViewContainer* c = Container.Get();
    if (c) {
        ViewContainer::ShowButton(c->BtnBackRoom, false);
        c->ShowLobbyButton(true);
    }
    if (TopHeaderManager* header = Header.Get()) header->Show();
    Show();
}

// Unlike BackToSelectRoom, a running auto spin does not hold this back: the screen is reset and
// the game closed at once.
void MenuManager::ReturnLobby() {
    ResetPlayScreen();
    ResetAll();
    IsPlayReal = true;
    if (OceanManager* root = Root(); root && root->Hub) root->Hub->Reset();
    if (auto gm = GameManager::Instance()) gm->CloseGame();
}

// ---- play mode ----
void MenuManager::ShowMessage(const char* key) {
    if (OceanManager* root = Root()) root->ShowMessage(VerrinLocalization::GetTranslationText(key), 3);
}

void MenuManager::PlayReal() {
    IsPlayReal = true;
    if (TopHeaderManager* header = Header.Get()) header->Show();
}

void MenuManager::PlayTry() {
    // Tests for any multi-slot screen, not just the class that MultiSlot() accepts.
    if (IMultiSlotScreen::Current()) return ShowMessage("sl75");
    OceanTrialManager* trial = Trial.Get();
    const int32_t room = Root() ? Root()->RoomId : 1;
    // Asked before the mode changes, so a room without trial results leaves real play as it was.
    if (!trial || !trial->StartTrial(room)) {
        Platform::Log::Warning("Ocean: no trial results for room " + std::to_string(room));
        return ShowMessage("me-999002");
    }
    IsPlayReal = false;
    // Each successful start refills the balance, whatever an earlier trial left.
    BalanceInTrial = TrialBalance;
    if (TopHeaderManager* header = Header.Get()) header->SetBalance(BalanceInTrial);
}

void MenuManager::TrialSpin(int64_t prize) {
    // Stake and win are booked in one step. From 10,000,000 in room 1 with 20 lines, a win of 500
    // gives 10,000,000 + 500 - 2,000 = 9,998,500.
    BalanceInTrial += prize - static_cast<int64_t>(BetValues()) * LineNumber;
    if (TopHeaderManager* header = Header.Get()) header->SetBalance(BalanceInTrial);
}

// Without a root the text says room=0, while the bet shown is still room 1's 100.
std::string MenuManager::Describe() const {
    const OceanManager* root = Root();
    return std::string(IsPlayReal ? "real" : "trial balance=" + ::Utils::NumberGroup(BalanceInTrial)) +
           " room=" + std::to_string(root ? root->RoomId : 0) + " lines=" + std::to_string(LineNumber) +
           " bet=" + std::to_string(BetValues()) + " auto=" + std::to_string(AutoSpinTime);
}

}  // namespace Ocean::Managers
