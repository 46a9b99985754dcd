/*
 * Shows one cart's number and load and drives its clips. InitResource fills the cart;
 * RemoveResource empties it and starts the dump clip, whose end comes back through the callback
 * set in Start to FinishDO, which rests the cart and calls the cart manager. isStop is false
 * between those two steps, and without the callback the end of a dump would go unheard.
 */
#include "slots/engine/predict/DiroXeManager.h"

#include "core/AnimationControl.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "slots/engine/predict/DiroManager.h"
#include "slots/engine/predict/DiroMoveXeManager.h"

void DiroXeManager::Start() {
    if (AnimationControl* control = Control()) {
        // The callback keeps a handle and asks it for the cart on each call, so a clip that ends
        // after the cart is gone does nothing.
        Platform::Handle<DiroXeManager> self(this);
        control->FinishAction = [self](const std::string& state) {
            if (DiroXeManager* cart = self.Get()) cart->FinishDO(state);
        };
    }
}

AnimationControl* DiroXeManager::Control() {
    // Looked up on first use and kept, so Play works even before Start has run.
    if (!_aniControl) _aniControl = GetGameObject()->GetComponent<AnimationControl>();
    return _aniControl.Get();
}

void DiroXeManager::Play(const char* state) {
    if (AnimationControl* control = Control()) control->Play(state);
}

void DiroXeManager::InitResource(int32_t number) {
    DiroManager* table = DiroManager::Instance().Get();
    Platform::SpritePtr picture = table ? table->NumberSprite(number) : nullptr;
    if (!IsPredictNumber(number)) return;
    number_ = number;
    if (auto* image = imgNumber.Get()) {
        image->SetSprite(picture);
        image->GetGameObject()->SetActive(true);
    }
    if (auto* image = imgResource.Get()) {
        image->SetSprite(table ? table->ResourceSprite(number) : nullptr);
        image->GetGameObject()->SetActive(true);
    }
}

void DiroXeManager::RemoveResource() {
    number_ = 0;
    if (auto* image = imgNumber.Get()) image->GetGameObject()->SetActive(false);
    if (auto* image = imgResource.Get()) image->GetGameObject()->SetActive(false);
    Play(Dumping);
    isStop = false;
}

void DiroXeManager::StartMove() { Play(Rolling); }

void DiroXeManager::Stop() { Play(Resting); }

void DiroXeManager::FinishDO(const std::string& animationName) {
    if (animationName != Dumping) return;
    Play(Resting);
    // Set before the call below, so the manager finds this cart already stopped.
    isStop = true;
    DiroManager* table = DiroManager::Instance().Get();
    if (DiroMoveXeManager* carts = table ? table->XeManager.Get() : nullptr) carts->CheckDoThung();
}

std::string DiroXeManager::Describe() const {
    auto* control = _aniControl.Get();
    return "number=" + std::to_string(number_) + " state=" + (control ? control->CurrentState() : std::string("none")) +
           (isStop ? "" : " dumping");
}
