#pragma once
// ButtonBetResult: one tile of the Tai Xiu history strip: the session it stands for and its
// picture (Xiu or Tai). A click opens the session-results panel for that session when the window
// has one.

#include <cstdint>
#include <string>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"

class ButtonBetResult : public Platform::Component {
public:
    int64_t sessionID = 0;
    Platform::Handle<Platform::GameObject> panelResult;  // the session-results panel, when present

    void SetSprite(Platform::SpritePtr picture) {
        if (auto* image = GetComponent<Platform::Image>()) image->SetSprite(std::move(picture));
    }

    void OnCloned(const Platform::CloneMap& map) override { map.Remap(panelResult); }
    std::string Describe() const override { return "#" + std::to_string(sessionID); }
    std::string TypeName() const override { return "ButtonBetResult"; }
};
