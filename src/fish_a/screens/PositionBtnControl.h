#pragma once
// PositionBtnControl: the table's side buttons for normal tables (with the back button) and for
// battle tables (without it).

#include "fish_a/screens/PositiontBtn.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"

namespace Vurev {

class PositionBtnControl : public Platform::Component {
public:
    void SetNormal() { Set(false); }
    void SetBattle() { Set(true); }

    Platform::Handle<Platform::GameObject> backBtn;
    Platform::Handle<PositiontBtn> autoBtn, sound, music, help;

private:
    void Set(bool battle) {
        if (Platform::GameObject* back = backBtn.Get()) back->SetActive(!battle);
        for (const auto* button : {&autoBtn, &sound, &music, &help})
            if (PositiontBtn* b = button->Get()) battle ? b->SetPositionBattle() : b->SetPositionNormal();
    }
};

}  // namespace Vurev
