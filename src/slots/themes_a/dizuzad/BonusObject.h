#pragma once
// Dizuzad::BonusObject: one attack point of the bonus game, with its hit mark.

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"

namespace Dizuzad {

class BonusObject : public Platform::Component {
public:
    static constexpr double MarkSeconds = 0.5;

    Platform::Handle<Platform::GameObject> _imgBlood;

    void Init() { _imgBlood = GetGameObject()->Find("ImgBlood"); }
    // Shows the hit mark for half a second.
    Platform::Routine OpenEffect() {
        Platform::Handle<BonusObject> self(this);
        Show(true);
        co_await Platform::WaitForSeconds(MarkSeconds);
        if (self) self->Show(false);
    }
    void Reset() { Show(false); }
    bool Marked() const { return _imgBlood.Get() && _imgBlood->ActiveSelf(); }

    std::string TypeName() const override { return "BonusObject"; }

private:
    void Show(bool on) {
        if (Platform::GameObject* mark = _imgBlood.Get()) mark->SetActive(on);
    }
};

}  // namespace Dizuzad
