/*
 * Gives the shared bonus game its hands on this theme's screen: button wiring, notice, key sound,
 * second-level pick and balances. Start binds the clicks once; ShowPick then fills the five prize
 * texts and lights one highlight, and ResetPickItems undoes both.
 */
#include "slots/themes_b/kingdom/BonusManager.h"

#include "slots/themes_b/kingdom/MenuManager.h"
#include "slots/themes_b/kingdom/TopHeaderManager.h"
#include "slots/themes_b/kingdom/ViewContainer.h"
#include "slots/themes_b/kingdom/ViewManager.h"

namespace RoruDozadodOvo {

using View::ViewContainer;

// Both bases declare StartGame and StopGame, so these overrides lead a call through IBonusScreen
// into the shared game too.
void BonusManager::StartGame() { SlotBonusGame::StartGame(); }
void BonusManager::StopGame() { SlotBonusGame::StopGame(); }

void BonusManager::Start() {
    BindBonusButtons();
    // The index is captured by value, so each button keeps its own number from 0 to 4.
    for (int k = 0; k < 5; ++k)
        if (auto* b = BtnGame2_Item[static_cast<size_t>(k)].Get()) Utils::ClickListener(b, [this, k] { PlayMinigame_2_ChoseItem(k); });
}

void BonusManager::ShowNotice(bool on) {
    if (auto* t = TxtStartNotify.Get()) t->GetGameObject()->SetActive(on);
}

void BonusManager::PlayKeySound() {
    if (auto sounds = Sounds::Instance()) SlotSoundBank::Play(sounds->Sound_Bonus_Lose);
}

// All five amounts are revealed, not just the chosen one; `picked` indexes the highlights
// unchecked and must be 0 to 4.
void BonusManager::ShowPick(const std::array<int64_t, 5>& values, int picked) {
    for (size_t k = 0; k < 5; ++k) ViewContainer::SetText(TxtGame2_Prize[k], FormatString(values[k]));
    ViewContainer::Show(ImgFlare[static_cast<size_t>(picked)], true);
}

void BonusManager::ResetPickItems() {
    for (size_t k = 0; k < 5; ++k) {
        ViewContainer::SetText(TxtGame2_Prize[k], "");
        ViewContainer::Show(ImgFlare[k], false);
    }
}

void BonusManager::PickClickable(bool on) {
    for (auto& b : BtnGame2_Item) ViewContainer::Clickable(b, on);
}

void BonusManager::ShowBalance(int64_t value) {
    if (TopHeaderManager* header = Header.Get()) header->SetBalance(value);
}

// Returns the balance after the addition: 500 held and 200 won give 700. Without a menu nothing is
// stored and the result is 0.
int64_t BonusManager::AddToTrial(int64_t total) {
    auto* menu = MenuManager::Instance.Get();
    if (!menu) return 0;
    menu->BalanceInTrial += total;
    return menu->BalanceInTrial;
}

}  // namespace RoruDozadodOvo
