/*
 * Generates the chip tables by multiplying each key by fixed factors and deriving label and name
 * from the product, so only the keys are listed by hand.
 */
#include "net/config/XocXocConfig.h"

#include <cctype>
#include <initializer_list>

#include "net/config/ChipLabels.h"

namespace {

// Five chips from the key upwards: 1, 5, 10, 50 and 100 times the key.
XocXocConfig::Map Build(std::initializer_list<int64_t> keys) {
    XocXocConfig::Map map;
    for (int64_t key : keys) {
        auto& chips = map[key];
        for (int64_t factor : {1, 5, 10, 50, 100}) {
            XocXocConfig chip;
            // Key 5000 gives 5000, 25000, 50000, 250000 and 500000.
            chip.Value = key * factor;
            chip.Number = ChipLabels::LabelOf(chip.Value);
            std::string lower = *chip.Number;
            // The cast to unsigned char keeps tolower defined for bytes above 127.
            for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            chip.Name = "xocdia." + lower;
            chips.push_back(std::move(chip));
        }
    }
    return map;
}

}  // namespace

XocXocConfig::Map XocXocConfig::GetNormalConfig() {
    return Build({1000, 5000, 10000, 20000, 50000, 100000, 200000, 500000, 2000000});
}

XocXocConfig::Map XocXocConfig::GetVipConfig() { return Build({100, 500, 1000, 5000, 10000, 50000}); }
