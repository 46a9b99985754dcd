#pragma once
// PanelVip: the VIP club page of the profile window. Its points tab shows the player's VIP
// standing (level, points, points to the next level, a progress bar) and the table of levels,
// each row with what the player's points are worth at that level's rate and a trade button that
// turns the points into gold in one server call (the server picks what is traded). Its history
// tab pages the player's VIP wheel spins, eight rows a page, fetched once per opening of the tab.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/records/GetVipModel.h"
#include "net/records/VipVqmmHistoryModel.h"
#include "payments/ChangeVipToGoldLine.h"
#include "payments/VipHistoryEntry.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class PanelVip : public Platform::Component {
public:
    static constexpr size_t RowsPerPage = 8;

    Platform::Handle<Platform::GameObject> panelEffectChangeMox;
    Platform::Handle<Platform::Button> BtnCloseEffect;  // the effect's own button, which hides it
    Platform::Handle<Platform::Text> moxChange, notify;
    Platform::Handle<Platform::Image> expTab;
    Platform::Handle<Platform::Text> txtExpTab;
    Platform::Handle<Platform::Button> BtnTabChangeVipPoint, BtnTabVipVqmmHistory, BtnVipVqmm, BtnNext, BtnPrev;
    std::vector<Platform::Handle<VipHistoryEntry>> HistoryEntries;
    std::vector<VipVqmmHistoryModel> _vipVqmmHistory;
    Platform::Handle<Platform::GameObject> PanelTabVipPoint, PanelTabVipHistory;
    Platform::Handle<Platform::Text> txtCurrentVipname, txtNextPoint, txtCurrentPoint, txtTotalPoint;
    Platform::Handle<ChangeVipToGoldLine> tempLine;
    std::vector<Platform::Handle<ChangeVipToGoldLine>> _lsChangeVipToMox;
    int32_t _curPage = 1, _totalPage = 1;

    void LoadInformation();
    void Reset();
    void LoadVipHistory();
    void InitHistoryContent();
    void OnClickNext();
    void OnClickPrev();
    void MappDataCurPage(int32_t page);
    void UpdateTableTrade(const GetVipModel& vip);
    void UpdateInformation(const GetVipModel& vip);
    ChangeVipToGoldLine* GetLineObject();
    void TradeMox();

    // What `points` are worth at `rate`: rate × 2700 × points in single precision, rounded down.
    static int32_t MoxValue(float rate, int64_t points);
    // The bar's fill for the player at level id `level` among `levels`; none when the id is not
    // one of the list's positions.
    static std::optional<float> BarFill(const std::vector<VipPoint>& levels, int32_t level, int64_t totalPoints);
    // The number of history pages for `entries` spins (at least one).
    static int32_t PageCount(size_t entries);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "PanelVip"; }

protected:
    void Start() override;
    void OnEnable() override;
};
