#pragma once
// RowList: how the rank and history popups lay out a list: row i reuses the container's i-th
// child (shown again) or takes a new row from the object pool, and the container is sized for
// every row under it, shown or not, and scrolled to the top.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fish_a/core/model/ResponseData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/json/Json.h"
#include "platform/engine/ui/ScrollRect.h"

namespace Platform {
class Component;
}

namespace Vurev {

class TabElement;
class TabManager;

class RowList {
public:
    static constexpr float kWidth = 865, kRowHeight = 47, kMargin = 30;

    using Lists = std::array<Platform::Handle<Platform::GameObject>, 3>;
    using Scrolls = std::array<Platform::Handle<Platform::ScrollRect>, 3>;

    // A scroll view `name` under `parent` with its row container "Rows", one row a line.
    static std::pair<Platform::GameObject*, Platform::ScrollRect*> AddList(Platform::GameObject* parent,
                                                                           const char* name);
    // A tab bar "Tabs" of three tabs (ids 0, 1, 2) under `parent`, each showing its page with a list.
    static TabManager* AddTabs(Platform::GameObject* parent, const std::array<const char*, 3>& names,
                               const std::array<const char*, 3>& captions, Lists& panel, Scrolls& scroll);
    // Calls `onClick` with each clicked tab of the bar while `owner` lives.
    static void OnTabClick(TabManager* bar, Platform::Component* owner, std::function<void(TabElement*)> onClick);

    // The answer of a list request, made when the request is sent (FishApi::UnderLoading: dropped
    // once the loading wait it was asked under ran out): lets the REST check show any error and
    // hands the body of a good answer to `draw`.
    static std::function<void(const ResponseData&)> Checked(std::function<void(const std::string&)> draw);
    // A JSON list body; empty (logged once) when it does not read.
    template <class T>
    static std::vector<T> ReadJson(const std::string& body, const char* what) {
        std::string error;
        auto rows = Platform::Json::Read<std::vector<T>>(body, &error);
        if (rows) return std::move(*rows);
        Platform::Log::Info(std::string("fish lists: ") + what + " that does not read: " + error);
        return {};
    }

    // Makes a pool of `size` copies of `prefab` unless idle copies are already pooled.
    static void EnsurePool(Platform::GameObject* prefab, int size);
    // Row `index` of `container`, active, at scale 1 and position 0; none without a container.
    static Platform::GameObject* RowAt(Platform::GameObject* container, size_t index, Platform::GameObject* prefab);
    // Sizes the container for all its rows, lays its grid out and scrolls to the top.
    static void Fit(Platform::GameObject* container, Platform::ScrollRect* scroll);
    // Draws `count` rows of component `Item`, each set up by `init(item, index)`, then fits the
    // container; stops at a row that `init` refuses (returns false: that row is hidden, the list
    // not refitted) or that has no `Item`.
    template <class Item, class Init>
    static void Draw(Platform::GameObject* container, Platform::ScrollRect* scroll, Platform::GameObject* prefab,
                     size_t count, Init init) {
        for (size_t i = 0; i < count; ++i) {
            Platform::GameObject* row = RowAt(container, i, prefab);
            Item* item = row ? row->GetComponent<Item>() : nullptr;
            if (item && init(*item, i)) continue;
            if (row) row->SetActive(false);
            return;
        }
        Fit(container, scroll);
    }
    // Hides every row under the container.
    static void HideRows(Platform::GameObject* container);
    // Gives every row under the container back to the pool.
    static void RecycleRows(Platform::GameObject* container);
};

}  // namespace Vurev
