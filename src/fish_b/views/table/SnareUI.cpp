/*
 * Plays the net animation that belongs to a gun id at the point of a hit. Init chooses the state
 * by name, and the object goes to the pool either at once, when that state cannot be played, or on
 * the animation's "DestroySnare" event.
 */
#include "fish_b/views/table/SnareUI.h"

#include "fish_b/logic/CONFIG.h"
#include "fish_b/views/scene/ObjectPoolManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

namespace Vantora {

// The names follow two patterns: 4 gives "AnimationNet4" and 8 gives "AnimationGun8", while the
// first gun's net has no number.
std::string SnareUI::StateOf(int32_t gunId) {
    if (gunId == CONFIG::GUN_ID(1)) return "AnimationNet";
    if (gunId >= 2 && gunId <= 6) return "AnimationNet" + std::to_string(gunId);
    if (gunId >= 7 && gunId <= 9) return "AnimationGun" + std::to_string(gunId);
    return {};
}

void SnareUI::Init(Platform::Vector3 point, int32_t gunId) {
    GetTransform()->SetLocalScale({1, 1, 1});
    GetTransform()->SetPosition(point);
    if (!animationSnare) animationSnare = GetGameObject()->GetComponent<Platform::Animator>();
    const std::string state = StateOf(gunId);
    // Without a net to play, nothing would ever end it: it goes back at once.
    if (!animationSnare || !animationSnare->HasState(state)) {
        DestroySnare();
        return;
    }
    animationSnare->Play(state);
}

void SnareUI::DestroySnare() {
    // Cleared so that the next Init looks the animator up afresh.
    animationSnare = nullptr;
    ObjectPoolManager::Inst().RemoveEffect(GetGameObject());
}

bool SnareUI::OnAnimationEvent(const Platform::AnimationEvent& e) {
    if (e.functionName != "DestroySnare") return false;
    DestroySnare();
    return true;
}

}  // namespace Vantora
