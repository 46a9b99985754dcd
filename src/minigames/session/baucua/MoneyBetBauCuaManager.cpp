/*
 * Keeps the chosen chip in two places that must agree: the scale of the buttons and MoneyValue of
 * the BauCuaManager window, which the gates read when they are tapped. Start collects the buttons
 * before it chooses chip 1, because ChangeBet walks the collected list. A room change relabels the
 * chips and goes back to chip 1.
 */
#include "minigames/session/baucua/MoneyBetBauCuaManager.h"

#include "minigames/frame/Cells.h"
#include "minigames/session/baucua/BauCuaManager.h"
#include "minigames/session/baucua/BauCuaStakes.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

std::vector<std::string> MoneyBetBauCuaManager::Labels(int32_t betType, int32_t room) {
    // Each row is the one below it one room up; coin starts where gold room 2 does.
    static const std::vector<std::vector<std::string>> rows = {{"1K", "5K", "10K", "50K", "100K"},
                                                               {"10K", "50K", "100K", "500K", "1M"},
                                                               {"100K", "500K", "1M", "5M", "10M"},
                                                               {"1M", "5M", "10M", "50M", "100M"}};
    if (room < 1 || room > 3) return {};
    // Gold room 2 gives row 1 (10K to 1M) and coin room 3 gives row 3 (1M to 100M). The range
    // check above keeps the index within 0 to 3.
    return rows[room - 1 + (betType == BauCuaStakes::Gold ? 0 : 1)];
}

void MoneyBetBauCuaManager::Start() {
    _listBetBtn.clear();
    for (int i = 1; i <= BauCuaStakes::Chips; ++i) {
        Platform::GameObject* go = GetGameObject()->Find("BtnBet" + std::to_string(i));
        auto* button = go ? go->GetComponent<Platform::Button>() : nullptr;
        // A button that was not found still takes its place as an empty handle, so index i stays
        // chip i + 1, which ChangeBet counts on.
        _listBetBtn.emplace_back(button);
        if (!button) continue;
        Platform::Handle<MoneyBetBauCuaManager> self(this);
        button->OnClick().AddListener(this, [self, i] {
            if (auto* s = self.Get()) s->ChangeBet(i);
        });
    }
    ChangeBet(1);
}

void MoneyBetBauCuaManager::ChangeBet(int32_t betChange) {
    for (size_t i = 0; i < _listBetBtn.size(); ++i)
        if (auto* b = _listBetBtn[i].Get())
            b->GetTransform()->SetLocalScale(static_cast<int32_t>(i) + 1 == betChange ? Platform::Vector3{1.2f, 1.2f, 1}
                                                                                      : Platform::Vector3{1, 1, 1});
    // MoneyValue holds the chip number, 1 to 5, and not an amount; the gates work out the stake
    // from it with the money kind and room.
    if (BauCuaManager* window = BauCuaManager::Instance.Get()) window->MoneyValue = betChange;
}

void MoneyBetBauCuaManager::ChangeRoom(int32_t betType, int32_t room) {
    const std::vector<std::string> labels = Labels(betType, room);
    const Platform::Handle<Platform::Text>* texts[] = {&txtBetValue1, &txtBetValue2, &txtBetValue3, &txtBetValue4, &txtBetValue5};
    // For a room outside 1 to 3 the list is empty and the texts keep their old labels, while chip
    // 1 is still chosen.
    for (size_t i = 0; i < labels.size(); ++i) Cells::SetText(*texts[i], labels[i]);
    ChangeBet(1);
}

void MoneyBetBauCuaManager::ActiveSetBet() {
    for (auto& h : _listBetBtn)
        if (auto* b = h.Get()) b->SetInteractable(true);
}

void MoneyBetBauCuaManager::DeActiveSetBet() {
    for (auto& h : _listBetBtn)
        if (auto* b = h.Get()) b->SetInteractable(false);
}

void MoneyBetBauCuaManager::OnCloned(const Platform::CloneMap& map) {
    for (auto* h : {&txtBetValue1, &txtBetValue2, &txtBetValue3, &txtBetValue4, &txtBetValue5}) map.Remap(*h);
    for (auto& h : _listBetBtn) map.Remap(h);
}
