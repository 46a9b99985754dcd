#pragma once
// RoomBauCuaManager: the room picker of the Bau Cua window: three toggles, exactly one on, whose
// labels follow the money kind. Switching a toggle on leaves the room and enters the new one.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

class BetGateBauCuaManager;
class MoneyBetBauCuaManager;

class RoomBauCuaManager : public Platform::Component {
public:
    Platform::Handle<Platform::Toggle> room1, room2, room3;
    Platform::Handle<Platform::Text> txtRoom1, txtRoom2, txtRoom3;
    Platform::Handle<BetGateBauCuaManager> betGateManager;
    Platform::Handle<MoneyBetBauCuaManager> betBauCuaManager;

    void ChangeRoom(uint8_t room, Platform::Toggle* toggleRoom);
    void ChangeValueRoom(int32_t betType);
    void Reset();
    void ActiveSetBet();
    void DeActiveSetBet();

    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "RoomBauCuaManager"; }

protected:
    void Start() override;

private:
    // Rooms 1 to 3 switched on or off without telling their listeners.
    void SetOn(Platform::Toggle* on);
};
