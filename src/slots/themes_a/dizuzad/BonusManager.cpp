/*
 * Runs the two-stage bonus game: points are hit for prizes in stage 1, then one of three coins
 * reveals the multiplier in stage 2. StartGame reads the player's record and enters the right
 * stage. A real pick goes to the hub through Send and returns in CheckResultBonusGame; a trial
 * pick is answered from the record's own items by CheckResultTrial. Single picks from both end in
 * TakeStep or SetMultiplier_Minigame2. The coroutines share the turn, prize and bonus type fields
 * and check a handle after each wait. StopBonusgame closes the panel, books the total and tells
 * the root.
 */
#include "slots/themes_a/dizuzad/BonusManager.h"

#include <nlohmann/json.hpp>

#include "core/Utils.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "slots/engine/DizuzadHub.h"
#include "slots/engine/SlotPickAnswer.h"
#include "slots/engine/SlotThemeEffects.h"
#include "slots/engine/multislot/MultiSlotManager.h"
#include "slots/themes_a/dizuzad/BonusGameView.h"
#include "slots/themes_a/dizuzad/DizuzadManager.h"
#include "slots/themes_a/dizuzad/MenuManager.h"
#include "slots/themes_a/dizuzad/SoundManager.h"
#include "slots/themes_a/dizuzad/TopHeaderManager.h"
#include "slots/themes_a/dizuzad/Ui.h"
#include "slots/themes_a/dizuzad/ViewContainer.h"
#include "slots/themes_a/dizuzad/ViewManager.h"

