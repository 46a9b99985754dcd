/*
 * Holds the Sicbo gate data and decides which gates three dice win. The gate number, 1 to 50, is
 * the key throughout: names are read at number minus one, and the runs of triples, doubles, sums,
 * pairs and faces are reached by their offset from the first gate of the run. The order of
 * Sicbo::EGate, of kNames and of the rows in Init therefore has to stay in step. Names and places
 * are built once and kept, while Init makes a fresh table on each call.
 */
#include "tables/casino_a/sicbo/SicboGates.h"

#include <algorithm>
#include <array>

#include "core/appcore/GameManager.h"

using Sicbo::EGate;

namespace {

// In gate order: "Sum_4" is the sixteenth entry and so names gate 16. A missing entry would still
// compile and leave a null pointer at the end.
constexpr std::array<const char*, SicboGates::GateCount> kNames = {
    "Big",     "Small",   "Triple_1", "Triple_2", "Triple_3", "Triple_4", "Triple_5", "Triple_6", "Any_Triple",
    "Double_1", "Double_2", "Double_3", "Double_4", "Double_5", "Double_6", "Sum_4",   "Sum_5",   "Sum_6",
    "Sum_7",   "Sum_8",   "Sum_9",    "Sum_10",   "Sum_11",   "Sum_12",   "Sum_13",   "Sum_14",  "Sum_15",
    "Sum_16",  "Sum_17",  "Pair_12",  "Pair_13",  "Pair_14",  "Pair_15",  "Pair_16",  "Pair_23", "Pair_24",
    "Pair_25", "Pair_26", "Pair_34",  "Pair_35",  "Pair_36",  "Pair_45",  "Pair_46",  "Pair_56", "Dice_1",
    "Dice_2",  "Dice_3",  "Dice_4",   "Dice_5",   "Dice_6"};

int32_t Of(EGate gate) { return static_cast<int32_t>(gate); }

// The two faces of a pair gate, in gate order (1-2, 1-3 ... 5-6).
std::pair<int32_t, int32_t> PairFaces(EGate gate) {
    // Counts down through the pairs. For Pair_23 the index is 5: the five pairs starting with 1
    // use it up to 0, and the next pair, 2 and 3, is returned.
    int32_t index = Of(gate) - Of(EGate::Pair_12);
    for (int32_t a = 1; a <= 5; ++a)
        for (int32_t b = a + 1; b <= 6; ++b)
            if (index-- == 0) return {a, b};
    // Reached for a gate that is no pair; 0 is no die face, so it matches nothing.
    return {0, 0};
}

std::vector<CasinoGatePlace<EGate>> MakePlaces() {
    // Each panel a grid of rows of up to nine gates, in gate order.
    std::vector<CasinoGatePlace<EGate>> places;
    // One counter per panel, so each grid fills from its own first cell: 23 gates on the normal
    // panel, 27 on the other, three rows each.
    int normal = 0, more = 0;
    for (int32_t g = 1; g <= SicboGates::GateCount; ++g) {
        const EGate gate = static_cast<EGate>(g);
        int& slot = SicboGates::OnNormalPanel(gate) ? normal : more;
        // Slot 10 is column 1 of row 1, which gives x -300 and y -20.
        const float x = -400.f + 100.f * static_cast<float>(slot % 9);
        const float y = 40.f - 60.f * static_cast<float>(slot / 9);
        ++slot;
        places.push_back({gate, "", x, y});
    }
    return places;
}

// The place names ("Gate_Big") live as long as the program.
const std::array<std::string, SicboGates::GateCount>& PlaceNames() {
    // A local static is built on first use, so the names exist when Places is filled during static
    // initialisation. The array never changes afterwards, which keeps the c_str pointers taken
    // from it valid.
    static const auto names = [] {
        std::array<std::string, SicboGates::GateCount> n;
        for (size_t i = 0; i < n.size(); ++i) n[i] = std::string("Gate_") + kNames[i];
        return n;
    }();
    return names;
}

std::vector<CasinoGatePlace<EGate>> NamedPlaces() {
    auto places = MakePlaces();
    // MakePlaces leaves the names empty; gate 1 takes entry 0 here.
    for (auto& p : places) p.name = PlaceNames()[static_cast<size_t>(Of(p.gate) - 1)].c_str();
    return places;
}

}  // namespace

// Filled during static initialisation, so static initialisers in other source files cannot count
// on it being ready.
const std::vector<CasinoGatePlace<EGate>> SicboGates::Places = NamedPlaces();

const std::vector<EGate>& SicboGates::Gates() {
    static const auto gates = [] {
        std::vector<EGate> g;
        for (int32_t i = 1; i <= GateCount; ++i) g.push_back(static_cast<EGate>(i));
        return g;
    }();
    return gates;
}

bool SicboGates::OnNormalPanel(EGate gate) {
    const int32_t g = Of(gate);
    // The last test has no upper bound, so the answer is meaningful for gates 1 to 50 only.
    return g == Of(EGate::Big) || g == Of(EGate::Small) || g == Of(EGate::Any_Triple) ||
           (g >= Of(EGate::Sum_4) && g <= Of(EGate::Sum_17)) || g >= Of(EGate::Dice_1);
}

