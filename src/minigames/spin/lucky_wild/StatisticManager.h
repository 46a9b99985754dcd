#pragma once
// LuckyWild::StatisticManager: the rank and history panel of the Lucky Wild window: one tab
// fetched over REST for one money kind (100 rows), shown ten rows a page in one text per column
// under the shared pager. The request is a BoardAsk: an answer that is not for the latest request
// is dropped, so a quick second tap never draws the first list under the second tab; the shared
// spinner and the panel's own Loading mark show while it is awaited and go at its deadline, the
// player told; a hidden panel awaits nothing. An answer without data reads as an empty list.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lobby/PagesManager.h"
#include "minigames/frame/BoardAsk.h"
#include "net/records/LWHistoryModel.h"
#include "net/records/LWRankModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace LuckyWild {

class StatisticManager : public Platform::Component {
public:
    enum class State { Rank = 0, History = 1 };
    static constexpr int RowsPerPage = 10;
    static constexpr int TopCount = 100;

    Platform::Handle<Platform::GameObject> Container, PanelRank, PanelHistory, Loading;
    Platform::Handle<Platform::Button> BtnGold, BtnXu, BtnClose;
    Platform::Handle<Platform::Text> TxtTitle, TxtRankTime, TxtRankName, TxtRankBet, TxtRankWin, TxtRankMultiplier,
        TxtRankType, TxtHistorySession, TxtHistoryTime, TxtHistoryBet, TxtHistoryWin, TxtHistoryMultiplier, TxtNotify;
    Platform::Handle<PagesManager> PagesManage;

    State _state = State::Rank;
    int _rankPage = 1, _historyPage = 1, _totalRankPages = 0, _totalHistoryPages = 0;
    int _betType = 1;
    std::vector<LWRankModel> _rankResponse;
    std::vector<LWHistoryModel> _historyResponse;

    // The stake label of a stake level ("1.000", "5.000", "10.000"); empty for another level.
    static std::string SetBetValue(int32_t roomId);
    static int PageCount(size_t rows) { return static_cast<int>((rows + RowsPerPage - 1) / RowsPerPage); }

    void GetTopAccount(int betType);
    void GetHistory(int betType);
    void OnClickClose();
    void OnClickMox();
    void OnClickXu();
    void OnClickPage(int page);
    // The answers of the two requests (none: a refused request).
    void TopAccountAnswer(const std::optional<std::vector<LWRankModel>>& list);
    void HistoryAnswer(const std::optional<std::vector<LWHistoryModel>>& list);
    void ShowTopAccount(int page);
    void ShowHistory(int page);

    std::string TypeName() const override { return "LuckyWild.StatisticManager"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Open(State state, int betType);
    void ClearTexts();
    void Answered(size_t rows, int& totalPages);
    std::vector<Platform::Handle<Platform::Text>*> Columns();

    bool bound_ = false;
    BoardAsk ask_{"Lucky Wild statistics"};
};

}  // namespace LuckyWild
