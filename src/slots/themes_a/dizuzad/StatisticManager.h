#pragma once
// Dizuzad::Managers::StatisticManager: the statistics panel: the player's own history and three
// tabs of all players' notable wins (jackpots, treasure payouts, other wins), ten rows a page.
// The menu sends the requests and hands the answers here. An empty page leaves the rows shown; a
// page of fewer than ten rows is the last (the next-page button goes off). Rows beyond the
// panel's row widgets are not drawn.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/records/SlotHistoryModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "slots/themes_a/dizuzad/HistoryScript.h"
#include "slots/themes_a/dizuzad/StatisticScript.h"

namespace Dizuzad::Managers {

class StatisticManager : public Platform::Component {
public:
    // The view shown; the value is also the request's type.
    enum class Status : int32_t { history = 1, jackpot = 2, khobau = 3, khac = 4 };
    static constexpr int32_t PageSize = 10;

    static inline Platform::Handle<StatisticManager> Instance;

    Platform::Handle<Platform::GameObject> PanelMaskStatistic, PanelMaskHistory;
    std::vector<Platform::Handle<HistoryScript>> ListHistoryEntry;
    std::vector<Platform::Handle<StatisticScript>> ListStatisticEntry;
    Platform::Handle<Platform::GameObject> PanelHistoryTitle, PanelStatisticTitle;
    Platform::Handle<Platform::Text> TxtTitle;
    Platform::Handle<Platform::GameObject> PanelStatisticButton;
    Platform::Handle<Platform::Button> BtnStatisticJackpot, BtnStatisticTichLuy, BtnStatisticKhac;
    Platform::Handle<Platform::Button> BtnClose, BtnNext, BtnPrev;
    Status stat_status = Status::jackpot;
    int32_t pageNum = 1;
    int32_t linePerPage = 0;
    Platform::Handle<Platform::GameObject> Loading;

    using Rows = std::optional<std::vector<SlotHistoryModel>>;
    void CallHistory_One(const Rows& list);
    void CallStatistic_One(const Rows& list);
    void ShowHistoryPage(const Rows& list);
    void ShowStatisticPage(const Rows& list);
    void OnClickNext();
    void OnClickPrev();
    void OnClickJackpot() { OnClickTab(Status::jackpot); }
    void OnClickKhoBau() { OnClickTab(Status::khobau); }
    void OnClickKhac() { OnClickTab(Status::khac); }
    void OnClickClose();
    void Reset();
    static std::string SetGameType(int32_t type);
    int32_t CaculatePageCount(int32_t count) const;
    void ResetTextHistory();
    void ResetTextStatistic();
    // "HH:mm dd/MM/yyyy".
    static std::string FormatTime(const Platform::Json::DateTime& time);

    std::string Describe() const override;
    std::string TypeName() const override { return "StatisticManager"; }

protected:
    void Awake() override { Instance = Platform::Handle<StatisticManager>(this); }
    void Start() override;
    void OnEnable() override;

private:
    void OnClickTab(Status tab);
    void RequestPage();
    // Steps shared by both tables: false (loading hidden, rows kept) for an empty page.
    bool BeginPage(const Rows& list);
    void SetLoading(bool shown);
};

}  // namespace Dizuzad::Managers