std::optional<std::string> SicboGates::HubUrl(const DomainConfig& domain) {
    if (domain.SicboHubUrl) return *domain.SicboHubUrl;
    return std::nullopt;
}

ICasinoHub* SicboGates::HubOf(GameManager& gm) { return gm.SicboHub.Get(); }

const char* SicboGates::GateName(EGate gate) {
    const int32_t g = Of(gate);
    return g >= 1 && g <= GateCount ? kNames[static_cast<size_t>(g - 1)] : "?";
}

std::vector<SicboBetGateInfoModel> SicboCasinoConfigBetGate::Init() {
    // Read at sum minus 4: sum 10 is entry 6 and pays 6. The row is symmetric, so sums s and 21 -
    // s pay the same, as with 4 and 17 at 62.
    static constexpr int32_t sumMulti[] = {62, 31, 18, 12, 8, 7, 6, 6, 7, 8, 12, 18, 31, 62};  // sums 4..17
    std::vector<SicboBetGateInfoModel> rows;
    // Rows are added in gate order, which puts gate g at row g - 1. The last number counts room
    // values: 200 at a room value of 100 allows a stake of 20,000.
    auto row = [&](EGate gate, std::string name, int32_t multi, int32_t max) { rows.emplace_back(gate, std::move(name), multi, max); };
    row(EGate::Big, "Đặt Tài", 1, 200);
    row(EGate::Small, "Đặt Xỉu", 1, 200);
    for (int32_t d = 1; d <= 6; ++d) {
        const std::string s = std::to_string(d);
        row(static_cast<EGate>(Of(EGate::Triple_1) + d - 1), "Đặt Tổ hợp xúc xắc " + s + "," + s + "," + s, 180, 30);
    }
    row(EGate::Any_Triple, "Đặt Tổ hợp xúc xắc bộ 3 giống nhau bất kỳ", 31, 30);
    for (int32_t d = 1; d <= 6; ++d) {
        const std::string s = std::to_string(d);
        row(static_cast<EGate>(Of(EGate::Double_1) + d - 1), "Đặt Tổ hợp xúc xắc " + s + "," + s, 11, 100);
    }
    for (int32_t sum = 4; sum <= 17; ++sum)
        row(static_cast<EGate>(Of(EGate::Sum_4) + sum - 4), "Đặt Tổng xúc xắc bằng " + std::to_string(sum), sumMulti[sum - 4], 50);
    for (int32_t g = Of(EGate::Pair_12); g <= Of(EGate::Pair_56); ++g) {
        // Uses the same face lookup as Match, so the text on a pair gate and the dice that win it
        // agree.
        const auto [a, b] = PairFaces(static_cast<EGate>(g));
        row(static_cast<EGate>(g), "Đặt Tổ hợp xúc xắc " + std::to_string(a) + "," + std::to_string(b), 6, 50);
    }
    for (int32_t d = 1; d <= 6; ++d)
        row(static_cast<EGate>(Of(EGate::Dice_1) + d - 1), "Đặt Điểm " + std::to_string(d) + " xuất hiện trên xúc xắc", 1, 100);
    return rows;
}

// Tests one gate at a time, and several can win together: dice 4,4,4, sum 12, lose Big but win
// Triple_4, Any_Triple, Double_4, Sum_12 and Dice_4.
bool EGateExtension::Match(EGate gate, const std::vector<int32_t>& dices) {
    if (dices.size() != 3) return false;
    const int32_t sum = dices[0] + dices[1] + dices[2];
    const bool triple = dices[0] == dices[1] && dices[1] == dices[2];
    const auto count = [&](int32_t face) { return std::count(dices.begin(), dices.end(), face); };
    const int32_t g = Of(gate);
    if (gate == EGate::Big) return sum > 10 && !triple;
    if (gate == EGate::Small) return sum < 11 && !triple;
    // Once all three dice are equal, comparing the first one with the gate's face is enough.
    if (g >= Of(EGate::Triple_1) && g <= Of(EGate::Triple_6)) return triple && dices[0] == g - Of(EGate::Triple_1) + 1;
    if (gate == EGate::Any_Triple) return triple;
    // Two or more of the face, so a triple wins its double gate as well.
    if (g >= Of(EGate::Double_1) && g <= Of(EGate::Double_6)) return count(g - Of(EGate::Double_1) + 1) > 1;
    // Sums 3 and 18 have no gate of their own; they occur only as triples of 1 and 6.
    if (g >= Of(EGate::Sum_4) && g <= Of(EGate::Sum_17)) return sum == g - Of(EGate::Sum_4) + 4;
    if (g >= Of(EGate::Pair_12) && g <= Of(EGate::Pair_56)) {
        const auto [a, b] = PairFaces(gate);
        return count(a) > 0 && count(b) > 0;
    }
    if (g >= Of(EGate::Dice_1) && g <= Of(EGate::Dice_6)) return count(g - Of(EGate::Dice_1) + 1) > 0;
    return false;
}
