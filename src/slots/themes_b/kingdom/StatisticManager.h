#pragma once
// StatisticManager: the Gold Kingdom statistics window: the jackpot tab (all players' jackpots)
// and the history tab (the player's spins), each a server page of nine rows with next and
// previous (next shows on a full page; either always asks again, at the ends for the page shown).
// A jackpot row opens the detail of its lines (sliding the tab aside) and the replay of its reels.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "net/records/SlotHistoryModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "slots/themes_b/SlotStatisticWindow.h"
#include "slots/themes_b/kingdom/KMXNew_Statistic.h"
#include "slots/themes_b/kingdom/JackPotEntry.h"
#include "slots/themes_b/kingdom/JackpotDetailEntry.h"
#include "slots/themes_b/kingdom/KMXHistoryEntry.h"

namespace RoruDozadodOvo {

class KMXNew_Statistic;
class ReplayJackpotManager;

class StatisticManager : public SlotStatisticWindow<JackPotEntry, KMXHistoryEntry, JackpotDetailEntry, KMXNew_Statistic, 9> {
public:
    static inline Platform::Handle<StatisticManager> Instance;

    Object PanelContentJackpot, PanelContentHistory;
    Text TxtSessionId, TxtNoData;
    int32_t _maxPageCount = 10;
    int32_t _pageCount = 0;
    Object PanelJackpotDetail;
    Platform::Handle<ReplayJackpotManager> Replay;

    void SetTitle(int32_t type);
    void CallJackPot_One(const std::vector<SlotHistoryModel>& list);
    void ShowJackPotPage(const std::vector<SlotHistoryModel>& list);
    void CallHistory_One(const std::vector<SlotHistoryModel>& list);
    void ShowHistoryPage(const std::vector<SlotHistoryModel>& list);
    static std::string SetRoomName(int32_t roomId);
    static int64_t TotalPrizeBonus(const std::string& bonusData) { return SlotBonusEntry::Total(bonusData); }
    void OnClickJackpotDetail();
    void ShowJackpotDetail(const std::string& lineData, const std::string& prizeData, const std::string& session);
    void Reset() override;
    void SetLineInPage();
    void ShowLoading();

protected:
    // Wired as the window first shows (it is built hidden), not a frame later: a tap in the frame
    // it opens acts.
    void Awake() override {
        Instance = Platform::Handle<StatisticManager>(this);
        BindButtons(this);
    }

private:
    // The paging buttons and the empty-page text for a page of `size` rows.
    void PageButtons(size_t size);
};

}  // namespace RoruDozadodOvo
