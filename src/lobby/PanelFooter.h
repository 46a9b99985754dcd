#pragma once
// PanelFooter: the lobby footer's support address, taken from the configuration (hidden when it
// is empty, removed in review mode; without a configuration the scene's text stays).

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

class PanelFooter : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtWebsite;

    void OnCloned(const Platform::CloneMap& map) override { map.Remap(TxtWebsite); }
    std::string TypeName() const override { return "PanelFooter"; }

protected:
    void Start() override;
};
