#pragma once
// Dancing::DCDrawLine: the 25 pay lines of the Dancing reels, drawn by the shared pay-line drawer from this theme's path table.

#include "slots/engine/SlotPayLineDrawer.h"

namespace Dancing {

class DCDrawLine : public SlotPayLineDrawer {
public:
    static inline Platform::Handle<DCDrawLine> Instance;

    // Each line's path: its id, then the cells it passes in drawing order.
    static const std::array<std::vector<int>, LineCount>& Paths();

    std::string TypeName() const override { return "DCDrawLine"; }

protected:
    void Awake() override { Instance = Platform::Handle<DCDrawLine>(this); }
    const PathTable& LinePaths() const override { return Paths(); }
};

}  // namespace Dancing
