/*
 * Keeps the shared sprites by name and offers null-tolerant ways to set a picture or a button's
 * click action.
 */
#include "voice/ui/ChatUi.h"

#include <map>

namespace ChatUi {

Platform::SpritePtr Picture(const std::string& name) {
    static std::map<std::string, Platform::SpritePtr> pictures;
    // Adds an empty entry for a new name, which the next line fills; later requests get the same
    // sprite.
    auto& p = pictures[name];
    if (!p) p = Platform::Sprite::Make(name, {50, 50});
    return p;
}

void SetPicture(Platform::Image* image, const std::string& name) {
    if (!image) return;
    auto sprite = Picture(name);
    image->SetSprite(sprite);
    image->GetTransform()->SetSizeDelta(sprite->size);
}

void OnClick(Platform::Button* button, const Platform::Object* owner, std::function<void()> action) {
    if (!button) return;
    // Binding again replaces the old action instead of adding a second.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener(owner, [action = std::move(action)] { action(); });
}


}  // namespace ChatUi
