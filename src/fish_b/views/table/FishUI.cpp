/*
 * Keeps the animators and hit boxes found under one fish and sets them all together on a speed
 * change, a hit or a death. Setup gathers both lists, so it must run before the other calls have
 * anything to act on. Only Setup turns the hit boxes on again after a death; ClearFishUI resets
 * the animators and colours alone.
 */
#include "fish_b/views/table/FishUI.h"

#include <cmath>
#include <cstdio>

#include "fish_b/logic/Fish.h"
#include "fish_b/logic/PelumoUtils.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/ui/Image.h"

namespace Vantora {

namespace {

bool Named(const Platform::Animator* a, const char* name) { return a->GetGameObject()->Name() == name; }

}  // namespace

void FishUI::Setup(Fish& fish) {
    fishProperties = fish.fishProperties;
    animators = GetGameObject()->GetComponentsInChildren<Platform::Animator>(true);
    colliders = GetGameObject()->GetComponentsInChildren<Platform::BoxCollider2D>(true);
    for (auto* c : colliders) c->SetEnabled(true);
    imageFish = PelumoUtils::FindChildByName<Platform::Image>(GetGameObject(), "Fish");
    if (imageFish) imageFish->SetColor({1, 1, 1, 1});
}

void FishUI::SetSpeedAnimation(const std::vector<float>& speeds) {
    for (size_t i = 0; i < animators.size(); ++i) {
        Platform::Animator* a = animators[i];
        // The index counts every animator, not just the "Fish" ones: in a list of Fish, Effect,
        // Fish the second Fish takes speeds[2].
        if (Named(a, "Fish")) {
            if (i < speeds.size()) a->SetSpeed(speeds[i]);
        } else if (Named(a, "Effect")) {
            a->SetSpeed(1);
        }
    }
}

void FishUI::ChangeFishImageCollision() {
    for (auto* a : animators) {
        // Within this class the doubled speed lasts until SetAnimationDie or ClearFishUI sets it
        // back to 1.
        if (!Named(a, "Fish") && !Named(a, "Effect")) a->SetSpeed(2);
        if (a->HasParameter("hit")) a->SetTrigger("hit");
    }
}

void FishUI::SetAnimationDie() {
    TurnOffCollider();
    for (auto* a : animators) {
        a->SetSpeed(1);
        if (a->HasParameter("die")) a->SetBool("die", true);
    }
}

void FishUI::TurnOffCollider() {
    for (auto* c : colliders) c->SetEnabled(false);
}

void FishUI::ClearFishUI() {
    for (auto* a : animators) {
        a->SetSpeed(1);
        // "die" is a bool that stays set, unlike the "hit" trigger, so it has to be cleared here
        // before the fish is used again.
        if (a->HasParameter("die")) a->SetBool("die", false);
        if (auto* image = a->GetGameObject()->GetComponent<Platform::Image>()) image->SetColor({1, 1, 1, 1});
    }
}

std::string FishUI::Describe() const {
    const Platform::Vector3 p = GetTransform()->LocalPosition();
    char text[96];
    std::snprintf(text, sizeof text, "type %d at (%ld, %ld) %s", fishProperties.fishType, std::lround(p.x),
                  std::lround(p.y), FishStatusName(fishProperties.currentFishStatus));
    return text;
}

}  // namespace Vantora
