#include "slots/themes_b/kingdom/BonusManager.h"

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/EventSystem.h"
#include "slots/engine/KingdomManager.h"
#include "slots/themes_b/kingdom/KingdomWinShare.h"
#include "slots/themes_b/kingdom/MenuManager.h"
#include "slots/themes_b/kingdom/SoundManager.h"
#include "slots/themes_b/kingdom/TopHeaderManager.h"
#include "slots/themes_b/kingdom/ViewContainer.h"
#include "slots/themes_b/kingdom/ViewManager.h"

namespace RoruDozadodOvo {

using View::ViewContainer;

namespace {
KingdomManager* Root() { return KingdomManager::Instance().Get(); }
void Play(Platform::Handle<Platform::AudioSource> Managers::SoundManager::*source) {
    if (auto sounds = Managers::SoundManager::Instance()) SlotSoundBank::Play((*sounds).*source);
}
std::string Times(int32_t multiplier) { return std::to_string(multiplier) + "X"; }
}  // namespace

int32_t BonusManager::ConvertBonusData(const std::string& text, std::vector<BonusGameData>& list) {
    const std::vector<BonusGameData> steps = SlotBonusEntry::Read(text);
    list.insert(list.end(), steps.begin(), steps.end());
    return static_cast<int32_t>(steps.size());
}

std::array<int64_t, 5> BonusManager::PickValues(int picked, int64_t won, int64_t bet) {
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

void BonusManager::Start() {
    for (int k = 0; k < 5; ++k)
        if (auto* b = BtnGame2_Item[static_cast<size_t>(k)].Get()) Utils::ClickListener(b, [this, k] { PlayMinigame_2_ChoseItem(k); });
    if (auto* b = BtnClose.Get()) Utils::ClickListener(b, [this] { StopGame(); });
    if (auto* b = BtnQuickPlay.Get()) Utils::ClickListener(b, [this] { OnClickQuickPlay(); });
}

int64_t BonusManager::Bet() const { return Menu ? Menu->BetValue() : 0; }

int64_t BonusManager::SumOfSteps() const {
    int64_t sum = 0;
    for (const BonusGameData& step : ListBonusData) sum += step.PrizeValue;
    return sum;
}

const BonusGameData* BonusManager::Step() const {
    if (currentTurn < 0 || currentTurn >= static_cast<int32_t>(ListBonusData.size())) return nullptr;
    return &ListBonusData[static_cast<size_t>(currentTurn)];
}

void BonusManager::Stop(Platform::RoutineHandle& routine) {
    if (routine) StopCoroutine(routine);
    routine = {};
}

// ---- starting ----
void BonusManager::StartGame() {
    KingdomManager* root = Root();
    ViewContainer::Show(BonusGameContainer, true);
    Play(&Managers::SoundManager::Sound_Start_Bonus);
    bonusType = BonusType::PlayNormal;
    open_ = true;
    final_ = false;
    if (IKingdomMenu::IsPlayReal && root && root->Hub) {
        auto gm = GameManager::Instance();
        root->Hub->PlayBonusGame(root->RoomId, gm ? gm->CurrencyId : 1);
    }
    Add_BonusItem();
    Stop(revealRoutine_);
    revealRoutine_ = StartCoroutine(ShowBonusItem());
    Reset();
    Stop(countdownRoutine_);
    if (NormalGame && NormalGame->IsAutoSpin) {
        bonusType = BonusType::PlayAuto;
        timer = 15;
        if (auto* t = TxtStartNotify.Get()) t->GetGameObject()->SetActive(true);
        countdownRoutine_ = StartCoroutine(RunTime());
    } else if (auto* t = TxtStartNotify.Get()) {
        t->GetGameObject()->SetActive(false);
    }
    ListBonusData.clear();
    currentTurn = 0;
    const Model::SpinData* spin = root ? &root->GamePlayer.SpinData : nullptr;
    totalTurn = spin ? ConvertBonusData(spin->BonusGameData, ListBonusData) : 0;
    turnCount = Turns;
    multiplier = spin ? spin->StartBonus : 1;
    ViewContainer::SetText(TxtTurnCount, std::to_string(Turns));
    ViewContainer::SetText(TxtMultiplier, Times(multiplier));
    ViewContainer::SetText(TxtSession, "#" + std::to_string(spin ? spin->SpinID : 0));
    totalPrizeValue = 0;
}

void BonusManager::Add_BonusItem() {
    BonusItemObject* prefab = PrefabBtn.Get();
    Platform::GameObject* parent = PanelContent.Get();
    if (_listBonusItem[0] || !prefab || !parent) return;
    for (int i = 0; i < ItemCount; ++i) {
        Platform::GameObject* copy = Platform::Instantiate(prefab->GetGameObject(), parent);
        copy->SetName("Item" + std::to_string(i));
        copy->GetTransform()->SetLocalScale({1, 1, 1});
        copy->GetTransform()->SetLocalPosition(ListPosition[static_cast<size_t>(i)]);
        auto* item = copy->GetComponent<BonusItemObject>();
        item->id = i;
        ViewContainer::Show(item->ImgPrize, false);
        if (auto* t = item->TxtPrizeValue.Get()) t->SetText("");
        if (auto* b = copy->GetComponent<Platform::Button>()) Utils::ClickListener(b, [this] { Chose_BonusItem(); });
        _listBonusItem[static_cast<size_t>(i)] = item;
    }
}

Platform::Routine BonusManager::ShowBonusItem() {
    co_await Platform::WaitForSeconds(1.5);
    for (size_t i = 0; i < _listBonusItem.size(); ++i) {
        if (BonusItemObject* item = _listBonusItem[i].Get()) item->GetGameObject()->SetActive(true);
        if (i + 1 < _listBonusItem.size()) co_await Platform::WaitForSeconds(0.1);
    }
    revealRoutine_ = {};
}

void BonusManager::Reset() {
    ViewContainer::Show(PanelMinigame_1, true);
    if (auto* t = TxtStartNotify.Get()) t->GetGameObject()->SetActive(false);
    ViewContainer::SetText(TxtSession, "#");
    if (ViewContainer::Shown(PanelMinigame_2)) ResetMinigame2();
    for (auto& item : _listBonusItem)
        if (item) item->Reset();
    SetGraveButtons(true);
}

void BonusManager::SetGraveButtons(bool on) {
    for (auto& item : _listBonusItem) {
        BonusItemObject* i = item.Get();
        auto* b = i ? i->GetGameObject()->GetComponent<Platform::Button>() : nullptr;
        if (b && (!on || !i->isOpen)) b->SetInteractable(on);
    }
}

// ---- openings ----
void BonusManager::Chose_BonusItem() {
    Platform::GameObject* selected = Platform::EventSystem::Current().CurrentSelectedGameObject();
    BonusItemObject* item = selected ? selected->GetComponent<BonusItemObject>() : nullptr;
    if (!item || !open_ || final_) return;
    choseItemID_1 = item->id;
    SetGraveButtons(false);
    bonusType = BonusType::PlayNormal;
    if (auto* t = TxtStartNotify.Get()) t->GetGameObject()->SetActive(false);
    const BonusGameData* step = Step();
    if (!step || step->PrizeID < 1) return;
    if (step->PrizeID > KeyPrize) {
        Play(&Managers::SoundManager::Sound_Bonus_Win);
        item->OpenGraveWin();
        SetPrizeValue_Minigame1();
    } else if (step->PrizeID < KeyPrize) {
        Play(&Managers::SoundManager::Sound_Bonus_Bonus);
        item->OpenGraveBonus();
        PlayMinigame_2();
    } else {
        item->OpenGraveKey();
        Play(&Managers::SoundManager::Sound_Bonus_Lose);
        if (currentTurn < totalTurn - 1) {
            ++currentTurn;
            ++multiplier;
            ViewContainer::SetText(TxtMultiplier, Times(multiplier));
        }
        if (turnCount != 0) SetGraveButtons(true);
        else resultRoutine_ = StartCoroutine(ShowPopUpResult());
    }
}

void BonusManager::SetPrizeValue_Minigame1() {
    if (final_) return;
    const BonusGameData* step = Step();
    if (!step) return;
    if (BonusItemObject* item = _listBonusItem[static_cast<size_t>(choseItemID_1 % ItemCount)].Get())
        item->SetPrize(static_cast<int32_t>(step->PrizeValue), multiplier);
    totalPrizeValue += step->PrizeValue;
    if (currentTurn < totalTurn - 1) ++currentTurn;
    if (turnCount > 0) --turnCount;
    ViewContainer::SetText(TxtTurnCount, std::to_string(turnCount));
    if (turnCount != 0) {
        SetGraveButtons(true);
    } else {
        SetGraveButtons(false);
        Stop(resultRoutine_);
        resultRoutine_ = StartCoroutine(ShowPopUpResult());
    }
    if (ViewContainer::Shown(PanelMinigame_2)) ResetMinigame2();
}

// ---- the second-level pick ----
void BonusManager::PlayMinigame_2() {
    SetGraveButtons(false);
    Stop(pickRoutine_);
    pickRoutine_ = StartCoroutine([](BonusManager* self) -> Platform::Routine {
        co_await Platform::WaitForSeconds(1);
        self->pickRoutine_ = {};
        ViewContainer::Show(self->PanelMinigame_2, true);
    }(this));
}

void BonusManager::PlayMinigame_2_ChoseItem(int itemID) {
    const BonusGameData* step = Step();
    if (!step || final_ || itemID < 0 || itemID > 4 || !ViewContainer::Shown(PanelMinigame_2)) return;
    choseItemID_2 = itemID;
    for (auto& b : BtnGame2_Item) ViewContainer::Clickable(b, false);
    const int64_t won = step->PrizeValue / (multiplier < 1 ? 1 : multiplier);
    const std::array<int64_t, 5> values = PickValues(itemID, won, Bet());
    for (size_t k = 0; k < 5; ++k) ViewContainer::SetText(TxtGame2_Prize[k], FormatString(values[k]));
    ViewContainer::Show(ImgFlare[static_cast<size_t>(itemID)], true);
    Play(&Managers::SoundManager::Sound_Bonus_Bonus);
    Stop(pickRoutine_);
    pickRoutine_ = StartCoroutine([](BonusManager* self) -> Platform::Routine {
        co_await Platform::WaitForSeconds(1);
        self->pickRoutine_ = {};
        if (BonusItemObject* item = self->_listBonusItem[static_cast<size_t>(self->choseItemID_1 % ItemCount)].Get())
            ViewContainer::Show(item->ImgPrize, true);
        self->SetPrizeValue_Minigame1();
    }(this));
}

void BonusManager::ResetMinigame2() {
    for (size_t k = 0; k < 5; ++k) {
        ViewContainer::SetText(TxtGame2_Prize[k], "");
        ViewContainer::Show(ImgFlare[k], false);
        ViewContainer::Clickable(BtnGame2_Item[k], true);
    }
    ViewContainer::Show(PanelMinigame_2, false);
}

// ---- the three ends ----
void BonusManager::ShowResult(bool withSoundAndShare) {
    ViewContainer::Show(PopUpResult, true);
    ViewContainer::SetText(TxtTotalPrizeValue, Utils::NumberGroup(totalPrizeValue));
    if (!withSoundAndShare) return;
    Play(&Managers::SoundManager::Sound_Bonus_Bonus);
    if (totalPrizeValue > 500 * Bet() && IKingdomMenu::IsPlayReal) KingdomWinShare::Share(*this, ShareKind, totalPrizeValue);
}

Platform::Routine BonusManager::ShowPopUpResult() {
    co_await Platform::WaitForSeconds(2);
    resultRoutine_ = {};
    ShowResult(true);
}

void BonusManager::FinalTotal() {
    final_ = true;
    Stop(pickRoutine_);
    Stop(resultRoutine_);
    SetGraveButtons(false);
    totalPrizeValue = SumOfSteps();
}

void BonusManager::OnClickQuickPlay() {
    if (!open_) return;
    bonusType = BonusType::PlayNormal;
    if (auto* t = TxtStartNotify.Get()) t->GetGameObject()->SetActive(false);
    FinalTotal();
    ShowResult(false);
}

Platform::Routine BonusManager::RunTime() {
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

void BonusManager::ShowPopUpResultAll() {
    FinalTotal();
    ShowResult(true);
    Stop(closeRoutine_);
    closeRoutine_ = StartCoroutine(IECloseResult());
}

Platform::Routine BonusManager::IECloseResult() {
    co_await Platform::WaitForSeconds(3);
    closeRoutine_ = {};
    StopGame();
}

// ---- closing ----
void BonusManager::StopGame() {
    // The total is credited once: a second close (the reset's hide after the close button) has
    // nothing left to credit.
    if (!open_) return;
    open_ = false;
    Stop(closeRoutine_);
    Stop(countdownRoutine_);
    Stop(pickRoutine_);
    Stop(resultRoutine_);
    Stop(revealRoutine_);
    ViewManager* view = View.Get();
    KingdomManager* root = Root();
    if (view) view->CanPlayBonus = false;
    if (root) root->OnBonusGameEnd();
    if (bonusType == BonusType::PlayAuto) totalPrizeValue = SumOfSteps();
    TopHeaderManager* header = Header.Get();
    if (IKingdomMenu::IsPlayReal) {
        if (root && root->AccountInfo) {
            root->AccountInfo->GoldBalance += totalPrizeValue;
            if (header) header->SetBalance(root->AccountInfo->GoldBalance);
        }
    } else if (auto* menu = MenuManager::Instance.Get()) {
        menu->BalanceInTrial += totalPrizeValue;
        if (header) header->SetBalance(menu->BalanceInTrial);
    }
    ViewContainer::Show(PopUpResult, false);
    Reset();
    ViewContainer::Show(BonusGameContainer, false);
    if (ViewContainer* c = Container.Get()) {
        if (NormalGame && NormalGame->IsAutoSpin) {
            c->On_BtnStopAutoSpin();
        } else if (!(view && view->IsFreeSpin)) {
            c->On_BtnSpin();
            c->On_BtnAutoSpin();
        }
    }
}

std::string BonusManager::Describe() const {
    if (!open_) return "closed";
    std::string s = "turns=" + std::to_string(turnCount) + " multiplier=" + std::to_string(multiplier) +
                    " step=" + std::to_string(currentTurn) + "/" + std::to_string(totalTurn) + " total=" + Utils::NumberGroup(totalPrizeValue);
    if (bonusType == BonusType::PlayAuto) s += " auto";
    if (ViewContainer::Shown(PanelMinigame_2)) s += " pick";
    if (ViewContainer::Shown(PopUpResult)) s += " result";
    return s;
}

}  // namespace RoruDozadodOvo
