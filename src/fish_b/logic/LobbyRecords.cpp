/*
 * Turns the lobby's answers into rows for display. The jackpot list is cut by hand with Split and
 * ReadNumber and keeps the rows before a bad one, while the JSON lists go through ReadRows, which
 * gives the whole list or none of it. The Cells methods then format a history row as the texts of
 * its columns.
 */
#include "fish_b/logic/LobbyRecords.h"

#include <cstdio>

#include "fish_b/logic/AppUtils.h"
#include "fish_b/logic/WireText.h"
#include "platform/engine/core/Log.h"

namespace Vantora {

namespace {

// Empty parts are kept, so n separators give n + 1 parts and an empty text gives one. The parts
// are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

template <class T>
bool ReadNumber(std::string_view text, T& out) {
    // On failure `out` keeps its old value and the caller decides what that means.
    auto value = WireText::ParseInt<T>(text);
    if (value) out = *value;
    return value.has_value();
}

// Reads a JSON array of records; a body that does not read gives no rows.
template <class T>
std::vector<T> ReadRows(std::string_view json, const char* what) {
    std::string error;
    auto rows = Platform::Json::Read<std::vector<T>>(json, &error);
    if (!rows) {
        Platform::Log::Warning(std::string("fish b: a ") + what + " list that does not read: " + error);
        return {};
    }
    return std::move(*rows);
}

// The wire form of a top-win row: the name may come under either key.
struct TopWinWire {
    int32_t rank = 0;
    // Optional names tell a missing key from an empty one: an empty NickName that is present still
    // wins over Username.
    std::optional<std::string> NickName;
    std::optional<std::string> Username;
    int64_t PrizeValue = 0;
    PORTAL_JSON_FIELDS(rank, NickName, Username, PrizeValue)
};

}  // namespace

std::vector<TopJackpotData> TopJackpotData::ParseList(std::string_view text) {
    // The rows and fields below are views into this string, so it has to live until the loop is
    // done.
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (c != '"') clean += c;
    std::vector<TopJackpotData> rows;
    for (std::string_view row : Split(clean, ';')) {
        auto fields = Split(row, ',');
        // This also ends a list closed by ";": "0,0,0,Ann,500,10:30,2;" splits into one full row
        // and one empty part, which has a single field.
        if (fields.size() < 7) break;
        TopJackpotData data;
        // Taken before the row is added, so the first row gets 0; the fields in front of the name
        // are not read.
        data.rank = static_cast<int32_t>(rows.size());
        data.name = std::string(fields[3]);
        data.time = std::string(fields[5]);
        if (!ReadNumber(fields[4], data.money) || !ReadNumber(fields[6], data.type)) {
            Platform::Log::Warning("fish b: a top-jackpot row with a number that does not read ends the list");
            break;
        }
        rows.push_back(std::move(data));
    }
    return rows;
}

std::vector<TopWinData> TopWinData::ParseList(std::string_view json) {
    std::vector<TopWinData> rows;
    for (auto& wire : ReadRows<TopWinWire>(json, "top-win")) {
        TopWinData row;
        // The rank in the answer is ignored; the place in the list counts, so the first row gets
        // 1.
        row.rank = static_cast<int32_t>(rows.size()) + 1;
        row.NickName = wire.NickName ? std::move(*wire.NickName) : wire.Username.value_or("");
        row.PrizeValue = wire.PrizeValue;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> HistoryPlayModel::Cells() const {
    int64_t amount = 0;
    // Amount arrives as text; one that does not read as a whole number is shown as zero and the
    // row stays.
    if (!ReadNumber(std::string_view(Amount), amount)) amount = 0;
    return {Action_time, "#" + Room_id, AppUtils::FormatMoney4(amount), Description};
}

std::vector<HistoryPlayModel> HistoryPlayModel::ParseList(std::string_view json) {
    return ReadRows<HistoryPlayModel>(json, "play-history");
}

std::vector<std::string> HistoryTransaction::Cells() const {
    // The usual text takes 19 characters and the closing zero; snprintf cuts anything longer than
    // the buffer.
    char when[32];
    std::snprintf(when, sizeof when, "%02d/%02d/%04d %02d:%02d:%02d", CreatedTime.Day(), CreatedTime.Month(),
                  CreatedTime.Year(), CreatedTime.Hour(), CreatedTime.Minute(), CreatedTime.Second());
    return {when, AppUtils::FormatMoney4(Amount), AppUtils::FormatMoney4(Balance), Description};
}

std::vector<HistoryTransaction> HistoryTransaction::ParseList(std::string_view json) {
    return ReadRows<HistoryTransaction>(json, "transaction-history");
}

}  // namespace Vantora
