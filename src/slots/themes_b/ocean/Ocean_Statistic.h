#pragma once
// Ocean_Statistic: the Ocean statistics window's request front (the shared front): the player's
// own spins (type 1) and the room jackpots (type 2), ten rows a page. A failed request leaves the
// window loading.

#include "slots/themes_b/SlotStatisticRequest.h"

namespace Ocean::Managers {
class StatisticManager;
}

class Ocean_Statistic : public SlotStatisticFront<Ocean::Managers::StatisticManager> {
public:
    static inline Platform::Handle<Ocean_Statistic> Instance;
    std::string TypeName() const override { return "Ocean_Statistic"; }

protected:
    void Awake() override { Instance = Platform::Handle<Ocean_Statistic>(this); }
    SlotStatisticRequest::Ask History() const override { return &ConnectorSlots::GetHistoryOcean; }
    SlotStatisticRequest::Ask Jackpots() const override { return &ConnectorSlots::GetHistoryJackPotOcean; }
    const char* Theme() const override { return "Ocean"; }
};
