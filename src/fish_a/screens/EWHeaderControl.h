#pragma once
// EWHeaderControl: the letter event popup's tab bar: tab i shows page i.

#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"

namespace Vurev {

class EWHeaderControl : public Platform::Component {
public:
    void SelectTab(int index);
    void HideAll();

    std::vector<Platform::Handle<Platform::Image>> tabs;
    std::vector<Platform::SpritePtr> selectSprite, unSelectSprite;
    std::vector<Platform::Handle<Platform::GameObject>> contents;
    int currentTabSelect = -1;

    std::string Describe() const override;

private:
    // Page i shown and its tab selected exactly when i is `index` (none for -1).
    void Show(int index);
};

}  // namespace Vurev
