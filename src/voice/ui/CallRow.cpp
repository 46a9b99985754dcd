/*
 * Finds a call row's widgets once, fills avatar and title, and binds buttons for the derived rows,
 * whose SetInfo runs again when a pooled row is reused.
 */
#include "voice/ui/CallRow.h"

#include "voice/chat/VChatManager.h"
#include "voice/ui/VChatUIManager.h"

void CallRow::Init() {
    if (_isInit) return;
    _isInit = true;
    _imgAvatar = Child<Platform::Image>("Avatar");
    _txtTitle = Child<Platform::Text>("Content/TxtTitle");
    FindOwn();
}

void CallRow::OnPress(const Platform::Handle<Platform::Button>& button, void (CallRow::*action)()) {
    if (auto* b = button.Get()) {
        // Without this removal a reused row would run its action once more per click for every
        // earlier fill.
        b->OnClick().RemoveAllListeners();
        b->OnClick().AddListener(this, [this, action] { (this->*action)(); });
    }
}

void CallRow::SetAvatarAndTitle(const Platform::SpritePtr& avatar, const std::string& title) {
    Init();
    // A null avatar leaves the picture as it was.
    if (auto* image = _imgAvatar.Get(); image && avatar) image->SetSprite(avatar);
    if (auto* text = _txtTitle.Get()) text->SetText(title);
}

VChatManager* CallRow::Manager() { return VChatManager::Instance.Get(); }
VChatUIManager* CallRow::Window() { return VChatUIManager::Instance.Get(); }
