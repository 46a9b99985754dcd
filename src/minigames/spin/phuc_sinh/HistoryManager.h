#pragma once
// HistoryManager: the Phuc Sinh panel of the player's own spins, eight a page from the list the
// window fetched, with a detail of one spin's winning lines. A row that cannot be read (a zero
// stake per line, a winning item that is not three numbers) ends its page there; a page button
// for the shown page or beyond the last shows "No Data".

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "minigames/spin/phuc_sinh/PhucSinhPager.h"
#include "net/records/PhucSinhHistoryData.h"

namespace PhucSinh {

// One page row.
class HistoryEntry : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtSession, TxtTime, TxtRoom, TxtTotalLines, TxtTotalBet, TxtWinLines, TxtTotalPrize;
    Platform::Handle<Platform::Button> BtnDetail;
    std::vector<int32_t> ListWinLines;
    std::vector<int64_t> ListWinValues;
    void Clear();
    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "HistoryEntry"; }
};

class HistoryDetailEntry : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtLine, TxtBet, TxtPrize;
    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "HistoryDetailEntry"; }
};

class HistoryManager;

// The winning lines of one spin.
class HistoryDetail : public Platform::Component {
public:
    static constexpr int Rows = 20;
    Platform::Handle<Platform::GameObject> PanelContent;
    Platform::Handle<Platform::Button> BtnBack;
    Platform::Handle<Platform::Text> TxtSession, TxtTime, TxtRoom, TxtTotalBet, TxtTotalWin;
    std::vector<Platform::Handle<HistoryDetailEntry>> listDetailEntry;
    Platform::Handle<HistoryManager> History;
    int count = 0;

    void InitDetail(int index);
    void onClickBack();
    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "HistoryDetail"; }

protected:
    void Awake() override;
};

class HistoryManager : public PhucSinhPager {
public:
    static constexpr int PageRows = 8;

    std::vector<PhucSinhHistoryData> listHistoryData;
    std::vector<Platform::Handle<HistoryEntry>> listHistory;
    Platform::Handle<HistoryDetail> PanelHistoryDetail;
    Platform::Handle<Platform::GameObject> PanelContent;

    void InitHistory(std::vector<PhucSinhHistoryData> list, int moneyType);
    void GetInfo(int moneyType, int page) override;
    void onClickHistoryDetail(int index);
    // The winning items of `text` into `lines` and `values`, and the summary of at most five line
    // numbers; none when an item is not three numbers.
    static std::optional<std::string> ConvertListWinLine(const std::string& text, std::vector<int32_t>& lines,
                                                         std::vector<int64_t>& values);
    // The tabs and the list area shown again (the detail closed).
    void ShowList(bool on);

    static HistoryManager* Build(Platform::GameObject* parent);
    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "HistoryManager"; }

protected:
    int RowsPerPage() const override { return PageRows; }
    void ClearData() override;
    void NoSuchPage() override;
    void Fetch(int moneyType) override;
    void Closing() override;
};

}  // namespace PhucSinh
