#pragma once
// CallRow: what the four call rows of a conversation share: the widgets found once by their child
// names (after a copy, found again in the copy), the avatar and title, the row's height, and the
// window and manager its buttons act on.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class VChatManager;
class VChatUIManager;

class CallRow : public Platform::Component {
public:
    explicit CallRow(float height) : _height(height) {}

    float GetHeightOfContent() const { return _height; }
    std::string Title() const { return _txtTitle ? _txtTitle->GetText() : std::string(); }

    void OnCloned(const Platform::CloneMap&) override { _isInit = false; }

protected:
    // Finds the widgets on first use.
    void Init();
    virtual void FindOwn() {}
    template <class T>
    Platform::Handle<T> Child(const char* path) const {
        auto* go = GetGameObject()->Find(path);
        return Platform::Handle<T>(go ? go->GetComponent<T>() : nullptr);
    }
    // Binds `button` to `action` once.
    void OnPress(const Platform::Handle<Platform::Button>& button, void (CallRow::*action)());
    void SetAvatarAndTitle(const Platform::SpritePtr& avatar, const std::string& title);
    static VChatManager* Manager();
    static VChatUIManager* Window();

    Platform::Handle<Platform::Image> _imgAvatar;
    Platform::Handle<Platform::Text> _txtTitle;

private:
    float _height;
    bool _isInit = false;
};
