#pragma once
// ResultContendTaiXiu: one side's bet table of the session-results panel: the side's bets in
// display order, their 64-bit totals, the page shown (eight rows a page) and four sorts (nickname,
// refund, stake, time) that share one direction flag: every sort click inverts it, whichever
// column, and the first click sorts names A to Z, the largest amounts or the earliest bet first.

#include <cstdint>
#include <string>
#include <vector>

#include "minigames/frame/taixiu/LineContentBetTaiXiu.h"
#include "minigames/frame/taixiu/TaiXiuResult.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class ResultContendTaiXiu : public Platform::Component {
public:
    static constexpr Platform::Color COLOR_TEXT_MOX{1, 0.92941177f, 0, 1};
    static constexpr Platform::Color COLOR_VALUE_MOX{1, 0.92941177f, 0, 1};
    static constexpr Platform::Color OwnColor{1, 1, 0, 1};  // the signed-in player's nickname

    bool isMox = false;
    std::vector<TaiXiuResult> lsResult;
    int64_t _totalBet = 0, _totalRefund = 0;
    int _currentPage = 0;
    bool _lowToHigh = false;

    std::vector<Platform::Handle<LineContentBetTaiXiu>> lsContendBet;
    Platform::Handle<Platform::Text> txtTotalBet, txtTotalRefund;
    Platform::Handle<Platform::Button> sortName, sortRefund, sortBet, sortTime;

    void LoadTotalResult();
    void LoadResult(int page);
    void ClearInformation();
    // 1 nickname, 2 refund, 3 stake, 4 time.
    void Sort(int type);
    void InputInformationLine(LineContentBetTaiXiu& row, const TaiXiuResult& entry);

    // Names compare by one fixed collation on every device: the UTF-8 bytes in order after ASCII
    // letters are folded to lower case (so "an" < "Binh" < "binh2"); letters outside ASCII sort by
    // their code points. Negative for a before b.
    static int CompareNames(const std::string& a, const std::string& b);
    // "H:m:s" without leading zeros (9:05:03 reads 9:5:3).
    static std::string ShortTime(const Platform::Json::DateTime& time);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "ResultContendTaiXiu"; }

protected:
    void Start() override;
};
