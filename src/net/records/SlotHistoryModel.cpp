#include "net/records/SlotHistoryModel.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/VerrinLocalization.h"

// The readers of the slot records' text fields (a named namespace: the folder builds as one unit).
namespace SlotRecordText {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// An integer token, blanks around it allowed; none for anything else.
template <class T>
std::optional<T> Integer(std::string_view token) {
    while (!token.empty() && (token.front() == ' ' || token.front() == '\t')) token.remove_prefix(1);
    while (!token.empty() && (token.back() == ' ' || token.back() == '\t')) token.remove_suffix(1);
    T value{};
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (token.empty() || error != std::errc() || end != token.data() + token.size()) return std::nullopt;
    return value;
}

// The ";"-separated entries of `text` whose "," fields read as `count` integers.
std::vector<std::vector<int64_t>> Entries(std::string_view text, size_t count) {
    std::vector<std::vector<int64_t>> out;
    for (std::string_view entry : Split(text, ';')) {
        const auto fields = Split(entry, ',');
        if (fields.size() < count) continue;
        std::vector<int64_t> values;
        for (size_t i = 0; i < count; ++i) {
            const auto v = Integer<int64_t>(fields[i]);
            if (!v) break;
            values.push_back(*v);
        }
        if (values.size() == count) out.push_back(std::move(values));
    }
    return out;
}

int32_t Narrow(int64_t v) {
    return v < INT32_MIN || v > INT32_MAX ? 0 : static_cast<int32_t>(v);
}

}  // namespace SlotRecordText

std::vector<SlotPrizeEntry> SlotPrizeEntry::Read(std::string_view text) {
    std::vector<SlotPrizeEntry> out;
    using SlotRecordText::Narrow;
    for (const auto& v : SlotRecordText::Entries(text, 3)) out.push_back({Narrow(v[0]), Narrow(v[1]), v[2]});
    return out;
}

std::vector<SlotPrizeEntry> SlotHistoryModel::PrizeEntries() const { return SlotPrizeEntry::Read(PrizeData); }

std::string SlotHistoryModel::WinningLinesLabel() const {
    const size_t lines = PrizeEntries().size();
    if (lines == 0) return "0";
    return std::to_string(lines) + " " + VerrinLocalization::GetTranslationText("oc7");
}

std::vector<SlotBonusEntry> SlotBonusEntry::Read(std::string_view text) {
    std::vector<SlotBonusEntry> out;
    using SlotRecordText::Narrow;
    for (const auto& v : SlotRecordText::Entries(text, 4)) out.push_back({Narrow(v[0]), Narrow(v[1]), Narrow(v[2]), v[3]});
    return out;
}

int64_t SlotBonusEntry::Total(std::string_view text) {
    int64_t total = 0;
    for (const SlotBonusEntry& e : Read(text)) total += e.PrizeValue;
    return total;
}

std::vector<SlotBonusEntry> SlotHistoryModel::BonusEntries() const { return SlotBonusEntry::Read(PrizeBonusData); }

int64_t SlotHistoryModel::TotalPrize() const { return PaylinePrizeValue + SlotBonusEntry::Total(PrizeBonusData); }

std::vector<int32_t> SlotHistoryModel::ReelCells() const {
    std::vector<int32_t> cells;
    if (SlotsData.empty()) return cells;
    for (std::string_view token : SlotRecordText::Split(SlotsData, ',')) {
        if (cells.size() == ReelCellCount) break;
        const auto v = SlotRecordText::Integer<int32_t>(token);
        if (!v) break;
        cells.push_back(*v);
    }
    return cells;
}

std::vector<int32_t> SlotHistoryModel::ReadLineNumbers(std::string_view text) {
    std::vector<int32_t> lines;
    for (std::string_view token : SlotRecordText::Split(text, ','))
        if (const auto v = SlotRecordText::Integer<int32_t>(token)) lines.push_back(*v);
    return lines;
}

std::string SlotHistoryModel::GameTypeLabel(GameTypeStatus type, bool dancing) {
    switch (type) {
        case GameTypeStatus::SPIN: return "PayLine";
        case GameTypeStatus::FREESPIN: return "Free Spin";
        case GameTypeStatus::BONUS: return "Bonus Game";
        case GameTypeStatus::X2GAME: return "X2 Game";
        case GameTypeStatus::ACCULUMALATE: return dancing ? "Crazy Game" : VerrinLocalization::GetTranslationText("ol35");
        case GameTypeStatus::BIGWIN: return VerrinLocalization::GetTranslationText("sl16");
    }
    return {};
}
