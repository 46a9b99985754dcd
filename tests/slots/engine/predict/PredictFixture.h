#pragma once
// The Predict tests' fixture: an engine on a manual clock, the app core with a configuration whose
// Predict hub address points at an in-memory hub peer, a signed-in account, and the Predict table
// built as the scene builds it (started on the first Step).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/AssetPaths.h"
#include "core/VerrinLocalization.h"
#include "core/VerrinLocalizationLoader.h"
#include "core/appcore/GameManager.h"
#include "core/FlashMessageManager.h"
#include "lobby/LobbyNeighbours.h"
#include "net/config/LoadedConfig.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "slots/engine/predict/DiroManager.h"
#include "slots/engine/predict/DiroScene.h"
#include "slots/engine/predict/DiroTrialPlay.h"
#include "support/EngineTest.h"
#include "support/FakeHubPeer.h"

namespace PredictTest {

class PredictFixture : public Platform::Testing::EngineTest {
protected:
    void SetUp() override {
        GameManager::ResetStatics();
        GameManager::IsGetConfig = true;  // start-up is not under test: no configuration fetch
        auto config = std::make_shared<GameConfig>();
        config->DomainConfig = DomainConfig(DomainType::PUBLIC);
        config->DomainConfig->PredictHubUrl = "http://slots.test/predict/gamehub";
        LoadedConfig::Set(config);
        gm = Platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
        Step();
        gm->AccountInfo.emplace();
        gm->AccountInfo->GoldBalance = 2'500'000;
    }
    void TearDown() override {
        for (auto& r : engine.Roots()) Platform::Destroy(r.get());
        engine.ProcessDestroys();
        LobbyNeighbours::Clear();
        GameManager::ResetStatics();
        Platform::Testing::FakeHubPeer::Uninstall();
        VerrinLocalization::ResetTable();
    }
    // The phrase table with the shipped English and Vietnamese phrases, English shown.
    VerrinLocalization* LoadShippedPhrases() {
        VerrinLocalization::ResetTable();
        AssetPaths::SetRoot(std::string(PORTAL_SOURCE_DIR) + "/assets");
        auto* phrases = Platform::GameObject::Create("Localization")->AddComponent<VerrinLocalization>();
        for (const char* language : {"English", "Vietnamese"})
            Platform::GameObject::Create(language)->AddComponent<VerrinLocalizationLoader>(
                language, VerrinLocalizationLoader::DefaultSourcePath(language));
        Step();
        phrases->SetLanguage("English");
        return phrases;
    }
    // The table under a canvas, active; its start (and the hub connection) comes with the next Step.
    DiroManager* BuildTable() {
        canvas = Platform::GameObject::Create("Canvas", nullptr, false);
        table = DiroScene::BuildTable(canvas);
        table->GetGameObject()->SetActive(true);
        canvas->SetActive(true);
        return table;
    }
    // The text the table's toast shows now ("" when hidden).
    std::string Toast() const {
        auto* toast = table->message.Get();
        if (!toast || !toast->GetGameObject()->ActiveInHierarchy()) return "";
        return toast->Content ? toast->Content->GetText() : "";
    }

    Platform::Testing::FakeHubPeerScope peer;
    GameManager* gm = nullptr;
    Platform::GameObject* canvas = nullptr;
    DiroManager* table = nullptr;
};

}  // namespace PredictTest
