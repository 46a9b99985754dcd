#pragma once
// GiftClaimStandIn: the gift-claim panel until the lucky-wheel screens hand in theirs: shown, it
// titles the inbox "ib11" and names the message it was opened for; its back button hides it, and
// hidden it titles the inbox "ib1" again. It claims nothing.

#include <string>

#include "lobby/IGiftClaimPanel.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class GiftClaimStandIn : public IGiftClaimPanel {
public:
    Platform::Handle<Platform::Text> TxtInfo;
    Platform::Handle<Platform::Button> BtnBack;

    // The stand-in laid out under `parent` (hidden).
    static GiftClaimStandIn* Build(Platform::GameObject* parent);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override { return "gift claim for message " + std::to_string(inboxId); }
    std::string TypeName() const override { return "GiftClaimStandIn"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
