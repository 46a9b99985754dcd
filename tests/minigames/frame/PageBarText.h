#pragma once
// The page bar of a paged mini-game panel as the player sees it: the arrows by name, the number
// buttons by label, the highlighted one in brackets ("start back 8 [9] 10 forward end").

#include <string>

#include "minigames/frame/MiniGamePagedPanel.h"
#include "platform/engine/ui/Image.h"

namespace MiniGameTest {

inline std::string PageBarText(const MiniGamePagedPanel& panel) {
    std::string out;
    auto add = [&](const Platform::Handle<Platform::Button>& b, std::string label) {
        if (!b->GetGameObject()->ActiveSelf()) return;
        if (auto* image = b->GetComponent<Platform::Image>(); image && image->GetColor() == panel.activeColor && label[0] >= '0' && label[0] <= '9')
            label = "[" + label + "]";
        out += (out.empty() ? "" : " ") + label;
    };
    add(panel.btnStart, "start");
    add(panel.btnBack, "back");
    add(panel.btnFirst, panel.txtButtonFirst->GetText());
    add(panel.btnSecond, panel.txtButtonSecond->GetText());
    add(panel.btnThird, panel.txtButtonThird->GetText());
    add(panel.btnFoward, "forward");
    add(panel.btnEnd, "end");
    return out;
}

}  // namespace MiniGameTest
