#pragma once
// DiroColorManager: the colour marks earned in a turn: SetColor lights the first n marks (a count
// above the number of marks lights them all) and leaves the others; Reset unlights every mark.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"

namespace Platform {
class Image;
}

class DiroColorManager : public Platform::Component {
public:
    std::vector<Platform::Handle<Platform::Image>> lsColor;
    std::vector<Platform::SpritePtr> lsActive, lsInActive;

    void SetColor(int32_t color);
    void Reset();
    int32_t Lit() const;

    std::string Describe() const override;
    std::string TypeName() const override { return "DiroColorManager"; }
};
