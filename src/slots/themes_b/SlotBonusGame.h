#pragma once
// SlotBonusGame<Self, Root, Data, Item>: the bonus game of the second family's themes. The spin
// result carries the whole game as steps; the board of thirty items stages them, one step an
// opening:
//
//   PrizeID above 210 a prize (one turn); 210 a key (multiplier + 1, no turn); 1..209 a pick of
//   five (10, 10, 15, 15 and 20 bets, the won value among them; one turn); below 1 nothing.
//
// Ten turns, then the result 2 s later; quick play shows the sum of every step at once; a game
// opened during auto spin shows that sum by itself after 15 s and closes 3 s later. Closing
// credits the total once (the theme root's gold in real play, the trial balance in trial play)
// and hands back to the sub-game the bonus interrupted. The board is built once per scene.
//
// Self is the theme's bonus manager; it names its board and second-level items and gives:
//   Board(), PlaceItem(transform, i), Reveals (whether items show one by one from 1.5 s),
//   ShowNotice(on), MultiplierText(m), PlayKeySound(), Sounds (its sound bank's type),
//   IsPlayReal(), Bet(), AutoSpinRunning(), TheView() (CanPlayBonus, IsFreeSpin), Container,
//   ShowPick(values, picked), ResetPickItems(), PickClickable(on), OnOpening(), OnClosing(),
//   ShowBalance(value), AddToTrial(total) (the new trial balance).
// Root is the theme root, Data its bonus step record, Item its board item (a SlotBonusItem).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "net/records/SlotHistoryModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Text.h"
#include "slots/themes_b/SlotBonusItem.h"
#include "slots/themes_b/SlotSoundBank.h"
#include "slots/themes_b/SlotViewContainer.h"
#include "slots/themes_b/SlotWinShare.h"

template <class Self, class Root, class Data, class Item>
class SlotBonusGame : public Platform::Component {
public:
    using Object = Platform::Handle<Platform::GameObject>;
    using Button = Platform::Handle<Platform::Button>;
    using Text = Platform::Handle<Platform::Text>;
    using BoardItems = std::array<Platform::Handle<Item>, 30>;
    enum class BonusType { PlayNormal = 0, PlayAuto = 1 };
    static constexpr int ItemCount = 30;
    static constexpr int Turns = 10;
    static constexpr int32_t KeyPrize = 210;
    static constexpr int32_t ShareKind = 4;
    static constexpr int32_t AutoSeconds = 15;

    Object BonusGameContainer, PanelContent, PanelMinigame_1, PanelMinigame_2, PopUpResult;
    Platform::Handle<Item> PrefabBtn;
    Button BtnClose, BtnQuickPlay;
    Text TxtTurnCount, TxtMultiplier, TxtTotalPrizeValue, TxtSession;

    std::vector<Data> ListBonusData;
    int32_t totalTurn = 0;
    int32_t currentTurn = 0;
    int32_t turnCount = Turns;
    int32_t multiplier = 1;
    int64_t totalPrizeValue = 0;
    int32_t choseItemID_1 = 0;
    int32_t choseItemID_2 = 0;
    BonusType bonusType = BonusType::PlayNormal;
    float timer = 0;

    // One record per readable ";" entry of `text` ("step,prize id,multiplier,value"); their number.
    static int32_t ConvertBonusData(const std::string& text, std::vector<Data>& list) {
        const std::vector<SlotBonusEntry> steps = SlotBonusEntry::Read(text);
        for (const SlotBonusEntry& e : steps)
            list.push_back(Data{e.Step, e.PrizeID, e.Multiplier, static_cast<decltype(Data::PrizeValue)>(e.PrizeValue)});
        return static_cast<int32_t>(steps.size());
    }
    static std::string FormatString(int64_t value) { return SlotBonusItem::FormatString(value); }

    // The five values of the second-level pick when item `picked` wins `won` at bet `bet`.
    static std::array<int64_t, 5> PickValues(int picked, int64_t won, int64_t bet) {
        const std::array<int64_t, 5> base{10 * bet, 10 * bet, 15 * bet, 15 * bet, 20 * bet};
        // Which item takes the picked item's base value when the won value equals 10, 15 or 20 bets.
        static constexpr int Decoy[5][3] = {{-1, 2, 4}, {-1, 2, 4}, {0, -1, 4}, {1, -1, 4}, {0, 2, -1}};
        std::array<int64_t, 5> values = base;
        if (picked < 0 || picked > 4) return values;
        values[static_cast<size_t>(picked)] = won;
        const int64_t decoyValues[3] = {10 * bet, 15 * bet, 20 * bet};
        for (int j = 0; j < 3; ++j)
            if (won == decoyValues[j] && Decoy[picked][j] >= 0) values[static_cast<size_t>(Decoy[picked][j])] = base[static_cast<size_t>(picked)];
        return values;
    }

