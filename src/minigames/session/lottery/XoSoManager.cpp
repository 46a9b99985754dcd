/*
 * Turns tab and period clicks into panel switches and REST requests, and writes the answers into
 * the betting panel, the ranking rows and the loading mark. Start wires the buttons and OnEnable
 * opens tab 0; the ranking tab leads through ShowBxhButton to GetTopProfit, whose answer fills
 * pooled rows. A current-draw answer passes through ShowCurrentData to ConvertSecToDateTime, which
 * sets both the clock texts and the numbers behind them in the bet manager. Callbacks hold a
 * Handle instead of a bare `this` and look it up when they run, because the controller may be gone
 * by then.
 */
#include "minigames/session/lottery/XoSoManager.h"

#include <cstdio>
#include <map>

#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "minigames/session/lottery/LotteryBetManager.h"
#include "minigames/session/lottery/LotteryRowPool.h"
#include "platform/engine/core/Engine.h"

using Platform::Handle;

namespace {
// Pads to at least two characters: 7 gives "07", 123 stays "123". The buffer has room for the
// longest 64-bit number with its sign and terminator.
std::string TwoDigits(int64_t n) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(n));
    return text;
}

void WriteText(const Handle<Platform::Text>& t, const std::string& text) {
    if (auto* p = t.Get()) p->SetText(text);
}

}  // namespace

// Searches the scene only while no controller is registered. The find is not stored, so the search
// repeats until Awake has run, and the result can be null.
XoSoManager* XoSoManager::Instance() {
    if (auto* kept = instance_.Get()) return kept;
    return Platform::Engine::Current().FindObjectOfType<XoSoManager>(true);
}

std::string XoSoManager::Phrase(const std::string& key) { return VerrinLocalization::GetTranslationText(key); }

void XoSoManager::Toast(const std::string& text) {
    if (auto gm = GameManager::Instance()) gm->ShowMessage(text, 3.5f);
}

void XoSoManager::Awake() {
    // Returning before the assignment below keeps the handle on the first controller.
    if (instance_ && instance_.Get() != this) {
        Platform::Destroy(GetGameObject());
        return;
    }
    instance_ = Handle<XoSoManager>(this);
}

void XoSoManager::OnDestroy() {
    // A duplicate destroyed by Awake also comes through here, and it must not clear the handle of
    // the controller that was kept.
    if (instance_.Get() == this) instance_ = {};
}

void XoSoManager::Start() {
    Handle<XoSoManager> self(this);
    // Button i opens panel i, so ListTabButtons and ListPanelTabs must keep the same order. An
    // empty button handle is skipped without shifting the later indexes.
    for (size_t i = 0; i < ListTabButtons.size(); ++i)
        if (auto* b = ListTabButtons[i].Get())
            b->OnClick().AddListener(this, [self, i] {
                if (auto* x = self.Get()) x->ShowButtonAction(static_cast<int32_t>(i));
            });
    for (size_t i = 0; i < ListBxhButtons.size(); ++i)
        if (auto* b = ListBxhButtons[i].Get())
            b->OnClick().AddListener(this, [self, i] {
                if (auto* x = self.Get()) x->ShowBxhButton(static_cast<int32_t>(i));
            });
}

void XoSoManager::OnEnable() {
    // A bet whose answer never came leaves its marks up until the window is shown again.
    SetLoading(false);
    ShowButtonAction(0);
}

// Waits from different screens share the key "answer", so hiding the mark for one of them ends the
// wait under that key. `wayOn` is used only when `shown` is true; hiding never runs it.
void XoSoManager::SetLoading(bool shown, std::function<void()> wayOn) {
    if (auto* l = Loading.Get()) l->SetActive(shown);
    if (!shown) {
        loading_.Done("answer");
        return;
    }
    Handle<XoSoManager> self(this);
    // `wayOn` runs even when the controller no longer exists, so whatever it captures has to guard
    // itself.
    loading_.Wait(*this, "answer", {.wayOn = [self, wayOn = std::move(wayOn)] {
        if (auto* x = self.Get())
            if (auto* l = x->Loading.Get()) l->SetActive(false);
        if (wayOn) wayOn();
    }});
}

// The panels are hidden before the index is checked, so an index outside the list leaves the
// window with no panel open.
void XoSoManager::ShowButtonAction(int32_t index) {
    for (auto& p : ListPanelTabs)
        if (p) p->SetActive(false);
    LotteryRowPool::MarkChosen(ListTabButtons, index);
    if (index < 0 || index >= static_cast<int32_t>(ListPanelTabs.size())) return;
    if (auto* p = ListPanelTabs[index].Get()) p->SetActive(true);
    // Opening the ranking tab goes back to the first period and sends a new request, even if rows
    // were loaded before.
    if (index == RankingTab) ShowBxhButton(0);
}

void XoSoManager::GetCurrentData(int32_t locationId) {
    // The date stays empty until ShowCurrentData writes it again, so the previous draw's date is
    // not kept while the request is under way.
    if (auto* bet = BetManager.Get()) bet->strDate.clear();
    auto gm = GameManager::Instance();
    if (!gm || !gm->Connector) return;
    Handle<XoSoManager> self(this);
    gm->Connector->GetCurrentData(locationId, [self](const LotteryCurrentData& data) {
        if (auto* x = self.Get()) x->ShowCurrentData(data);
    });
}

