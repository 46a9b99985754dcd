#pragma once
// OceanHub: the Ocean slot's hub client ("/ocean/gamehub"). Once connected it only hides the
// loading overlay (the theme's room screen sends PlayNow). Its ticket spin carries no lines; its
// jackpot push is "UpdateJackPot".

#include "slots/engine/LineListSlotHub.h"
#include "slots/engine/SlotViewManagers.h"

class OceanManager;

class OceanHub final : public LineListSlotHub<OceanManager, IOceanViewManager> {
public:
    using OceanMinimizeJoinGame = PlayerEvent::Handler;
    using OceanMinimizeResult = PlayerEvent::Handler;
    using OceanUpdateJackpot = JackpotEvent::Handler;
    static inline PlayerEvent OceanJoingame;
    static inline PlayerEvent OceanResult;
    static inline JackpotEvent OceanJackpot;

    OceanHub();
    void ClientListener() override;
    void OnConnected(HubConnection& connection) override;

    void SpinForTicket(int32_t roomId, int32_t currencyId, int32_t merchantId, std::function<void(bool)> callback);

    std::string TypeName() const override { return "OceanHub"; }
};