    bool IsOpen() const { return open_; }

    // ---- starting ----
    void StartGame() {
        Self& s = self();
        Root* root = Root::Instance().Get();
        s.OnOpening();
        SlotViewContainer::Show(BonusGameContainer, true);
        Play(&Self::Sounds::Sound_Start_Bonus);
        bonusType = BonusType::PlayNormal;
        open_ = true;
        final_ = false;
        if (s.IsPlayReal() && root && root->Hub) {
            auto gm = GameManager::Instance();
            root->Hub->PlayBonusGame(root->RoomId, gm ? gm->CurrencyId : 1);
        }
        Add_BonusItem();
        Stop(revealRoutine_);
        if constexpr (Self::Reveals) revealRoutine_ = this->StartCoroutine(ShowBonusItem());
        else SetGraveButtons(true);
        Reset();
        Stop(countdownRoutine_);
        if (s.AutoSpinRunning()) {
            bonusType = BonusType::PlayAuto;
            timer = AutoSeconds;
            s.ShowNotice(true);
            countdownRoutine_ = this->StartCoroutine(RunTime());
        } else {
            s.ShowNotice(false);
        }
        ListBonusData.clear();
        currentTurn = 0;
        const auto* spin = root ? &root->GamePlayer.SpinData : nullptr;
        totalTurn = spin ? ConvertBonusData(spin->BonusGameData, ListBonusData) : 0;
        turnCount = Turns;
        multiplier = spin ? spin->StartBonus : 1;
        SlotViewContainer::SetText(TxtTurnCount, std::to_string(Turns));
        SlotViewContainer::SetText(TxtMultiplier, s.MultiplierText(multiplier));
        SlotViewContainer::SetText(TxtSession, "#" + std::to_string(spin ? spin->SpinID : 0));
        totalPrizeValue = 0;
    }

    // ---- openings ----
    void Chose_BonusItem() {
        Platform::GameObject* selected = Platform::EventSystem::Current().CurrentSelectedGameObject();
        Item* item = selected ? selected->GetComponent<Item>() : nullptr;
        if (!item || !open_ || final_) return;
        choseItemID_1 = item->id;
        SetGraveButtons(false);
        bonusType = BonusType::PlayNormal;
        self().ShowNotice(false);
        const Data* step = Step();
        if (!step || step->PrizeID < 1) return;
        if (step->PrizeID > KeyPrize) {
            Play(&Self::Sounds::Sound_Bonus_Win);
            item->OpenGraveWin();
            SetPrizeValue_Minigame1();
        } else if (step->PrizeID < KeyPrize) {
            Play(&Self::Sounds::Sound_Bonus_Bonus);
            item->OpenGraveBonus();
            PlayMinigame_2();
        } else {
            item->OpenGraveKey();
            self().PlayKeySound();
            if (currentTurn < totalTurn - 1) {
                ++currentTurn;
                ++multiplier;
                SlotViewContainer::SetText(TxtMultiplier, self().MultiplierText(multiplier));
            }
            if (turnCount != 0) SetGraveButtons(true);
            else resultRoutine_ = this->StartCoroutine(ShowPopUpResult());
        }
    }

    void PlayMinigame_2_ChoseItem(int itemID) {
        const Data* step = Step();
        if (!step || final_ || itemID < 0 || itemID > 4 || !SlotViewContainer::Shown(PanelMinigame_2)) return;
        choseItemID_2 = itemID;
        self().PickClickable(false);
        const int64_t won = step->PrizeValue / (multiplier < 1 ? 1 : multiplier);
        self().ShowPick(PickValues(itemID, won, self().Bet()), itemID);
        Play(&Self::Sounds::Sound_Bonus_Bonus);
        Stop(pickRoutine_);
        pickRoutine_ = this->StartCoroutine([](SlotBonusGame* me) -> Platform::Routine {
            co_await Platform::WaitForSeconds(1);
            me->pickRoutine_ = {};
            if (Item* opened = me->Opened()) SlotViewContainer::Show(opened->ImgPrize, true);
            me->SetPrizeValue_Minigame1();
        }(this));
    }

    // ---- the three ends ----
    void OnClickQuickPlay() {
        if (!open_) return;
        bonusType = BonusType::PlayNormal;
        self().ShowNotice(false);
        FinalTotal();
        ShowResult(false);
    }

