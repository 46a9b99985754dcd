#pragma once
// The slot framework tests' fixture: an engine on a manual clock, the app core on its object with
// a configuration whose four slot hub addresses point at an in-memory hub peer, and a journal
// that fake views and sub-games write what they are asked into.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/appcore/GameManager.h"
#include "lobby/LobbyNeighbours.h"
#include "net/config/LoadedConfig.h"
#include "platform/engine/core/GameObject.h"
#include "slots/engine/IMultiSlotScreen.h"
#include "support/EngineTest.h"
#include "support/FakeHubPeer.h"
#include "support/ShippedLayout.h"

namespace SlotTest {

using Strings = std::vector<std::string>;

struct Journal {
    Strings lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    Strings Take() { return std::exchange(lines, {}); }
};

// The shown siblings drawn after `object`, in front of it (none for a notice that must be seen).
inline Strings ShownInFrontOf(const Platform::GameObject* object) {
    Strings front;
    const Platform::GameObject* parent = object->Parent();
    for (size_t i = static_cast<size_t>(object->SiblingIndex()) + 1; parent && i < parent->ChildCount(); ++i)
        if (parent->GetChild(i)->ActiveSelf()) front.push_back(parent->GetChild(i)->Name());
    return front;
}

// The multi-slot screen as a theme sees it while none of its tiles auto-spins: for a theme's tests
// of what it does shown inside that screen (set it with IMultiSlotScreen::SetCurrent).
struct IdleMultiSlot : IMultiSlotScreen {
    bool CheckIsGameAuto(SlotGame) override { return false; }
    void SetDataStopAuto(SlotGame) override {}
};

class SlotFixture : public Platform::Testing::EngineTest {
protected:
    void SetUp() override {
        GameManager::ResetStatics();
        GameManager::IsGetConfig = true;  // start-up is not under test: no configuration fetch
        auto config = std::make_shared<GameConfig>();
        config->DomainConfig = DomainConfig(DomainType::PUBLIC);
        config->DomainConfig->DizuzadHubUrl = "http://slots.test/oracle/gamehub";
        config->DomainConfig->DancingHubUrl = "http://slots.test/dancing/gamehub";
        config->DomainConfig->KingdomHubUrl = "http://slots.test/kingdom/gamehub";
        config->DomainConfig->OceanHubUrl = "http://slots.test/ocean/gamehub";
        config->SpinTimeout = 10;
        LoadedConfig::Set(config);
        gm = Platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
        Step();
        gm->AccountInfo.emplace();
        gm->AccountInfo->GoldBalance = 1000;
        loading = Platform::GameObject::Create("Loading");
        loading->SetActive(false);
        gm->Loading = loading;
    }
    void TearDown() override {
        for (auto& r : engine.Roots()) Platform::Destroy(r.get());
        engine.ProcessDestroys();
        LobbyNeighbours::Clear();
        GameManager::ResetStatics();
        Platform::Testing::FakeHubPeer::Uninstall();
    }

    // Dresses what is built now with the program's own layout file of `screen` (and the theme it
    // imports), as loading the scene does; templates laid out so pass their looks to their copies.
    void ApplyLayout(const std::string& screen) { Platform::Testing::ApplyShippedLayout(engine, screen); }

    Platform::Testing::FakeHubPeerScope peer;
    Journal journal;
    GameManager* gm = nullptr;
    Platform::GameObject* loading = nullptr;
};

}  // namespace SlotTest
