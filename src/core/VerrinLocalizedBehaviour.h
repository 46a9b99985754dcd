#pragma once
// VerrinLocalizedBehaviour: the base of the components that show a phrase (in a text, an image, a
// sprite renderer or an audio source). While enabled it follows every rebuild of the phrase table;
// a disabled one catches up when it is enabled again.

#include <memory>
#include <string>

#include "core/VerrinTranslation.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"

class VerrinLocalizedBehaviour : public Platform::Component {
public:
    // Stores a different name and shows it at once; the same name does nothing.
    void SetPhraseName(const std::string& name);
    void UpdateLocalization();
    // Shows the translation (none when the phrase has none in the current table).
    virtual void UpdateTranslation(const std::shared_ptr<VerrinTranslation>& translation) = 0;

    std::string PhraseName;

    std::string Describe() const override { return "phrase=" + PhraseName; }

protected:
    // A component that shows the phrase's text (not a picture or a sound) reports a key without a
    // text when it looks it up.
    virtual bool ShowsText() const { return false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::SubscriptionId changed_ = 0;
};
