/*
 * Supplies the route used while none is installed; its offline call does nothing when no local
 * server is bound.
 */
#include "fish_b/views/table/GunChangeRoute.h"

#include "fish_b/logic/ILogicOffline.h"
#include "fish_b/logic/SendRequest.h"

namespace Vantora {

namespace {

class RealtimeRoute final : public IGunChangeRoute {
public:
    void SendChangeGun(int32_t gunId) override {
        SendRequest::Table table;
        table.Set(1, gunId);
        SendRequest::MST_Client_Change_Type_Gun(table);
    }
    void OfflineChangeGun(int32_t gunId, int32_t sittingId) override {
        if (ILogicOffline* offline = LogicOffline::Bound()) offline->ListenChangeGun(gunId, sittingId);
    }
};

}  // namespace

// The fallback is built on the first call and lives until the program ends, whereas an installed
// route is held by plain pointer and must be uninstalled before it is destroyed.
IGunChangeRoute& GunChangeRoute::Current() {
    static RealtimeRoute realtime;
    return route_ ? *route_ : realtime;
}

}  // namespace Vantora
