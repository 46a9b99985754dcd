#pragma once
// EmotionScript: one emoticon button of a table's quick chat: a click sends the emoticon marker
// followed by the name of the button's picture on the table's hub and closes the chat panel.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"

class EmotionScript : public Platform::Component {
public:
    Platform::Handle<Platform::GameObject> PanelChat;

    void OnClick();
    // The text last sent.
    const std::string& LastSent() const { return _content; }

    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "EmotionScript"; }

protected:
    void Start() override;

private:
    std::string _content;
};
