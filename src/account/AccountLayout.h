#pragma once
// AccountLayout: the layout pieces the account screens' builders share: a page (a node with its
// background picture and, when given, a title) and a message line that starts hidden.

#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace AccountLayout {

// Hidden unless `active`; no title child when `title` is empty.
Platform::GameObject* Page(Platform::GameObject* parent, const std::string& name, const std::string& title = {},
                           bool active = false);
Platform::Text* HiddenText(Platform::GameObject* parent, const std::string& name);

}  // namespace AccountLayout
