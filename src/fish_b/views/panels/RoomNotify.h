#pragma once
// RoomNotify: the game screen's short banner (a player joined or left): it slides up 150 units in
// 0.5 s, rests 1 s and hides; a new notice replaces the text and starts the slide again.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Text.h"

namespace Vantora {

class RoomNotify : public Platform::Component {
public:
    void ShowNotify(const std::string& notify);

    Platform::Vector3 from{0, -470, 0}, to{0, -320, 0};
    float duration = 0.5f;
    float progress = 0;
    bool isPlay = false;

    std::string TypeName() const override { return "RoomNotify"; }

protected:
    void LateUpdate() override;
};

}  // namespace Vantora
