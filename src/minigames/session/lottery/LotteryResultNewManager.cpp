/*
 * Runs the results screen that takes its date from a calendar. Each showing rewires the area list
 * and the calendar, resets the date and asks for locations and results; a day chosen later asks
 * for results again with the area kept. The base class filters the reply and calls ShowResult,
 * which writes each prize number into the text slot that SlotsOf gives for its type and shows the
 * panel of the matching layout.
 */
#include "minigames/session/lottery/LotteryResultNewManager.h"

#include "minigames/session/lottery/LotteryResultDate.h"
#include "minigames/session/lottery/XoSoManager.h"

using Platform::Handle;

namespace {
using Texts = std::vector<Handle<Platform::Text>>;

// Ignores an index past the end and an empty handle, so callers may pass more lines than the table
// has texts.
void Write(const Texts& texts, size_t i, const std::string& text) {
    if (i < texts.size())
        if (auto* t = texts[i].Get()) t->SetText(text);
}
}  // namespace

void LotteryResultNewManager::OnEnable() {
    listData.clear();
    Locations.clear();
    _curLocationId = 1;
    if (auto* d = DrArea.Get()) {
        d->SetValueWithoutNotify(0);
        // This runs on every showing, so without the removal each reopening would add one more
        // listener and one choice would send several requests.
        d->OnValueChanged().RemoveAllListeners();
        Handle<LotteryResultNewManager> self(this);
        d->OnValueChanged().AddListener(this, [self](int index) {
            if (auto* m = self.Get()) m->ChangeArea(index);
        });
    }
    const auto date = LotteryResultDate::Opening();
    Day = date.Day;
    Month = date.Month;
    Year = date.Year;
    StrDate = date.Text();
    if (auto* c = ResultCalendar.Get()) {
        if (!c->IsInit()) c->Init();
        Handle<LotteryResultNewManager> self(this);
        c->CallWhenChooseDay = [self](int day, int month, int year) {
            if (auto* m = self.Get()) m->LoadWhenChooseDay(day, month, year);
        };
        c->SetDay(Day, Month, Year);
    }
    InitDropDownArea();
    GetResult(_curLocationId, StrDate);
}

void LotteryResultNewManager::LoadWhenChooseDay(int day, int month, int year) {
    Day = day;
    Month = month;
    Year = year;
    StrDate = LotteryResultDate{day, month, year}.Text();
    GetResult(_curLocationId, StrDate);
}

void LotteryResultNewManager::ShowResult(const LotteryResult& result, int32_t area) {
    if (auto* t = TxtNoResult.Get()) t->SetText(result.Result.empty() ? XoSoManager::Phrase("sl76") : "");
    // With no prizes MapDataResult isn't called, so both panels are hidden here; otherwise the
    // layout shown before would stay visible.
    if (result.Result.empty()) {
        if (auto* p = PanelXsmb.Get()) p->SetActive(false);
        if (auto* p = PanelXsOther.Get()) p->SetActive(false);
    }
    const bool north = area == 1;
    for (const auto& prize : result.Result) MapDataResult(prize, north ? LstTxtResultXsmb : LstTxtResultXsOther, north);
    const Texts& tens = north ? LstTxtStatisticXsmbChuc : LstTxtStatisticXsOtherChuc;
    const Texts& units = north ? LstTxtStatisticXsmbDonvi : LstTxtStatisticXsOtherDonvi;
    // Lines beyond the table's rows have nowhere to go.
    for (size_t i = 0; i < result.Statistics.size(); ++i) {
        Write(tens, i, result.Statistics[i].Before);
        Write(units, i, result.Statistics[i].After);
    }
}

LotteryResultNewManager::Slots LotteryResultNewManager::SlotsOf(int32_t type, bool isXsmb) {
    static constexpr Slots north[] = {{0, 1}, {1, 1}, {2, 2}, {4, 6}, {10, 4}, {14, 6}, {20, 3}, {23, 4}, {17, 1}};
    static constexpr Slots other[] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {5, 7}, {12, 1}, {13, 3}, {16, 1}, {17, 1}};
    // The tables have nine entries, 0 to 8; another type returns count 0, so MapDataResult writes
    // no number for it.
    if (type < 0 || type > 8) return {};
    return isXsmb ? north[type] : other[type];
}

void LotteryResultNewManager::MapDataResult(const ResultLottery& prize, const Texts& texts, bool isXsmb) {
    if (auto* p = PanelXsmb.Get()) p->SetActive(isXsmb);
    if (auto* p = PanelXsOther.Get()) p->SetActive(!isXsmb);
    // Northern type 3 gives first 4 and count 6, so its numbers go to slots 4 to 9; in the other
    // layout the same type gets slots 3 and 4.
    const Slots s = SlotsOf(prize.Type, isXsmb);
    // A prize with fewer numbers than its slots fills what it has.
    for (int k = 0; k < s.count && static_cast<size_t>(k) < prize.ResultData.size(); ++k)
        Write(texts, static_cast<size_t>(s.first + k), prize.ResultData[k]);
}

std::string LotteryResultNewManager::Describe() const {
    return "date " + StrDate + ", area " + std::to_string(_curLocationId) + ", option " + std::to_string(_curValue) + ", " +
           std::to_string(Locations.size()) + " locations";
}
