/*
 * Runs an image through a list of sprites: ShowFirstFrame puts up picture 0, then PlayFrames
 * advances and finally hides it, with index and progress owned by the caller.
 */
#include "fish_a/battle/FrameAnimation.h"

#include <cstdio>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"

namespace Vurev {

SpriteList NamedPictures(const std::string& name, size_t count, Platform::Vector2 size) {
    SpriteList pictures;
    for (size_t i = 1; i <= count; ++i) pictures.push_back(Platform::Sprite::Make(name + "_" + std::to_string(i), size));
    return pictures;
}

// The reference parameters are read again after each suspension, so the frames, the period and the
// counters must outlive the routine.
Platform::Routine PlayFrames(Platform::Handle<Platform::Image> image, const SpriteList& frames,
                             const float& secondsPerPicture, int32_t& index, float& progress) {
    // With three pictures the loop ends when index reaches 2; an empty or one-picture list skips
    // it and hides the image without a wait.
    while (index + 1 < static_cast<int32_t>(frames.size())) {
        if (StepFrames(static_cast<float>(Platform::Time::deltaTime()), secondsPerPicture, index, progress))
            if (Platform::Image* i = image.Get(); i && index < static_cast<int32_t>(frames.size()))
                i->SetSprite(frames[static_cast<size_t>(index)]);
        co_await Platform::NextFrame();
    }
    if (Platform::Image* i = image.Get()) i->GetGameObject()->SetActive(false);
}

void ShowFirstFrame(Platform::Image* image, const SpriteList& frames, bool sized) {
    if (!image) return;
    image->SetSprite(frames.empty() ? nullptr : frames.front());
    if (sized) image->SetNativeSize();
    image->GetGameObject()->SetActive(true);
}

std::string TwoDecimals(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(seconds));
    return text;
}

}  // namespace Vurev
