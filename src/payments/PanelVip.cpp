/*
 * Fetches the VIP standing and level table when the page is enabled, the points tab is pressed or
 * a trade succeeds, and draws both from that one answer. UpdateTableTrade fills rows from a pool
 * of copied lines, and UpdateInformation fills the labels and the bar. The history tab takes
 * another path: LoadVipHistory stores the answered list in _vipVqmmHistory, and the page buttons
 * then move through it with _curPage and _totalPage without asking the server again. Answers reach
 * the panel through handles and are dropped once it is gone.
 */
#include "payments/PanelVip.h"

#include <cmath>

#include "account/FormFields.h"
#include "account/Visibility.h"
#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "payments/IShopConnector.h"
#include "payments/PaymentForm.h"
#include "platform/engine/core/Transform.h"

using Platform::GameObject;
using Platform::Handle;
using FormFields::SetText;
using Visibility::SetShown;

namespace {

void Usable(const Handle<Platform::Button>& button, bool usable) {
    if (auto* b = button.Get()) b->SetInteractable(usable);
}

}  // namespace

int32_t PanelVip::MoxValue(float rate, int64_t points) {
    // Rate 0.5 with 10 points gives 0.5 × 2700 × 10 = 13500. A float holds about seven significant
    // digits, so large results can differ from the exact product.
    const float value = rate * 2700.0f * static_cast<float>(points);
    const double down = std::floor(static_cast<double>(value));
    // The limits are tested on the double before the cast, because converting an out-of-range
    // value to int32_t is undefined. The negated form catches NaN, which fails the comparison.
    // Rate 1 with 1,000,000 points gives 2,700,000,000 and comes back as 2,147,483,647.
    if (!(down >= INT32_MIN)) return INT32_MIN;  // also a value that is not a number
    if (down > INT32_MAX) return INT32_MAX;
    return static_cast<int32_t>(down);
}

std::optional<float> PanelVip::BarFill(const std::vector<VipPoint>& levels, int32_t level, int64_t totalPoints) {
    // Level ids start at 1 and double as positions in the list, so level 1 reads index 0, and an
    // id of 0 or one past the size has no record.
    if (level < 1 || static_cast<size_t>(level) > levels.size()) return std::nullopt;
    const VipPoint& record = levels[static_cast<size_t>(level) - 1];
    const float n = static_cast<float>(levels.size());
    float within = 0;
    // A zero end would mean dividing by zero, so the level's own share stays empty.
    if (record.VipPointEnd != 0)
        within = static_cast<float>(totalPoints - record.VipPointBegin) / static_cast<float>(record.VipPointEnd);
    // Each level owns an equal share 1/n of the bar, and the levels already passed fill theirs.
    // With 4 levels, level 3 and within = 0.5, that is 2/4 + 1/4 × 0.5 = 0.625.
    return static_cast<float>(level - 1) / n + (1.0f / n) * within;
}

int32_t PanelVip::PageCount(size_t entries) {
    // Adding 7 before the division rounds up: 8 entries give 15 / 8 = 1 page, 9 give 16 / 8 = 2,
    // and 0 gives 0, which is raised to 1 below.
    const size_t pages = (entries + RowsPerPage - 1) / RowsPerPage;
    return static_cast<int32_t>(pages < 1 ? 1 : pages);
}

void PanelVip::Start() {
    LayoutKit::Bind(this, BtnTabChangeVipPoint, &PanelVip::LoadInformation);
    // The history tab is the scene's wiring; the panel's layout puts it here.
    LayoutKit::Bind(this, BtnTabVipVqmmHistory, &PanelVip::LoadVipHistory);
    LayoutKit::Bind(this, BtnNext, &PanelVip::OnClickNext);
    LayoutKit::Bind(this, BtnPrev, &PanelVip::OnClickPrev);
    if (Platform::Button* close = BtnCloseEffect.Get()) {
        Handle<PanelVip> self(this);
        close->OnClick().AddListener(this, [self] {
            if (PanelVip* panel = self.Get()) SetShown(panel->panelEffectChangeMox, false);
        });
    }
}

// Runs on every showing, the first included.
void PanelVip::OnEnable() { LoadInformation(); }

