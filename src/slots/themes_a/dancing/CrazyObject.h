#pragma once
// Dancing::CrazyObject: one box of the crazy game's board. Closed it shows one of the closed-box
// pictures; picked, it keeps it until the step's answer names the prize, whose picture replaces it;
// opened without a step to ask, the picture goes.

#include <cstdint>
#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"

namespace Dancing {

class CrazyObject : public Platform::Component {
public:
    int32_t Id = 0;  // not used: a box is known by its board index
    Platform::Handle<Platform::Image> ImgBox, ImgItem;
    bool IsOpen = false;

    // The prize picture of a step's prize id (its remainder by 100, counted from 1), or -1 when the
    // remainder names no picture of `count`.
    static int PictureIndex(int32_t prizeId, size_t count);

    // Opens the box on the prize picture of `prizeId`; a prize id naming no picture shows none.
    void SetItem(int32_t prizeId, const std::vector<Platform::SpritePtr>& prizes);
    // Picked, its step asked: no longer open to picks, and still drawn (and taking its taps) as a
    // box while the answer is on its way.
    void Pick() { IsOpen = true; }
    void Open();
    // A random one of the closed-box pictures (the first three).
    void SetSpriteBox(const std::vector<Platform::SpritePtr>& boxes);
    void Reset();

    std::string Describe() const override;
    std::string TypeName() const override { return "CrazyObject"; }

private:
    int _prize = -1;  // the prize picture shown, -1 for none
};

}  // namespace Dancing
