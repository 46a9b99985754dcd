#pragma once
// Vurev::RoomNotifyControl: the table's join notice. The text slides from `from` to `to` over
// `duration`, rests about a second and disappears; a second join restarts the slide with the new
// name. The name goes into the markup escaped.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class RoomNotifyControl : public Platform::Component {
public:
    Platform::Handle<Platform::Text> info;
    Platform::Vector3 from, to;
    float duration = 0.5f;
    // The sliding rectangle; unset, the text's own.
    Platform::Handle<Platform::GameObject> rect;
    // 0..1 sliding, 1..2 resting.
    float progress = 0;
    bool isPlay = false;

    void ShowNotifyJoinRoom(const std::string& name);
    void ShowNotify(const std::string& notify);
    void Hide();

    std::string Describe() const override;

protected:
    void LateUpdate() override;

private:
    Platform::Transform* Rect() const;
};

}  // namespace Vurev
