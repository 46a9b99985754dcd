#pragma once
// Where the own seat's gun-change click goes: the game server's request on the online game
// screen, the local offline server on the offline screen. Installed so tests and the offline
// mode can replace either side.

#include <cstdint>

namespace Vantora {

class IGunChangeRoute {
public:
    virtual ~IGunChangeRoute() = default;
    // Request 7 with key 1 = the new gun id.
    virtual void SendChangeGun(int32_t gunId) = 0;
    // The offline server's gun change of `sittingId`.
    virtual void OfflineChangeGun(int32_t gunId, int32_t sittingId) = 0;
};

class GunChangeRoute {
public:
    // The installed route, else the real-time request online and the bound local server
    // offline (nothing when none is bound).
    static IGunChangeRoute& Current();
    static void Install(IGunChangeRoute* route) { route_ = route; }
    static void Uninstall(const IGunChangeRoute* route) {
        if (route_ == route) route_ = nullptr;
    }

private:
    static inline IGunChangeRoute* route_ = nullptr;
};

}  // namespace Vantora
