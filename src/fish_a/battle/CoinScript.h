#pragma once
// CoinScript: a spinning coin: it steps through its pictures, the second half of a turn showing
// the first pictures mirrored. It can also stand still or fade out over its fade time.

#include <cstdint>
#include <string>

#include "fish_a/battle/FrameAnimation.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"

namespace Vurev {

class CoinScript : public Platform::Component {
public:
    void SetSize(float sizeImg);
    void PlayRotation() { isRotation = true; }
    void PauseRotation() { isRotation = false; }
    // Fades the coin out.
    void Show();
    // The still coin, opaque.
    void ShowImg();
    void OnCloned(const Platform::CloneMap& map) override { map.Remap(image); }
    std::string Describe() const override;

    SpriteList texture;  // a turn's pictures; fewer than `num` hold at least (num + 2) / 2
    float timePerTexture = 0.05f;
    Platform::Handle<Platform::Image> image;
    float countTime = 0;
    int32_t currentIndexTexture = 0;
    int32_t num = 8;
    float size = 1;
    bool isRotation = true;
    Platform::SpritePtr coinImg;
    float radius = 1;  // fade progress
    float duration = 3;

protected:
    void Update() override;
};

}  // namespace Vurev
