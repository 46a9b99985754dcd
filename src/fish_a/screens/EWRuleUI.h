#pragma once
// EWRuleUI: the letter event's rules page. The rules text is fetched the first time the page is
// shown and kept for the page's life.

#include <optional>
#include <string>

#include "fish_a/screens/EWShowTimeUI.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class EWRuleUI : public Platform::Component {
public:
    void ShowRules();

    Platform::Handle<EWShowTimeUI> timeUI;
    Platform::Handle<Platform::GameObject> panel;
    Platform::Handle<Platform::ScrollRect> scroll;
    Platform::Handle<Platform::Text> eventRuleContent;
    std::optional<std::string> dataRules;

    std::string Describe() const override;

protected:
    void OnEnable() override;
};

}  // namespace Vurev
