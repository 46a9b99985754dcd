#pragma once
// DiroRoomManager: the five room buttons. The current room's button is not interactable; a tap
// on another room joins it ("PlayNow"; the server's "JoinGame" sets the room), refused with a
// toast in trial play ("ca184") and during a running turn ("ca185").

#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"

namespace Platform {
class Button;
}

class DiroRoomManager : public Platform::Component {
public:
    static constexpr int32_t RoomCount = 5;
    std::array<Platform::Handle<Platform::Button>, RoomCount> btnRooms;

    void SetRoom(int32_t roomID);
    // Every room button interactable (trial play leaves them all open).
    void DisableAll();
    void OnClickRoom(int32_t roomId);

    std::string Describe() const override;
    std::string TypeName() const override { return "DiroRoomManager"; }

protected:
    void Start() override;
};
