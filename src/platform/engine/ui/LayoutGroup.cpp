#include "platform/engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

namespace Platform {

std::vector<Transform*> LayoutGroup::LayoutChildren() const {
    std::vector<Transform*> out;
    GameObject* go = GetGameObject();
    for (size_t i = 0; go && i < go->ChildCount(); ++i) {
        GameObject* c = go->GetChild(i);
        if (c->ActiveSelf() && !c->IsDestroying()) out.push_back(c->GetTransform());
    }
    return out;
}

void LayoutGroup::PlaceChild(Transform* child, float x, float y, float w, float h) {
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta({w, h});
    const Vector2 pivot = child->Pivot();
    child->SetAnchoredPosition({x + w * pivot.x, -(y + h * (1 - pivot.y))});
}

float LayoutGroup::AlignmentFraction(int axis) const {
    const int a = static_cast<int>(alignment_);
    if (axis == 0) return (a % 3) * 0.5f;
    return (a / 3) * 0.5f;  // 0 upper, 0.5 middle, 1 lower
}

// ---- rows and columns ----

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    auto kids = LayoutChildren();
    float along = 0, across = 0;
    for (size_t i = 0; i < kids.size(); ++i) {
        Vector2 s = kids[i]->Size();
        along += (axis_ == 0 ? s.x : s.y) + (i ? spacing_ : 0);
        across = std::max(across, axis_ == 0 ? s.y : s.x);
    }
    const float padX = static_cast<float>(padding_.left + padding_.right);
    const float padY = static_cast<float>(padding_.top + padding_.bottom);
    return axis_ == 0 ? Vector2{along + padX, across + padY} : Vector2{across + padX, along + padY};
}

void HorizontalOrVerticalLayoutGroup::Rebuild() {
    auto kids = LayoutChildren();
    if (kids.empty()) return;
    if (reverse_) std::reverse(kids.begin(), kids.end());
    const Vector2 size = GetTransform()->Size();
    const float innerW = size.x - static_cast<float>(padding_.left + padding_.right);
    const float innerH = size.y - static_cast<float>(padding_.top + padding_.bottom);
    const float innerAlong = axis_ == 0 ? innerW : innerH;
    const float innerAcross = axis_ == 0 ? innerH : innerW;
    const bool controlAlong = axis_ == 0 ? controlWidth_ : controlHeight_;
    const bool controlAcross = axis_ == 0 ? controlHeight_ : controlWidth_;
    const bool expandAlong = axis_ == 0 ? expandWidth_ : expandHeight_;
    const bool expandAcross = axis_ == 0 ? expandHeight_ : expandWidth_;
    const float spacingTotal = spacing_ * static_cast<float>(kids.size() - 1);

    std::vector<float> lengths, widths;
    float used = spacingTotal;
    for (Transform* k : kids) {
        Vector2 s = k->Size();
        lengths.push_back(axis_ == 0 ? s.x : s.y);
        widths.push_back(axis_ == 0 ? s.y : s.x);
        used += lengths.back();
    }
    // A controlled, expanding axis shares the whole length equally.
    if (controlAlong && expandAlong) {
        const float each = std::max(0.f, (innerAlong - spacingTotal) / static_cast<float>(kids.size()));
        for (float& l : lengths) l = each;
        used = innerAlong;
    }
    float pos = axis_ == 0 ? static_cast<float>(padding_.left) : static_cast<float>(padding_.top);
    // Without control, expanding spreads the spare length between the children's slots;
    // otherwise the spare length goes before them by the alignment.
    float extraEach = 0;
    if (!controlAlong && expandAlong && innerAlong > used)
        extraEach = (innerAlong - used) / static_cast<float>(kids.size());
    else
        pos += std::max(0.f, innerAlong - used) * AlignmentFraction(axis_);
    for (size_t i = 0; i < kids.size(); ++i) {
        float width = widths[i];
        if (controlAcross && expandAcross) width = std::max(0.f, innerAcross);
        const float acrossStart = (axis_ == 0 ? static_cast<float>(padding_.top) : static_cast<float>(padding_.left)) +
                                  (innerAcross - width) * AlignmentFraction(1 - axis_);
        const float slot = lengths[i] + extraEach;
        const float along = pos + (slot - lengths[i]) * AlignmentFraction(axis_);
        if (axis_ == 0) PlaceChild(kids[i], along, acrossStart, lengths[i], width);
        else PlaceChild(kids[i], acrossStart, along, width, lengths[i]);
        pos += slot + spacing_;
    }
}

}  // namespace Platform
