#pragma once
// CoinUI: one coin of a kill's burst: a 13-frame gold or silver strip turning every 0.1 s, and an
// appear animation that switches to its loop after as many cycles as the coin's place in the
// burst plus one.

#include <vector>

#include "fish_b/views/tween/WaitLoopCoin.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"

namespace Platform {
class Animator;
class Image;
}  // namespace Platform

namespace Vantora {

class CoinUI : public Platform::Component, public ICoinLoopView {
public:
    static constexpr float TIME_PER_TEXTURE = 0.1f;
    static constexpr int NUMBER_IMAGE = 13;

    void Init(bool silver, int index);
    void LoadSprite(bool silver);
    void FindImageCoin();
    void WaitPlayLoop() override;

    std::vector<Platform::SpritePtr> listImg;
    Platform::Image* imageCoin = nullptr;
    bool isRotation = false;
    float timePerTexture = TIME_PER_TEXTURE;
    float countTime = 0;
    int currentIndexTexture = 0;
    int numberFrame = NUMBER_IMAGE;
    Platform::Animator* animator = nullptr;
    int num = 0;
    int numWait = 0;

    std::string TypeName() const override { return "CoinUI"; }

protected:
    void Update() override;

private:
    void ShowFrame();
    void SetLoop(bool loop);
};

}  // namespace Vantora
