#pragma once
// Taps on a screen's windows as a player makes them: a second tap in the frame a window opens,
// and taps on the blank ground of a board. Each returns what failed, empty when all held.

#include <functional>
#include <string>
#include <utility>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"

namespace Platform::Testing {

// Taps `opener` under `root`, then at once (no frame in between, as a quick player's second tap or
// a road's next command) `control` of `window` under `root`; fails unless the window opened and
// `acted` holds after the second tap.
inline std::string TapInTheFrameItOpens(Engine& engine, GameObject* root, const std::string& opener, const std::string& window,
                                        const std::string& control, const std::function<bool()>& acted) {
    auto& events = engine.Service<EventSystem>();
    GameObject* open = root->Find(opener);
    GameObject* shown = root->Find(window);
    GameObject* tapped = root->Find(window + "/" + control);
    if (!open || !shown || !tapped) return window + ": not built as " + opener + ", " + window + "/" + control;
    events.ClickObject(open);
    if (!shown->ActiveInHierarchy()) return window + ": not opened by " + opener;
    events.ClickObject(tapped);
    return acted() ? "" : window + ": " + control + " did nothing";
}

// Shows `board` a frame and taps near each of its corners (its ground, no control there); fails on
// each tap that reached something other than the board (the reels or buttons under it). The board
// is hidden again.
inline std::string TapsOnTheGroundStay(Engine& engine, GameObject* board) {
    board->SetActive(true);
    engine.Step(0.02);
    auto& events = engine.Service<EventSystem>();
    const Rect r = board->GetTransform()->WorldRect();
    auto* canvas = board->GetComponentInParent<Canvas>();
    Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    std::string out;
    for (const auto& [fx, fy] : {std::pair{0.03f, 0.03f}, {0.97f, 0.03f}, {0.03f, 0.97f}, {0.97f, 0.97f}}) {
        Vector2 point{r.x + r.width * fx, r.y + r.height * fy};
        if (camera) {
            const Vector3 s = camera->WorldToScreenPoint({point.x, point.y, 0});
            point = {s.x, s.y};
        }
        GameObject* hit = events.Raycast(point);
        bool onBoard = false;
        for (GameObject* g = hit; g && !onBoard; g = g->Parent()) onBoard = g == board;
        if (!onBoard) out += board->Name() + " reaches " + (hit ? hit->Path() : std::string("nothing")) + "; ";
    }
    board->SetActive(false);
    return out;
}

}  // namespace Platform::Testing
