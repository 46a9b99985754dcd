#pragma once
// KMXHistoryEntry: one row of the player's Gold Kingdom history: when, room, stake, winning lines
// and win. Its texts are the row's children of the same names.

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace RoruDozadodOvo {

class KMXHistoryEntry : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtTime, TxtRoom, TxtBet, TxtResult, TxtWin;

    void Init() {
        auto find = [this](const char* name) {
            Platform::GameObject* go = GetGameObject()->Find(name);
            return Platform::Handle<Platform::Text>(go ? go->GetComponent<Platform::Text>() : nullptr);
        };
        TxtTime = find("TxtTime");
        TxtRoom = find("TxtRoom");
        TxtBet = find("TxtBet");
        TxtResult = find("TxtResult");
        TxtWin = find("TxtWin");
    }
    void Reset() {
        if (!TxtBet) Init();
        for (auto* t : {&TxtTime, &TxtRoom, &TxtBet, &TxtResult, &TxtWin})
            if (auto* text = t->Get()) text->SetText("");
    }
    std::string TypeName() const override { return "KMXHistoryEntry"; }
};

}  // namespace RoruDozadodOvo
