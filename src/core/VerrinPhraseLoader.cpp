/*
 * Waits for the language sources, hands the carried phrases to the phrase table and then destroys
 * its own object. OnEnable subscribes to the loaded event and also checks the flag, since the
 * event may already have passed.
 */
#include "core/VerrinPhraseLoader.h"

#include "core/VerrinLocalization.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

void VerrinPhraseLoader::AddLanguage(const std::string& language) {
    for (auto& l : Languages)
        if (l == language) return;
    Languages.push_back(language);
}

void VerrinPhraseLoader::UpdateLocalization() {
    // The event can still arrive after Destroy was requested; this stops a second merge.
    if (GetGameObject()->IsDestroying()) return;  // already merged
    auto table = VerrinLocalization::Instance();
    if (!table) {
        Platform::Log::Error("phrase loader " + GetGameObject()->Name() + " found no phrase table");
        // The object stays, so a later event can try again.
        return;
    }
    table->AddRangePhrases(Phrases);
    Platform::Destroy(GetGameObject());
}

void VerrinPhraseLoader::OnEnable() {
    loaded_ = VerrinLocalization::OnLocalizationTextLoaded.Subscribe(this, [this] { UpdateLocalization(); });
    if (VerrinLocalization::IsLoadedText) UpdateLocalization();
}

void VerrinPhraseLoader::OnDisable() {
    VerrinLocalization::OnLocalizationTextLoaded.Unsubscribe(loaded_);
    loaded_ = 0;
}
