/*
 * Draws past spins into five parallel columns of text cells, where one index across the columns
 * makes one row. OnEnable runs getHistory, which empties the cells, takes a ticket from ask_ and
 * requests page 1; the reply reaches ShowHistory only if that ticket is still accepted. OnDisable
 * closes the ask.
 */
#include "minigames/session/wheels/VQMMHistoryManager.h"

#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "minigames/session/wheels/WheelService.h"
#include "minigames/session/wheels/WheelTexts.h"

using Platform::Handle;
using WheelTexts::Table;

namespace {

using Column = std::vector<Handle<Platform::Text>>;

// A row past the column's end, or an empty handle in it, is skipped, so a layout with fewer cells
// just shows less.
void SetCell(Column& column, size_t row, const std::string& text) {
    if (row < column.size())
        if (auto* t = column[row].Get()) t->SetText(text);
}

}  // namespace

void VQMMHistoryManager::Start() {
    LayoutKit::Bind(this, BtnClose, &VQMMHistoryManager::CloseHistory);
}

// Every showing (the first one included) asks again.
void VQMMHistoryManager::OnEnable() { getHistory(); }
void VQMMHistoryManager::OnDisable() { ask_.Close(); }

void VQMMHistoryManager::Clear() {
    for (Column* column : {&TextPhienList, &TextTimeList, &TextCoinList, &TextFreeList, &TextPrizeList})
        for (size_t row = 0; row < column->size(); ++row) SetCell(*column, row, "");
}

void VQMMHistoryManager::getHistory() {
    Clear();
    auto gm = GameManager::Instance();
    const int32_t currency = gm ? gm->CurrencyId : 0;
    // The ticket is taken before the request, so the callback can present it even if the reply
    // comes at once.
    const auto ticket = ask_.Send(*this);
    Handle<VQMMHistoryManager> self(this);
    WheelService::Current().LuckyWheelGetHistory(currency, 1, [self, ticket](const std::vector<LuckyWheelSpinModel>& list) {
        auto* h = self.Get();
        if (BoardAsk::Takes(h ? &h->ask_ : nullptr, ticket)) h->ShowHistory(list);
    });
}

void VQMMHistoryManager::ShowHistory(const std::vector<LuckyWheelSpinModel>& list) {
    Clear();
    // Three spins fill rows 0 to 2 and leave the rest blank; of twelve, the last two in the list
    // are dropped.
    for (size_t row = 0; row < list.size() && row < static_cast<size_t>(Rows); ++row) {
        const LuckyWheelSpinModel& spin = list[row];
        SetCell(TextPhienList, row, std::to_string(spin.SpinID));
        SetCell(TextTimeList, row, FormatTime(spin.CreatedTime));
        SetCell(TextCoinList, row, MatchingCoinResult(spin.PositionCoin));
        SetCell(TextFreeList, row, MatchingFreeResult(spin.PositionFree));
        SetCell(TextPrizeList, row, MatchingPrizeResult(spin.PositionPrize));
    }
}

void VQMMHistoryManager::CloseHistory() { GetGameObject()->SetActive(false); }

// The lookup is also kept in ConfigCoin, which after ShowHistory holds the entry of the last row
// drawn. A slot without an entry or description gives an empty cell.
std::string VQMMHistoryManager::MatchingCoinResult(int32_t pos) {
    ConfigCoin = WheelTexts::Entry(Table::Coin, pos).value_or(VQMMConfig{});
    return ConfigCoin.Description.value_or("");
}

std::string VQMMHistoryManager::MatchingFreeResult(int32_t pos) {
    ConfigFree = WheelTexts::Entry(Table::Free, pos).value_or(VQMMConfig{});
    return ConfigFree.Description.value_or("");
}

std::string VQMMHistoryManager::MatchingPrizeResult(int32_t pos) {
    ConfigPrize = WheelTexts::Entry(Table::Prize, pos).value_or(VQMMConfig{});
    return ConfigPrize.Description.value_or("");
}

std::string VQMMHistoryManager::FormatTime(const std::string& createdTime) { return WheelTexts::FormatTime(createdTime); }

void VQMMHistoryManager::OnCloned(const Platform::CloneMap& map) {
    for (Column* column : {&TextPhienList, &TextTimeList, &TextCoinList, &TextFreeList, &TextPrizeList})
        for (auto& t : *column) map.Remap(t);
    map.Remap(BtnClose);
}

std::string VQMMHistoryManager::Describe() const {
    int filled = 0;
    // A spin number is never empty text, so the first column tells which rows are in use.
    for (const auto& t : TextPhienList) filled += t && !t->GetText().empty();
    return std::to_string(filled) + " rows";
}
