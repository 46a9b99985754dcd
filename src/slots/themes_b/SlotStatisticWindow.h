#pragma once
// SlotStatisticWindow<JackpotRow, HistoryRow, DetailRow, FrontT, Rows>: what the statistics windows
// of the second family's themes share: the jackpot and history pages of `Rows` rows asked through
// the theme's request front, the paging (next from a full page goes on, from a short one asks the
// same page again; previous on page 1 hides itself and asks page 1 again), the jackpot row that
// was tapped, the detail panel's rows (at most twenty) sliding over the jackpot page and back.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/VerrinLocalization.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Text.h"
#include "slots/themes_b/SlotJackpotDetail.h"
#include "slots/themes_b/SlotViewContainer.h"

template <class JackpotRow, class HistoryRow, class DetailRow, class FrontT, int32_t Rows>
class SlotStatisticWindow : public Platform::Component {
public:
    using Object = Platform::Handle<Platform::GameObject>;
    using Button = Platform::Handle<Platform::Button>;
    using Text = Platform::Handle<Platform::Text>;
    static constexpr int32_t PageSize = Rows;
    static constexpr size_t MaxDetailRows = 20;
    static constexpr float SlideX = -1280;

    std::vector<Platform::Handle<JackpotRow>> ListJackpotEntry;
    std::vector<Platform::Handle<HistoryRow>> ListHistoryEntry;
    Object PanelJackPot, PanelHistory;
    Text TxtTitle;
    Button BtnClose, BtnNext, BtnPrev;
    int32_t _pageNum = 1;
    int32_t _linePerPage = PageSize;
    Object PanelContentDetail;
    Platform::Handle<DetailRow> JackpotDetailPrefab;
    Button BtnDetailBack;
    std::array<Platform::Handle<DetailRow>, MaxDetailRows> _listJackpotDetail;
    int32_t _detailEntryCount = 0;
    Object Loading;
    Platform::Handle<FrontT> Front;

    void OnClickNext() {
        SlotViewContainer::Show(Loading, true);
        if (_linePerPage > PageSize - 1) {
            ++_pageNum;
            SlotViewContainer::ShowButton(BtnPrev, true);
        } else {
            SlotViewContainer::ShowButton(BtnNext, false);
        }
        Reload();
    }
    void OnclickPrev() {
        SlotViewContainer::Show(Loading, true);
        if (_pageNum < 2) {
            SlotViewContainer::ShowButton(BtnPrev, false);
            _pageNum = 1;
        } else {
            --_pageNum;
            SlotViewContainer::ShowButton(BtnNext, true);
        }
        Reload();
    }
    void ResetDetailPanel() { SlotJackpotDetail::Reset(_listJackpotDetail, _detailEntryCount); }
    void OnClickDetailBack() {
        ResetDetailPanel();
        SlideJackpotTab(0);
        SlotViewContainer::SetText(TxtTitle, Phrase("sl33"));
        SlotViewContainer::ShowButton(BtnNext, true);
        SlotViewContainer::ShowButton(BtnPrev, true);
    }
    // Closing: the detail emptied and put back, the window reset and hidden.
    void OnClickClose() {
        ResetDetailPanel();
        SlotJackpotDetail::PutBack(PanelJackPot);
        Reset();
        GetGameObject()->SetActive(false);
    }
    virtual void Reset() = 0;
    void ResetTextStatistic() {
        for (auto& row : ListJackpotEntry)
            if (row) row->Reset();
    }
    void ResetTextHistory() {
        for (auto& row : ListHistoryEntry)
            if (row) row->Reset();
    }

    std::string Describe() const override {
        const std::string page = SlotViewContainer::Shown(PanelJackPot) ? "jackpots" : SlotViewContainer::Shown(PanelHistory) ? "history" : "none";
        return page + " page=" + std::to_string(_pageNum) + " rows=" + std::to_string(_linePerPage) +
               (SlotViewContainer::Shown(Loading) ? " loading" : "") + " detail=" + std::to_string(_detailEntryCount);
    }
    std::string TypeName() const override { return "StatisticManager"; }

protected:
    static std::string Phrase(const char* key) { return VerrinLocalization::GetTranslationText(key); }

    template <class Self>
    void BindButtons(Self* self) {
        LayoutKit::Bind<Self>(self, BtnDetailBack, &Self::OnClickDetailBack);
        LayoutKit::Bind<Self>(self, BtnClose, &Self::OnClickClose);
        LayoutKit::Bind<Self>(self, BtnNext, &Self::OnClickNext);
        LayoutKit::Bind<Self>(self, BtnPrev, &Self::OnclickPrev);
    }

    // The page shown asks its rows again, emptied meanwhile.
    void Reload() {
        FrontT* front = Front.Get();
        if (SlotViewContainer::Shown(PanelHistory)) {
            ResetTextHistory();
            if (front) front->ShowHistory(_pageNum);
        } else if (SlotViewContainer::Shown(PanelJackPot)) {
            ResetTextStatistic();
            if (front) front->ShowHistoryJackPot(_pageNum);
        }
    }

    // The jackpot row holding the tapped button (the row or one of its parents), as listed.
    JackpotRow* TappedJackpotRow() const {
        JackpotRow* row = nullptr;
        for (Platform::GameObject* at = Platform::EventSystem::Current().CurrentSelectedGameObject(); at && !row; at = at->Parent())
            row = at->template GetComponent<JackpotRow>();
        if (!row || row->Index < 0 || static_cast<size_t>(row->Index) >= ListJackpotEntry.size()) return nullptr;
        return ListJackpotEntry[static_cast<size_t>(row->Index)].Get();
    }

    // The detail's rows for the chosen lines (at most twenty): `fill` writes row k's texts.
    template <class Fill>
    void FillDetail(size_t lineCount, Fill fill) {
        _detailEntryCount = static_cast<int32_t>(std::min(lineCount, MaxDetailRows));
        for (size_t k = 0; k < static_cast<size_t>(_detailEntryCount); ++k) {
            DetailRow* row = SlotJackpotDetail::Row(_listJackpotDetail, k, JackpotDetailPrefab.Get(), PanelContentDetail.Get());
            if (!row) break;
            fill(*row, k);
        }
        SlideJackpotTab(SlideX);
        SlotViewContainer::ShowButton(BtnNext, false);
        SlotViewContainer::ShowButton(BtnPrev, false);
        SlotViewContainer::SetText(TxtTitle, Phrase("sl43"));
    }

    void SlideJackpotTab(float x) { SlotJackpotDetail::Slide(PanelJackPot, x); }

    // Rows from `first` to the last of a page hidden.
    void HideRowsFrom(int32_t first, int32_t last) {
        for (int32_t i = first; i <= last; ++i) {
            const size_t row = static_cast<size_t>(i);
            if (row < ListJackpotEntry.size() && ListJackpotEntry[row]) ListJackpotEntry[row]->GetGameObject()->SetActive(false);
            if (row < ListHistoryEntry.size() && ListHistoryEntry[row]) ListHistoryEntry[row]->GetGameObject()->SetActive(false);
        }
    }
};
