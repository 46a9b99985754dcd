#include "tables/cards_shedding/catte/CattePlayerManager.h"

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/GameObject.h"
#include "tables/cards_shedding/catte/CatteManager.h"

namespace {
constexpr int kHandSize = 6;
}

CattePlayerManager* CattePlayerManager::Build(Platform::GameObject* parent, const std::string& name) {
    auto* object = Platform::GameObject::Create(name, parent);
    auto* seat = object->AddComponent<CattePlayerManager>();
    seat->TxtInfo = Platform::GameObject::Create("TxtInfo", object)->AddComponent<Platform::Text>();
    auto* timer = Platform::GameObject::Create("Timer", object);
    seat->Timer = timer->AddComponent<CardGameTimer>();
    seat->Timer->ImgTimer = timer->AddComponent<Platform::Image>();
    auto* cards = Platform::GameObject::Create("Cards", object);
    for (int i = 0; i < kHandSize; ++i) {
        Platform::Button* button = LayoutKit::AddButton(cards, "Card" + std::to_string(i), "card", false);
        seat->CardButtons.emplace_back(button);
        Platform::Handle<CattePlayerManager> self(seat);
        button->OnClick().AddListener(seat, [self, i] {
            CattePlayerManager* s = self.Get();
            auto table = CatteManager::Instance();
            if (!s || !table.IsAlive() || i >= static_cast<int>(s->hand_.size())) return;
            table->CancelSelectedCard();
            table->CardValue = s->hand_[i];
            table->SelectCard(true);
        });
    }
    return seat;
}

void CattePlayerManager::Init() {
    accountId_.clear();
    nickname_.clear();
    balance_ = 0;
    cards_ = 0;
    leaving_ = false;
    LayOut({});
    HideTimer();
    Refresh();
}

void CattePlayerManager::SetPlayerInfo(const std::string& accountId, const std::string& nickname, int64_t balance,
                                       const std::string& /*avatar*/) {
    accountId_ = accountId;
    nickname_ = nickname;
    balance_ = balance;
    Refresh();
}

void CattePlayerManager::ActivePlayer(bool active) {
    active_ = active;
    Refresh();
}

void CattePlayerManager::ShowCard(const Catte::HandModel& hand, bool isMine) {
    cards_ = hand.HandCards.size();
    LayOut(isMine ? hand.HandCards : std::vector<int32_t>{});
    Refresh();
}

void CattePlayerManager::SortingCard(const std::vector<int32_t>& cards) {
    cards_ = cards.size();
    LayOut(cards);
    Refresh();
}

void CattePlayerManager::LayOut(const std::vector<int32_t>& cards) {
    hand_ = cards;
    for (size_t i = 0; i < CardButtons.size(); ++i) {
        Platform::Button* button = CardButtons[i].Get();
        if (!button) continue;
        const bool shown = i < cards.size();
        button->GetGameObject()->SetActive(shown);
        if (auto* label = button->GetGameObject()->GetComponentInChildren<Platform::Text>(true); label && shown)
            label->SetText(cards[i] < 0 ? "back" : std::to_string(cards[i]));
    }
}

void CattePlayerManager::ShowTimer(int32_t seconds) {
    turn_ = seconds;
    if (auto* t = Timer.Get()) t->Show(seconds);
}

void CattePlayerManager::HideTimer() {
    turn_ = 0;
    if (auto* t = Timer.Get()) t->Hide();
}

void CattePlayerManager::ShowLeaveRoom(bool registered) {
    leaving_ = registered;
    Refresh();
}

void CattePlayerManager::ResetData(bool /*all*/) { Init(); }

void CattePlayerManager::Refresh() {
    if (auto* t = TxtInfo.Get()) t->SetText(accountId_.empty() ? "" : nickname_ + " " + Utils::NumberGroup(balance_));
}

std::string CattePlayerManager::Describe() const {
    if (accountId_.empty()) return "empty seat";
    std::string line = accountId_ + " " + nickname_ + " " + Utils::NumberGroup(balance_) + ", " + std::to_string(cards_) +
                       " cards";
    if (!active_) line += ", waiting";
    if (turn_ > 0 && Timer.Get() && Timer->IsRunning()) line += ", turn " + std::to_string(turn_) + " s";
    if (leaving_) line += ", leaving";
    return line;
}
