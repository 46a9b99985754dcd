#pragma once
// ButtonRoom: one room button of the room picker: the room value (its minimum bet) in short form
// ("5K") and the money type it belongs to. An open room's click starts quick play on the scene's
// room picker; a locked room is dimmed and takes no taps. A button is laid out hidden and shows
// once it holds a room, so the picker's spare buttons do not show.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class ButtonRoom : public Platform::Component {
public:
    // How far a locked room is dimmed (the layout's own AlphaLock is not used).
    static constexpr float LockedAlpha = 0.4f;

    Platform::Handle<Platform::Button> btn;
    Platform::Handle<Platform::Image> img;
    Platform::Handle<Platform::Text> text;
    float AlphaLock = 0.5f;

    void SetEventChooseRoom(int32_t number, uint8_t type, bool isLock);

    int32_t Value() const { return _value; }
    uint8_t RoomType() const { return _roomType; }

    // A room button laid out under `parent`: the button with its picture and label.
    static ButtonRoom* Build(Platform::GameObject* parent, const std::string& name);

    std::string Describe() const override;
    std::string TypeName() const override { return "ButtonRoom"; }

private:
    int32_t _value = 0;
    uint8_t _roomType = 0;
};
