#pragma once
// DizuzadHub: the Dizuzad slot's hub client ("/oracle/gamehub"): the first family's calls plus the
// X2 double-up and the bonus pick; its jackpot push is "UpdateJackpot".

#include "slots/engine/LineCountSlotHub.h"
#include "slots/engine/SlotViewManagers.h"

class DizuzadManager;

class DizuzadHub final : public LineCountSlotHub<DizuzadManager, IDizuzadViewManager> {
public:
    using DizuzadMinimizeJoinGame = PlayerEvent::Handler;
    using DizuzadMinimizeResult = PlayerEvent::Handler;
    using DizuzadUpdateJackpot = JackpotEvent::Handler;
    // Raised for every join, spin result and jackpot push, before the view sees it.
    static inline PlayerEvent DizuzadJoingame;
    static inline PlayerEvent DizuzadResult;
    static inline JackpotEvent DizuzadJackpot;

    DizuzadHub();
    void ClientListener() override;

    void PlayX2Game(int32_t roomId, int32_t currencyId, int32_t merchantId);
    void StopX2Game(int32_t roomId, int32_t currencyId, int32_t merchantId);
    void PlayBonusGame(int32_t roomId, int32_t currencyId, int32_t itemId);

    std::string TypeName() const override { return "DizuzadHub"; }
};
