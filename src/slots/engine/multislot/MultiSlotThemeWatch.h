#pragma once
// MultiSlotThemeWatch: tells the multi-slot screen when the theme canvas it sits on is hidden,
// for the stand-in themes, which have no menu of their own to do it. They never auto-spin, so the
// tile goes to Minimize.

#include "platform/engine/core/Component.h"
#include "slots/engine/IMultiSlotScreen.h"

class MultiSlotThemeWatch : public Platform::Component {
public:
    SlotGame Game = SlotGame::NONE;
    std::string TypeName() const override { return "MultiSlotThemeWatch"; }

protected:
    void OnDisable() override;
};
