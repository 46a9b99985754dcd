#pragma once
// SnareView: the net that opens where a bullet hits. Guns 1 and 2 open a net that grows from half
// size over 0.3 s; guns 3 to 8 play their frames, 0.1 s each. Then it goes back to the pool. A net
// keeps its frames and kind from its last use until a gun is given.

#include <array>
#include <cstdint>
#include <string>

#include "fish_a/battle/FrameAnimation.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Image.h"

namespace Vurev {

class SnareView : public Platform::Component {
public:
    void ChangeSnare(int32_t gunId);
    // At the world point `at`, for gun `gunId` (1 to 8).
    void Init(Platform::Vector3 at, int32_t gunId);
    void Init(Platform::Vector3 at);
    void ResetInfo();
    void Destroy();
    void OnCloned(const Platform::CloneMap& map) override { map.Remap(snareImg); }
    std::string Describe() const override;

    float time = 0.1f;     // seconds a picture
    float timeNet = 0.3f;  // growth of a net
    SpriteList listSnare;
    std::array<SpriteList, 8> snares;  // guns 1 to 7 and the special gun 8
    Platform::Handle<Platform::Image> snareImg;
    int32_t index = 0;
    float progress = 0;
    bool isNet = false;
    bool running = false;

protected:
    void Update() override;
};

}  // namespace Vurev
