#pragma once
// JackpotDetailEntry: one line of a jackpot's detail: the line number and what it won.

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

namespace RoruDozadodOvo {

class JackpotDetailEntry : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtLine, TxtWin;

    void Reset() {
        for (auto* t : {&TxtLine, &TxtWin})
            if (auto* text = t->Get()) text->SetText("");
    }
    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(TxtLine);
        map.Remap(TxtWin);
    }
    std::string TypeName() const override { return "JackpotDetailEntry"; }
};

}  // namespace RoruDozadodOvo
