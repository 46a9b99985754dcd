#pragma once
// FastMessageScript: one canned-phrase button of a table's quick chat: a click sends its phrase
// on the table's hub and closes the chat panel.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class FastMessageScript : public Platform::Component {
public:
    std::string Content;
    Platform::Handle<Platform::GameObject> PanelChat;
    Platform::Handle<Platform::Text> TxtContent;  // the caption that measures the button

    // Shows `content` as the caption.
    void SetContent(const std::string& content);
    void OnClick();

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override { return Content; }
    std::string TypeName() const override { return "FastMessageScript"; }

protected:
    void Start() override;

private:
    Platform::Handle<Platform::Button> _btnSend;
};
