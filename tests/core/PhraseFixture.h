#pragma once
// An engine with the phrase table on it, filled with the given English phrases, and the stand-in
// app core installed.

#include <initializer_list>
#include <utility>

#include "FakeGameManager.h"
#include "core/VerrinLocalization.h"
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

    FakeGameManager app;
    VerrinLocalization* table = nullptr;
};
