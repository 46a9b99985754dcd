#pragma once
// The four slot themes for the hub tests: each root with its hub and a fake view manager that
// writes what it is handed into the fixture's journal ("<theme> <what>"), registered as the
// theme's message shower.

#include <string>

#include "SlotFixture.h"
#include "slots/engine/DancingManager.h"
#include "slots/engine/DizuzadManager.h"
#include "slots/engine/KingdomManager.h"
#include "slots/engine/OceanManager.h"

namespace SlotTest {

template <class Root>
class FakeView : public Platform::Component, public Root::ViewFace, public IShowMessage {
public:
    using Player = typename Root::ViewFace::GamePlayer;
    std::string theme;
    Journal* journal = nullptr;

    void Note(const std::string& what) { journal->Add(theme + " " + what); }
    void JoinGame(const Player& g) override {
        Note("join room " + std::to_string(g.RoomID) + " balance " + std::to_string(g.Account.GoldBalance));
    }
    void ResultSpin(const Player& g) override { Note("result balance " + std::to_string(g.Account.GoldBalance)); }
    void ResultBonusGame(const Platform::Json::Raw& d) override { Note("bonus " + d.Text()); }
    void UpdateJackpot(int64_t v) override { Note("jackpot " + std::to_string(v)); }
    void ForceStopSpin() override { Note("reels stopped"); }
    void ShowLateResult(const Player& g) override { Note("late result balance " + std::to_string(g.Account.GoldBalance)); }
    void HandleMessage(ESlotErrorCode code) override { Note("error " + std::to_string(static_cast<int32_t>(code))); }
    void ResultAccumulateGame(const Platform::Json::Raw& d) { Note("accumulate " + d.Text()); }
    void ResultX2Game(const Platform::Json::Raw& d) { Note("x2 " + d.Text()); }
    void UpdateSlotAccountInfo(const Platform::Json::Raw& d) { Note("account " + d.Text()); }
    void StartPlay() { Note("start panel"); }
    void ShowMessage(const std::string& m, float t) override { Note("message " + m + " " + std::to_string(int(t))); }
    void HideMessage() override {}
    void ClearMessage() override {}
};

struct Themes {
    DizuzadHub* dizuzad = nullptr;
    DancingHub* dancing = nullptr;
    KingdomHub* kingdom = nullptr;
    OceanHub* ocean = nullptr;
};

// One theme's root object: the root, its hub and the fake view.
template <class Root>
Root* MakeTheme(const std::string& theme, Journal& journal) {
    Platform::GameObject* object = Platform::GameObject::Create(theme);
    auto* root = object->AddComponent<Root>();
    root->Hub = object->AddComponent<typename Root::HubType>();
    auto* view = object->AddComponent<FakeView<Root>>();
    view->theme = theme;
    view->journal = &journal;
    root->View = view;
    root->SetShowMessage(view);
    return root;
}

}  // namespace SlotTest
