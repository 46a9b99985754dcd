#pragma once
// MiniGameHub: the one hub connection every hub mini game shares (stand-in until the mini-game
// frame is built): the spins the app core sends for the spin mini games' background auto spin.
// The answers go to the games' windows, which the mini-game frame brings; here they are not read.

#include <cstdint>
#include <string>

#include "core/appcore/HubStandIn.h"

class MiniGameHub final : public HubStandIn {
public:
    // Mini Poker: hub method "Spin" with the currency, the bet type and the room.
    void Spin(int32_t currencyId, uint8_t betType, uint8_t roomId) { Send("Spin", currencyId, betType, roomId); }
    // Phuc Sinh: hub method "ISpin" with the currency, the bet type, the room and the chosen lines.
    void PhucSinh_Spin(int32_t currencyId, uint8_t betType, uint8_t roomId, const std::string& lineData) {
        Send("ISpin", currencyId, betType, roomId, lineData);
    }
    // Lucky Wild: hub method "LWSpin" with the app core's currency first, then the bet type and
    // the room.
    void LWSpin(uint8_t moneyType, uint8_t roomId);

    std::string TypeName() const override { return "MiniGameHub"; }
};
