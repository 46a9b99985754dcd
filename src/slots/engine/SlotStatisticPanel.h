#pragma once
// SlotStatisticPanel<Self, HistoryRow, StatisticRow, Menu>: what the statistics panels of the
// first-family slot themes share: the history and statistics tables of ten rows with their
// headings and backgrounds, the title, the loading indicator, the paging buttons and the page
// shown. Next and previous step one page and ask the theme's menu for it; the theme (Self) says
// which view is shown (`ShowsHistory`, `Type`), draws the statistics rows and resets its tabs.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/VerrinLocalization.h"
#include "lobby/LayoutKit.h"
#include "net/records/SlotHistoryModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "slots/engine/SlotLogRows.h"

template <class Self, class HistoryRow, class StatisticRow, class Menu>
class SlotStatisticPanel : public Platform::Component {
public:
    static constexpr int32_t PageSize = SlotLog::PageSize;
    using Rows = std::optional<std::vector<SlotHistoryModel>>;

    static inline Platform::Handle<Self> Instance;

    Platform::Handle<Platform::GameObject> PanelMaskStatistic, PanelMaskHistory;
    std::vector<Platform::Handle<HistoryRow>> ListHistoryEntry;
    std::vector<Platform::Handle<StatisticRow>> ListStatisticEntry;
    Platform::Handle<Platform::GameObject> PanelHistoryTitle, PanelStatisticTitle;
    Platform::Handle<Platform::Text> TxtTitle;
    Platform::Handle<Platform::GameObject> PanelStatisticButton;
    Platform::Handle<Platform::Button> BtnClose, BtnNext, BtnPrev;
    int32_t pageNum = 1;
    int32_t linePerPage = 0;
    Platform::Handle<Platform::GameObject> Loading;

    void OnClickNext() {
        SetLoading(true);
        pageNum += 1;
        Interactable(BtnPrev, true);
        self().RequestPage();
    }
    void OnClickPrev() {
        SetLoading(true);
        pageNum -= 1;
        Interactable(BtnNext, true);
        if (pageNum <= 1) Interactable(BtnPrev, false);
        self().RequestPage();
    }
    void OnClickClose() {
        self().Reset();
        GetGameObject()->SetActive(false);
    }
    void ResetTextHistory() {
        for (auto& row : ListHistoryEntry)
            if (HistoryRow* r = row.Get()) r->Reset();
    }
    void ResetTextStatistic() {
        for (auto& row : ListStatisticEntry)
            if (StatisticRow* r = row.Get()) r->Reset();
    }

    // A statistics tab: the field it fills, its object's name and its label.
    struct Tab {
        Platform::Handle<Platform::Button>* button;
        const char* name;
        const char* label;
    };
    // Builds the panel under its object: the title, both headings and tables of ten rows, the tab
    // bar with `tabs`, the paging and close buttons and the loading indicator.
    void Build(bool tabsShown, std::initializer_list<Tab> tabs) {
        using LayoutKit::Node;
        Platform::GameObject* panel = GetGameObject();
        TxtTitle = LayoutKit::AddText(panel, "TxtTitle", "");
        PanelHistoryTitle = Node("PanelHistoryTitle", panel, false);
        PanelStatisticTitle = Node("PanelStatisticTitle", panel, false);
        PanelMaskHistory = Node("PanelMaskHistory", panel, false);
        PanelMaskStatistic = Node("PanelMaskStatistic", panel, false);
        for (int i = 1; i <= PageSize; ++i) {
            auto* spin = Node("History" + std::to_string(i), PanelMaskHistory.Get())->template AddComponent<HistoryRow>();
            spin->Build();
            ListHistoryEntry.emplace_back(spin);
            auto* win = Node("Statistic" + std::to_string(i), PanelMaskStatistic.Get())->template AddComponent<StatisticRow>();
            win->Build();
            ListStatisticEntry.emplace_back(win);
        }
        PanelStatisticButton = Node("PanelStatisticButton", panel, tabsShown);
        for (const Tab& tab : tabs) *tab.button = LayoutKit::AddButton(PanelStatisticButton.Get(), tab.name, tab.label);
        BtnPrev = LayoutKit::AddButton(panel, "BtnPrev", "<");
        BtnNext = LayoutKit::AddButton(panel, "BtnNext", ">");
        BtnClose = LayoutKit::AddButton(panel, "BtnClose", "X");
        Loading = LayoutKit::Node("Loading", panel, false);
    }

protected:
    void Awake() override { Instance = Platform::Handle<Self>(&self()); }
    void OnEnable() override { SetLoading(true); }
    // Sets the instance, resets the panel and wires close and paging.
    void StartPanel() {
        Instance = Platform::Handle<Self>(&self());
        self().Reset();
        LayoutKit::Bind(this, BtnClose, &SlotStatisticPanel::OnClickClose);
        LayoutKit::Bind(this, BtnNext, &SlotStatisticPanel::OnClickNext);
        LayoutKit::Bind(this, BtnPrev, &SlotStatisticPanel::OnClickPrev);
    }
    // The history or the statistics table with its heading, and the title of key `titleKey`.
    void ShowTable(bool history, const char* titleKey) {
        Shown(PanelHistoryTitle, history);
        Shown(PanelMaskHistory, history);
        Shown(PanelStatisticTitle, !history);
        Shown(PanelMaskStatistic, !history);
        if (Platform::Text* title = TxtTitle.Get()) title->SetText(VerrinLocalization::GetTranslationText(titleKey));
    }
    // The history rows of an answer (as many as the panel has rows), each with its kind.
    void DrawHistoryRows(const Rows& list) {
        ResetTextHistory();
        for (size_t i = 0; list && i < list->size() && i < ListHistoryEntry.size(); ++i) {
            const SlotHistoryModel& r = (*list)[i];
            if (HistoryRow* row = ListHistoryEntry[i].Get()) row->Draw(r, Self::SetGameType(static_cast<int32_t>(r.GameType)));
        }
    }
    // The page asked: the history, or the statistics of the tab shown.
    void RequestPage() {
        Menu* menu = Menu::Instance.Get();
        if (!menu) return;
        if (self().ShowsHistory()) menu->ShowHistory(pageNum);
        else menu->ShowStatistic(pageNum, self().Type());
    }
    void SetLoading(bool shown) { Shown(Loading, shown); }
    // The dump's line: the view, the page and the rows of the last answer.
    std::string DescribePage(const char* view) const {
        return std::string(view) + " page=" + std::to_string(pageNum) + " rows=" + std::to_string(linePerPage);
    }

    static void Interactable(const Platform::Handle<Platform::Button>& button, bool on) {
        if (Platform::Button* b = button.Get()) b->SetInteractable(on);
    }
    template <class W>
    static void Shown(const Platform::Handle<W>& widget, bool shown) {
        W* w = widget.Get();
        if (!w) return;
        if constexpr (std::is_same_v<W, Platform::GameObject>) w->SetActive(shown);
        else w->GetGameObject()->SetActive(shown);
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};