void XoSoManager::ShowCurrentData(const LotteryCurrentData& data) {
    if (auto* bet = BetManager.Get()) {
        const auto& d = data.DateAward;
        const std::string date = TwoDigits(d.Day()) + "-" + TwoDigits(d.Month()) + "-" + std::to_string(d.Year());
        WriteText(bet->TxtSession, "#" + std::to_string(data.GameSessionID));
        WriteText(bet->TxtTimer, Phrase("xs3"));
        WriteText(bet->TxtDayPrize, Phrase("xs2") + " " + date);
        // The bet manager keeps the same text the header shows, day first: the 5th of March 2024
        // is "05-03-2024".
        bet->strDate = date;
    }
    // Status 1 counts down the betting time; any other status counts down the waiting time.
    ConvertSecToDateTime(data.Status == 1 ? data.RemainBetting : data.RemainWaiting);
    Status = data.Status;
}

// Splits the seconds by taking off the largest unit first. 93784 gives 1 day with 7384 left, 2
// hours with 184 left, then 3 minutes and 4 seconds: "1d ", "02:", "03:", "04". Zero days or hours
// give an empty text, while zero minutes or seconds still show "00". Days go only into the text;
// Hour, Minutes and Second hold the part below one day.
void XoSoManager::ConvertSecToDateTime(int64_t s) {
    auto* bet = BetManager.Get();
    if (!bet) return;
    const int64_t days = s / 86400;
    WriteText(bet->TxtDay, days < 1 ? "" : std::to_string(days) + "d ");
    int64_t r = s - days * 86400;
    const int64_t hours = r / 3600;
    WriteText(bet->TxtHour, hours < 1 ? "" : TwoDigits(hours) + ":");
    bet->Hour = static_cast<float>(hours);
    r -= hours * 3600;
    const int64_t minutes = r / 60;
    WriteText(bet->TxtMin, minutes < 0 ? "" : TwoDigits(minutes) + ":");
    bet->Minutes = static_cast<float>(minutes);
    r -= minutes * 60;
    WriteText(bet->TxtSec, r < 0 ? "" : TwoDigits(r));
    bet->Second = static_cast<float>(r);
}

// ---- ranking ----

void XoSoManager::ShowBxhButton(int32_t index) {
    LotteryRowPool::MarkChosen(ListBxhButtons, index);
    // Buttons count from 0 and ranking types from 1, so the third button asks for type 3.
    GetTopProfit(index + 1);
}

void XoSoManager::GetTopProfit(int32_t type) {
    LotteryRowPool::HideAll(ListRankContentPool);
    SetLoading(true);
    rankType_ = type;
    auto gm = GameManager::Instance();
    if (!gm || !gm->Connector) return;
    // The account's currency comes first; the manager's own value serves only while there is no
    // account.
    const int32_t currency = gm->AccountInfo ? gm->AccountInfo->CurrencyID : gm->CurrencyId;
    Handle<XoSoManager> self(this);
    gm->Connector->GetTopProfit(currency, type, [self](const std::vector<LotteryTopProfit>& rows) {
        auto* x = self.Get();
        if (!x) return;
        // One answer fills the list: a period chosen again before its answer came must not stack
        // the rows of both answers.
        LotteryRowPool::HideAll(x->ListRankContentPool);
        // The content grows with the answer: 10 rows of 45 make a height of 450.
        LotteryRowPool::SetHeight(x->PanelRankContent.Get(), static_cast<float>(rows.size()) * RankRowHeight);
        for (size_t i = 0; i < rows.size(); ++i) {
            auto* row = x->GetRankContentObj();
            if (!row) break;
            row->SetData(rows[i]);
            // The rank is the row's place in the answer, not a field of the record, so the rows
            // must arrive already sorted.
            WriteText(row->TxtSort, std::to_string(i + 1));
        }
        x->SetLoading(false);
        if (auto* s = x->RankScroll.Get()) s->SetVerticalNormalizedPosition(1);
    });
}

LotteryRankEntry* XoSoManager::GetRankContentObj() {
    return LotteryRowPool::Take(ListRankContentPool, ObjRankContent.Get(), PanelRankContent.Get());
}

// ---- text helpers ----

