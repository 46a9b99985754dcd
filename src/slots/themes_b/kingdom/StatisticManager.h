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
#include "slots/themes_b/kingdom/JackPotEntry.h"
#include "slots/themes_b/kingdom/JackpotDetailEntry.h"
#include "slots/themes_b/kingdom/KMXHistoryEntry.h"

namespace RoruDozadodOvo {

class KMXNew_Statistic;
class ReplayJackpotManager;

class StatisticManager : public Platform::Component {
public:
    using Object = Platform::Handle<Platform::GameObject>;
    using Button = Platform::Handle<Platform::Button>;
    using Text = Platform::Handle<Platform::Text>;
    static constexpr int32_t PageSize = 9;
    static constexpr size_t MaxDetailRows = 20;
    static constexpr float SlideX = -1280;
    static inline Platform::Handle<StatisticManager> Instance;

    Object PanelContentJackpot, PanelContentHistory;
    std::vector<Platform::Handle<JackPotEntry>> ListJackpotEntry;
    std::vector<Platform::Handle<KMXHistoryEntry>> ListHistoryEntry;
    Object PanelJackPot, PanelHistory;
    Text TxtTitle, TxtSessionId, TxtNoData;
    Button BtnClose, BtnNext, BtnPrev;
    int32_t _maxPageCount = 10;
    int32_t _linePerPage = PageSize;
    int32_t _pageCount = 0;
    int32_t _pageNum = 1;
    Object PanelJackpotDetail, PanelContentDetail;
    Platform::Handle<JackpotDetailEntry> JackpotDetailPrefab;
    Button BtnDetailBack;
    std::array<Platform::Handle<JackpotDetailEntry>, MaxDetailRows> _listJackpotDetail;
    int32_t _detailEntryCount = 0;
    Object Loading;
    Platform::Handle<KMXNew_Statistic> Front;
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
    void ResetDetailPanel();
    void OnClickDetailBack();
    void OnClickClose();
    void OnClickNext();
    void OnclickPrev();
    void Reset();
    void SetLineInPage();
    void ResetTextStatistic();
    void ResetTextHistory();
    void ShowLoading();

    std::string Describe() const override;
    std::string TypeName() const override { return "StatisticManager"; }

protected:
    void Awake() override { Instance = Platform::Handle<StatisticManager>(this); }
    void Start() override;

private:
    // The paging buttons and the empty-page text for a page of `size` rows.
    void PageButtons(size_t size);
    void Reload();
    void SlideJackpotTab(float x);
};

}  // namespace RoruDozadodOvo
