/*
 * Builds the gate rows in one pass: small helpers make the number lists, and one lambda turns each
 * list into gate ids and appends the row. Ids below 50 are written out or computed from the
 * number, while those from 50 up come from a running counter, so the order of the calls decides
 * which id a split, street, corner or six-line gets. Find then searches such a list by id,
 * whatever the order of its rows.
 */
#include "tables/casino_b/roulette/RouletteGateConfig.h"

#include <string>

#include "core/VerrinLocalization.h"

namespace {

std::string ConfigPhrase(const char* key) { return VerrinLocalization::GetTranslationText(key); }

// The single-number gates of `numbers`.
std::vector<int32_t> Gates(const std::vector<int32_t>& numbers) {
    std::vector<int32_t> gates;
    for (int32_t n : numbers) gates.push_back(RouletteGateConfig::SingleBase + n);
    return gates;
}

std::string Joined(const std::vector<int32_t>& numbers) {
    std::string text;
    for (int32_t n : numbers) text += (text.empty() ? "" : "-") + std::to_string(n);
    return text;
}

// Numbers from `first` to `last` in steps of `step`.
std::vector<int32_t> Run(int32_t first, int32_t last, int32_t step = 1) {
    // Both ends are included: Run(3, 36, 3) gives 3, 6, ... 36, twelve numbers.
    std::vector<int32_t> v;
    for (int32_t n = first; n <= last; n += step) v.push_back(n);
    return v;
}

const std::vector<int32_t> kRed = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
const std::vector<int32_t> kBlackNumbers = {2, 4, 6, 8, 10, 11, 13, 15, 17, 20, 22, 24, 26, 28, 29, 31, 33, 35};

}  // namespace

std::vector<RouletteGateInfo> RouletteGateConfig::GetGateConfig() {
    std::vector<RouletteGateInfo> rows;
    rows.reserve(157);
    auto add = [&](int32_t id, const std::vector<int32_t>& numbers, std::string name, int32_t multi, int32_t maxFactor) {
        rows.emplace_back(id, Gates(numbers), std::move(name), multi, maxFactor);
    };
    add(1, Run(2, 36, 2), ConfigPhrase("ca242"), 1, 100);
    add(2, Run(1, 35, 2), ConfigPhrase("ca243"), 1, 100);
    add(3, kRed, ConfigPhrase("ca177"), 1, 100);
    add(4, kBlackNumbers, ConfigPhrase("ca241"), 1, 100);
    add(5, Run(1, 18), "1-18", 1, 100);
    add(6, Run(19, 36), "19-36", 1, 100);
    // The row lines are named from the top of the board: 3, 6, ... 36 is line 1.
    const std::string row = ConfigPhrase("ca239");
    add(9, Run(3, 36, 3), row + " 1", 2, 70);
    add(8, Run(2, 35, 3), row + " 2", 2, 70);
    add(7, Run(1, 34, 3), row + " 3", 2, 70);
    const std::string column = ConfigPhrase("ca238");
    for (int32_t k = 0; k < 3; ++k) add(10 + k, Run(12 * k + 1, 12 * k + 12), column + " " + std::to_string(k + 1), 2, 70);
    const std::string single = ConfigPhrase("ca234");
    for (int32_t n = 0; n <= 36; ++n) add(SingleBase + n, {n}, single + " " + std::to_string(n), 35, 20);

    const std::string split = ConfigPhrase("ca235");
    int32_t id = 50;
    auto addSplit = [&](std::vector<int32_t> numbers) { add(id++, numbers, split + " " + Joined(numbers), 17, 30); };
    for (int32_t n : {1, 2, 3}) addSplit({0, n});
    // A multiple of 3 ends its street, so it has no neighbour n + 1; above 33 there is no n + 3.
    // So 1 gives 1-2 (gate 53) and 1-4 (gate 54), while 3 gives only 3-6 (gate 57).
    for (int32_t n = 1; n <= 35; ++n) {
        if (n % 3 != 0) addSplit({n, n + 1});
        if (n <= 33) addSplit({n, n + 3});
    }
    const std::string street = ConfigPhrase("ca236");
    auto addStreet = [&](std::vector<int32_t> numbers) { add(id++, numbers, street + " " + Joined(numbers), 11, 40); };
    addStreet({0, 1, 2});
    addStreet({0, 2, 3});
    for (int32_t k = 0; k < 12; ++k) addStreet({3 * k + 1, 3 * k + 2, 3 * k + 3});
    const std::string corner = ConfigPhrase("ca237");
    auto addCorner = [&](std::vector<int32_t> numbers) { add(id++, numbers, corner + " " + Joined(numbers), 8, 50); };
    addCorner({0, 1, 2, 3});
    // n is the lowest number of its corner: 2 gives 2-3-5-6, and 32 gives the last one,
    // 32-33-35-36.
    for (int32_t n = 1; n <= 32; ++n)
        if (n % 3 != 0) addCorner({n, n + 1, n + 3, n + 4});
    // Six-lines are named after their two streets; the first one's name has no blank before them.
    const std::string sixLine = "2 " + ConfigPhrase("ca240");
    for (int32_t k = 1; k <= 11; ++k)
        add(id++, Run(3 * k - 2, 3 * k + 3), sixLine + (k == 1 ? "" : " ") + std::to_string(k) + "-" + std::to_string(k + 1), 5,
            60);
    return rows;
}

const RouletteGateInfo* RouletteGateConfig::Find(const std::vector<RouletteGateInfo>& config, int32_t id) {
    // The result points into `config`, so it holds only while that vector lives unchanged; an
    // unknown id gives null.
    for (const RouletteGateInfo& row : config)
        if (row.Id == id) return &row;
    return nullptr;
}
