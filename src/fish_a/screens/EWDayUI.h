#pragma once
// EWDayUI: one cell of the letter event's calendars (a day or a month): its background, number
// and button. The calendars copy a template cell to make their grids.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class EWDayUI : public Platform::Component {
public:
    // A template cell "Cell0" under `grid`.
    static EWDayUI* Template(Platform::GameObject* grid);
    // The template and `total - 1` copies of it under the same parent.
    static std::vector<Platform::Handle<EWDayUI>> MakeCells(EWDayUI* cell, size_t total);

    // A clickable cell showing `number` that calls `onClick`.
    void SetNumber(int number, std::function<void()> onClick);
    // A cell that is not clickable and shows nothing.
    void SetEmpty();
    // "12*" for a clickable cell with the selected background, "12" for another, "." for an empty one.
    std::string Describe() const override;

    Platform::Handle<Platform::Image> bg;
    Platform::Handle<Platform::Text> text;
    Platform::Handle<Platform::Button> btn;
    Platform::SpritePtr selectedSprite;  // the background that marks the selection

private:
    void Resolve();
};

}  // namespace Vurev
