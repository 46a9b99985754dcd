/*
 * Fills one side's bet table from lsResult: adds up stakes and refunds, then shows one page of
 * bets in a fixed set of reused rows. lsResult and isMox must be set before LoadTotalResult, which
 * writes the totals in the currency's colour and ends on page 1. LoadResult and Sort work on that
 * same vector: a sort reorders it in place and redraws the page last shown. The totals do not
 * depend on the order, so only a changed list needs LoadTotalResult again.
 */
#include "minigames/frame/taixiu/ResultContendTaiXiu.h"

#include <algorithm>

#include "minigames/frame/Cells.h"
#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "platform/engine/core/GameObject.h"

using Platform::Handle;

namespace {

constexpr Platform::Color kWhite{1, 1, 1, 1};

using Cells::Write;

// Empty when the manager, the account or its nickname is missing; the caller must read empty as
// nobody.
std::string OwnNickname() {
    auto gm = GameManager::Instance();
    return gm && gm->AccountInfo && gm->AccountInfo->Nickname ? *gm->AccountInfo->Nickname : std::string();
}

}  // namespace

// The first differing folded byte decides; a name that is a prefix of the other comes first, so
// "binh" against "binh2" gives -1.
int ResultContendTaiXiu::CompareNames(const std::string& a, const std::string& b) {
    auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Without the unsigned casts, bytes above 127 would be negative where char is signed and
        // would sort ahead of ASCII.
        const int x = fold(static_cast<unsigned char>(a[i])), y = fold(static_cast<unsigned char>(b[i]));
        if (x != y) return x - y;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);  // same letters: upper case first, so the order is total
}

std::string ResultContendTaiXiu::ShortTime(const Platform::Json::DateTime& t) {
    return std::to_string(t.Hour()) + ":" + std::to_string(t.Minute()) + ":" + std::to_string(t.Second());
}

void ResultContendTaiXiu::Start() {
    Handle<ResultContendTaiXiu> self(this);
    auto bind = [&](const Handle<Platform::Button>& button, int type) {
        if (auto* b = button.Get()) b->OnClick().AddListener(this, [self, type] {
            if (auto* t = self.Get()) t->Sort(type);
        });
    };
    bind(sortName, 1);
    bind(sortRefund, 2);
    bind(sortBet, 3);
    bind(sortTime, 4);
}

void ResultContendTaiXiu::LoadTotalResult() {
    _totalBet = _totalRefund = 0;
    for (const TaiXiuResult& r : lsResult) {
        _totalBet += r.BetValue;
        _totalRefund += r.RefundValue;
    }
    const Platform::Color color = isMox ? COLOR_VALUE_MOX : kWhite;
    Write(txtTotalBet, Utils::NumberGroup(_totalBet), color);
    Write(txtTotalRefund, Utils::NumberGroup(_totalRefund), color);
    LoadResult(1);
}

void ResultContendTaiXiu::LoadResult(int page) {
    _currentPage = page;
    for (auto& row : lsContendBet)
        if (auto* r = row.Get()) r->GetGameObject()->SetActive(false);
    if (page < 1) return;
    const size_t rows = lsContendBet.size();
    // Page 3 with 8 rows and 19 bets: from 16, to 19, so three rows are filled and five stay
    // hidden. A page past the end has from beyond to and fills none.
    const size_t from = static_cast<size_t>(page - 1) * rows;
    const size_t to = std::min(from + rows, lsResult.size());
    for (size_t i = from; i < to; ++i)
        if (auto* row = lsContendBet[i - from].Get()) InputInformationLine(*row, lsResult[i]);
}

void ResultContendTaiXiu::InputInformationLine(LineContentBetTaiXiu& row, const TaiXiuResult& entry) {
    const Platform::Color text = isMox ? COLOR_TEXT_MOX : kWhite, value = isMox ? COLOR_VALUE_MOX : kWhite;
    const std::string own = OwnNickname();
    Write(row.time, ShortTime(entry.CreatedTime), text);
    // The empty check keeps a bet without a nickname from being marked as the player's own when no
    // account is known.
    Write(row.nickName, entry.Nickname, !own.empty() && entry.Nickname == own ? OwnColor : text);
    Write(row.refund, Utils::NumberGroup(entry.RefundValue), value);
    Write(row.betValue, Utils::NumberGroup(entry.BetValue), value);
    row.GetGameObject()->SetActive(true);
}

// lsResult and _currentPage are kept, so a later Sort draws rows from whatever the list still
// holds.
void ResultContendTaiXiu::ClearInformation() {
    for (auto& row : lsContendBet)
        if (auto* r = row.Get()) r->GetGameObject()->SetActive(false);
    _totalBet = _totalRefund = 0;
    if (auto* t = txtTotalBet.Get()) t->SetText("0");
    if (auto* t = txtTotalRefund.Get()) t->SetText("0");
}

void ResultContendTaiXiu::Sort(int type) {
    _lowToHigh = !_lowToHigh;
    const bool up = _lowToHigh;
    // Equal keys give false in both directions, as std::sort requires, so no case may use <= or
    // >=. The sort is not stable: bets with equal keys may change places.
    auto less = [type, up](const TaiXiuResult& a, const TaiXiuResult& b) {
        switch (type) {
        case 1: return up ? CompareNames(a.Nickname, b.Nickname) < 0 : CompareNames(a.Nickname, b.Nickname) > 0;
        case 2: return up ? a.RefundValue > b.RefundValue : a.RefundValue < b.RefundValue;
        case 3: return up ? a.BetValue > b.BetValue : a.BetValue < b.BetValue;
        default: return up ? a.CreatedTime.Ticks() < b.CreatedTime.Ticks() : a.CreatedTime.Ticks() > b.CreatedTime.Ticks();
        }
    };
    if (type >= 1 && type <= 4) std::sort(lsResult.begin(), lsResult.end(), less);
    LoadResult(_currentPage);
}

void ResultContendTaiXiu::OnCloned(const Platform::CloneMap& map) {
    for (auto& h : lsContendBet) map.Remap(h);
    for (auto* h : {&txtTotalBet, &txtTotalRefund}) map.Remap(*h);
    for (auto* h : {&sortName, &sortRefund, &sortBet, &sortTime}) map.Remap(*h);
}

std::string ResultContendTaiXiu::Describe() const {
    return std::to_string(lsResult.size()) + " bets, page " + std::to_string(_currentPage);
}
