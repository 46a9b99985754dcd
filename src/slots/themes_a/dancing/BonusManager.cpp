/*
 * Runs a two-stage pick game from a server record: balls that add prizes, then hats that reveal a
 * multiplier. StartGame copies the record and enters the stage its turn count calls for. A real
 * pick goes to the hub and its answer comes back through CheckResultBonusGame, while
 * CheckResultTrial makes the answer from the record; both lead to TakeStep in stage 1 and to
 * SetMultiplier_Minigame2 in stage 2. _bonusType decides whether an answer counts as one pick or
 * as the whole game. StopBonusgame closes the game and, through Reset, puts the board back for the
 * next StartGame.
 */
#include "slots/themes_a/dancing/BonusManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/Utils.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "slots/engine/DancingHub.h"
#include "slots/engine/SlotPickAnswer.h"
#include "slots/engine/SlotThemeEffects.h"
#include "slots/themes_a/dancing/BonusGameView.h"
#include "slots/themes_a/dancing/DancingManager.h"
#include "slots/themes_a/dancing/MenuManager.h"
#include "slots/themes_a/dancing/MultiSlotRecord.h"
#include "slots/themes_a/dancing/PickBoard.h"
#include "slots/themes_a/dancing/SoundManager.h"
#include "slots/themes_a/dancing/TopHeaderManager.h"
#include "slots/themes_a/dancing/Ui.h"
#include "slots/themes_a/dancing/ViewManager.h"