namespace Dizuzad::Managers {

using Ui::SetShown;

namespace {

View::ViewManager* Screen() { return DizuzadManager::CurrentView(); }

template <class C>
Platform::Handle<C> FindIn(Platform::GameObject* parent, const std::string& path) {
    Platform::GameObject* go = parent ? parent->Find(path) : nullptr;
    return Platform::Handle<C>(go ? go->GetComponent<C>() : nullptr);
}

std::string Multiplied(int32_t value) { return "X" + std::to_string(value); }

}  // namespace

// Gives the lowest of the three consecutive multipliers on the coins, or 0 for an unknown id. In
// real play the argument is the record's prize id; in trial play the callers pass the multiplier
// itself, and for 1 to 5 the group contains it: 4 gives 2, so the coins are 2, 3 and 4.
int32_t BonusManager::GroupStart(int32_t prizeId, bool real) {
    if (real) return prizeId == 30 ? 1 : prizeId == 29 ? 2 : prizeId == 28 ? 3 : 0;
    return prizeId == 1 || prizeId == 2 ? 1 : prizeId == 3 || prizeId == 4 ? 2 : prizeId == 5 ? 3 : 0;
}

// Works out what the two coins that weren't picked show, so that the three coins together carry
// the whole group. For picked coin 1, multiplier 3 and group 2, 3, 4, the multiplier sits at index
// 1, the table row is {0, 2}, and coin 0 gets 2 while coin 2 gets 4.
std::array<std::pair<int, int32_t>, 2> BonusManager::OtherCoins(int picked, int32_t multiplier,
                                                                const std::array<int32_t, 3>& group) {
    // By picked coin and by which of the group the multiplier is: the group index each other
    // coin shows, the other coins taken in order.
    static constexpr int shown[3][3][2] = {{{1, 2}, {0, 2}, {0, 1}}, {{1, 2}, {0, 2}, {0, 1}}, {{1, 2}, {2, 0}, {0, 1}}};
    int m = -1;
    for (int i = 0; i < 3; ++i)
        if (group[static_cast<size_t>(i)] == multiplier) m = i;
    // A multiplier outside the group or a bad coin gives coin -1 twice, which the caller skips.
    if (m < 0 || picked < 0 || picked > 2) return {{{-1, 0}, {-1, 0}}};
    std::array<std::pair<int, int32_t>, 2> out{};
    int k = 0;
    for (int coin = 0; coin < 3; ++coin)
        if (coin != picked) {
            out[static_cast<size_t>(k)] = {coin, group[static_cast<size_t>(shown[picked][m][k])]};
            ++k;
        }
    return out;
}

// Runs once, from the first StartGame: it adds a BonusObject component to each point found, and a
// second run would add another.
void BonusManager::Init() {
    _found = true;
    Platform::GameObject* root = GetGameObject();
    _panelMinigame1 = root->Find("PanelMinigame_1");
    _panelMinigame2 = root->Find("PanelMinigame_2");
    Platform::GameObject* stage1 = _panelMinigame1.Get();
    Platform::GameObject* stage2 = _panelMinigame2.Get();
    _objBocap = stage1 ? stage1->Find("Bocap") : nullptr;
    _animBocap = FindIn<AnimationControl>(stage1, "Bocap");
    _panelAttackPoints = stage1 ? stage1->Find("AttackPoints") : nullptr;
    _txtAwardedPrize = FindIn<TextNumberHelper>(stage1, "TxtAward/TxtAwardPrize");
    _txtHitPrize = FindIn<Platform::Text>(stage1, "TxtHitPrize");
    _imgTimer = stage1 ? stage1->Find("ImgTimer") : nullptr;
    _txtTimer = FindIn<Platform::Text>(stage1, "ImgTimer/TxtTimer");
    _panelMini2Content = stage2 ? stage2->Find("PanelContent") : nullptr;
    _txtMini2Prize = FindIn<Platform::Text>(stage2, "TxtAwarded");
    _panelResult = root->Find("PanelResult");
    _txtResult = FindIn<Platform::Text>(_panelResult.Get(), "TxtResultValue");
    _btnClose = FindIn<Platform::Button>(_panelResult.Get(), "BtnClose");
    _btnLobby = FindIn<Platform::Button>(root, "BtnLobby");
    Platform::Handle<BonusManager> self(this);
    auto bind = [self](Platform::Button* button, std::function<void(BonusManager&)> action) {
        ::Utils::ClickListener(button, [self, action] {
            if (BonusManager* m = self.Get()) action(*m);
        });
    };
    Platform::GameObject* content = _panelMini2Content.Get();
    for (int k = 0; k < Coins; ++k) {
        const std::string n = std::to_string(k);
        _txtMultiplier[k] = FindIn<Platform::Text>(content, "TxtMultiplier_" + n);
        _btnCoin[k] = FindIn<Platform::Button>(content, "BtnItem_" + n);
        _coinEffect[k] = content ? content->Find("Flame" + n) : nullptr;
        bind(_btnCoin[k].Get(), [k](BonusManager& m) { m.Minigame_2_ChoseItem(k); });
    }
    // Sized in advance so that index j keeps meaning Btn(j + 1) even where a point is missing and
    // its entry stays empty.
    _listBonusObject.assign(AttackPoints, {});
    Platform::GameObject* points = _panelAttackPoints.Get();
    for (int j = 0; j < AttackPoints; ++j) {
        Platform::GameObject* point = points ? points->Find("Btn" + std::to_string(j + 1)) : nullptr;
        if (!point) continue;
        auto* item = point->AddComponent<BonusObject>();
        item->Init();
        _listBonusObject[static_cast<size_t>(j)] = item;
        bind(point->GetComponent<Platform::Button>(), [j](BonusManager& m) { m.ChoseBonusItem(j); });
    }
    bind(_btnClose.Get(), [](BonusManager& m) { m.StopBonusgame(); });
    bind(_btnLobby.Get(), [](BonusManager& m) { m.ReturnLobby(); });
}

// Loads the player's stored bonus record and enters the stage it stands at, so a half-played real
// game goes on from its turn. No player or an unreadable record ends the start early.
void BonusManager::StartGame() {
    GetGameObject()->SetActive(true);
    if (!_found) Init();
    DizuzadManager* root = DizuzadManager::Current();
    if (!root || !root->GamePlayer) return;
    std::string error;
    auto record = Platform::Json::Read<Model::BonusGameData>(root->GamePlayer->BonusGame, &error);
    if (!record) {
        Platform::Log::Error("Dizuzad bonus game skipped: " + error);
        return;
    }
    SetShown(_panelMinigame1, true);
    StartCoroutine(BoCapJumpUp());
    EnableAllItems();
    // A finished game leaves its coins hidden and switched off, so they are brought back here.
    for (int k = 0; k < Coins; ++k) {
        Ui::SetShown(_btnCoin[k], true);
        Ui::Interactable(_btnCoin[k], true);
    }
    SoundManager::Play(Sound::Sound_Bonus_StartMini1);
    _bonusData = *record;
    _awardedPrizeValue = _bonusData.AwardedPrizeValue;
    if (TextNumberHelper* award = _txtAwardedPrize.Get()) award->StartIncreaseTo(_awardedPrizeValue);
    _totalTurn = _bonusData.TotalTurn;
    _currentTurn = _bonusData.CurrentTurn;
    // Without items the total and the multiplier of the previous game stay (the total is 0 by then).
    if (_bonusData.BonusItemsData && !_bonusData.BonusItemsData->empty()) {
        // The last item carries the end result: the total paid and the multiplier that stage 2
        // will reveal.
        const auto& last = _bonusData.BonusItemsData->back();
        _finalAwardedPrizeValue = last.PrizeValue;
        _multiplier = static_cast<int32_t>(last.Multiplier.Truncate().value_or(0));
    }
    _listPrizeTrial.clear();
    // Trial play has no hub to answer, so the item prizes are queued and the turn starts at 0;
    // CheckResultTrial takes them by turn.
    if (!MenuManager::IsPlayReal) {
        if (_bonusData.BonusItemsData)
            for (const auto& item : *_bonusData.BonusItemsData) _listPrizeTrial.push_back(item.PrizeValue);
        _currentTurn = 0;
    }
    SetShown(_imgTimer, false);
    // With auto-spin on and no turn played, a countdown runs towards playing everything at once; a
    // pick before it ends switches to single steps.
    if (root->GamePlayer->AutoSpin && _currentTurn == 0) {
        _bonusType = BonusType::PlayAll;
        _timer = CountdownStart;
        SetShown(_imgTimer, true);
        StartCoroutine(RunTime());
    }
    // One turn left means that just the coin pick remains: 5 turns with 4 played go straight to
    // stage 2.
    if (_totalTurn == _currentTurn + 1) {
        _isPlayMinigame1 = false;
        SetShown(_panelMinigame1, false);
        SetShown(_panelMinigame2, true);
        StartCoroutine(PlayMinigame_2(_bonusData.AwardedPrizeValue));
        SetMultiplier(MenuManager::IsPlayReal ? _bonusData.BonusPrizeID : _multiplier);
    } else {
        _isPlayMinigame1 = true;
        ResetBocap();
    }
}

// Asks for one step when an id is given, for the whole game otherwise, and starts the wait for the
// answer. If none comes within PickSeconds, the game is closed so the player isn't stuck on the
// panel.
void BonusManager::Send(std::optional<int32_t> itemId) {
    DizuzadManager* root = DizuzadManager::Current();
    DizuzadHub* hub = root ? root->Hub.Get() : nullptr;
    if (!hub || !root->GamePlayer) return;
    const Model::GamePlayer& player = *root->GamePlayer;
    if (itemId) hub->PlayBonusGame(player.RoomID, player.CurrencyID, *itemId);
    else hub->PlayBonusGameAll(player.RoomID, player.CurrencyID);
    if (!_pick.Active()) _pick.Begin(1);
    _pick.Wait(*this, "bonus pick", {.seconds = PickSeconds, .wayOn = [this] {
        Platform::Log::Error("Dizuzad bonus game ended: no answer to a pick in time");
        StopBonusgame();
    }});
}

// Handles a hit on a stage 1 point. Locking the points first prevents a second pick before this
// one is answered, and setting PlayOne makes a running countdown stop at its next tick.
void BonusManager::ChoseBonusItem(int index) {
    if (index < 0 || index >= AttackPoints) return;
    _choseItem = index + 1;
    DisableAllItems();
    _bonusType = BonusType::PlayOne;
    SetShown(_imgTimer, false);
    if (MenuManager::IsPlayReal) PlayBonusOneStep();
    else CheckResultTrial();
    StartCoroutine(BocapHitted());
    BonusObject* point = static_cast<size_t>(index) < _listBonusObject.size() ? _listBonusObject[static_cast<size_t>(index)].Get() : nullptr;
    if (point) point->StartCoroutine(point->OpenEffect());
    SoundManager::Play(Sound::Sound_Bonus_Hit);
    if (point && _bonusData.CurrentTurn < _bonusData.TotalTurn - 1) point->Reset();
}

// Asks for the turn after the last answered one: with CurrentTurn 2 it sends 3. Once all turns are
// played nothing is sent.
void BonusManager::PlayBonusOneStep() {
    if (_bonusData.TotalTurn == _bonusData.CurrentTurn) return;
    Send(_bonusData.CurrentTurn + 1);
}

void BonusManager::PlayBonusAll() { Send(std::nullopt); }

// The hub gets 0 whichever coin is picked; the coin's number stays here and decides where the
// multiplier is shown.
void BonusManager::Minigame_2_ChoseItem(int itemId) {
    _choseItem = itemId;
    if (MenuManager::IsPlayReal) Send(0);
    else CheckResultTrial();
}

// Applies one stage 1 result from either play mode. With 5 turns, results for turns 1 to 3 show
// the prize and go on; turn 4 leaves just the coin pick, so stage 1 ends. _awardedPrizeValue is
// raised first because SetText counts up to it a second later.
void BonusManager::TakeStep(int32_t prize, int32_t turn, int32_t groupId) {
    _prizeValue = prize;
    _awardedPrizeValue += prize;
    _currentTurn = turn;
    if (_currentTurn < _totalTurn - 1) {
        StartCoroutine(SetText(_prizeValue));
        return;
    }
    // The step that ends stage 1.
    _isPlayMinigame1 = false;
    DisableAllItems();
    // A negative amount makes SetText show "0" and skip unlocking the points.
    StartCoroutine(SetText(-99));
    ResetBocap();
    SetMultiplier(groupId);
    StartCoroutine(PlayMinigame_2(_awardedPrizeValue));
}

void BonusManager::CheckResultBonusGame(const Platform::Json::Raw& raw) {
    std::string error;
    auto data = Platform::Json::Read<Model::BonusGameData>(raw, &error);
    if (!data) {
        Platform::Log::Error("Dizuzad ResultBonusGame skipped: " + error);
        return;
    }
    // Judges the answer by the old and the new turn, so it has to come before _bonusData is
    // replaced below.
    if (!SlotPickAnswer::Takes(_pick, "bonus pick", _bonusData.CurrentTurn, data->CurrentTurn)) return;
    _pick.Done("bonus pick");
    // The multi-slot screen keeps the step for when the theme is shown again.
    if (auto* multi = dynamic_cast<MultiSlotManager*>(IMultiSlotScreen::Current()); multi && multi->DizuzadData) {
        nlohmann::ordered_json tree = multi->DizuzadData->Source.Tree();
        if (tree.is_object()) {
            tree["BonusGame"] = raw.Tree();
            multi->DizuzadData->Source = Platform::Json::Raw(tree);
        }
    }
    _bonusData = *data;
    switch (_bonusType) {
        case BonusType::PlayOne:
            if (!_isPlayMinigame1) SetMultiplier_Minigame2();
            else TakeStep(data->PrizeValue, data->CurrentTurn, data->BonusPrizeID);
            break;
        case BonusType::PlayAll:
            StartCoroutine(CheckResultPlayAll());
            break;
        case BonusType::PlayMultiSlot:
            if (data->BonusItemsData)
                for (const auto& item : *data->BonusItemsData) _listPrizeTrial.push_back(item.PrizeValue);
            _currentTurn = 0;
            break;
    }
}

void BonusManager::CheckResultTrial() {
    switch (_bonusType) {
        case BonusType::PlayOne:
            if (!_isPlayMinigame1) {
                SetMultiplier_Minigame2();
            } else {
                // Turn 0 takes the first queued prize and moves on to turn 1; past the end of the
                // queue the prize is 0.
                const size_t at = static_cast<size_t>(std::max(_currentTurn, 0));
                const int64_t prize = at < _listPrizeTrial.size() ? _listPrizeTrial[at] : 0;
                TakeStep(static_cast<int32_t>(prize), _currentTurn + 1, _multiplier);
            }
            break;
        case BonusType::PlayAll:
            StartCoroutine(CheckResultPlayAll());
            break;
        case BonusType::PlayMultiSlot:
            break;
    }
}

// An unknown id keeps the group already set. In real play id 29 gives 2, 3 and 4.
void BonusManager::SetMultiplier(int32_t prizeId) {
    const int32_t a = GroupStart(prizeId, MenuManager::IsPlayReal);
    if (a == 0) return;
    _multi0 = a;
    _multi1 = a + 1;
    _multi2 = a + 2;
}

// Reveals the coins and opens the result. The multiplier was read from the last item in StartGame,
// so it appears on whichever coin was picked; the pick doesn't change the total.
void BonusManager::SetMultiplier_Minigame2() {
    // A multiplier below 1 cannot be revealed: the total alone is shown.
    if (_multiplier >= 1 && _choseItem >= 0 && _choseItem < Coins) {
        SoundManager::Play(Sound::Sound_Bonus_ClickItemMini2);
        const int c = _choseItem;
        for (const auto& [coin, value] : OtherCoins(c, _multiplier, {_multi0, _multi1, _multi2}))
            if (coin >= 0)
                if (Platform::Text* text = _txtMultiplier[coin].Get()) text->SetText(Multiplied(value));
        SetShown(_coinEffect[c], true);
        Ui::SetShown(_btnCoin[c], false);
        if (Platform::Text* text = _txtMultiplier[c].Get()) {
            text->SetText(Multiplied(_multiplier));
            text->SetColor(_colorTextChosed);
        }
        for (int other = 0; other < Coins; ++other)
            if (other != c) StartCoroutine(HideCoin(other));
    }
    for (auto& coin : _btnCoin) Ui::Interactable(coin, false);
    StartCoroutine(ShowPopUpResult());
}

void BonusManager::SetItemsInteractable(bool on) {
    Platform::GameObject* points = _panelAttackPoints.Get();
    for (int j = 0; j < AttackPoints && points; ++j)
        if (Platform::GameObject* point = points->Find("Btn" + std::to_string(j + 1)))
            if (auto* b = point->GetComponent<Platform::Button>()) b->SetInteractable(on);
}

void BonusManager::EnableAllItems() { SetItemsInteractable(true); }

// Locks the points and plans their release. Stopping the earlier routine matters: its timer,
// started by the previous lock, would otherwise unlock the points in the middle of this one.
// SetText may unlock them sooner, one second after a prize above 0.
void BonusManager::DisableAllItems() {
    if (_enableRoutine) StopCoroutine(_enableRoutine);
    SetItemsInteractable(false);
    _enableRoutine = StartCoroutine(IEEnableAllItems());
}

void BonusManager::ResetBocap() {
    for (auto& point : _listBonusObject)
        if (BonusObject* p = point.Get()) p->Reset();
}

void BonusManager::ResetAnimBocap() {
    if (AnimationControl* anim = _animBocap.Get()) anim->Stop();
}

void BonusManager::Animate(const char* state) {
    if (AnimationControl* anim = _animBocap.Get()) anim->Play(state);
}

// Moves just the number in the header; the account isn't changed. A balance of 1000 and a total of
// 250 count up to 1250.
void BonusManager::CountBalanceUp() {
    DizuzadManager* root = DizuzadManager::Current();
    View::ViewManager* view = Screen();
    TopHeaderManager* header = view ? view->Header.Get() : nullptr;
    if (!root || !root->GamePlayer || !header) return;
    if (TextNumberHelper* balance = header->BalanceNumber.Get())
        balance->StartIncreaseTo(root->GamePlayer->Account.GoldBalance + _finalAwardedPrizeValue);
}

Platform::Routine BonusManager::IEEnableAllItems() {
    Platform::Handle<BonusManager> self(this);
    co_await Platform::WaitForSeconds(3);
    // Not while a pick waits for its answer: a second pick would ask the same turn again.
    while (self && self->_pick.Waiting("bonus pick")) co_await Platform::WaitForSeconds(0.1);
    if (self) self->EnableAllItems();
}

// Lets the prize text rise for a second, then empties it, sends it back down and counts the award
// up. A prize of 0 doesn't unlock the points here; that is left to IEEnableAllItems.
Platform::Routine BonusManager::SetText(int64_t prize) {
    Platform::Handle<BonusManager> self(this);
    Platform::Text* text = _txtHitPrize.Get();
    if (text) {
        text->SetText(prize < 0 ? "0" : "+" + ::Utils::NumberGroup(prize));
        Platform::Tweens::LocalMoveY(text->GetTransform(), 0, 1);
    }
    co_await Platform::WaitForSeconds(1);
    if (!self) co_return;
    if (Platform::Text* t = _txtHitPrize.Get()) {
        t->SetText("");
        Platform::Tweens::LocalMoveY(t->GetTransform(), -220, 1);
    }
    if (prize >= 1) EnableAllItems();
    if (TextNumberHelper* award = _txtAwardedPrize.Get()) award->StartIncreaseTo(_awardedPrizeValue);
}

// Waits out the leaving animation, which attacks after 1 second and hides after 2, before changing
// panels.
Platform::Routine BonusManager::PlayMinigame_2(int64_t awarded) {
    Platform::Handle<BonusManager> self(this);
    StartCoroutine(BocapAttackAndHide());
    co_await Platform::WaitForSeconds(3.5);
    if (!self) co_return;
    // Stage 2 appears 0.3 seconds before stage 1 goes, so the screen isn't empty between them.
    SetShown(_panelMinigame2, true);
    co_await Platform::WaitForSeconds(0.3);
    if (!self) co_return;
    SetShown(_panelMinigame1, false);
    // The stage 1 prize is shown if it agrees with the record: total 3000 and multiplier 3 match
    // an award of 1000. Requiring at least 1 also keeps the division from a zero divisor.
    const bool matches = _multiplier >= 1 && _finalAwardedPrizeValue / _multiplier == awarded;
    if (Platform::Text* text = _txtMini2Prize.Get()) text->SetText(matches ? ::Utils::NumberGroup(awarded) : "");
    SoundManager::Play(Sound::Sound_Bonus_StartMini2);
}

Platform::Routine BonusManager::HideCoin(int coin) {
    Platform::Handle<BonusManager> self(this);
    co_await Platform::WaitForSeconds(1);
    if (!self) co_return;
    for (auto& flame : _coinEffect) SetShown(flame, false);
    Ui::SetShown(_btnCoin[coin], false);
}

Platform::Routine BonusManager::ShowPopUpResult() {
    Platform::Handle<BonusManager> self(this);
    ResetAnimBocap();
    View::ViewManager* view = Screen();
    if (view && view->IsAutoServer) {
        co_await Platform::WaitForSeconds(0.5);
        if (!self) co_return;
    } else {
        co_await Platform::WaitForSeconds(2);
        if (!self) co_return;
        SetShown(_panelResult, true);
        co_await Platform::WaitForSeconds(0.1);
        if (!self) co_return;
        const std::string total = ::Utils::NumberGroup(_finalAwardedPrizeValue);
        // A total of 3000 with multiplier 3 is written as 1000 x 3 = 3000, with the amounts
        // grouped; below 1 the total stands alone, as there is nothing to divide by.
        const std::string shown = _multiplier >= 1 ? ::Utils::NumberGroup(_finalAwardedPrizeValue / _multiplier) + " x " +
                                                         std::to_string(_multiplier) + " = " + total
                                                   : total;
        if (Platform::Text* text = _txtResult.Get()) text->SetText(shown);
    }
    CountBalanceUp();
    // Read again after the waits, since the screen may have changed meanwhile.
    view = Screen();
    const MenuManager* menu = view ? view->Menu.Get() : nullptr;
    // Sharing needs real play and a total of at least 500 bets: with a bet of 100, that is 50000
    // or more.
    if (menu && MenuManager::IsPlayReal &&
        _finalAwardedPrizeValue >= static_cast<int32_t>(500 * menu->GetBetValue()))
        SlotThemeEffects::Share(ShareTier, _finalAwardedPrizeValue);
}

Platform::Routine BonusManager::ShowPopUpResultAll() {
    Platform::Handle<BonusManager> self(this);
    ResetAnimBocap();
    co_await Platform::WaitForSeconds(1);
    if (!self) co_return;
    SetShown(_panelResult, true);
    co_await Platform::WaitForSeconds(0.2);
    if (!self) co_return;
    if (Platform::Text* text = _txtResult.Get()) text->SetText(::Utils::NumberGroup(_finalAwardedPrizeValue));
    CountBalanceUp();
}

// The total appears after 1.2 seconds, so it stands for about 1.8 seconds before the game closes.
Platform::Routine BonusManager::CheckResultPlayAll() {
    Platform::Handle<BonusManager> self(this);
    StartCoroutine(ShowPopUpResultAll());
    co_await Platform::WaitForSeconds(3);
    if (self) self->StopBonusgame();
}

// Counts down once a second and then plays everything. From 3 the label would show 2s at once,
// then 1s, then 0s, with the request sent in that same pass, two seconds after the start. The
// final test is for exactly 0, so the start value has to be whole.
Platform::Routine BonusManager::RunTime() {
    Platform::Handle<BonusManager> self(this);
    while (self) {
        if (_bonusType != BonusType::PlayAll) {
            if (_bonusType == BonusType::PlayOne) SetShown(_imgTimer, false);
            co_return;
        }
        SetShown(_imgTimer, true);
        if (_timer >= 1) {
            _timer -= 1;
            if (Platform::Text* text = _txtTimer.Get()) text->SetText(std::to_string(static_cast<int>(_timer)) + "s");
        }
        if (_timer == 0) {
            PlayBonusAll();
            co_return;
        }
        co_await Platform::WaitForSeconds(1);
    }
}

Platform::Routine BonusManager::BoCapJumpUp() {
    Platform::Handle<BonusManager> self(this);
    SetShown(_objBocap, false);
    co_await Platform::WaitForSeconds(0.1);
    if (!self) co_return;
    SetShown(_objBocap, true);
    co_await Platform::WaitForSeconds(0.15);
    if (!self) co_return;
    Animate("JumpUp");
    co_await Platform::WaitForSeconds(1);
    if (self) self->Animate("Normal");
}

Platform::Routine BonusManager::BocapHitted() {
    Platform::Handle<BonusManager> self(this);
    Animate("Hitted");
    co_await Platform::WaitForSeconds(0.5);
    if (self) self->Animate("Normal");
}

Platform::Routine BonusManager::BocapAttackAndHide() {
    Platform::Handle<BonusManager> self(this);
    co_await Platform::WaitForSeconds(1);
    if (!self) co_return;
    Animate("Attack");
    SoundManager::Play(Sound::Sound_Bonus_Hit);
    co_await Platform::WaitForSeconds(1);
    if (!self) co_return;
    Animate("Hide");
    SoundManager::Play(Sound::Sound_Bonus_StartMini1);
}

// Closes the game from the close button, after a finished play-all or when a pick times out. The
// total is added to the free-spin sum, the shown win and, outside free spins, the double-up stake
// before it is zeroed.
void BonusManager::StopBonusgame() {
    _pick.End();
    View::ViewManager* view = Screen();
    DizuzadManager* root = DizuzadManager::Current();
    if (!view || !root) return;
    view->CanPlayBonus = false;
    if (View::BonusGameView* bonus = view->ViewBonus.Get()) bonus->Hide();
    SetShown(_panelResult, false);
    Reset();
    GetGameObject()->SetActive(false);
    if (root->GamePlayer) {
        Model::GamePlayer& player = *root->GamePlayer;
        player.SlotInfo.TotalFreeSpinPrizeValue += _finalAwardedPrizeValue;
        view->SetWinValue(player.SpinData.PayLinePrizeValue + _finalAwardedPrizeValue);
        // Outside free spins the bonus joins the stake the double-up would gamble.
        if (player.SlotInfo.FreeSpins < 1) {
            view->CanPlayX2Game = true;
            if (!player.X2Game) player.X2Game.emplace();
            player.X2Game->StartBetValue += _finalAwardedPrizeValue;
            if (View::ViewContainer* c = view->Container.Get()) ::Utils::Enable(c->BtnX2.Get());
        }
    }
    // Cleared after the additions and before the root carries on, so the amount isn't added again
    // by a later close.
    _finalAwardedPrizeValue = 0;
    root->OnBonusGameEnd();
}

void BonusManager::ReturnLobby() {
    View::ViewManager* view = Screen();
    if (MenuManager* menu = view ? view->Menu.Get() : nullptr) menu->ReturnLobbyConfirm();
}

// Puts texts, colours and panels back to the start of stage 1. The turn and prize fields aren't
// touched; StartGame loads the turns and the award again.
void BonusManager::Reset() {
    for (auto& text : _txtMultiplier)
        if (Platform::Text* t = text.Get()) {
            t->SetText("");
            t->SetColor(_colorTextDefault);
        }
    if (Platform::Text* t = _txtMini2Prize.Get()) t->SetText("");
    if (TextNumberHelper* award = _txtAwardedPrize.Get()) award->SetToNull();
    SetShown(_panelMinigame1, true);
    SetShown(_panelMinigame2, false);
    SetShown(_objBocap, true);
}

std::string BonusManager::Describe() const {
    return std::string(_isPlayMinigame1 ? "stage 1" : "stage 2") + " turn=" + std::to_string(_currentTurn) + "/" +
           std::to_string(_totalTurn) + " award=" + std::to_string(_awardedPrizeValue) +
           " total=" + std::to_string(_finalAwardedPrizeValue) + " x" + std::to_string(_multiplier) +
           (_bonusType == BonusType::PlayAll ? " play-all" : "");
}

}  // namespace Dizuzad::Managers
