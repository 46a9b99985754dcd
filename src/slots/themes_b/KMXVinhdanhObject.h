#pragma once
// KMXVinhdanhObject: one moving line of the honour ticker. From its start it checks every 2 s
// (the first time at once) whether it has crossed the strip (local x at most -1100); then it goes
// back to the start point and asks its ticker for the next queued row.

#include <functional>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"
#include "slots/engine/SlotUi.h"

class KMXVinhdanhObject : public Platform::Component {
public:
    static constexpr float ReturnX = -1100;
    static constexpr double CheckEvery = 2;

    Platform::Handle<Platform::Text> Line;
    // Set by the ticker that made this copy: the line came back to the start point.
    std::function<void(KMXVinhdanhObject&)> OnReturned;

    void CheckPosition();
    std::string Text() const { return Line ? Line->GetText() : ""; }
    void SetText(const std::string& text) {
        Platform::Text* t = Line.Get();
        if (!t) return;
        t->SetText(text);
        SlotUi::FitWidthToText(t);
    }
    void OnCloned(const Platform::CloneMap& map) override { map.Remap(Line); }
    std::string TypeName() const override { return "KMXVinhdanhObject"; }

protected:
    void Start() override;
};
