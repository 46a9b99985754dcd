#pragma once
// An engine with the phrase table on it, filled with the given English phrases, and the stand-in
// app core installed.

#include <initializer_list>
#include <string>
#include <utility>

#include "FakeGameManager.h"
#include "core/AssetPaths.h"
#include "core/VerrinLocalization.h"
#include "core/VerrinLocalizationLoader.h"
#include "platform/engine/core/Settings.h"
#include "support/EngineTest.h"

class PhraseFixture : public Platform::Testing::EngineTest {
protected:
    PhraseFixture() {
        VerrinLocalization::ResetTable();
        Platform::Settings::Shared().DeleteAll();
        table = Platform::GameObject::Create("Localization")->AddComponent<VerrinLocalization>();
    }
    ~PhraseFixture() override {
        for (auto& r : engine.Roots()) Platform::Destroy(r.get());
        engine.ProcessDestroys();
        VerrinLocalization::ResetTable();
    }
    void English(std::initializer_list<std::pair<const char*, const char*>> phrases) {
        for (auto& [name, text] : phrases) table->AddTranslation("English", name)->Text = text;
        VerrinLocalization::UpdateTranslations();
    }
    // The shipped phrase files of both languages, read through their loaders on one frame.
    void LoadShippedPhrases() {
        AssetPaths::SetRoot(std::string(PORTAL_SOURCE_DIR) + "/assets");
        for (const char* language : {"English", "Vietnamese"})
            Platform::GameObject::Create(language)->AddComponent<VerrinLocalizationLoader>(
                language, VerrinLocalizationLoader::DefaultSourcePath(language));
        Step();
    }

    FakeGameManager app;
    VerrinLocalization* table = nullptr;
};
