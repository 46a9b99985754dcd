#pragma once
// The program's own layout files on what a test built, as loading a scene dresses it, and what a
// shown object lies over in the window at a size.

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/look/LayoutApplier.h"
#include "platform/look/LayoutBook.h"
#include "platform/render/FrameLayout.h"

namespace Platform::Testing {

// Puts the program's layout files `names` ("Theme", "MiniGames/baucua", ...) among `engine`'s
// resources, where the layout book finds them whatever the test's folder.
inline void AddShippedLayouts(Engine& engine, std::initializer_list<std::string> names) {
    auto& resources = engine.Service<Resources>();
    for (const std::string& name : names) {
        std::ifstream in(std::string(PORTAL_SOURCE_DIR) + "/assets/layouts/" + name + ".layout");
        ASSERT_TRUE(in) << name;
        resources.AddText("layouts/" + name + ".layout", std::string(std::istreambuf_iterator<char>(in), {}));
    }
}

// Dresses what `engine` holds now with the layout file of `screen` (and the theme it imports);
// templates laid out so pass their looks to their copies.
inline void ApplyShippedLayout(Engine& engine, const std::string& screen) {
    ASSERT_NO_FATAL_FAILURE(AddShippedLayouts(engine, {"Theme", screen}));
    LayoutBook& book = LayoutBook::Of(engine);
    const auto file = book.Find(screen);
    ASSERT_TRUE(file) << screen;
    std::vector<GameObject*> roots;
    for (auto& r : engine.Roots()) roots.push_back(r.get());
    LayoutApplier(book, *file).ApplyToRoots(roots);
}

// The paths of the shown objects under `root` (not `root` itself) that draw something or take
// input and whose window rectangle at `width` x `height` meets the one of `over`.
inline std::vector<std::string> ShownPartsUnder(const GameObject& over, const GameObject& root, int width, int height) {
    std::vector<std::string> met;
    const auto top = Render::FrameLayout::ScreenRect(over, width, height);
    if (!top || top->Empty()) return {"no rectangle for " + over.Path()};
    const auto visit = [&](const auto& self, const GameObject& go) -> void {
        for (GameObject* child : go.Children()) {
            if (!child->ActiveInHierarchy() || child == &over) continue;
            if (child->GetComponent<Graphic>() || child->GetComponent<Selectable>()) {
                const auto r = Render::FrameLayout::ScreenRect(*child, width, height);
                if (r && !r->Intersect(*top).Empty()) met.push_back(child->Path());
            }
            self(self, *child);
        }
    };
    visit(visit, root);
    return met;
}

// What `object` of the screen's `table` (a root's child), shown, lies over of the parts under the
// table's `parts` at the window sizes the tables are played at, as "WxH path" lines.
inline std::vector<std::string> LiesOver(Engine& engine, const std::string& table, const std::string& object,
                                         const std::vector<std::string>& parts) {
    GameObject* root = nullptr;
    for (auto& r : engine.Roots())
        if (!root) root = r->Find(table);
    if (!root) return {"no " + table};
    GameObject* over = root->Find(object);
    if (!over) return {"no " + object};
    over->SetActive(true);
    std::vector<std::string> met;
    for (auto [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}})
        for (const std::string& name : parts) {
            const GameObject* under = root->Find(name);
            if (!under) {
                met.push_back("no " + name);
                continue;
            }
            for (const std::string& path : ShownPartsUnder(*over, *under, width, height))
                met.push_back(std::to_string(width) + "x" + std::to_string(height) + " " + path);
        }
    return met;
}

}  // namespace Platform::Testing