void PanelVip::LoadInformation() {
    SetShown(PanelTabVipPoint, true);
    SetShown(PanelTabVipHistory, false);
    // The open tab's button is locked and the other one freed, so a second press cannot send the
    // same request again.
    Usable(BtnTabChangeVipPoint, false);
    Usable(BtnTabVipVqmmHistory, true);
    Handle<PanelVip> self(this);
    IShopConnector::Current().GetVipInfo(
        [self](const GetVipModel& vip) {
            if (PanelVip* panel = self.Get()) {
                panel->UpdateTableTrade(vip);
                panel->UpdateInformation(vip);
            }
        },
        [self](const std::string& text) {
            if (PanelVip* panel = self.Get()) PaymentForm::Notice(panel->notify.Get(), text, false);
        });
}

void PanelVip::Reset() {
    for (auto& row : _lsChangeVipToMox) SetShown(row, false);
}

ChangeVipToGoldLine* PanelVip::GetLineObject() {
    // Rows are reused rather than destroyed: Reset hides them, and the first one not active in the
    // hierarchy is handed out again. The caller must show each row before asking for the next, or
    // it gets the same row twice.
    for (auto& row : _lsChangeVipToMox)
        if (ChangeVipToGoldLine* line = row.Get(); line && !line->GetGameObject()->ActiveInHierarchy()) return line;
    ChangeVipToGoldLine* templ = tempLine.Get();
    if (!templ) return nullptr;
    GameObject* copy = Platform::Instantiate(templ->GetGameObject(), templ->GetGameObject()->Parent(), false);
    // Rows are named by their place, one based, so each can be told apart.
    copy->SetName(templ->GetGameObject()->Name() + std::to_string(_lsChangeVipToMox.size() + 1));
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    copy->GetTransform()->SetLocalPosition({0, 0, 0});
    copy->SetActive(true);
    auto* line = copy->GetComponent<ChangeVipToGoldLine>();
    _lsChangeVipToMox.emplace_back(line);
    return line;
}

void PanelVip::UpdateTableTrade(const GetVipModel& vip) {
    Reset();
    const int32_t playerLevel = vip.Profile.VipMemberTypeID;
    for (const VipPoint& level : vip.VipPoints) {
        ChangeVipToGoldLine* line = GetLineObject();
        if (!line) return;
        SetText(line->txtLevelName, level.ShowName);
        // Levels below the player's own show no value. At level 3 the rows of ids 1 and 2 get "_",
        // and the rows from 3 up price the same points at their own rates.
        if (level.VipMemberTypeID < playerLevel) {
            SetText(line->txtCurrentVipPoint, "_");
            SetText(line->txtMoxValue, "_");
        } else {
            SetText(line->txtCurrentVipPoint, Utils::NumberGroup(vip.Profile.VipPoint));
            SetText(line->txtMoxValue, Utils::NumberGroup(MoxValue(level.RateMox, vip.Profile.VipPoint)));
        }
        line->GetGameObject()->SetActive(true);
        if (Platform::Button* trade = line->btnTrade.Get()) {
            Utils::EnableWithSprite(trade, level.Passed);  // dimmed for a level not reached
            // A reused row still has the listener from its last fill; without this removal, one
            // press after three fills would send three trades.
            trade->OnClick().RemoveAllListeners();
            Handle<PanelVip> self(this);
            trade->OnClick().AddListener(this, [self] {
                if (PanelVip* panel = self.Get()) panel->TradeMox();
            });
        }
    }
}

void PanelVip::UpdateInformation(const GetVipModel& vip) {
    SetText(txtExpTab, vip.Current.ShowName);
    SetText(txtCurrentVipname, vip.Current.ShowName);
    SetText(txtNextPoint, Utils::NumberGroup(vip.NextPoint));
    SetText(txtCurrentPoint, Utils::NumberGroup(vip.Profile.VipPoint));
    SetText(txtTotalPoint, Utils::NumberGroup(vip.Profile.TotalVipPoint));
    // A level id outside the list has no record to draw the bar from: the bar is hidden.
    const auto fill = BarFill(vip.VipPoints, vip.Profile.VipMemberTypeID, vip.Profile.TotalVipPoint);
    if (Platform::Image* bar = expTab.Get()) {
        bar->GetGameObject()->SetActive(fill.has_value());
        if (fill) bar->SetFillAmount(*fill);
    }
}

