/*
 * Turns a coin's picture strip by a timer in Update, while its Animator is switched separately to
 * the loop by counted WaitPlayLoop calls.
 */
#include "fish_b/views/table/CoinUI.h"

#include "fish_b/views/scene/PrefabManager.h"
#include "fish_b/views/table/TableSprites.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"

namespace Vantora {

// The order matters: FindImageCoin shows the first frame from the strip just loaded, and SetLoop
// needs the animator it finds.
void CoinUI::Init(bool silver, int index) {
    LoadSprite(silver);
    FindImageCoin();
    isRotation = true;
    currentIndexTexture = 0;
    countTime = 0;
    num = 0;
    numWait = index;
    SetLoop(false);
}

void CoinUI::LoadSprite(bool silver) {
    listImg = silver ? PrefabManager::SilverSprite() : PrefabManager::CoinSprite();
    numberFrame = NUMBER_IMAGE;
}

void CoinUI::FindImageCoin() {
    Platform::GameObject* image = GetGameObject()->Find("Image");
    imageCoin = image ? image->GetComponent<Platform::Image>() : nullptr;
    animator = image ? image->GetComponent<Platform::Animator>() : nullptr;
    if (WaitLoopCoin* relay = image ? image->GetComponent<WaitLoopCoin>() : nullptr) relay->SetUp(this);
    currentIndexTexture = 0;
    ShowFrame();
}

void CoinUI::ShowFrame() {
    if (!imageCoin) return;
    const size_t i = static_cast<size_t>(currentIndexTexture);
    // A strip shorter than its 13 frames shows what it has.
    imageCoin->SetSprite(i < listImg.size() ? listImg[i] : nullptr);
}

// Advances at most one picture per call and drops the surplus time, so a frame of 0.25 s still
// moves by one. After picture 12 comes 0.
void CoinUI::Update() {
    if (!isRotation) return;
    countTime += TableSprites::DeltaTime();
    if (countTime < timePerTexture) return;
    countTime = 0;
    currentIndexTexture = (currentIndexTexture + 1) % numberFrame;
    ShowFrame();
}

void CoinUI::SetLoop(bool loop) {
    if (!animator) return;
    animator->SetSpeed(1);
    // A controller without this parameter is left alone.
    if (animator->HasParameter("loop")) animator->SetBool("loop", loop);
}

// The coin with index 2 starts looping on the third call. The equality test makes the switch
// happen once, however many calls follow.
void CoinUI::WaitPlayLoop() {
    ++num;
    if (num == numWait + 1) SetLoop(true);
}

}  // namespace Vantora
