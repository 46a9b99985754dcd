#pragma once
// TabManager and TabSubPanel: a group of tabs with one panel shown at a time. Each panel finds
// its group among its ancestors and binds its tab button, which lies outside the panel (the
// panel is hidden while another tab is chosen).

#include <string>
#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"

class TabSubPanel;

class TabManager : public Platform::Component {
public:
    std::vector<Platform::Handle<TabSubPanel>> Tabs;
    Platform::SpritePtr ImgSelect, ImgNotSelect;

    void DeselectAllTab();
    std::string TypeName() const override { return "TabManager"; }
};

class TabSubPanel : public Platform::Component {
public:
    Platform::Handle<TabManager> tabManager;
    Platform::Handle<Platform::Button> BtnTab;

    void SetSelect();
    std::string TypeName() const override { return "TabSubPanel"; }

protected:
    void OnEnable() override;

private:
    bool bound_ = false;
};