    // ---- closing ----
    void StopGame() {
        // The total is credited once: a second close (the reset's hide after the close button) has
        // nothing left to credit.
        if (!open_) return;
        Stop(closeRoutine_);
        Self& s = self();
        s.OnClosing();
        Leave();
        auto* view = s.TheView();
        Root* root = Root::Instance().Get();
        if (view) view->CanPlayBonus = false;
        if (root) root->OnBonusGameEnd();
        if (bonusType == BonusType::PlayAuto) totalPrizeValue = SumOfSteps();
        if (s.IsPlayReal()) {
            if (root && root->AccountInfo) {
                root->AccountInfo->GoldBalance += totalPrizeValue;
                s.ShowBalance(root->AccountInfo->GoldBalance);
            }
        } else {
            s.ShowBalance(s.AddToTrial(totalPrizeValue));
        }
        SlotViewContainer::Show(PopUpResult, false);
        Reset();
        SlotViewContainer::Show(BonusGameContainer, false);
        if (auto* c = s.Container.Get()) {
            if (s.AutoSpinRunning()) {
                c->On_BtnStopAutoSpin();
            } else if (!(view && view->IsFreeSpin)) {
                c->On_BtnSpin();
                c->On_BtnAutoSpin();
            }
        }
    }

protected:
    // The close and quick-play buttons; the theme's Start calls it.
    void BindBonusButtons() {
        if (auto* b = BtnClose.Get()) Utils::ClickListener(b, [this] { StopGame(); });
        if (auto* b = BtnQuickPlay.Get()) Utils::ClickListener(b, [this] { OnClickQuickPlay(); });
    }

    // Closes the game without crediting anything: every pending step stops, the screen hides.
    void Abandon() {
        if (!open_) return;
        Leave();
        if (auto* view = self().TheView()) view->CanPlayBonus = false;
        SlotViewContainer::Show(PopUpResult, false);
        Reset();
        SlotViewContainer::Show(BonusGameContainer, false);
    }

    // "turns=.. multiplier=.. step=../.. total=..[ auto][ pick][ result]".
    std::string DescribeBoard() const {
        std::string s = "turns=" + std::to_string(turnCount) + " multiplier=" + std::to_string(multiplier) +
                        " step=" + std::to_string(currentTurn) + "/" + std::to_string(totalTurn) + " total=" + Utils::NumberGroup(totalPrizeValue);
        if (bonusType == BonusType::PlayAuto) s += " auto";
        if (SlotViewContainer::Shown(PanelMinigame_2)) s += " pick";
        if (SlotViewContainer::Shown(PopUpResult)) s += " result";
        return s;
    }

    int64_t SumOfSteps() const {
        int64_t sum = 0;
        for (const Data& step : ListBonusData) sum += step.PrizeValue;
        return sum;
    }

private:
    Self& self() { return static_cast<Self&>(*this); }

    template <class Member>
    static void Play(Member member) {
        if (auto sounds = Self::Sounds::Instance()) SlotSoundBank::Play((*sounds).*member);
    }

    void Stop(Platform::RoutineHandle& routine) {
        if (routine) this->StopCoroutine(routine);
        routine = {};
    }

    void Leave() {
        open_ = false;
        for (Platform::RoutineHandle* r : {&closeRoutine_, &countdownRoutine_, &pickRoutine_, &resultRoutine_, &revealRoutine_}) Stop(*r);
    }

    const Data* Step() const {
        if (currentTurn < 0 || currentTurn >= static_cast<int32_t>(ListBonusData.size())) return nullptr;
        return &ListBonusData[static_cast<size_t>(currentTurn)];
    }

    Item* Opened() { return self().Board()[static_cast<size_t>(choseItemID_1 % ItemCount)].Get(); }

    void Add_BonusItem() {
        BoardItems& board = self().Board();
        Item* prefab = PrefabBtn.Get();
        Platform::GameObject* parent = PanelContent.Get();
        if (board[0] || !prefab || !parent) return;
        for (int i = 0; i < ItemCount; ++i) {
            Platform::GameObject* copy = Platform::Instantiate(prefab->GetGameObject(), parent);
            copy->SetName("Item" + std::to_string(i));
            copy->GetTransform()->SetLocalScale({1, 1, 1});
            self().PlaceItem(*copy->GetTransform(), i);
            // Without a reveal the items are on the board from the start.
            if constexpr (!Self::Reveals) copy->SetActive(true);
            auto* item = copy->GetComponent<Item>();
            item->id = i;
            SlotViewContainer::Show(item->ImgPrize, false);
            if (auto* t = item->TxtPrizeValue.Get()) t->SetText("");
            if (auto* b = copy->GetComponent<Platform::Button>()) Utils::ClickListener(b, [this] { Chose_BonusItem(); });
            board[static_cast<size_t>(i)] = item;
        }
    }

