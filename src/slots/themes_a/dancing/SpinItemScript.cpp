/*
 * Holds one cell's picture and symbol id, and plays its win animation as a coroutine that steps
 * through the stored frames on the same image.
 */
#include "slots/themes_a/dancing/SpinItemScript.h"

#include "platform/engine/core/GameObject.h"

namespace Dancing {

Platform::Image* SpinItemScript::Image() { return GetGameObject()->GetComponent<Platform::Image>(); }

void SpinItemScript::SetItem(const Platform::SpritePtr& sprite, int32_t id) {
    if (Platform::Image* image = Image()) image->SetSprite(sprite);
    _id = id;
}

Platform::Routine SpinItemScript::IEMakeAnim(std::vector<Platform::SpritePtr> frames) {
    // The component may be destroyed during a wait, so this handle is tested after each one before
    // members are touched.
    Platform::Handle<SpinItemScript> self(this);
    co_await Platform::WaitForSeconds(AnimDelaySeconds);
    if (!self) co_return;
    // A symbol without frames of its own keeps the cell's previous ones.
    if (!frames.empty()) _listSpriteAnim = std::move(frames);
    if (_listSpriteAnim.size() < 2) co_return;
    ++_animations;
    Platform::Image* image = Image();
    const int last = static_cast<int>(_listSpriteAnim.size()) - 1;
    int frame = 0;
    while (true) {
        frame += _invert ? -1 : 1;
        // With 3 frames the indexes shown are 1, 2, 1, 0: the last one turns the direction and 0
        // ends the loop.
        if (frame >= last) {
            frame = last;
            _invert = true;
        }
        if (image) image->SetSprite(_listSpriteAnim[static_cast<size_t>(frame)]);
        if (frame <= 0) break;
        co_await Platform::WaitForSeconds(FrameSeconds);
        if (!self) co_return;
    }
    _invert = false;
}

}  // namespace Dancing
