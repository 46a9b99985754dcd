#pragma once
// KMXNew_Statistic: the Gold Kingdom statistics window's request front: it shows the window and
// asks the transaction log for a page of jackpots (type 2) or of the player's own spins (type 1),
// nine rows a page, in the app core's currency; each answer goes to the window.

#include <cstdint>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"

namespace RoruDozadodOvo {

class StatisticManager;

class KMXNew_Statistic : public Platform::Component {
public:
    static inline Platform::Handle<KMXNew_Statistic> Instance;

    Platform::Handle<Platform::GameObject> PanelStatistic;
    Platform::Handle<StatisticManager> Window;

    // From the header: the jackpot tab (or the history tab) at `page`, with its title when the
    // window opens.
    void Call_One_JackPot(int32_t page);
    void Call_One_History(int32_t page);
    // Paging within a tab.
    void ShowHistoryJackPot(int32_t page);
    void ShowHistory(int32_t page);

    std::string TypeName() const override { return "KMXNew_Statistic"; }

protected:
    void Awake() override { Instance = Platform::Handle<KMXNew_Statistic>(this); }

private:
    // Shows the window when hidden; true when it was hidden.
    bool Open();
};

}  // namespace RoruDozadodOvo
