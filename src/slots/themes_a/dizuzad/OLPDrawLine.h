#pragma once
// Dizuzad::OLPDrawLine: the 25 pay lines beside the reels, drawn by the shared pay-line drawer from this theme's path table.

#include "slots/engine/SlotPayLineDrawer.h"

namespace Dizuzad {

class OLPDrawLine : public SlotPayLineDrawer {
public:
    static inline Platform::Handle<OLPDrawLine> Instance;

    // Each line's path: its id, then the cells it passes in drawing order.
    static const std::array<std::vector<int>, LineCount>& Paths();

    std::string TypeName() const override { return "OLPDrawLine"; }

protected:
    void Awake() override { Instance = Platform::Handle<OLPDrawLine>(this); }
    const PathTable& LinePaths() const override { return Paths(); }
};

}  // namespace Dizuzad
