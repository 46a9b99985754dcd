#include "payments/BankGetGoldValue.h"

#include <charconv>
#include <limits>

#include "core/Utils.h"

std::optional<std::string> BankGetGoldValue::GoldText(const std::string& amount) {
    int64_t value = 0;
    const char* end = amount.data() + amount.size();
    auto [at, ec] = std::from_chars(amount.data(), end, value);
    if (ec != std::errc() || at != end || amount.empty()) return std::nullopt;
    // Amounts are at most tens of millions; one that would overflow the product is not shown.
    if (value > std::numeric_limits<int64_t>::max() / 110 || value < std::numeric_limits<int64_t>::min() / 110)
        return std::nullopt;
    return Utils::NumberGroupAll(value * 110 / 100) + " GOLD";
}

void BankGetGoldValue::GetGold(const std::string& amount) {
    auto text = GoldText(amount);
    if (auto* label = txtMoxValue.Get(); label && text) label->SetText(*text);
}
