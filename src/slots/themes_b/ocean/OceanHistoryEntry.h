#pragma once
// OceanHistoryEntry: one row of the player's Ocean history: when, room, stake, winning lines and
// win. Its texts are the row's children of the same names.

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"

class OceanHistoryEntry : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtTime, TxtRoom, TxtTotalBet, TxtResult, TxtWin;

    void Init() {
        auto find = [this](const char* name) {
            Platform::GameObject* go = GetGameObject()->Find(name);
            return Platform::Handle<Platform::Text>(go ? go->GetComponent<Platform::Text>() : nullptr);
        };
        TxtTime = find("TxtTime");
        TxtRoom = find("TxtRoom");
        TxtTotalBet = find("TxtTotalBet");
        TxtResult = find("TxtResult");
        TxtWin = find("TxtWin");
    }
    void Reset() {
        for (auto* t : {&TxtTime, &TxtRoom, &TxtTotalBet, &TxtResult, &TxtWin})
            if (auto* text = t->Get()) text->SetText("");
    }
    std::string TypeName() const override { return "OceanHistoryEntry"; }
};
