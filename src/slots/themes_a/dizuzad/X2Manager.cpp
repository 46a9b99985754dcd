/*
 * Runs a double-up turn from its opening stake to the closing of the panel. StartGame loads stake
 * and step, ResetItem lays out fresh shields, and a click reaches ChoseX2Item, which draws the
 * result locally or asks the hub and leaves the rest to CheckResult. Results go to ResultWin or
 * ResultLose, which work from the stake held (_startX2Value), the next stake (_x2Value), the step
 * and the picked shield, so these must be set first. The later stages are coroutines that hold a
 * handle to the manager and check it after waiting.
 */
#include "slots/themes_a/dizuzad/X2Manager.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Transform.h"
#include "slots/engine/DizuzadHub.h"
#include "slots/engine/IMultiSlotScreen.h"
#include "slots/engine/SlotPickAnswer.h"
#include "slots/themes_a/dizuzad/DizuzadManager.h"
#include "slots/themes_a/dizuzad/MenuManager.h"
#include "slots/themes_a/dizuzad/SoundManager.h"
#include "slots/themes_a/dizuzad/Ui.h"
#include "slots/themes_a/dizuzad/ViewManager.h"
#include "slots/themes_a/dizuzad/X2GameView.h"

namespace Dizuzad {

using Ui::SetShown;
using Ui::SetText;

namespace {

View::ViewManager* Screen() { return DizuzadManager::CurrentView(); }

View::X2GameView* GameView() {
    View::ViewManager* view = Screen();
    return view ? view->ViewX2.Get() : nullptr;
}

void TellHub(bool stop) {
    DizuzadManager* root = DizuzadManager::Current();
    DizuzadHub* hub = root ? root->Hub.Get() : nullptr;
    // The hub is null whenever the root is, so testing it first also guards the use of root after
    // it. Without a player nothing is sent.
    if (!hub || !root->GamePlayer) return;
    const Model::GamePlayer& player = *root->GamePlayer;
    if (stop) hub->StopX2Game(player.RoomID, player.CurrencyID, root->MerchantId);
    else hub->PlayX2Game(player.RoomID, player.CurrencyID, root->MerchantId);
}

void EndTurn() {
    if (DizuzadManager* root = DizuzadManager::Current()) root->OnX2GameEnd();
}

}  // namespace

// In both functions a stake of 1 or more never truncates to zero: 1050 gives 2089.5 and so 2089,
// and 1 gives 1. A next stake of 0 therefore means that the stake itself is 0, which the result
// checks read as a loss.
int64_t X2Manager::NextStakeAtStart(int64_t stake) { return static_cast<int64_t>(static_cast<double>(stake) * 1.99); }

int64_t X2Manager::NextStakeAfterStep(int64_t stake) {
    // Kept in a float on purpose: the step's figure is shown as single precision gives it.
    const float next = static_cast<float>(stake) * 1.99f;
    return static_cast<int64_t>(next);
}

// The picked shield is in its own pair on a win and outside it on a loss: pick 1 gives shields 1
// and 3 when won, 3 and 0 when lost. The index is not checked here, so picked must be 0 to 3.
std::array<int, 2> X2Manager::WinShields(bool win, int picked) {
    static constexpr std::array<std::array<int, 2>, Items> won = {{{0, 1}, {1, 3}, {2, 0}, {3, 2}}};
    static constexpr std::array<std::array<int, 2>, Items> lost = {{{1, 2}, {3, 0}, {0, 1}, {2, 1}}};
    return (win ? won : lost)[static_cast<size_t>(picked)];
}

void X2Manager::StartGame() {
    DizuzadManager* root = DizuzadManager::Current();
    if (!root || !root->GamePlayer) return;
    root->PlayX2Game();
    SoundManager::Play(Sound::Sound_X2_Lose);
    Platform::Handle<X2Manager> self(this);
    ::Utils::ClickListener(BtnX2.Get(), [self] {
        if (X2Manager* m = self.Get()) m->OnClick_X2_Next();
    });
    ::Utils::ClickListener(BtnStop.Get(), [self] {
        if (X2Manager* m = self.Get()) m->OnClick_StopX2Game(true);
    });
    SetShown(BtnStop, true);
    const Model::GamePlayer& player = *root->GamePlayer;
    int64_t stake = 0;
    if (Managers::MenuManager::IsPlayReal) {
        // A turn resumed after joining goes on from the stake the server kept.
        const int32_t step = player.X2Game ? player.X2Game->CurrentStep : 0;
        // At step 0 nothing has been won yet, so the opening bet is the stake; from step 1 on it
        // is the prize reached so far. With no X2Game record both stake and step stay 0.
        if (player.X2Game) stake = step == 0 ? player.X2Game->StartBetValue : player.X2Game->PrizeValue;
        _curStep = step;
    } else {
        _curStep = 0;
        stake = player.SlotInfo.X2StartValue;
    }
    _startX2Value = stake;
    // A stake of 1000 shows 1990 as the next one.
    _x2Value = NextStakeAtStart(stake);
    if (TextNumberHelper* t = TxtstartBetValue.Get()) t->SetTo(_startX2Value);
    if (TextNumberHelper* t = TxtX2Value.Get()) t->SetTo(_x2Value);
    ResetItem();
}

// Used both at the start of a turn and when the player goes on after a win. It leaves stake and
// step alone, so the next pick continues from the values of the last result.
void X2Manager::ResetItem() {
    for (auto& shield : listBtn)
        if (Platform::GameObject* go = shield.Get()) Platform::Destroy(go);
    listBtn.clear();
    listX2Object.clear();
    AddItem();
    SetShown(BtnX2, false);
    _isWin = false;
    SetText(TxtNotify, VerrinLocalization::GetTranslationText("ol3"));
}

// Without a template or a content panel no shield is made, and ChoseX2Item then turns down every
// id because the list is empty.
void X2Manager::AddItem() {
    Platform::GameObject* source = ItemTemplate.Get();
    Platform::GameObject* content = PanelContent.Get();
    if (!source || !content) return;
    Platform::Handle<X2Manager> self(this);
    for (int i = 0; i < Items; ++i) {
        Platform::GameObject* shield = Platform::Instantiate(source, content);
        shield->SetName("Shield" + std::to_string(i));
        shield->SetActive(true);
        shield->GetTransform()->SetLocalScale({1, 1, 1});
        // A shield with no matching place keeps the position it was instantiated with.
        if (i < static_cast<int>(listObject.size()))
            if (Platform::GameObject* place = listObject[static_cast<size_t>(i)].Get())
                shield->GetTransform()->SetPosition(place->GetTransform()->Position());
        auto* item = shield->GetComponent<X2ItemObject>();
        if (item) {
            item->id = i;
            item->Btn = shield->GetComponent<Platform::Button>();
            item->ImgItem = shield->GetComponent<Platform::Image>();
            ::Utils::ClickListener(item->Btn.Get(), [self, i] {
                if (X2Manager* m = self.Get()) m->ChoseX2Item(i);
            });
        }
        listBtn.emplace_back(shield);
        // Added even when the component is missing, so that an index in this list stays equal to
        // the shield's id.
        listX2Object.emplace_back(item);
    }
}

void X2Manager::SetShieldsInteractable(bool on) {
    for (auto& item : listX2Object)
        if (X2ItemObject* x = item.Get()) Ui::Interactable(x->Btn, on);
}

void X2Manager::ChoseX2Item(int id) {
    if (id < 0 || id >= static_cast<int>(listX2Object.size())) return;
    // Kept because the result methods need to know which shield was picked when they choose the
    // images.
    _tmpId = id;
    if (Managers::MenuManager::IsPlayReal) {
        TellHub(false);
        // Each real pick gets a new key from the counter, which sets its wait apart from those of
        // earlier picks.
        _step.Begin(++_asked);
        _step.Wait(*this, "double-up step", {.seconds = StepAnswerSeconds, .wayOn = [this] { Abandon(); }});
    } else {
        CheckResultTrial();
    }
    if (X2ItemObject* item = listX2Object[static_cast<size_t>(id)].Get()) {
        item->OpenEffect();
        item->HighLight();
    }
    // Locks all four shields, not just the picked one, so that a step has a single pick. ResetItem
    // brings back clickable ones.
    SetShieldsInteractable(false);
    SoundManager::Play(Sound::Sound_X2_Click);
}

// Plays a whole step within the click. With 1000 held and 1990 next, a win makes them 1990 and
// 3960 (3960.1 truncated), while a loss makes both 0. The third win also starts the closing
// sequence.
void X2Manager::CheckResultTrial() {
    _curStep += 1;
    const int64_t stake = Platform::Random::Range(0, 2) == 1 ? _x2Value : 0;
    _startX2Value = stake;
    _x2Value = NextStakeAfterStep(stake);
    if (_x2Value == 0) {
        ResultLose();
    } else if (_x2Value > 0) {
        ResultWin();
        if (_curStep >= MaxSteps) StartCoroutine(FinishX2Game());
    }
}

Platform::Routine X2Manager::CheckResult() {
    // The answer of the pick awaited names the next step.
    const DizuzadManager* asked = DizuzadManager::Current();
    if (!asked || !asked->X2Data || !SlotPickAnswer::Takes(_step, "double-up step", _curStep, asked->X2Data->CurrentStep))
        co_return;
    // Ends the wait before the delay below, so a repeated answer during that delay no longer finds
    // a pick awaited.
    _step.Done("double-up step");
    Platform::Handle<X2Manager> self(this);
    co_await Platform::WaitForSeconds(AnswerDelay);
    // The root and its data are looked up again because either may have gone during the delay. The
    // data is then copied, so the rest works on one consistent answer.
    DizuzadManager* root = DizuzadManager::Current();
    if (!self || !root || !root->X2Data) co_return;
    const Model::X2GameData data = *root->X2Data;
    _startX2Value = data.PrizeValue;
    if (IMultiSlotScreen::Current() && root->GamePlayer) {
        root->GamePlayer->SlotInfo.X2StartValue = _startX2Value;
        root->GamePlayer->SlotInfo.LastPrizeValue = _startX2Value;
    }
    _x2Value = NextStakeAfterStep(_startX2Value);
    _curStep = data.CurrentStep;
    Model::SlotAccountInfo* info = root->GamePlayer ? &root->GamePlayer->SlotInfo : nullptr;
    // Steps 1 and 2 leave the turn open for another pick. A win at step 3 falls through to the
    // last branch, which shows the win and then finishes the turn.
    if (_x2Value > 0 && data.CurrentStep <= 2) {
        if (info) info->GameStatus = Model::SlotAccountInfo::StatusX2Game;
        ResultWin();
    } else if (_x2Value == 0) {
        if (info) info->GameStatus = 1;
        ResultLose();
    } else if (data.CurrentStep == MaxSteps && _x2Value > 0) {
        SetShieldsInteractable(false);
        ResultWin();
        StartCoroutine(FinishX2Game());
    }
    // A negative stake or a step past the last changes nothing.
}

// The images turn at once, while the figures and the message follow after StepShowDelay. Callers
// must have stored the new stake and step already, since the coroutine reads them from the fields.
void X2Manager::ResultWin() {
    SoundManager::Play(Sound::Sound_X2_Win);
    _isWin = true;
    Set_ItemImage(true, _tmpId);
    StartCoroutine(ShowResultOneStep(true));
}

void X2Manager::ResultLose() {
    SoundManager::Play(Sound::Sound_X2_Lose);
    _isWin = false;
    Set_ItemImage(false, _tmpId);
    StartCoroutine(ShowResultOneStep(false));
    // The stop button goes because a lost turn closes by itself. Both coroutines count from here:
    // the figures change after 2 s and the panel closes after 4 s.
    SetShown(BtnStop, false);
    StartCoroutine(StopX2Game());
}

// Turns over all the shields, so the player also sees what the others held; two show the win image
// and two the lose image in either outcome. The range check protects the table lookup in
// WinShields.
void X2Manager::Set_ItemImage(bool win, int itemID) {
    if (itemID < 0 || itemID >= Items) return;
    const std::array<int, 2> winners = WinShields(win, itemID);
    for (int i = 0; i < static_cast<int>(listX2Object.size()); ++i) {
        X2ItemObject* item = listX2Object[static_cast<size_t>(i)].Get();
        if (i == winners[0] || i == winners[1]) SetItem_Win(item);
        else SetItem_Lose(item);
    }
}

void X2Manager::SetItem_Win(X2ItemObject* item) {
    if (!item) return;
    item->Open();
    if (Platform::Image* image = item->ImgItem.Get()) image->SetSprite(SprMiniItem1);
    // Dropping the listeners keeps an opened shield from being picked again even if its button is
    // made interactable later.
    if (Platform::Button* b = item->Btn.Get()) b->OnClick().RemoveAllListeners();
}

void X2Manager::SetItem_Lose(X2ItemObject* item) {
    if (!item) return;
    item->Open();
    if (Platform::Image* image = item->ImgItem.Get()) image->SetSprite(SprMiniItem2);
    if (Platform::Button* b = item->Btn.Get()) b->OnClick().RemoveAllListeners();
}

Platform::Routine X2Manager::ShowResultOneStep(bool win) {
    Platform::Handle<X2Manager> self(this);
    co_await Platform::WaitForSeconds(StepShowDelay);
    if (!self) co_return;
    if (TextNumberHelper* t = TxtstartBetValue.Get()) t->StartIncreaseTo(_startX2Value);
    if (View::ViewManager* view = Screen()) view->SetWinValue(_startX2Value);
    if (TextNumberHelper* t = TxtX2Value.Get()) t->StartIncreaseTo(_x2Value);
    if (win) {
        SetText(TxtNotify, VerrinLocalization::GetTranslationText("ol44"));
        // After the third win there is no further step to offer, so the button to go on stays
        // hidden.
        if (_curStep <= 2) SetShown(BtnX2, true);
    } else {
        SetText(TxtNotify, VerrinLocalization::GetTranslationText("ol45"));
    }
}

Platform::Routine X2Manager::StopX2Game() {
    Platform::Handle<X2Manager> self(this);
    co_await Platform::WaitForSeconds(LoseCloseDelay);
    if (self) self->OnClick_StopX2Game(false);
}

// Runs when a real pick gets no answer within StepAnswerSeconds. It closes the panel without a
// result popup and sends no stop to the hub.
void X2Manager::Abandon() {
    Platform::Log::Error("Dizuzad double-up closed: no answer to a pick in time");
    if (View::X2GameView* game = GameView()) game->Hide();
    EndTurn();
    if (View::ViewManager* view = Screen()) view->CanPlayX2Game = false;
}

void X2Manager::OnClick_X2_Next() { ResetItem(); }

// With no step played, or after a loss, there is nothing to collect and the panel closes directly.
// Otherwise the popup shows the stake held, and Close_PopUp ends the turn later.
void X2Manager::OnClick_StopX2Game(bool isCallhub) {
    if (_curStep < 1 || _x2Value <= 0) {
        if (View::X2GameView* game = GameView()) game->Hide();
        EndTurn();
    } else {
        StartCoroutine(ShowResultPopUp());
    }
    // The hub hears of a stop only in real play, after at least one step, and when the player
    // pressed the button; the automatic close after a loss passes false.
    if (Managers::MenuManager::IsPlayReal && _curStep > 0 && isCallhub) TellHub(true);
    if (View::ViewManager* view = Screen()) view->CanPlayX2Game = false;
}

Platform::Routine X2Manager::ShowResultPopUp() {
    Platform::Handle<X2Manager> self(this);
    SetShown(PanelPopUpResult, true);
    SetText(TxtResult, ::Utils::NumberGroup(_startX2Value));
    co_await Platform::WaitForSeconds(PopupSeconds);
    if (self) self->Close_PopUp();
}

Platform::Routine X2Manager::FinishX2Game() {
    Platform::Handle<X2Manager> self(this);
    co_await Platform::WaitForSeconds(FinishDelay);
    if (!self) co_return;
    if (View::ViewManager* view = Screen()) view->CanPlayX2Game = false;
    // Awaited rather than started separately, so this routine lasts until the popup has closed.
    co_await ShowResultPopUp();
}

void X2Manager::Close_PopUp() {
    Platform::GameObject* popup = PanelPopUpResult.Get();
    if (popup && popup->ActiveSelf()) {
        popup->SetActive(false);
        if (View::X2GameView* game = GameView()) game->Hide();
    }
    // Ends the turn even if the popup is already hidden; only the hiding of the panel depends on
    // it being active.
    EndTurn();
}

std::string X2Manager::Describe() const {
    return "stake=" + std::to_string(_startX2Value) + " next=" + std::to_string(_x2Value) + " step=" + std::to_string(_curStep);
}

}  // namespace Dizuzad
