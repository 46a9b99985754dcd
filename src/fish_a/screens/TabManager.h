#pragma once
// Vurev::TabManager: a tab bar: the selected tab shows its page, the selected image and colour,
// the others their plain ones. A tab without a page explains "COMMING_SOON" and a locked one
// "FEATURELOCK" in the command popup, and the selection stays.

#include <vector>

#include "fish_a/screens/TabElement.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace Vurev {

class TabManager : public Platform::Component {
public:
    void ClickTab(TabElement* tab);
    void SelectTab(TabElement* tab);
    void NonTab(TabElement* tab);
    std::string Describe() const override;

    Platform::Color selectColor = Platform::Color::White(), nonColor = Platform::Color::White();
    Platform::SpritePtr selectImage, nonImage;
    std::vector<Platform::Handle<TabElement>> tabs;
    Platform::Handle<TabElement> currentTab;

protected:
    void Start() override;
};

}  // namespace Vurev