namespace Dancing::Managers {

namespace {

std::string Times(int32_t value) { return "X" + std::to_string(value); }

template <class Handle>
void OnClick(const Handle& button, std::function<void()> action) {
    ::Utils::ClickListener(button.Get(), std::move(action));
}

}  // namespace

// For example, index 5 is column 1 of row 1 and sits at x = 180 - 220 = -40, y = -15, while index
// 1 above it is at x = -140.
Platform::Vector3 BonusManager::BallPosition(int index) {
    const int column = index % Columns;
    const int row = index / Columns;
    const float x = static_cast<float>(180 * column - (row == 1 ? 220 : 320));
    const float y = row == 0 ? 120.f : row == 1 ? -15.f : -150.f;
    return {x, y, 0};
}

// In real play the id names the group. In trial play the multiplier itself is passed and the group
// returned contains it: 4 gives 2, hence 2, 3, 4, and 5 gives 3, hence 3, 4, 5.
int32_t BonusManager::GroupStart(int32_t prizeId, bool real) {
    if (real) return prizeId == 25 ? 3 : prizeId == 26 ? 2 : prizeId == 27 ? 1 : 0;
    return prizeId == 1 || prizeId == 2 ? 1 : prizeId == 3 || prizeId == 4 ? 2 : prizeId == 5 ? 3 : 0;
}

void BonusManager::Start() {
    Instance = this;
    // The click holds a handle and not this, so a click that comes after the component is gone
    // does nothing.
    Platform::Handle<BonusManager> self(this);
    OnClick(BtnClose, [self] {
        if (BonusManager* m = self.Get()) m->StopBonusgame();
    });
}

void BonusManager::StartGame() {
    DancingManager* root = DancingManager::Current();
    if (!root || !root->GamePlayer) return;
    Platform::Handle<BonusManager> self(this);
    for (int k = 0; k < Hats; ++k) {
        // The reveal of an earlier game hid the hats, so they are shown again. Old clicks go
        // first, or one press would run the pick twice.
        Ui::SetShown(BtnHat[static_cast<size_t>(k)], true);
        Ui::NoClicks(BtnHat[static_cast<size_t>(k)].Get());
        OnClick(BtnHat[static_cast<size_t>(k)], [self, k] {
            if (BonusManager* m = self.Get()) m->Minigame_2_ChoseItem(k);
        });
    }
    if (!root->GamePlayer->BonusGame) return Abandon("no bonus record");
    BonusData = *root->GamePlayer->BonusGame;
    // A record without items has no total to play for.
    if (!BonusData.BonusItemsData || BonusData.BonusItemsData->empty()) return Abandon("no bonus items");
    _awardedPrizeValue = BonusData.AwardedPrizeValue;
    if (TextNumberHelper* award = TxtawardedPrize.Get()) award->StartIncreaseTo(_awardedPrizeValue);
    _totalTurn = BonusData.TotalTurn;
    _currentTurn = BonusData.CurrentTurn;
    // back() is valid only because an empty list was turned away above.
    const auto& last = BonusData.BonusItemsData->back();
    _finalAwardedPrizeValue = last.PrizeValue;
    // A multiplier that yields no value becomes 0, which the later steps read as "none": no reveal
    // and no division by it.
    _multiplier = static_cast<int32_t>(last.Multiplier.Truncate().value_or(0));
    _listPrizeTrial.clear();
    // Trial play has no server answers, so the items' prizes are kept in order as the answers to
    // come, and the turn starts at 0 whatever the record says.
    if (!MenuManager::IsPlayReal) {
        for (const auto& item : *BonusData.BonusItemsData) {
            _listPrizeTrial.push_back(item.PrizeValue);
            Platform::Log::Debug("bonus trial prize " + std::to_string(item.PrizeValue));
        }
        _currentTurn = 0;
    }
    // Only a game with no turn played is left to the countdown in Update.
    if (root->GamePlayer->AutoSpin && _currentTurn == 0) {
        _bonusType = BonusType::PlayAll;
        _timer = PlayAllSeconds;
    }
    // With TotalTurn 6 a CurrentTurn of 5 means that only the hat pick is left, so the balls are
    // passed over.
    if (_totalTurn == _currentTurn + 1) {
        _isPlayMinigame1 = false;
        Ui::SetShown(PanelMinigame1, false);
        Ui::SetShown(PanelMinigame2, true);
        StartCoroutine(PlayMinigame_2(BonusData.AwardedPrizeValue));
        // The argument differs because GroupStart has one table for real prize ids and another for
        // trial multipliers.
        SetMultiplier(MenuManager::IsPlayReal ? BonusData.BonusPrizeID : _multiplier);
    } else {
        _isPlayMinigame1 = true;
        AddItem();
    }
}

void BonusManager::AddItem() {
    // Pictures are dealt only when MakeOnce returns true. The clicks below are set at each call,
    // since ResetObject removes them when a game ends.
    if (PickBoard::MakeOnce(ListBonusObject, BallTemplate, PanelContent.Get(), "Ball", &BallPosition))
        for (auto& ball : ListBonusObject)
            if (ball) ball->SetBall(BallSprites);
    Platform::Handle<BonusManager> self(this);
    for (auto& handle : ListBonusObject) {
        BonusObject* ball = handle.Get();
        if (!ball) continue;
        auto* button = ball->GetGameObject()->GetComponent<Platform::Button>();
        Ui::NoClicks(button);
        Platform::Handle<BonusObject> picked(ball);
        ::Utils::ClickListener(button, [self, picked] {
            if (BonusManager* m = self.Get())
                if (BonusObject* b = picked.Get()) m->Chose_BonusItem(b);
        });
    }
    if (!MenuManager::IsPlayReal || !BonusData.SelectedItemIDs) return;
    // A resumed game shows the balls already picked as open and dead; ids outside 1 ... 12 are skipped.
    for (int32_t id : *BonusData.SelectedItemIDs) {
        // Ids count from 1 and the array from 0, so id 12 is index 11.
        if (id < 1 || id > Balls) continue;
        if (BonusObject* ball = ListBonusObject[static_cast<size_t>(id - 1)].Get()) {
            ball->Open();
            Ui::NoClicks(ball->GetGameObject()->GetComponent<Platform::Button>());
        }
    }
}

void BonusManager::Chose_BonusItem(BonusObject* ball) {
    if (!ball) return;
    _choseItem = ball->Id;
    Disable_All_Bonus_Button();
    // A ball picked by hand takes the game out of PlayAll, which stops the countdown in Update and
    // makes the answer count as one step.
    _bonusType = BonusType::PlayOne;
    if (MenuManager::IsPlayReal) PlayBonusOneStep(ball->Id);
    else CheckResultTrial();
    ball->OpenEffect();
    SoundManager::Play(Sound::Sound_Bonus_ClickItemMini1);
    // A game with TotalTurn 15 needs 14 ball picks, more than there are balls. When all are open
    // and the record lists fewer picks than that, the ball just opened is closed again, because
    // Enable_All_Bonus_Button skips open balls and would find none to enable.
    const bool allOpen = std::all_of(ListBonusObject.begin(), ListBonusObject.end(), [](const auto& b) {
        return b.Get() && b->IsOpen;
    });
    if (allOpen && BonusData.SelectedItemIDs &&
        static_cast<int32_t>(BonusData.SelectedItemIDs->size()) < BonusData.TotalTurn - 1)
        ball->Reset();
}

// Without a hub or a player record nothing is sent and no wait starts, so the time-out cannot
// close the game over a request that never went out.
void BonusManager::PlayBonusOneStep(int32_t itemID) {
    DancingManager* root = DancingManager::Current();
    if (DancingHub* hub = root ? root->Hub.Get() : nullptr; hub && root->GamePlayer) {
        hub->PlayBonusGame(root->GamePlayer->RoomID, root->GamePlayer->CurrencyID, itemID);
        AwaitPick();
    }
}

// Begin runs only when the context is not active yet, so later picks wait under the one already
// begun, until StopBonusgame ends it.
void BonusManager::AwaitPick() {
    if (!_pick.Active()) _pick.Begin(1);
    _pick.Wait(*this, "bonus pick", {.seconds = PickSeconds, .wayOn = [this] { Abandon("no answer to a pick in time"); }});
}

void BonusManager::PlayBonusAll() {
    _bonusType = BonusType::PlayAll;
    DancingManager* root = DancingManager::Current();
    if (DancingHub* hub = root ? root->Hub.Get() : nullptr; hub && root->GamePlayer) {
        hub->PlayBonusGameAll(root->GamePlayer->RoomID, root->GamePlayer->CurrencyID);
        AwaitPick();
    }
}

void BonusManager::Update() {
    if (_bonusType != BonusType::PlayAll || _timer < 0) return;
    _timer -= static_cast<float>(Platform::Time::deltaTime());
    if (_timer < 0) PlayBonusAll();
}

void BonusManager::Minigame_2_ChoseItem(int hat) {
    // In stage 2 _choseItem is a hat index from 0, while in stage 1 it is a ball id from 1. The
    // hat is not sent: the request carries 0 whichever was picked.
    _choseItem = hat;
    if (MenuManager::IsPlayReal) PlayBonusOneStep(0);
    else CheckResultTrial();
}

// Applies one stage 1 answer, real or trial. With _totalTurn 6, a CurrentTurn of 4 unlocks the
// board for another ball and 5 moves on to the hats.
void BonusManager::TakeStep(const Model::BonusGameData& step) {
    _prizeValue = step.PrizeValue;
    _awardedPrizeValue += step.PrizeValue;
    _currentTurn = step.CurrentTurn;
    if (_currentTurn < _totalTurn - 1) {
        Enable_All_Bonus_Button();
        SetText(_prizeValue);
        return;
    }
    // The step that ends stage 1.
    _isPlayMinigame1 = false;
    // This also schedules an unlock after ReEnableSeconds, but PlayMinigame_2 hides the ball panel
    // after one second, well before that.
    Disable_All_Bonus_Button();
    // The -1 leaves the picked ball without a prize text, while the award counter still runs to
    // the new sum.
    SetText(-1);
    SetMultiplier(step.BonusPrizeID);
    StartCoroutine(PlayMinigame_2(_awardedPrizeValue));
}

void BonusManager::CheckResultBonusGame(const Platform::Json::Raw& raw) {
    std::string error;
    auto data = Platform::Json::Read<Model::BonusGameData>(raw, &error);
    if (!data) return Abandon("ResultBonusGame does not read: " + error);
    // The check needs the turn from before this answer, so BonusData.CurrentTurn is updated only
    // further down. An answer turned down here leaves the game as it was.
    if (!SlotPickAnswer::Takes(_pick, "bonus pick", BonusData.CurrentTurn, data->CurrentTurn)) return;
    _pick.Done("bonus pick");
    // The multi-slot screen keeps the step for when the theme is shown again.
    const bool last = data->CurrentTurn == data->TotalTurn;
    MultiSlotRecord::Update([&raw, last](nlohmann::ordered_json& player) {
        player["BonusGame"] = raw.Tree();
        // After the last turn the stored record loses its items, and StartGame refuses a record
        // without items, so the finished game is not played from it again.
        if (!last) return;
        player["BonusGame"].erase("BonusItemsData");
        player["SlotInfo"]["GameStatus"] = 1;
        player["SlotInfo"]["CanPlayBonusGame"] = false;
    });
    const int32_t groupId = data->BonusPrizeID;
    // Only these three fields are taken over. The items and the picked ids stay as StartGame read
    // them, and Chose_BonusItem still reads the latter.
    BonusData.CurrentTurn = data->CurrentTurn;
    BonusData.PrizeValue = data->PrizeValue;
    BonusData.BonusPrizeID = groupId;
    switch (_bonusType) {
        case BonusType::PlayOne:
            if (!_isPlayMinigame1) SetMultiplier_Minigame2();
            else TakeStep(*data);
            break;
        case BonusType::PlayAll:
            StartCoroutine(CheckResultPlayAll());
            break;
    }
}

void BonusManager::CheckResultTrial() {
    switch (_bonusType) {
        case BonusType::PlayOne:
            if (!_isPlayMinigame1) {
                SetMultiplier_Minigame2();
            } else {
                Model::BonusGameData step;
                // With _currentTurn 2 the step pays entry 2 of the list and reports turn 3; past
                // the end of the list it pays 0.
                const size_t at = static_cast<size_t>(std::max(_currentTurn, 0));
                step.PrizeValue = at < _listPrizeTrial.size() ? static_cast<int32_t>(_listPrizeTrial[at]) : 0;
                step.CurrentTurn = _currentTurn + 1;
                // In trial play GroupStart expects the multiplier in place of a prize id.
                step.BonusPrizeID = _multiplier;
                TakeStep(step);
            }
            break;
        case BonusType::PlayAll:
            StartCoroutine(CheckResultPlayAll());
            break;
    }
}

void BonusManager::SetText(int64_t prize) {
    // An id outside the board gives -1 or less, or 12 and up: no ball is touched and only the
    // counter moves.
    const int index = _choseItem - 1;
    if (index >= 0 && index < Balls)
        if (BonusObject* ball = ListBonusObject[static_cast<size_t>(index)].Get()) ball->SetPrize(prize);
    if (TextNumberHelper* award = TxtawardedPrize.Get()) award->StartIncreaseTo(_awardedPrizeValue);
}

void BonusManager::SetMultiplier(int32_t prizeId) {
    Platform::Log::Debug("bonus prize id " + std::to_string(prizeId));
    const int32_t a = GroupStart(prizeId, MenuManager::IsPlayReal);
    // An id that names no group leaves the previous three values in place.
    if (a == 0) return;
    _multi0 = a;
    _multi1 = a + 1;
    _multi2 = a + 2;
}

// Reveals the multiplier on the picked hat. With a multiplier below 1 or a hat out of range no
// values are shown, but the hats still stop taking clicks and the result still pops up.
void BonusManager::SetMultiplier_Minigame2() {
    const int hat = _choseItem;
    if (_multiplier >= 1 && hat >= 0 && hat < Hats) {
        SoundManager::Play(Sound::Sound_Bonus_ClickItemMini2);
        // The other hats show the group's two other values in order; when the last hat is picked
        // and holds the middle value, the two swap.
        std::vector<int32_t> rest;
        for (int32_t v : {_multi0, _multi1, _multi2})
            if (v != _multiplier) rest.push_back(v);
        // In group 2, 3, 4 with multiplier 3 on hat 2, rest becomes 4, 2, so hat 0 shows X4 and
        // hat 1 shows X2. Multiplier 4 on hat 1 keeps the order: hat 0 shows X2 and hat 2 shows
        // X3.
        if (hat == 2 && _multiplier == _multi1) std::reverse(rest.begin(), rest.end());
        size_t next = 0;
        for (int other = 0; other < Hats; ++other) {
            if (other == hat) continue;
            if (next < rest.size()) Ui::SetText(TxtMultiplier[static_cast<size_t>(other)], Times(rest[next++]));
            StartCoroutine(HideItemMini2(other));
        }
        // The picked hat goes at once and the others a second later, both before the popup, which
        // waits two seconds.
        Ui::SetShown(BtnHat[static_cast<size_t>(hat)], false);
        if (Platform::Text* text = TxtMultiplier[static_cast<size_t>(hat)].Get()) {
            text->SetText(Times(_multiplier));
            text->SetColor(_colorTextChosed);
        }
    }
    for (auto& button : BtnHat) Ui::NoClicks(button.Get());
    StartCoroutine(ShowPopUpResult());
}

void BonusManager::Enable_All_Bonus_Button() {
    for (auto& ball : ListBonusObject)
        if (BonusObject* b = ball.Get(); b && !b->IsOpen)
            if (auto* button = b->GetGameObject()->GetComponent<Platform::Button>()) button->SetInteractable(true);
}

void BonusManager::Disable_All_Bonus_Button() {
    for (auto& ball : ListBonusObject)
        if (BonusObject* b = ball.Get())
            if (auto* button = b->GetGameObject()->GetComponent<Platform::Button>()) button->SetInteractable(false);
    // The lock is temporary: closed balls are unlocked after ReEnableSeconds even if no answer
    // does it sooner.
    StartCoroutine(EnableBonusButton());
}

Platform::Routine BonusManager::EnableBonusButton() {
    Platform::Handle<BonusManager> self(this);
    co_await Platform::WaitForSeconds(ReEnableSeconds);
    if (self) self->Enable_All_Bonus_Button();
}

void BonusManager::ResetObject() {
    for (auto& ball : ListBonusObject)
        if (BonusObject* b = ball.Get()) {
            b->Reset();
            if (auto* button = b->GetGameObject()->GetComponent<Platform::Button>()) {
                Ui::NoClicks(button);
                button->SetInteractable(true);
            }
        }
}

// With TotalTurn 6 and balls 1, 2 and 4 picked the result is 3; with no list at all it is 1.
int32_t BonusManager::GetNextSelectID() const {
    if (!BonusData.SelectedItemIDs) return 1;
    const auto& picked = *BonusData.SelectedItemIDs;
    for (int32_t id = 1; id <= BonusData.TotalTurn - 1; ++id)
        if (std::find(picked.begin(), picked.end(), id) == picked.end()) return id;
    return 0;
}

// Only the number shown in the header moves; the player's account is not written.
void BonusManager::CountBalanceUp(int64_t goldBalance) {
    View::ViewManager* view = DancingManager::CurrentView();
    TopHeaderManager* header = view ? view->Header.Get() : nullptr;
    if (TextNumberHelper* balance = header ? header->TxtBalance.Get() : nullptr)
        balance->StartIncreaseTo(goldBalance + _finalAwardedPrizeValue);
}

Platform::Routine BonusManager::PlayMinigame_2(int64_t awarded) {
    Platform::Handle<BonusManager> self(this);
    co_await Platform::WaitForSeconds(1);
    if (!self) co_return;
    Ui::SetShown(PanelMinigame1, false);
    Ui::SetShown(PanelMinigame2, true);
    // The prize is shown only when it agrees with the total: 6000 with multiplier 3 needs an
    // awarded 2000. The first test also keeps a multiplier of 0 out of the division.
    const bool matches = _multiplier >= 1 && _finalAwardedPrizeValue / _multiplier == awarded;
    Ui::SetText(TxtMini2Prize, matches ? ::Utils::NumberGroup(awarded) : "");
    SoundManager::Play(Sound::Sound_Bonus_StartMini2);
}

Platform::Routine BonusManager::HideItemMini2(int hat) {
    Platform::Handle<BonusManager> self(this);
    co_await Platform::WaitForSeconds(1);
    if (self) Ui::SetShown(self->BtnHat[static_cast<size_t>(hat)], false);
}

Platform::Routine BonusManager::ShowPopUpResult() {
    Platform::Handle<BonusManager> self(this);
    DancingManager* root = DancingManager::Current();
    // The balance is read before the wait, so the header counts to the balance of this moment plus
    // the prize, even if the account changes meanwhile.
    const int64_t gold = root && root->GamePlayer ? root->GamePlayer->Account.GoldBalance : 0;
    co_await Platform::WaitForSeconds(2);
    if (!self) co_return;
    Ui::SetShown(PopUpResult, true);
    co_await Platform::WaitForSeconds(0.1);
    if (!self) co_return;
    const std::string total = ::Utils::NumberGroup(_finalAwardedPrizeValue);
    // A total of 6000 with multiplier 3 reads as 2000 x 3 = 6000, with the numbers grouped.
    Ui::SetText(TxtResult, _multiplier >= 1 ? ::Utils::NumberGroup(_finalAwardedPrizeValue / _multiplier) + " x " +
                                                  std::to_string(_multiplier) + " = " + total
                                            : total);
    CountBalanceUp(gold);
    View::ViewManager* view = DancingManager::CurrentView();
    const MenuManager* menu = view ? view->Menu.Get() : nullptr;
    // With a bet of 100 a win is shared from 50000 up.
    if (menu && MenuManager::IsPlayReal && _finalAwardedPrizeValue >= 500 * menu->GetBetValue())
        SlotThemeEffects::Share(ShareTier, _finalAwardedPrizeValue);
}

Platform::Routine BonusManager::ShowPopUpResultAll() {
    Platform::Handle<BonusManager> self(this);
    DancingManager* root = DancingManager::Current();
    const int64_t gold = root && root->GamePlayer ? root->GamePlayer->Account.GoldBalance : 0;
    co_await Platform::WaitForSeconds(1);
    if (!self) co_return;
    Ui::SetShown(PopUpResult, true);
    co_await Platform::WaitForSeconds(0.2);
    if (!self) co_return;
    Ui::SetText(TxtResult, ::Utils::NumberGroup(_finalAwardedPrizeValue));
    CountBalanceUp(gold);
}

Platform::Routine BonusManager::CheckResultPlayAll() {
    Platform::Handle<BonusManager> self(this);
    StartCoroutine(ShowPopUpResultAll());
    // The popup opens after one second and is filled at 1.2, which leaves about 1.8 seconds to
    // read the total before the game closes.
    co_await Platform::WaitForSeconds(3);
    if (self) self->StopBonusgame();
}

void BonusManager::Abandon(const std::string& why) {
    Platform::Log::Error("Dancing bonus game ended: " + why);
    StopBonusgame();
}

void BonusManager::StopBonusgame() {
    // The wait ends before the early return below, so it is over even when the view or the root is
    // gone.
    _pick.End();
    View::ViewManager* view = DancingManager::CurrentView();
    DancingManager* root = DancingManager::Current();
    if (!view || !root) return;
    view->CanPlayBonus = false;
    if (View::BonusGameView* bonus = view->ViewBonus.Get()) bonus->Hide();
    root->OnBonusGameEnd();
    Ui::SetShown(PopUpResult, false);
    Reset();
    // StartGame sets these two only for auto spin, so without this the next game would inherit the
    // play-all state.
    _bonusType = BonusType::PlayOne;
    _timer = -1;
    GetGameObject()->SetActive(false);
}

void BonusManager::Reset() {
    for (auto& text : TxtMultiplier)
        if (Platform::Text* t = text.Get()) {
            t->SetText("");
            t->SetColor(_colorTextDefault);
        }
    Ui::SetText(TxtMini2Prize, "");
    if (TextNumberHelper* award = TxtawardedPrize.Get()) award->SetToNull();
    ResetObject();
    // Stage 1 has to be the visible panel afterwards, because StartGame does not switch panels
    // when it begins with the balls.
    Ui::SetShown(PanelMinigame1, true);
    Ui::SetShown(PanelMinigame2, false);
}

// Gives for example "stage 1 turn=2/6 open=2 award=300 total=6000 x3". Before the first game it
// says stage 2, as _isPlayMinigame1 starts false.
std::string BonusManager::Describe() const {
    int open = 0;
    for (auto& ball : ListBonusObject)
        if (ball.Get() && ball->IsOpen) ++open;
    return std::string(_isPlayMinigame1 ? "stage 1" : "stage 2") + " turn=" + std::to_string(_currentTurn) + "/" +
           std::to_string(_totalTurn) + " open=" + std::to_string(open) + " award=" + std::to_string(_awardedPrizeValue) +
           " total=" + std::to_string(_finalAwardedPrizeValue) + " x" + std::to_string(_multiplier) +
           (_bonusType == BonusType::PlayAll ? " play-all" : "");
}

}  // namespace Dancing::Managers
