#pragma once
// ButtonBetResult: one tile of the Tai Xiu history strip: the session it stands for and its
// picture (Xiu or Tai). A tap opens the session-results panel for that session when the window
// has one.

#include <cstdint>
#include <string>

#include "minigames/frame/taixiu/PanelResultTaiXiu.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

class ButtonBetResult : public Platform::Component {
public:
    int64_t sessionID = 0;
    Platform::Handle<PanelResultTaiXiu> panelResult;  // the session-results panel, when present

    // A session's mark, drawn in its own colours (an empty tile is a faint slot of the layout's).
    void SetSprite(Platform::SpritePtr picture) {
        if (auto* image = GetComponent<Platform::Image>()) {
            image->SetSprite(std::move(picture));
            image->SetColor(Platform::Color::White());
        }
    }

    void OnCloned(const Platform::CloneMap& map) override { map.Remap(panelResult); }
    std::string Describe() const override { return "#" + std::to_string(sessionID); }
    std::string TypeName() const override { return "ButtonBetResult"; }

protected:
    void Start() override {
        auto* button = GetComponent<Platform::Button>();
        if (!button) return;
        Platform::Handle<ButtonBetResult> self(this);
        button->OnClick().AddListener(this, [self] {
            if (ButtonBetResult* tile = self.Get())
                if (PanelResultTaiXiu* panel = tile->panelResult.Get()) panel->Open(tile->sessionID);
        });
    }
};
