#pragma once
// JackPotEntry: one row of the Ocean jackpot page (the shared row); the detail button shows only
// on a filled row.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "slots/themes_b/SlotHistoryEntry.h"
#include "platform/engine/ui/Text.h"

namespace Ocean {

class JackPotEntry : public SlotJackPotEntry {
protected:
    void Start() override {
        if (auto* b = ButtonDetail.Get(); b && SpinID.empty()) b->GetGameObject()->SetActive(false);
    }
};

// One line of the jackpot detail panel: the spin, the line and what it won.
class JackpotDetailEntry : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtSession, TxtLine, TxtWin;

    void Reset() {
        for (auto* t : {&TxtSession, &TxtLine, &TxtWin})
            if (auto* text = t->Get()) text->SetText("");
    }
    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(TxtSession);
        map.Remap(TxtLine);
        map.Remap(TxtWin);
    }
    std::string TypeName() const override { return "JackpotDetailEntry"; }
};

}  // namespace Ocean
