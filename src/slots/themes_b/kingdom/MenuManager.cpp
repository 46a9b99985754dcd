/*
 * Runs the theme's buttons and its changes of state: real or trial play, line count and bet
 * display, auto-spin count, room change and return to the lobby. Start binds the container's
 * buttons to its methods, which act through the view manager, header, reels and room screen.
 * IsPlayReal decides which mode's display and limits apply, and ResetUI is the common step that
 * ends whatever is running before a room is left or the theme is hidden. In the multi-slot screen,
 * OnEnable and OnDisable take over and give back play.
 */
#include "slots/themes_b/kingdom/MenuManager.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "platform/engine/core/Log.h"
#include "slots/engine/KingdomManager.h"
#include "slots/engine/multislot/MultiSlotManager.h"
#include "slots/themes_b/kingdom/DrawLine.h"
#include "slots/themes_b/kingdom/KingdomTrialManager.h"
#include "slots/themes_b/kingdom/NormalGameManager.h"
#include "slots/themes_b/kingdom/SelectRoomManager.h"
#include "slots/themes_b/kingdom/SoundManager.h"
#include "slots/themes_b/kingdom/SpinManager.h"
#include "slots/themes_b/kingdom/TopHeaderManager.h"
#include "slots/themes_b/kingdom/ViewManager.h"
#include "slots/themes_b/kingdom/ViewContainer.h"

