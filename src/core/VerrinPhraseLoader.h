#pragma once
// VerrinPhraseLoader: phrases that a game's scene or bundle carries. Once the language sources
// have loaded (at once when they already have) it merges its phrases into the phrase table and
// removes its whole object, so the merge happens once per loader.

#include <string>
#include <vector>

#include "core/VerrinPhrase.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"

class VerrinPhraseLoader : public Platform::Component {
public:
    void AddLanguage(const std::string& language);
    void UpdateLocalization();

    std::vector<std::string> Languages;
    std::vector<VerrinPhrasePtr> Phrases;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::SubscriptionId loaded_ = 0;
};