void PanelVip::TradeMox() {
    Handle<PanelVip> self(this);
    IShopConnector::Current().DeductPoint(
        [self](const VipTradeGoldModel& trade) {
            PanelVip* panel = self.Get();
            if (!panel) return;
            SetText(panel->moxChange, Utils::NumberGroup(trade.MoxPoint));
            SetShown(panel->panelEffectChangeMox, true);
            PaymentForm::WriteBalances(trade.MoxBalance, std::nullopt);
            // The points shown on the page come from GetVipInfo, so they are fetched again after a
            // trade instead of being worked out here.
            panel->LoadInformation();
        },
        [self](const std::string& text) {
            if (PanelVip* panel = self.Get()) PaymentForm::Notice(panel->notify.Get(), text, false);
        });
}

void PanelVip::InitHistoryContent() {
    // MappDataCurPage writes only the rows it has data for, so this pass over the rows comes
    // before each page is drawn.
    for (auto& entry : HistoryEntries)
        if (VipHistoryEntry* row = entry.Get()) row->Init();
}

void PanelVip::LoadVipHistory() {
    Usable(BtnTabChangeVipPoint, true);
    Usable(BtnTabVipVqmmHistory, false);
    SetShown(PanelTabVipPoint, false);
    SetShown(PanelTabVipHistory, true);
    InitHistoryContent();
    _curPage = 1;
    Handle<PanelVip> self(this);
    IShopConnector::Current().VipVqmmGetHistory(1, [self](const std::vector<VipVqmmHistoryModel>& spins) {
        PanelVip* panel = self.Get();
        if (!panel) return;
        panel->_vipVqmmHistory = spins;
        panel->_totalPage = PageCount(spins.size());
        if (spins.size() > RowsPerPage) SetShown(panel->BtnNext, true);
        panel->MappDataCurPage(1);
    });
}

void PanelVip::OnClickNext() {
    // This test, not the button's visibility, is what stops the paging at the last page.
    if (_curPage >= _totalPage) return;
    InitHistoryContent();
    SetShown(BtnPrev, true);
    MappDataCurPage(++_curPage);
}

void PanelVip::OnClickPrev() {
    if (_curPage <= 1) return;
    InitHistoryContent();
    SetShown(BtnNext, true);
    MappDataCurPage(--_curPage);
}

void PanelVip::MappDataCurPage(int32_t page) {
    if (page < 1) return;
    // Page 2 starts at entry 8, so with 11 spins its first three rows take entries 8 to 10 and the
    // loop stops at the end of the list.
    const size_t first = static_cast<size_t>(page - 1) * RowsPerPage;
    for (size_t i = 0; i < RowsPerPage && first + i < _vipVqmmHistory.size(); ++i) {
        if (i >= HistoryEntries.size()) break;
        if (VipHistoryEntry* row = HistoryEntries[i].Get()) row->MapData(_vipVqmmHistory[first + i]);
    }
}

void PanelVip::OnCloned(const Platform::CloneMap& map) {
    for (auto* go : {&panelEffectChangeMox, &PanelTabVipPoint, &PanelTabVipHistory}) map.Remap(*go);
    for (auto* t : {&moxChange, &notify, &txtExpTab, &txtCurrentVipname, &txtNextPoint, &txtCurrentPoint, &txtTotalPoint})
        map.Remap(*t);
    for (auto* b : {&BtnTabChangeVipPoint, &BtnTabVipVqmmHistory, &BtnVipVqmm, &BtnNext, &BtnPrev, &BtnCloseEffect})
        map.Remap(*b);
    map.Remap(expTab);
    map.Remap(tempLine);
    for (auto& e : HistoryEntries) map.Remap(e);
    for (auto& l : _lsChangeVipToMox) map.Remap(l);
}

std::string PanelVip::Describe() const {
    return "page=" + std::to_string(_curPage) + "/" + std::to_string(_totalPage);
}
