#include "slots/themes_b/ocean/BonusManager.h"

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "net/records/SlotHistoryModel.h"
#include "platform/engine/core/Log.h"
#include "slots/engine/OceanManager.h"
#include "slots/themes_b/ocean/MenuManager.h"
#include "slots/themes_b/ocean/SoundManager.h"
#include "slots/themes_b/ocean/SubGameViews.h"
#include "slots/themes_b/ocean/TopHeaderManager.h"
#include "slots/themes_b/ocean/ViewManager.h"

namespace Ocean::Managers {

using View::ViewContainer;

namespace {
OceanManager* Root() { return OceanManager::Instance().Get(); }
}  // namespace

int32_t BonusManager::ConvertBonusData(const std::string& bonus, std::vector<Model::BonusGameData>& list) {
    // The shared step reader skips entries it cannot read.
    const std::vector<SlotBonusEntry> entries = SlotBonusEntry::Read(bonus);
    for (const SlotBonusEntry& e : entries)
        list.push_back({e.Step, e.PrizeID, e.Multiplier, static_cast<int32_t>(e.PrizeValue)});
    return static_cast<int32_t>(entries.size());
}

void BonusManager::Start() {
    ::Utils::ClickListener(BtnPick.Get(), [this] { ShowResult(); });
    ::Utils::ClickListener(BtnClose.Get(), [this] {
        if (auto* view = ViewBonus.Get()) view->Hide();
        else StopGame();
    });
}

void BonusManager::StartGame() {
    OceanManager* root = Root();
    if (!root) return;
    running_ = true;
    shown_ = false;
    ViewContainer::Show(BonusGameContainer, true);
    ViewContainer::Show(PopUpResult, false);
    if (auto sounds = SoundManager::Instance()) SlotSoundBank::Play(sounds->Sound_Start_Bonus);
    const auto& spin = root->GamePlayer.SpinData;
    if (MenuManager::IsPlayReal && root->Hub) {
        auto gm = GameManager::Instance();
        root->Hub->PlayBonusGame(root->RoomId, gm ? gm->CurrencyId : 1);
    }
    steps_.clear();
    ConvertBonusData(spin.BonusGameData, steps_);
    turns_ = StartTurns;
    multiplier_ = spin.StartBonus;
    if (auto* t = TxtTurnCount.Get()) t->SetText(std::to_string(turns_));
    if (auto* t = TxtMultiplier.Get()) t->SetText("X" + std::to_string(multiplier_));
    if (auto* t = TxtSession.Get()) t->SetText("#" + std::to_string(spin.SpinID));
    View::ViewManager* view = View.Get();
    if (view && view->IsAutoSpin) count_ = StartCoroutine(IEAutoCount());
}

Platform::Routine BonusManager::IEAutoCount() {
    for (int32_t left = AutoCountSeconds; left > 0; --left) {
        if (auto* t = TxtCount.Get()) t->SetText(std::to_string(left));
        co_await Platform::WaitForSeconds(1);
    }
    count_ = {};
    ShowResult();
    StartCoroutine(IEAutoClose());
}

Platform::Routine BonusManager::IEAutoClose() {
    co_await Platform::WaitForSeconds(AutoCloseSeconds);
    if (!running_) co_return;
    if (auto* view = ViewBonus.Get()) view->Hide();
    else StopGame();
}

int64_t BonusManager::TotalPrize() const {
    int64_t total = 0;
    for (const auto& step : steps_) total += step.PrizeValue;
    return total;
}

void BonusManager::ShowResult() {
    if (!running_ || shown_) return;
    // A pick by the player ends the count.
    if (count_) StopCoroutine(count_);
    count_ = {};
    shown_ = true;
    // Every step as the server played it: the turns used up, the last multiplier.
    for (const auto& step : steps_) {
        if (step.PrizeID == 210) ++multiplier_;
        else --turns_;
    }
    if (auto* t = TxtTurnCount.Get()) t->SetText(std::to_string(std::max(turns_, 0)));
    if (auto* t = TxtMultiplier.Get()) t->SetText("X" + std::to_string(multiplier_));
    if (auto* t = TxtTotalPrizeValue.Get()) t->SetText(::Utils::NumberGroup(TotalPrize()));
    ViewContainer::Show(PopUpResult, true);
    if (auto sounds = SoundManager::Instance()) SlotSoundBank::Play(sounds->Sound_Bonus_Win);
}

void BonusManager::StopGame() {
    if (!running_) return;
    const int64_t won = TotalPrize();
    Close();
    if (MenuManager::IsPlayReal) {
        if (auto gm = GameManager::Instance(); gm && gm->AccountInfo) gm->AccountInfo->GoldBalance += won;
        if (TopHeaderManager* header = Header.Get()) header->OnGetAccountInfo();
    } else if (MenuManager* menu = Menu.Get()) {
        menu->BalanceInTrial += won;
        if (TopHeaderManager* header = Header.Get()) header->SetBalance(menu->BalanceInTrial);
    }
    if (ViewContainer* c = Container.Get()) {
        View::ViewManager* view = View.Get();
        if (view && view->IsAutoSpin) c->On_BtnStopAutoSpin();
        else c->On_BtnSpin();
    }
    if (OceanManager* root = Root()) root->OnBonusGameEnd();
}

void BonusManager::Close() {
    if (count_) StopCoroutine(count_);
    count_ = {};
    const bool wasRunning = running_;
    running_ = false;
    if (View::ViewManager* view = View.Get()) view->CanPlayBonus = false;
    ViewContainer::Show(BonusGameContainer, false);
    ViewContainer::Show(PopUpResult, false);
    if (wasRunning) Platform::Log::Debug("Ocean: bonus game closed");
}

std::string BonusManager::Describe() const {
    return std::string(running_ ? "running" : "idle") + " steps=" + std::to_string(steps_.size()) +
           " turns=" + std::to_string(turns_) + " multiplier=" + std::to_string(multiplier_) +
           " total=" + std::to_string(TotalPrize());
}

}  // namespace Ocean::Managers
