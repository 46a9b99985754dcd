#pragma once
// ShopButtons: how the shop's panels make their tabs and method buttons: a copy of a hidden
// sample button beside it, captioned, at position zero and scale one, first or last among its
// siblings; and the selectable look of the current tab.

#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"

class ShopButtons {
public:
    ShopButtons() = delete;

    // Position zero, scale one, first or last among the siblings.
    static void Place(Platform::GameObject* go, bool first);
    // A shown copy of `sample` named `name` under the sample's parent; none without a sample.
    static Platform::Button* Copy(Platform::Button* sample, const std::string& name, const std::string& caption,
                                  bool first);
    // The caption child "Text" of a button.
    static void SetCaption(Platform::Button* button, const std::string& text);
    // A tab that exists and is not going: selectable or (the current tab) not.
    static void SetSelectable(const Platform::Handle<Platform::Button>& button, bool on);
};