std::optional<std::vector<int32_t>> XoSoManager::ConvertStringToListInt(const std::string& text, int32_t numChar) {
    std::vector<int32_t> numbers;
    size_t start = 0;
    // `<=` lets a trailing comma end the loop cleanly: for "12," the second round starts at 3, the
    // text's size, finds an empty piece and skips it.
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const std::string piece = text.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        // The length includes a sign, so "-5" counts as two characters.
        if (static_cast<int64_t>(piece.size()) != numChar) {
            Toast(Phrase("xs44") + " " + std::to_string(numChar) + " " + Phrase("xs43"));
            if (auto* bet = BetManager.Get())
                if (auto* p = bet->PopupConfirm.Get()) p->SetActive(false);
            // Drops the numbers read so far. The empty list, as opposed to no value, marks the
            // case in which the player has already been told.
            return std::vector<int32_t>{};
        }
        int64_t value = 0;
        size_t i = piece[0] == '-' || piece[0] == '+' ? 1 : 0;
        if (i == piece.size()) return std::nullopt;
        for (; i < piece.size(); ++i) {
            if (piece[i] < '0' || piece[i] > '9') return std::nullopt;
            value = value * 10 + (piece[i] - '0');
            // Checking after each digit keeps `value` far below the 64-bit limit however long the
            // piece is. The check is on the magnitude, so -2147483648 is refused too.
            if (value > INT32_MAX) return std::nullopt;
        }
        // Leading zeros are lost here: "07" is stored as 7.
        numbers.push_back(static_cast<int32_t>(piece[0] == '-' ? -value : value));
    }
    return numbers;
}

std::string XoSoManager::ConvertBetType(int32_t betType) {
    struct Row {
        const char* key;
        const char* separator;
    };
    // Built once, on the first call. It holds phrase keys and not translated texts, so the phrase
    // is looked up anew on each call.
    static const std::map<int32_t, Row> rows = [] {
        std::map<int32_t, Row> m;
        auto add = [&m](std::initializer_list<int32_t> ids, const char* key, const char* sep) {
            for (int32_t id : ids) m[id] = {key, sep};
        };
        // Several ids share one phrase: 1, 10 and 22 read the same. Ids without a row, such as 15
        // and 27, give an empty string.
        add({1, 10, 22}, "xs14", ": ");
        add({2, 11, 23}, "xs15", ": ");
        add({3, 12, 24}, "xs16", ": ");
        add({4, 13, 25}, "xs18", ": ");
        add({5, 14, 26}, "xs20", ": ");
        add({6, 16, 28}, "xs6", ": ");
        add({7}, "xs10", ": ");
        add({8}, "xs22", ": ");
        add({9}, "xs24", ": ");
        add({17, 29}, "xs35", " : ");
        add({18, 30}, "xs34", " : ");
        add({19, 31}, "xs36", " : ");
        add({20, 32}, "xs37", " : ");
        add({21, 33}, "xs38", " : ");
        return m;
    }();
    auto it = rows.find(betType);
    return it == rows.end() ? std::string() : Phrase(it->second.key) + it->second.separator;
}

// The position in `keys` is the prize type, and the first two keys are not in numeric order: 0
// takes "xs46" and 1 takes "xs45". The upper bound 8 must move with the length of the array.
std::string XoSoManager::ConvertPrizeType(int32_t type) {
    static const char* const keys[] = {"xs46", "xs45", "xs47", "xs48", "xs49", "xs50", "xs51", "xs52", "xs53"};
    if (type < 0 || type > 8) return {};
    return " " + Phrase(keys[type]) + " ";
}

// These names are fixed texts that bypass the translation table; an id not listed gives an empty
// string.
std::string XoSoManager::MapNameByLocationId(int32_t locationId) {
    switch (locationId) {
    case 1: return "XSMB";
    case 2: return "Đà Nẵng";
    case 7: return "Khánh Hòa";
    case 23: return "Cần Thơ";
    case 25: return "Đồng Nai";
    case 30: return "Xóc Trăng";
    default: return {};
    }
}

std::string XoSoManager::ConvertStatus(int32_t status) {
    switch (status) {
    case 0: return " chờ phiên mới ";
    case 1: return " đặt cửa ";
    case 2: return " đợi kết quả ";
    default: return {};
    }
}

// Adds a zero up to 9: 9 gives "09", 10 stays "10".
std::string XoSoManager::ConvertDateTime(int32_t n) { return n > 9 ? std::to_string(n) : "0" + std::to_string(n); }

// Any positive code gets the "me0" phrase. Zero and every negative code except -51 share the
// "me-232" phrase.
std::string XoSoManager::ConvertError(int64_t code) {
    if (code > 0) return Phrase("me0");
    if (code == -51) return Phrase("me-51");
    return Phrase("me-232");
}

std::string XoSoManager::Describe() const {
    return "status " + std::to_string(Status) + ", ranking " + std::to_string(rankType_) + ", " +
           std::to_string(LotteryRowPool::CountShown(ListRankContentPool)) + " rows";
}

// Points the copy's handles at the copied objects. A handle field added to the class needs a line
// here, or the copy keeps referring to the source's object.
void XoSoManager::OnCloned(const Platform::CloneMap& map) {
    for (auto& h : ListPanelTabs) map.Remap(h);
    for (auto& h : ListTabButtons) map.Remap(h);
    for (auto& h : ListBxhButtons) map.Remap(h);
    for (auto& h : ListRankContentPool) map.Remap(h);
    map.Remap(ObjRankContent);
    map.Remap(PanelRankContent);
    map.Remap(RankScroll);
    map.Remap(Loading);
    map.Remap(BetManager);
    map.Remap(BtnGuide);
    map.Remap(TxtDayPrize);
}