namespace RoruDozadodOvo {

using View::ViewContainer;

namespace {
KingdomManager* Root() { return KingdomManager::Instance().Get(); }
// Without a game manager the currency falls back to 1.
int32_t Currency() {
    auto gm = GameManager::Instance();
    return gm ? gm->CurrencyId : 1;
}
// Null when no multi-slot screen is current, which is how the callers tell that the theme runs in
// its own scene.
MultiSlotManager* MultiSlot() { return dynamic_cast<MultiSlotManager*>(IMultiSlotScreen::Current()); }
}  // namespace

void MenuManager::Start() {
    ViewContainer* c = Container.Get();
    if (!c) return;
    // Ties a container button to a member function; a button the layout did not supply is skipped.
    auto bind = [this](const ViewContainer::Button& button, void (MenuManager::*action)()) {
        if (auto* b = button.Get()) Utils::ClickListener(b, [this, action] { (this->*action)(); });
    };
    bind(c->BtnBackRoom, &MenuManager::BackToSelectRoom);
    bind(c->BtnSanh, &MenuManager::ReturnLobbyConfirm);
    c->ShowLobbyButton(true);
    bind(c->BtnGuide, &MenuManager::OnClickGuide);
    bind(c->BtnPlayReal, &MenuManager::PlayReal);
    bind(c->BtnPlayTry, &MenuManager::PlayTry);
    bind(c->BtnLine, &MenuManager::ShowPanelSelectLine);
    bind(c->BtnBet, &MenuManager::ShowMessageChangeRoom);
    // Added to what the scene set on the auto button.
    if (auto* b = c->BtnAutoSpin.Get()) b->OnClick().AddListener(this, [this] { SetAutoSpin(static_cast<int>(NumAutoSpinTimes.size()) - 1); });
}

// ---- the multi-slot screen's hand-over ----
void MenuManager::OnEnable() {
    MultiSlotManager* multi = MultiSlot();
    // In the theme's own scene, or before the multi-slot screen has join data, nothing is restored
    // here. The data is dereferenced below, so this check must come first.
    if (!multi || !multi->KmxData) return;
    Show();
    if (TopHeaderManager* header = Header.Get()) header->Show();
    if (ViewManager* view = Manager.Get()) {
        // The background series stopped while the theme was hidden: its own auto ends with it.
        const NormalGameManager* normal = Normal.Get();
        if (normal && normal->IsAutoSpin && !multi->CheckIsGameAuto(SlotGame::KINGDOM)) view->StopAutoSpin();
        view->ShowSpinGame();
        view->JoinGame(*multi->KmxData);
    }
}

void MenuManager::OnDisable() {
    if (MultiSlotManager* multi = MultiSlot()) {
        // The auto state is reported to the slot button before ResetUI ends the running play and
        // hides the auto view.
        NormalGameManager* normal = Normal.Get();
        multi->SetBtnChoseSlotState(SlotGame::KINGDOM, normal && normal->IsAutoSpin);
    }
    ResetUI();
}

// ---- showing ----
void MenuManager::Show() {
    if (auto sounds = Managers::SoundManager::Instance()) {
        if (SlotSoundBank::StoredSoundOn(KingdomManager::SOUND_SAVE)) sounds->TurnOnSound();
        else sounds->TurnOffSound();
    }
    if (IsPlayReal) ShowPlayReal();
    else ShowPlayTry();
    if (ViewContainer* c = Container.Get()) ViewContainer::SetText(c->TxtLineNumber, std::to_string(LineNumber));
}

void MenuManager::ShowPlayReal() {
    IsPlayReal = true;
    if (ViewContainer* c = Container.Get()) {
        ViewContainer::ShowButton(c->BtnPlayReal, false);
        ViewContainer::ShowButton(c->BtnPlayTry, true);
        ViewContainer::Show(c->ImgPlayTry, false);
        ViewContainer::Clickable(c->BtnLine, true);
        ViewContainer::Clickable(c->BtnBet, true);
        // Trial play hides the ticket label, so it is brought back here, but only when there are
        // free tickets to show.
        ViewManager* view = Manager.Get();
        if (view && view->FreeTickets > 0)
            if (auto* label = c->TxtVeFree.Get()) label->GetGameObject()->SetActive(true);
    }
    if (TopHeaderManager* header = Header.Get()) header->OnGetAccountInfo();
    // Puts back the player's own line count and total bet, which trial play had replaced on screen
    // with 20 lines.
    SetNumberLine(LineNumber);
    ResetUIData();
}

void MenuManager::ShowPlayTry() {
    if (ViewContainer* c = Container.Get()) {
        ViewContainer::ShowButton(c->BtnPlayReal, true);
        ViewContainer::ShowButton(c->BtnPlayTry, false);
        ViewContainer::Show(c->ImgPlayTry, true);
        if (auto* label = c->TxtVeFree.Get()) label->GetGameObject()->SetActive(false);
    }
    // Each entry into trial play starts again from the full trial balance, so trial losses do not
    // carry over.
    BalanceInTrial = TrialBalance;
    if (TopHeaderManager* header = Header.Get()) header->SetBalance(BalanceInTrial);
    if (ViewContainer* c = Container.Get()) ViewContainer::SetText(c->TxtLineNumber, "20");
    ResetUIData();
    // Trial play shows 20 lines without touching LineNumber, so the real choice survives. In room
    // 1 the total shown is 100 * 20 = 2,000.
    ChangeTotalBetValue(20);
}

void MenuManager::ResetUIData() {
    if (ViewContainer* c = Container.Get()) {
        ViewContainer::SetText(c->TxtMaPhien, "#");
        ViewContainer::SetText(c->TxtWin, "0");
    }
}

void MenuManager::ChangeTotalBetValue(int32_t line) {
    // Without a root the room counts as 3, and any room other than 1 or 2 bets 10000 a line. Room
    // 2 with 5 lines shows a total of 1000 * 5 = 5,000.
    const int32_t room = Root() ? Root()->RoomId : 3;
    const int64_t bet = room == 1 ? 100 : room == 2 ? 1000 : 10000;
    if (ViewContainer* c = Container.Get()) {
        ViewContainer::SetText(c->TxtBetValue, Utils::NumberGroup(bet));
        ViewContainer::SetText(c->TxtTotalBet, Utils::NumberGroup(bet * line));
    }
}

void MenuManager::SetNumberLine(int32_t line) {
    // A count outside 0 to 20 is ignored and the old one stays. Zero is accepted and gives a total
    // bet of 0.
    if (line < 0 || line > 20) return;
    LineNumber = line;
    if (ViewContainer* c = Container.Get()) ViewContainer::SetText(c->TxtLineNumber, std::to_string(line));
    ChangeTotalBetValue(line);
}

void MenuManager::UpdateJackpot(int64_t jackpot) {
    if (TopHeaderManager* header = Header.Get())
        if (TextNumberHelper* text = header->TxtJackpot.Get()) text->StartIncreaseTo(jackpot);
}

void MenuManager::ShowMessage(const char* key) {
    if (KingdomManager* root = Root()) root->ShowMessage(VerrinLocalization::GetTranslationText(key), 3);
}

void MenuManager::ShowPanelSelectLine() {
    if (!IsPlayReal) return ShowMessage("me35");
    ViewContainer* c = Container.Get();
    // The lines are a room's: while the room screen stands (no room entered yet, or its join never
    // came) the picker would open over it.
    if (!c || (c->PanelSelectRoom && c->PanelSelectRoom->ActiveInHierarchy())) return;
    ViewContainer::Show(c->PanelSelectLine, true);
}

// ---- auto spin ----
void MenuManager::SetAutoSpin(int index) {
    // An index outside the list changes nothing. The auto button passes the last index, so one
    // press takes the list's last count.
    if (index < 0 || index >= static_cast<int>(NumAutoSpinTimes.size())) return;
    if (ViewContainer* c = Container.Get()) c->On_BtnStopAutoSpin();
    // The count is stored before the view starts the series, so the series never begins with the
    // previous one.
    _autoSpinTime = NumAutoSpinTimes[static_cast<size_t>(index)];
    if (ViewManager* view = Manager.Get()) view->StartAutoSpin();
}

void MenuManager::SetFixedAutoSpinTime() {
    ViewContainer* c = Container.Get();
    TextValueUpDown* counter = c ? c->TxtNumAutoSpin.Get() : nullptr;
    const int32_t index = counter ? counter->curIndex : 0;
    // With no counter, or an index outside 0 to 6, the first entry of the list is used.
    _autoSpinTime = NumAutoSpinTimes[static_cast<size_t>(index >= 0 && index < 7 ? index : 0)];
}

void MenuManager::SetCustomAutoSpinTime(int32_t times) {
    if (times < 1) return;
    // A count that is not in the list is still kept; the counter on screen moves only when an
    // entry matches.
    _autoSpinTime = times;
    ViewContainer* c = Container.Get();
    TextValueUpDown* counter = c ? c->TxtNumAutoSpin.Get() : nullptr;
    for (size_t i = 0; counter && i < NumAutoSpinTimes.size(); ++i)
        if (NumAutoSpinTimes[i] == times) counter->setValue(static_cast<int32_t>(i));
}

void MenuManager::IESetAutoSpin() {
    // Whether auto spin is still on is checked when the 2 seconds are over, so a series stopped
    // during the wait does not spin again.
    Invoke("IESetAutoSpin", 2, [this] {
        NormalGameManager* normal = Normal.Get();
        if (ViewManager* view = Manager.Get(); view && normal && normal->IsAutoSpin) view->AutoSpinOnce();
    });
}

// ---- change of room and leaving ----
void MenuManager::ShowMessageChangeRoom() {
    // Trial play cannot change room from the bet button; it gets a message instead of the
    // question.
    if (!IsPlayReal) return ShowMessage("me35");
    ViewContainer* c = Container.Get();
    if (MessageConfirm* dialog = c ? c->PopupNotifyQuit.Get() : nullptr)
        dialog->Show(VerrinLocalization::GetTranslationText("sl72"), [this] { BackToSelectRoom(); });
}

void MenuManager::BackToSelectRoom() {
    NormalGameManager* normal = Normal.Get();
    ViewManager* view = Manager.Get();
    // During an auto series the first press only stops the series and the player stays in the
    // room; a further press leaves it.
    if (normal && normal->IsAutoSpin) {
        if (view) view->StopAutoSpin();
        return;
    }
    ResetUI();
    if (auto sounds = Managers::SoundManager::Instance()) SlotSoundBank::Play(sounds->Sound_Music_Bg);
    if (view) view->IsNewRoom = true;
    ViewContainer* c = Container.Get();
    if (c) {
        ViewContainer::Show(c->PanelSelectRoom, true);
        ViewContainer::Show(c->PanelMash, true);
        ViewContainer::Show(c->PanelMashPlayTry, true);
    }
    // Returning to the rooms always ends trial play, since this sets IsPlayReal again.
    ShowPlayReal();
    if (TopHeaderManager* header = Header.Get()) header->OnGetAccountInfo();
    if (SelectRoomManager* rooms = Rooms.Get()) rooms->ResetAll();
    if (c) {
        // The back button has nowhere to lead from the room screen, so the lobby button takes its
        // place.
        ViewContainer::ShowButton(c->BtnBackRoom, false);
        c->ShowLobbyButton(true);
    }
}

void MenuManager::ReturnLobbyConfirm() {
    ViewContainer* c = Container.Get();
    if (MessageConfirm* dialog = c ? c->PopupNotifyQuit.Get() : nullptr)
        dialog->Show(VerrinLocalization::GetTranslationText("sl64"), [this] { ReturnLobby(); });
}

void MenuManager::ReturnLobby() {
    if (ViewContainer* c = Container.Get()) ViewContainer::Show(c->PanelMashPlayTry, true);
    if (SelectRoomManager* rooms = Rooms.Get()) rooms->ResetAll();
    // The mode is set back to real and the hub is reset before the game is closed, while the
    // managers are still there to do it.
    PlayReal();
    if (KingdomManager* root = Root(); root && root->Hub) root->Hub->Reset();
    if (auto gm = GameManager::Instance()) gm->CloseGame();
}

// ---- play mode ----
void MenuManager::PlayReal() {
    IsPlayReal = true;
    ShowPlayReal();
}

void MenuManager::PlayTry() {
    // Trial play is refused inside the multi-slot screen.
    if (IMultiSlotScreen::Current()) return ShowMessage("sl75");
    KingdomTrialManager* trial = Trial.Get();
    const int32_t room = Root() ? Root()->RoomId : 1;
    // The results are loaded before IsPlayReal changes, so a room without usable results leaves
    // the player in real play with a message.
    if (!trial || !trial->StartTrial(room)) {
        Platform::Log::Warning("Kingdom: no trial results for room " + std::to_string(room));
        return ShowMessage("me-999002");
    }
    IsPlayReal = false;
    ShowPlayTry();
}

// ---- leaving the game state ----
void MenuManager::ResetUI() {
    // The reels and their time-out stop first, so no spin is left running while the state below is
    // cleared.
    if (SpinManager* reels = Reels.Get()) {
        reels->StopSpinImediate();
        reels->StopTimeOut();
    }
    ViewManager* view = Manager.Get();
    if (IKingdomEffects* effects = view ? view->Effects.Get() : nullptr) effects->HideAll();
    if (NormalGameManager* normal = Normal.Get()) normal->DisableWinSlot();
    KingdomManager* root = Root();
    // A bonus still owed is not dropped: the hub is asked to play it. The flag is then cleared, so
    // a second ResetUI does not ask again.
    if (view && view->CanPlayBonus) {
        if (root && root->Hub) root->Hub->PlayBonusGame(root->RoomId, Currency());
        view->CanPlayBonus = false;
        if (auto* bonus = view->ViewBonus.Get(); bonus && bonus->IsPlaying()) bonus->Hide();
    }
    if (view) {
        // The flags and counters are cleared before the auto and free-spin views hide, so their
        // closing finds no free-spin series pending.
        view->IsFreeSpin = view->CanPlayFreeSpin = false;
        view->FreeSpinCount = view->CountFree = 0;
        view->TotalFreeSpinPrize = 0;
        if (auto* auto_ = view->ViewAuto.Get()) auto_->Hide();
        if (auto* free = view->ViewFree.Get()) free->Hide();
    }
    ViewContainer* c = Container.Get();
    if (c) ViewContainer::SetText(c->TxtVeFree, "");
    if (c) {
        ViewContainer::Show(c->PanelSelectLine, false);
        ViewContainer::Show(c->PanelBangThuong, false);
    }
    // Comes last, so the root returns to normal spins with the other modes already closed.
    if (root) root->PlayNormalSpin();
}

// ---- room look ----
void MenuManager::SetRoomUI(int32_t roomId) {
    ViewContainer::Show(PayTable1, roomId == 1);
    ViewContainer::Show(PayTable2, roomId == 2);
    // Room 3's table also serves any unknown room number, in line with the bet and the animation
    // names.
    ViewContainer::Show(PayTable3, roomId != 1 && roomId != 2);
    if (DrawLine* lines = Lines.Get()) lines->SetSpriteLine(roomId);
    // An earlier switch may still be waiting to play its idle animation. Going from room 1 to room
    // 2 within 1.5 seconds would otherwise let "Idle1" replace "Start2".
    if (bgRoutine_) StopCoroutine(bgRoutine_);
    bgRoutine_ = StartCoroutine(IESetAnim(roomId));
}

Platform::Routine MenuManager::IESetAnim(int32_t roomId) {
    const std::string n = roomId == 1 ? "1" : roomId == 2 ? "2" : "3";
    if (AnimationControl* anim = PlayBgAnim.Get()) anim->Play("Start" + n);
    co_await Platform::WaitForSeconds(1.5);
    // The handle is read again after the wait, because the animation object may be gone by then.
    if (AnimationControl* anim = PlayBgAnim.Get()) anim->Play("Idle" + n);
}

void MenuManager::OnClickGuide() {
    ViewContainer* c = Container.Get();
    if (!c) return;
    ViewContainer::Show(c->PanelSetting, false);
    Platform::GameObject* guide = c->PanelBangThuong.Get();
    // The same button opens and closes the help panel, and the settings panel is closed either
    // way.
    if (guide) guide->SetActive(!guide->ActiveSelf());
}

std::string MenuManager::Describe() const {
    // The trial balance is added only in trial play, as real play does not use it.
    return std::string(IsPlayReal ? "real" : "trial") + " lines=" + std::to_string(LineNumber) + " bet=" + std::to_string(bet_) +
           (IsPlayReal ? "" : " trial balance=" + Utils::NumberGroup(BalanceInTrial));
}

}  // namespace RoruDozadodOvo
