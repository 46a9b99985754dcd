#pragma once
// The fish table's frame animations: a progress value grows by the frame's time over the seconds
// a picture shows, and at 1 the next picture comes. Also the table's scale between canvas units
// (where its objects sit) and world units (where its effects count distances and speeds).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"

namespace Vurev {

// The table's camera shows this many canvas units per world unit.
inline constexpr float kCanvasUnitsPerWorldUnit = 100;

using SpriteList = std::vector<Platform::SpritePtr>;

// One frame of a frame animation: true when `index` moved on to the next picture.
inline bool StepFrames(float deltaSeconds, float secondsPerPicture, int32_t& index, float& progress) {
    progress += deltaSeconds / secondsPerPicture;
    if (progress < 1) return false;
    progress = 0;
    ++index;
    return true;
}

// Shows `frames` on the image one after the other, `secondsPerPicture` each, on the owner's
// `index` and `progress`, then hides it: the last picture shows for one frame. Two of these on
// the same fields both advance them.
Platform::Routine PlayFrames(Platform::Handle<Platform::Image> image, const SpriteList& frames,
                             const float& secondsPerPicture, int32_t& index, float& progress);
// Starts a frame animation's look: picture 0 shown, sized to it when `sized`.
void ShowFirstFrame(Platform::Image* image, const SpriteList& frames, bool sized);

// Stand-in pictures until the scene's arrive: `count` pictures named "<name>_1" ....
SpriteList NamedPictures(const std::string& name, size_t count, Platform::Vector2 size);

// A number with two decimals, for the dump.
std::string TwoDecimals(float seconds);

}  // namespace Vurev
