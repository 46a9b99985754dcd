#pragma once
// StatisticalPool: the pooled drawables of a statistics view (chart points, segments, grid
// cells). Every element made from the template stays in the pool; a drawing hides them all and
// takes them again in pool order; a new one is made only when every pooled one is in use.

#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

class StatisticalPool {
public:
    std::vector<Platform::Handle<Platform::GameObject>> items;

    // The first pooled element not in use (hidden itself: a drawing shows its containers before
    // it takes elements, and a view's children are not yet marked shown while it is being
    // enabled), else a new copy of `sample` under the sample's parent (scale 1, local position
    // 0), shown or hidden as `shownWhenNew` says.
    Platform::GameObject* Get(Platform::GameObject* sample, bool shownWhenNew) {
        for (auto& h : items)
            if (Platform::GameObject* g = h.Get(); g && !g->ActiveSelf()) return g;
        if (!sample) return nullptr;
        Platform::GameObject* g = Platform::Instantiate(sample, sample->Parent());
        g->GetTransform()->SetLocalScale({1, 1, 1});
        g->GetTransform()->SetLocalPosition({0, 0, 0});
        g->SetActive(shownWhenNew);
        items.emplace_back(g);
        return g;
    }
    void HideAll() {
        for (auto& h : items)
            if (Platform::GameObject* g = h.Get()) g->SetActive(false);
    }
    size_t Shown() const {
        size_t n = 0;
        for (auto& h : items)
            if (const Platform::GameObject* g = h.Get(); g && g->ActiveSelf()) ++n;
        return n;
    }
};
