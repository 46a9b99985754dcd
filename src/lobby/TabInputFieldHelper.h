#pragma once
// TabInputFieldHelper: holds a form's input fields; SortInput orders them top to bottom by their
// local vertical position.

#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Selectable.h"

class TabInputFieldHelper : public Platform::Component {
public:
    Platform::Handle<Platform::GameObject> parrent;
    std::vector<Platform::Handle<Platform::Selectable>> lsInput;

    struct SortInput {
        // Negative when x is higher than y (x first), positive when lower, 0 at the same height.
        int Compare(const Platform::Selectable* x, const Platform::Selectable* y) const {
            const float xy = x->GetTransform()->LocalPosition().y, yy = y->GetTransform()->LocalPosition().y;
            return xy > yy ? -1 : xy < yy ? 1 : 0;
        }
        bool operator()(const Platform::Selectable* x, const Platform::Selectable* y) const { return Compare(x, y) < 0; }
    };

    std::string TypeName() const override { return "TabInputFieldHelper"; }
};
