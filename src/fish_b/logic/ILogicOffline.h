#pragma once
// The local server of the offline game as the room's shooters see it: it receives the same shot
// and hit texts the real-time server would and answers at once through the room's operations.
// The offline game binds one while it runs; without one, offline reports go nowhere.

#include <cstdint>
#include <string>
#include <vector>

namespace Vantora {

class ILogicOffline {
public:
    virtual ~ILogicOffline() = default;
    virtual void ListenShot(const std::string& shot, int32_t sittingId, int32_t gunId) = 0;
    virtual void ListenHitFish(const std::string& hit, int32_t fishType, int32_t sittingId) = 0;
    virtual void ListenHitJackpot(const std::string& hit, int32_t sittingId) = 0;
    virtual void ListenHitElectricFish(const std::string& hit, const std::vector<int32_t>& ids,
                                       const std::vector<int32_t>& types, int32_t sittingId) = 0;
    virtual void ListenHitDoubleFish(const std::string& hit, int32_t sittingId) = 0;
    // A seat's gun change, answered as the server would (the answer changes the seat's gun).
    virtual void ListenChangeGun(int32_t newGunId, int32_t sittingId) { (void)newGunId, (void)sittingId; }
    // Leaves the offline game (back to the lobby) and clears the simulation.
    virtual void ListenLeaveOffline() {}
    // Uses a target item: starts a target turn, answered like the server's turn-start push.
    virtual void HandleEventTarget() {}
    // The X2 button: offers the offline value list through the server answer's handler.
    virtual void CheckValueDoubleFish() {}
    // The offline double-money bet of `value`, answered as a win.
    virtual void CheckDoubleValueBet(int64_t value) { (void)value; }
};

class LogicOffline {
public:
    static void Bind(ILogicOffline* server) { server_ = server; }
    static void Unbind(const ILogicOffline* server) {
        if (server_ == server) server_ = nullptr;
    }
    static ILogicOffline* Bound() { return server_; }

private:
    static inline ILogicOffline* server_ = nullptr;
};

}  // namespace Vantora
