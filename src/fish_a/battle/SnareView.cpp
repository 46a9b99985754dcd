/*
 * Plays the net that opens at a hit, either by growing one picture or by stepping through several,
 * and then returns the object to the pool. ChangeSnare chooses the pictures and the way of
 * playing, Init places the net and starts it, and Update runs it until Destroy.
 */
#include "fish_a/battle/SnareView.h"

#include "fish_a/battle/ObjectPool.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

using Platform::Vector3;

void SnareView::ChangeSnare(int32_t gunId) {
    if (gunId < 1 || gunId > 8) {
        isNet = false;  // plays the frames it has
        return;
    }
    listSnare = snares[static_cast<size_t>(gunId - 1)];
    isNet = gunId <= 2;
}

void SnareView::Init(Vector3 at, int32_t gunId) {
    ChangeSnare(gunId);
    Init(at);
}

void SnareView::Init(Vector3 at) {
    index = 0;
    progress = 0;
    if (Platform::Image* image = snareImg.Get()) {
        image->SetSprite(listSnare.empty() ? nullptr : listSnare.front());
        image->GetTransform()->SetLocalScale({1, 1, 1});
        // Comes after SetSprite because the size is taken from the picture.
        image->SetNativeSize();
    }
    running = true;
    GetTransform()->SetPosition(at);
}

void SnareView::Update() {
    if (!running) return;
    const float dt = static_cast<float>(Platform::Time::deltaTime());
    Platform::Image* image = snareImg.Get();
    if (isNet) {
        // Progress runs from 0 to 1 over timeNet: a frame of 0.03 s adds 0.1. Once it is past 1,
        // the next frame falls through to Destroy.
        if (progress <= 1) {
            if (image) image->GetTransform()->SetLocalScale(Vector3::Lerp({0.5f, 0.5f, 0.5f}, {1, 1, 1}, progress));
            progress += dt / timeNet;
            return;
        }
    } else if (index + 1 < static_cast<int32_t>(listSnare.size())) {
        // The test above keeps index inside the list. On reaching the last picture the net ends
        // with the next Update; a list of one or none ends at the first.
        if (StepFrames(dt, time, index, progress) && image) image->SetSprite(listSnare[static_cast<size_t>(index)]);
        return;
    }
    Destroy();
}

void SnareView::ResetInfo() {
    running = false;
    index = 0;
    progress = 0;
}

void SnareView::Destroy() {
    // Reset before the object goes back, so that a net in the pool is idle.
    ResetInfo();
    ObjectPool::Recycle(GetGameObject());
}

std::string SnareView::Describe() const {
    if (!running) return "net idle";
    return std::string(isNet ? "net growing " : "net frames ") + std::to_string(index + 1) + "/" +
           std::to_string(listSnare.size());
}

}  // namespace Vurev
