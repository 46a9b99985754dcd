/*
 * Builds small node trees for the account screens through LayoutKit and returns raw pointers to
 * them, so a builder can go on filling the page or keep the message line.
 */
#include "account/AccountLayout.h"

#include "lobby/LayoutKit.h"
#include "platform/engine/ui/Image.h"

namespace AccountLayout {

Platform::GameObject* Page(Platform::GameObject* parent, const std::string& name, const std::string& title,
                           bool active) {
    Platform::GameObject* page = LayoutKit::Node(name, parent, active);
    page->AddComponent<Platform::Image>();
    if (!title.empty()) LayoutKit::AddText(page, "Title", title);
    return page;
}

Platform::Text* HiddenText(Platform::GameObject* parent, const std::string& name) {
    Platform::Text* text = LayoutKit::AddText(parent, name, "");
    // Switches off the text's whole node, so setting text later doesn't show the line until that
    // node is activated.
    text->GetGameObject()->SetActive(false);
    return text;
}

}  // namespace AccountLayout
