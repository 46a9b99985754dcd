/*
 * Ties the shared bonus game to the Ocean scene. Clicks on the five pick items enter the base game
 * with their index, while the bet, the auto spin state and the balances are read from or passed to
 * the menu, the view and the header. Closing starts the normal game again.
 */
#include "slots/themes_b/ocean/BonusManager.h"

#include "slots/themes_b/ocean/MenuManager.h"
#include "slots/themes_b/ocean/NormalGameManager.h"
#include "slots/themes_b/ocean/SubGameViews.h"
#include "slots/themes_b/ocean/TopHeaderManager.h"
#include "slots/themes_b/ocean/ViewManager.h"

namespace Ocean::Managers {

using View::ViewContainer;

void BonusManager::Start() {
    BindBonusButtons();
    for (int k = 0; k < 5; ++k) {
        BonusItem2* item = BtnGame2_Item[static_cast<size_t>(k)].Get();
        // An empty slot or an item without a button is skipped; the others keep their own index.
        // The lambda copies k, so each button passes its own number, 0 to 4.
        auto* b = item ? item->GetGameObject()->GetComponent<Platform::Button>() : nullptr;
        if (b) ::Utils::ClickListener(b, [this, k] { PlayMinigame_2_ChoseItem(k); });
    }
}

void BonusManager::StartGame() { SlotBonusGame::StartGame(); }
void BonusManager::StopGame() { SlotBonusGame::StopGame(); }
void BonusManager::Close() { Abandon(); }

void BonusManager::PlayKeySound() {
    if (auto sounds = Sounds::Instance()) SlotSoundBank::Play(sounds->Sound_Bonus_Bonus);
}

bool BonusManager::IsPlayReal() { return MenuManager::IsPlayReal; }

int64_t BonusManager::Bet() const { return Menu ? Menu->BetValues() : 0; }

bool BonusManager::AutoSpinRunning() const { return viewManager && viewManager->IsAutoSpin; }

// All five values are written before the picked item opens. The caller must pass picked as 0 to 4,
// since it indexes the array directly.
void BonusManager::ShowPick(const std::array<int64_t, 5>& values, int picked) {
    for (size_t k = 0; k < 5; ++k)
        if (BonusItem2* item = BtnGame2_Item[k].Get()) item->SetPrize(values[k]);
    if (BonusItem2* item = BtnGame2_Item[static_cast<size_t>(picked)].Get()) item->Open();
}

void BonusManager::ResetPickItems() {
    for (auto& item : BtnGame2_Item)
        if (item) item->Reset();
}

void BonusManager::PickClickable(bool on) {
    for (auto& item : BtnGame2_Item)
        if (item)
            if (auto* b = item->GetGameObject()->GetComponent<Platform::Button>()) b->SetInteractable(on);
}

void BonusManager::OnClosing() {
    if (NormalGameManager* normal = NormalGame.Get()) normal->StartGame();
}

void BonusManager::ShowBalance(int64_t value) {
    if (TopHeaderManager* header = Header.Get()) header->SetBalance(value);
}

// Adds to the trial balance and returns the new one: 1000 plus a total of 250 gives 1250. Without
// a menu nothing is stored and 0 comes back.
int64_t BonusManager::AddToTrial(int64_t total) {
    MenuManager* menu = Menu.Get();
    if (!menu) return 0;
    menu->BalanceInTrial += total;
    return menu->BalanceInTrial;
}

std::string BonusManager::Describe() const {
    if (!IsOpen()) return "idle";
    return "running steps=" + std::to_string(totalTurn) + " " + DescribeBoard();
}

}  // namespace Ocean::Managers
