#pragma once
// Dancing::SpinItemScript: one reel cell (or a cell's sticky-wild mark): the symbol it shows and
// its win animation, which runs its frames forwards every 0.025 s and back to the first.

#include <cstdint>
#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"

namespace Dancing {

class SpinItemScript : public Platform::Component {
public:
    static constexpr double FrameSeconds = 0.025;
    static constexpr double AnimDelaySeconds = 0.2;

    int itemIndex = 0;
    int32_t _id = 0;
    std::vector<Platform::SpritePtr> _listSpriteAnim;
    bool _invert = false;

    // Shows `sprite` and keeps the symbol id.
    void SetItem(const Platform::SpritePtr& sprite, int32_t id);
    void SetId(int32_t id) { _id = id; }
    // The win animation with the frames of the cell's symbol (chosen by the reels).
    Platform::Routine IEMakeAnim(std::vector<Platform::SpritePtr> frames);
    int Animations() const { return _animations; }

    std::string TypeName() const override { return "SpinItemScript"; }

private:
    Platform::Image* Image();
    int _animations = 0;
};

}  // namespace Dancing
