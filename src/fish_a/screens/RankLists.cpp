/*
 * Parses the ranking bodies into rows for display. The two room lists share one reader that splits
 * records and fields and skips what it cannot read, while the older history is one flat run of
 * fields that is also sorted and grouped. Top winners come as JSON and are numbered here. The
 * split parts are views into a local text, so each row copies the strings it keeps.
 */
#include "fish_a/screens/RankLists.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/engine/core/Log.h"
#include "fish_a/screens/RowList.h"

namespace Vurev {

namespace {

// Accepts a number only if it fills the whole text apart from spaces at the ends: " 42 " gives 42,
// while "42x", "4 2", an empty text and a value too large for T are refused. `out` is written only
// on success.
template <class T>
bool ReadWhole(std::string_view text, T& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return false;
    out = value;
    return true;
}

// Gives at least one part, even for an empty text, and keeps empty ones: "1,2," splits into "1",
// "2" and "". The parts point into `text`, whose characters must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == separator) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

std::string WithoutQuotes(std::string_view body) {
    std::string text(body);
    std::erase(text, '"');
    return text;
}

using Fields = std::vector<std::string_view>;

void NoteSkipped(const char* list, size_t skipped) {
    if (skipped) Platform::Log::Info(std::string("fish ranks: ") + list + ": " + std::to_string(skipped) + " unreadable record(s) skipped");
}

// The rows of a text list: each ";" record split at "," and read by `read`; a record it refuses
// is skipped. None for a body of one record under 5 characters (the servers' empty list).
template <class Read>
std::vector<JackpotHistoryInfo> ReadRecords(std::string_view body, const char* list, Read read) {
    // Must stay a named local: the parts below are views into it.
    const std::string text = WithoutQuotes(body);
    std::vector<JackpotHistoryInfo> rows;
    const auto parts = Split(text, ';');
    if (parts.size() == 1 && parts[0].size() < 5) return rows;
    size_t skipped = 0;
    for (std::string_view part : parts) {
        // A closing ";" leaves an empty last record, which the readers refuse for having too few
        // fields, so it adds one to the skipped count.
        if (auto row = read(Split(part, ','))) rows.push_back(std::move(*row));
        else ++skipped;
    }
    NoteSkipped(list, skipped);
    return rows;
}

// A stable exchange sort, largest key first: neighbours swap while the left key is smaller.
template <class Key>
void SortDescending(std::vector<JackpotHistoryInfo>& rows, Key key) {
    // The comparison must stay strict, as std::stable_sort requires; rows with equal keys then
    // keep their order, which ReadOld builds on.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const JackpotHistoryInfo& a, const JackpotHistoryInfo& b) { return key(a) > key(b); });
}

}  // namespace

bool RankLists::ReadNumber(std::string_view text, int64_t& out) { return ReadWhole(text, out); }
bool RankLists::ReadNumber(std::string_view text, int32_t& out) { return ReadWhole(text, out); }

std::vector<JackpotHistoryInfo> RankLists::ReadNormal(std::string_view body) {
    return ReadRecords(body, "normal rooms", [](const Fields& f) -> std::optional<JackpotHistoryInfo> {
        int32_t roomId = 0, rewardType = 0;
        int64_t value = 0;
        // The size test comes first, so no index below goes past the end. Fields 0 and 2 are not
        // used, and extra fields are allowed: "9,2,x,abc,500,t,1" gives room 2, "abc", value 500,
        // "t" and reward type 1.
        if (f.size() < 7 || !ReadNumber(f[1], roomId) || !ReadNumber(f[4], value) || !ReadNumber(f[6], rewardType))
            return std::nullopt;
        return JackpotHistoryInfo(roomId, std::string(f[3]), value, std::string(f[5]), rewardType);
    });
}

std::vector<JackpotHistoryInfo> RankLists::ReadBattle(std::string_view body) {
    return ReadRecords(body, "battles", [](const Fields& f) -> std::optional<JackpotHistoryInfo> {
        int32_t id = 0, profit = 0;
        int64_t won = 0, played = 0;
        // The last number must fit 32 bits although the row takes it as 64: 3000000000 there makes
        // the record unreadable.
        if (f.size() < 5 || !ReadNumber(f[0], id) || !ReadNumber(f[2], won) || !ReadNumber(f[3], played) ||
            !ReadNumber(f[4], profit))
            return std::nullopt;
        return JackpotHistoryInfo(id, std::string(f[1]), won, played, static_cast<int64_t>(profit));
    });
}

// Records have no separator of their own; every six fields make one, so 14 fields give two records
// and leave two fields over. The result lists the jackpots by prize, then the other rows by id,
// both from the largest down.
std::vector<JackpotHistoryInfo> RankLists::ReadOld(std::string_view body) {
    const std::string text = WithoutQuotes(body);
    const auto f = Split(text, ',');
    std::vector<JackpotHistoryInfo> rows;
    size_t skipped = 0;
    // Fields after the last full run of six are not a record.
    for (size_t at = 0; at + 6 <= f.size(); at += 6) {
        int32_t id = 0, rewardType = 0;
        int64_t roomType = 0, prize = 0;
        if (!ReadNumber(f[at], id) || !ReadNumber(f[at + 3], roomType) || !ReadNumber(f[at + 4], prize) ||
            !ReadNumber(f[at + 5], rewardType)) {
            ++skipped;
            // The step is still six fields, so one unreadable record does not shift the ones after
            // it.
            continue;
        }
        rows.emplace_back(id, std::string(f[at + 1]), std::string(f[at + 2]), roomType, prize, rewardType);
    }
    NoteSkipped("jackpot history", skipped);
    // Sorting by id before the split orders the other rows for good and settles ties among the
    // jackpots. Jackpots with id 1 and prize 500, id 3 and 500, id 2 and 900 come out as ids 2, 3,
    // 1.
    SortDescending(rows, [](const JackpotHistoryInfo& r) { return r.id; });
    std::vector<JackpotHistoryInfo> jackpots, others;
    for (JackpotHistoryInfo& row : rows) (row.RewardType == 1 ? jackpots : others).push_back(std::move(row));
    SortDescending(jackpots, [](const JackpotHistoryInfo& r) { return r.JackpotPrize; });
    // Whatever their type was, these rows leave as 2, so the result holds only types 1 and 2.
    for (JackpotHistoryInfo& row : others) row.RewardType = 2;
    jackpots.insert(jackpots.end(), std::make_move_iterator(others.begin()), std::make_move_iterator(others.end()));
    return jackpots;
}

std::vector<TopWinData> RankLists::ReadTopWin(std::string_view body) {
    auto rows = RowList::ReadJson<TopWinData>(std::string(body), "a top-winner list");
    int32_t rank = 0;
    // The rank is the place in the received list, from 1; a rank read from the JSON is overwritten
    // and the order is not checked.
    for (TopWinData& row : rows) row.rank = ++rank;
    return rows;
}

// Marks the first row of each room 1 to 3, looking at the first three rows only. Rooms 2, 2, 1, 3
// give true, false, true, false: the second is a repeat and the fourth is not reached.
std::vector<bool> RankLists::NormalTops(const std::vector<JackpotHistoryInfo>& rows) {
    std::vector<bool> tops(rows.size(), false);
    bool seen[4] = {};
    for (size_t i = 0; i < rows.size() && i < 3; ++i) {
        const int32_t room = rows[i].roomId;
        // The range test must come before `seen[room]`, which has slots 0 to 3 only.
        if (room < 1 || room > 3 || seen[room]) continue;
        seen[room] = true;
        tops[i] = true;
    }
    return tops;
}

}  // namespace Vurev
