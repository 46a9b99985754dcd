#pragma once
// DrawLine: the Ocean pay-line drawer (SlotLineDrawer, segments 5 high in the colour of the line's
// head marker, fully opaque).

#include "slots/themes_b/SlotLineDrawer.h"

namespace Ocean::Utils {

class DrawLine : public SlotLineDrawer {
public:
    static inline Platform::Handle<DrawLine> Instance;

    DrawLine() : SlotLineDrawer(5) {}
    std::string TypeName() const override { return "DrawLine"; }

protected:
    void Awake() override { Instance = Platform::Handle<DrawLine>(this); }
    void StyleSegment(Platform::Image& segment, const Platform::GameObject* head) override;
};

}  // namespace Ocean::Utils
