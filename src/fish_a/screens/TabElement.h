#pragma once
// TabElement: one tab of a tab bar: its image, its name, the page it shows (none: not yet
// built) and whether the feature behind it is locked. A click tells the bar.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class TabElement : public Platform::Component {
public:
    // Bound to the tab's button: raises OnClickEvent with this tab.
    void OnClickTab() { OnClickEvent.Raise(this); }

    Platform::Handle<Platform::Image> tab;
    Platform::Handle<Platform::GameObject> content;
    int32_t id = 0;
    bool isLock = false;
    Platform::Handle<Platform::Text> tabName;
    Platform::Event<TabElement*> OnClickEvent;
};

}  // namespace Vurev
