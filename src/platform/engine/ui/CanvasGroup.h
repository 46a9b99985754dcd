#pragma once
// CanvasGroup: alpha, interactivity and pointer blocking for a whole subtree. Widgets below a
// group that is not interactable take no input; graphics below a group that does not block rays
// let the pointer through to what lies beneath. A group with ignoreParentGroups stops the walk up.

#include <algorithm>

#include "platform/engine/core/Component.h"

namespace Platform {

class GameObject;

class CanvasGroup final : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = std::clamp(a, 0.f, 1.f); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool IgnoreParentGroups() const { return ignoreParent_; }
    void SetIgnoreParentGroups(bool on) { ignoreParent_ = on; }

    // Whether the enabled groups at and above `go` allow interaction / let it receive rays.
    static bool GroupsAllowInteraction(const GameObject* go);
    static bool GroupsBlockRaycasts(const GameObject* go);
    // The product of the group alphas at and above `go`.
    static float GroupAlpha(const GameObject* go);

    std::string Describe() const override;

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParent_ = false;
};

}  // namespace Platform
