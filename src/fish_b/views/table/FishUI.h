#pragma once
// FishUI: the body of one swimming fish: its animators and hit boxes. The swim speed of its
// "Fish" animators follows the path segment, its "Effect" layer runs at speed 1; a hit speeds up
// the other animators and triggers "hit", a death turns the hit boxes off and plays "die".
// Reset before it returns to the fish pool.

#include <vector>

#include "fish_b/logic/FishProperties.h"
#include "platform/engine/core/Component.h"

namespace Platform {
class Animator;
class BoxCollider2D;
class Image;
}  // namespace Platform

namespace Vantora {

class Fish;

class FishUI : public Platform::Component {
public:
    void Setup(Fish& fish);
    // Entry i of `speeds` drives the "Fish" animator at position i of the list; one beyond the
    // list keeps its speed.
    void SetSpeedAnimation(const std::vector<float>& speeds);
    void ChangeFishImageCollision();
    void SetAnimationDie();
    void TurnOffCollider();
    void ClearFishUI();

    FishProperties fishProperties;
    std::vector<Platform::Animator*> animators;
    std::vector<Platform::BoxCollider2D*> colliders;
    Platform::Image* imageFish = nullptr;

    std::string TypeName() const override { return "FishUI"; }
    // "type T at (x, y) STATUS", the place in whole local units.
    std::string Describe() const override;
};

}  // namespace Vantora
