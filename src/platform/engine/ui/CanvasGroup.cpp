/*
 * Answers what the groups above an object add up to, by one shared walk from the object to the
 * root. The two yes-or-no questions end at the first refusal, while alpha multiplies through the
 * whole walk.
 */
#include "platform/engine/ui/CanvasGroup.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Graphic.h"

namespace Platform {

namespace {
template <class F>
void WalkGroups(const GameObject* go, F&& visit) {
    for (const GameObject* g = go; g; g = g->Parent()) {
        for (auto* group : g->GetComponents<CanvasGroup>()) {
            // A disabled group is skipped entirely, so its ignore-parents flag does not stop the
            // walk either.
            if (!group->Enabled()) continue;
            if (!visit(*group)) return;
            // Tested after the visit, so the group that cuts off its parents still counts itself.
            if (group->IgnoreParentGroups()) return;
        }
    }
}
}  // namespace

bool CanvasGroup::GroupsAllowInteraction(const GameObject* go) {
    bool allowed = true;
    // The assignment is intended: it stores the answer and also ends the walk when it is false.
    WalkGroups(go, [&](const CanvasGroup& g) { return allowed = g.Interactable(); });
    return allowed;
}

bool CanvasGroup::GroupsBlockRaycasts(const GameObject* go) {
    bool blocks = true;
    WalkGroups(go, [&](const CanvasGroup& g) { return blocks = g.BlocksRaycasts(); });
    return blocks;
}

float CanvasGroup::GroupAlpha(const GameObject* go) {
    float a = 1;
    WalkGroups(go, [&](const CanvasGroup& g) { a *= g.Alpha(); return true; });
    return a;
}

std::string CanvasGroup::Describe() const {
    std::string s;
    if (alpha_ != 1) s += "alpha=" + FormatNumber(alpha_);
    if (!interactable_) s += std::string(s.empty() ? "" : " ") + "not interactable";
    if (!blocksRaycasts_) s += std::string(s.empty() ? "" : " ") + "passes pointer";
    return s;
}

}  // namespace Platform