    Platform::Routine ShowBonusItem() {
        co_await Platform::WaitForSeconds(1.5);
        BoardItems& board = self().Board();
        for (size_t i = 0; i < board.size(); ++i) {
            if (Item* item = board[i].Get()) item->GetGameObject()->SetActive(true);
            if (i + 1 < board.size()) co_await Platform::WaitForSeconds(0.1);
        }
        revealRoutine_ = {};
    }

    void Reset() {
        SlotViewContainer::Show(PanelMinigame_1, true);
        self().ShowNotice(false);
        SlotViewContainer::SetText(TxtSession, "#");
        if (SlotViewContainer::Shown(PanelMinigame_2)) ResetMinigame2();
        for (auto& item : self().Board())
            if (item) item->Reset();
        if constexpr (Self::Reveals) SetGraveButtons(true);
    }

    void SetGraveButtons(bool on) {
        for (auto& item : self().Board()) {
            Item* i = item.Get();
            auto* b = i ? i->GetGameObject()->template GetComponent<Platform::Button>() : nullptr;
            if (b && (!on || !i->isOpen)) b->SetInteractable(on);
        }
    }

    void SetPrizeValue_Minigame1() {
        if (final_) return;
        const Data* step = Step();
        if (!step) return;
        if (Item* item = Opened()) item->SetPrize(static_cast<int32_t>(step->PrizeValue), multiplier);
        totalPrizeValue += step->PrizeValue;
        if (currentTurn < totalTurn - 1) ++currentTurn;
        if (turnCount > 0) --turnCount;
        SlotViewContainer::SetText(TxtTurnCount, std::to_string(turnCount));
        if (turnCount != 0) {
            SetGraveButtons(true);
        } else {
            SetGraveButtons(false);
            Stop(resultRoutine_);
            resultRoutine_ = this->StartCoroutine(ShowPopUpResult());
        }
        if (SlotViewContainer::Shown(PanelMinigame_2)) ResetMinigame2();
    }

    void PlayMinigame_2() {
        SetGraveButtons(false);
        Stop(pickRoutine_);
        pickRoutine_ = this->StartCoroutine([](SlotBonusGame* me) -> Platform::Routine {
            co_await Platform::WaitForSeconds(1);
            me->pickRoutine_ = {};
            SlotViewContainer::Show(me->PanelMinigame_2, true);
        }(this));
    }

    void ResetMinigame2() {
        self().ResetPickItems();
        self().PickClickable(true);
        SlotViewContainer::Show(PanelMinigame_2, false);
    }

    void ShowResult(bool withSoundAndShare) {
        SlotViewContainer::Show(PopUpResult, true);
        SlotViewContainer::SetText(TxtTotalPrizeValue, Utils::NumberGroup(totalPrizeValue));
        if (!withSoundAndShare) return;
        Play(&Self::Sounds::Sound_Bonus_Bonus);
        if (totalPrizeValue > 500 * self().Bet() && self().IsPlayReal()) SlotWinShare::Share(*this, ShareKind, totalPrizeValue);
    }

    Platform::Routine ShowPopUpResult() {
        co_await Platform::WaitForSeconds(2);
        resultRoutine_ = {};
        ShowResult(true);
    }

    // The final total is set (quick play or the auto result): staged picks and the manual end
    // are dropped, so no step counts twice.
    void FinalTotal() {
        final_ = true;
        Stop(pickRoutine_);
        Stop(resultRoutine_);
        SetGraveButtons(false);
        totalPrizeValue = SumOfSteps();
    }

    Platform::Routine RunTime() {
        while (bonusType == BonusType::PlayAuto) {
            co_await Platform::WaitForSeconds(1);
            if (bonusType != BonusType::PlayAuto) break;
            if (timer >= 1) timer -= 1;
            if (timer <= 0) {
                countdownRoutine_ = {};
                ShowPopUpResultAll();
                co_return;
            }
        }
        countdownRoutine_ = {};
    }

    void ShowPopUpResultAll() {
        FinalTotal();
        ShowResult(true);
        Stop(closeRoutine_);
        closeRoutine_ = this->StartCoroutine(IECloseResult());
    }

    Platform::Routine IECloseResult() {
        co_await Platform::WaitForSeconds(3);
        closeRoutine_ = {};
        StopGame();
    }

    bool open_ = false;
    bool final_ = false;
    Platform::RoutineHandle revealRoutine_, countdownRoutine_, pickRoutine_, resultRoutine_, closeRoutine_;
};
