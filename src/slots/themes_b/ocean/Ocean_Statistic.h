#pragma once
// Ocean_Statistic: the Ocean statistics window's request front: it shows the window and asks the
// transaction log for a page of the player's own spins (type 1) or of the room jackpots (type 2),
// ten rows a page, in the app core's currency; each answer goes to the window. A failed request
// leaves the window loading.

#include <cstdint>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"

namespace Ocean::Managers {
class StatisticManager;
}

class Ocean_Statistic : public Platform::Component {
public:
    static inline Platform::Handle<Ocean_Statistic> Instance;

    Platform::Handle<Platform::GameObject> PanelStatistic;
    Platform::Handle<Ocean::Managers::StatisticManager> Window;

    void Call_One_JackPot(int32_t page);
    void Call_One_History(int32_t page);
    void ShowHistory(int32_t page);
    void ShowHistoryJackPot(int32_t page);

    std::string TypeName() const override { return "Ocean_Statistic"; }

protected:
    void Awake() override { Instance = Platform::Handle<Ocean_Statistic>(this); }

private:
    void Open();
};
