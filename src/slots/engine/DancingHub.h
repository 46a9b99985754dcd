#pragma once
// DancingHub: the Dancing slot's hub client ("/dancing/gamehub"): the first family's calls plus the
// bonus pick and the crazy game ("PlayCrazyBonus", "PlayCrazyBonusAll" on the wire); its jackpot
// push is "UpdateJackpot".

#include <functional>

#include "slots/engine/LineCountSlotHub.h"
#include "slots/engine/SlotViewManagers.h"

class DancingManager;

class DancingHub final : public LineCountSlotHub<DancingManager, IDancingViewManager> {
public:
    using DancingMinimizeJoinGame = PlayerEvent::Handler;
    using DancingMinimizeResult = PlayerEvent::Handler;
    using DancingUpdateJackpot = JackpotEvent::Handler;
    static inline PlayerEvent DancingJoingame;
    static inline PlayerEvent DancingResult;
    static inline JackpotEvent DancingJackpot;

    DancingHub();
    void ClientListener() override;

    // Its reply is logged as "bonus code:" and the code's name.
    void PlayBonusGame(int32_t roomId, int32_t currencyId, int32_t itemId);
    // `refused` runs when the server refuses the step.
    void PlayCrazyGame(int32_t roomId, int32_t currencyId, int32_t itemId, std::function<void()> refused = {});
    void PlayCrazyGameAll(int32_t roomId, int32_t currencyId);

    std::string TypeName() const override { return "DancingHub"; }
};
