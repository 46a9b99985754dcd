/*
 * Turns compact tables of rooms and chip labels into the maps of the chip bars. Only labels are
 * written down; Build derives each amount from its label, so the two cannot disagree.
 */
#include "net/config/CasinoConfig.h"

#include <initializer_list>

#include "net/config/ChipLabels.h"

namespace {

// Holds only a view of its labels, which live until the end of the statement that calls Build, so
// a Row must not be kept.
struct Row {
    int64_t room;
    std::initializer_list<const char*> labels;
};

CasinoConfig::Map Build(std::initializer_list<Row> rows) {
    CasinoConfig::Map map;
    for (const Row& row : rows) {
        // Creates the room's list on first use; a room written twice would get the chips of both
        // rows in one list.
        auto& chips = map[row.room];
        for (const char* label : row.labels) {
            CasinoConfig chip;
            chip.Number = label;
            chip.Value = ChipLabels::ValueOf(label);
            chips.push_back(std::move(chip));
        }
    }
    return map;
}

}  // namespace

// In both tables the first chip equals the room's value and the last is a hundred times it: room
// 2000 runs from 2K to 200K.
CasinoConfig::Map CasinoConfig::GetNormalConfig() {
    return Build({
        {1000, {"1K", "5K", "10K", "50K", "100K"}},
        {2000, {"2K", "10K", "50K", "100K", "200K"}},
        {5000, {"5K", "10K", "50K", "100K", "500K"}},
        {10000, {"10K", "50K", "100K", "500K", "1M"}},
        {20000, {"20K", "100K", "500K", "1M", "2M"}},
        {50000, {"50K", "100K", "500K", "1M", "5M"}},
        {100000, {"100K", "500K", "1M", "5M", "10M"}},
        {200000, {"200K", "1M", "5M", "10M", "20M"}},
        {500000, {"500K", "1M", "5M", "10M", "50M"}},
        {1000000, {"1M", "5M", "10M", "50M", "100M"}},
        {2000000, {"2M", "10M", "50M", "100M", "200M"}},
        {5000000, {"5M", "10M", "50M", "100M", "500M"}},
    });
}

// Rooms start lower here, and those beginning with 2 step tenfold to the second chip: room 2000
// goes from 2K to 20K, not to 10K as in the normal table.
CasinoConfig::Map CasinoConfig::GetVipConfig() {
    return Build({
        {100, {"100", "500", "1K", "5K", "10K"}},
        {200, {"200", "2K", "5K", "10K", "20K"}},
        {500, {"500", "1K", "5K", "10K", "50K"}},
        {1000, {"1K", "5K", "10K", "50K", "100K"}},
        {2000, {"2K", "20K", "50K", "100K", "200K"}},
        {5000, {"5K", "10K", "50K", "100K", "500K"}},
        {10000, {"10K", "50K", "100K", "500K", "1M"}},
        {20000, {"20K", "200K", "500K", "1M", "2M"}},
        {50000, {"50K", "100K", "500K", "1M", "5M"}},
        {100000, {"100K", "500K", "1M", "5M", "10M"}},
        {200000, {"200K", "2M", "5M", "10M", "20M"}},
        {500000, {"500K", "1M", "5M", "10M", "50M"}},
    });
}
