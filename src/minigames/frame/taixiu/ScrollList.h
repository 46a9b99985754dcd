#pragma once
// A list area of the Tai Xiu side panels: "Scroll" clips its rows to its rectangle and scrolls them
// by drag, so that a ranking longer than the panel stays inside it instead of running over the
// lobby; "Content" holds the rows, one under another.

#include "lobby/LayoutKit.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/ScrollRect.h"

namespace TaiXiuLists {

// The list's content under a new scroll area of `panel`, its rows spaced by `spacing`.
inline Platform::GameObject* ScrollColumn(Platform::GameObject* panel, float spacing) {
    Platform::GameObject* view = LayoutKit::Node("Scroll", panel);
    view->AddComponent<Platform::Image>();  // its ground takes the drag between and below the rows
    view->AddComponent<Platform::RectMask2D>();
    Platform::GameObject* content = LayoutKit::Node("Content", view);
    content->GetTransform()->SetSizeDelta({700, 0});
    view->AddComponent<Platform::ScrollRect>()->SetContent(content->GetTransform());
    auto* column = content->AddComponent<Platform::VerticalLayoutGroup>();
    column->SetSpacing(spacing);
    column->SetChildForceExpandHeight(false);  // rows one under another
    return content;
}

// A list's content takes its new height and shows from its first row.
inline void SetListHeight(Platform::Transform* content, float height) {
    if (!content) return;
    content->SetSizeDelta({content->SizeDelta().x, height});
    if (Platform::GameObject* view = content->GetGameObject()->Parent())
        if (auto* scroll = view->GetComponent<Platform::ScrollRect>()) scroll->SetVerticalNormalizedPosition(1);
}

}  // namespace TaiXiuLists
