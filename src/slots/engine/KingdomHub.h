#pragma once
// KingdomHub: the Gold Kingdom slot's hub client ("/kingdom/gamehub"). Once connected it shows the
// theme's start panel (KingdomManager::StartPlay; the room choice there sends PlayNow) and hides
// the loading overlay. Its jackpot push is "UpdateJackPot".

#include "slots/engine/LineListSlotHub.h"
#include "slots/engine/SlotViewManagers.h"

class KingdomManager;

class KingdomHub final : public LineListSlotHub<KingdomManager, IKingdomViewManager> {
public:
    using KingdomMinimizeJoinGame = PlayerEvent::Handler;
    using KingdomMinimizeResult = PlayerEvent::Handler;
    using KingdomUpdateJackpot = JackpotEvent::Handler;
    static inline PlayerEvent KingdomJoingame;
    static inline PlayerEvent KingdomSpinResult;
    static inline JackpotEvent KingdomGetJackpot;

    KingdomHub();
    void ClientListener() override;
    void OnConnected(HubConnection& connection) override;

    void SpinForTicket(int32_t roomId, int32_t currencyId, const std::string& lines, int32_t merchantId,
                       std::function<void(bool)> callback);

    std::string TypeName() const override { return "KingdomHub"; }
};
