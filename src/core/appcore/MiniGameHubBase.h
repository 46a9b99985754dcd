#pragma once
// MiniGameHubBase: the app core's side of the mini-game hub, the one SignalR Core connection that
// every hub mini game shares. GameManager adds it to its own app-lifetime object at start and
// sends only the background auto spins through it. The mini-game frame's hub (MiniGameHub)
// derives from it, brings every other call, the pushes and the connection's life, and is made
// instead of this base once the program installs its maker (SetMaker). Without a maker, as in the
// app core's own tests, the base is the hub: it connects only when told to and sends the spins.

#include <cstdint>
#include <functional>
#include <string>

#include "net/hubs/BSignalRCore.h"
#include "platform/engine/core/GameObject.h"

class MiniGameHubBase : public BSignalRCore {
public:
    // Mini Poker: "Spin" with the currency, the bet type and the room (stake level).
    virtual void Spin(int32_t currencyId, int32_t betType, int32_t roomId);
    // Phuc Sinh: "ISpin" with the currency, the bet type, the room and the chosen lines.
    virtual void PhucSinh_Spin(int32_t currencyId, int32_t betType, int32_t roomId, const std::string& lineData);
    // Lucky Wild: "LWSpin" with the app core's currency in front of the bet type and the room.
    virtual void LWSpin(int32_t moneyType, int32_t roomId);

    // How the hub of the run is made on the app core's object; an empty maker restores the base.
    using Maker = std::function<MiniGameHubBase*(Platform::GameObject&)>;
    static void SetMaker(Maker maker);
    static MiniGameHubBase* AddTo(Platform::GameObject& object);

    std::string TypeName() const override { return "MiniGameHub"; }

protected:
    // The wire forms of the three spins, one place for the base and the frame's hub. The reply
    // goes to `reply` when given (a 32-bit code for "Spin", 64-bit for the other two).
    void SendSpin(int32_t currencyId, int32_t betType, int32_t roomId, std::function<void(int32_t)> reply);
    void SendPhucSinhSpin(int32_t currencyId, int32_t betType, int32_t roomId, const std::string& lineData,
                          std::function<void(int64_t)> reply);
    void SendLWSpin(int32_t moneyType, int32_t roomId, std::function<void(int64_t)> reply);
    // A refused Lucky Wild spin ends its auto spin (the app core's background timer then stops).
    static void EndLuckyWildAuto();
    // The currency the player plays with (GameManager.CurrencyId; 1 before there is an app core).
    static int32_t PlayingCurrency();
};
