#pragma once
// SoiCauBauCuaType2: the trend as rows of the recent dice, the latest first on a purple ground.
// The die of the session's multiplier gate is orange with a multiplier of 2 and red with 3; a die
// whose face is not 1 to 6 is drawn empty.

#include <string>
#include <vector>

#include "minigames/session/baucua/GameHistoryBauCua.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"

// One row: a background and a picture per die.
class LineHistoryBauCua : public Platform::Component {
public:
    std::vector<Platform::Handle<Platform::Image>> lsBackground, lsImageResult;

    void OnCloned(const Platform::CloneMap& map) override {
        for (auto& h : lsBackground) map.Remap(h);
        for (auto& h : lsImageResult) map.Remap(h);
    }
    std::string TypeName() const override { return "LineHistoryBauCua"; }
};

class SoiCauBauCuaType2 : public Platform::Component {
public:
    static constexpr Platform::Color Latest{0.5137255f, 0.34117648f, 0.84313726f, 1};
    static constexpr Platform::Color Orange{1, 0.5f, 0, 1};
    static constexpr Platform::Color Red{1, 0, 0, 1};

    std::vector<Platform::Handle<LineHistoryBauCua>> lsHistoryBauCua;
    std::vector<Platform::SpritePtr> lsSprite;  // gate order

    void UpdateSoiCau(const std::vector<GameHistoryBauCua>& list);

    void OnCloned(const Platform::CloneMap& map) override {
        for (auto& h : lsHistoryBauCua) map.Remap(h);
    }
    std::string TypeName() const override { return "SoiCauBauCuaType2"; }
};
