#pragma once
// OanTuTiRoomInformation: one solo room tile: its room, stake and players; a tap joins the room.

#include <cstdint>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class OanTuTiRoomInformation : public Platform::Component {
public:
    int32_t RoomID = 0;
    Platform::Handle<Platform::Text> txtTotalPlayer, txtRoomValue, txtTotalPrize;
    bool roomActive = false;
    Platform::Handle<Platform::Button> btn;

    // The tile's tap: remembers the room in the list and joins it.
    void Play();

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "OanTuTiRoomInformation"; }

protected:
    void Start() override;
};
