#pragma once
// KMXNew_Statistic: the Gold Kingdom statistics window's request front (the shared front): the
// jackpots (type 2) and the player's own spins (type 1), nine rows a page; opening the window shows
// its loading and the page's title.

#include "slots/themes_b/SlotStatisticRequest.h"

namespace RoruDozadodOvo {

class StatisticManager;

class KMXNew_Statistic : public SlotStatisticFront<StatisticManager> {
public:
    static inline Platform::Handle<KMXNew_Statistic> Instance;
    std::string TypeName() const override { return "KMXNew_Statistic"; }

protected:
    void Awake() override { Instance = Platform::Handle<KMXNew_Statistic>(this); }
    SlotStatisticRequest::Ask History() const override { return &ConnectorSlots::GetHistoryKingdom; }
    SlotStatisticRequest::Ask Jackpots() const override { return &ConnectorSlots::GetStatisticKingdom; }
    const char* Theme() const override { return "Kingdom"; }
    void OnOpened(int32_t type) override;
};

}  // namespace RoruDozadodOvo
