/*
 * Shows a bet amount as a stack of chip images. InitChipValue loads the room's chip values and has
 * to run before SetChip, which splits an amount into those chips; RunToValue and RunToZero instead
 * add or hide chips one at a time. They all draw from one pool of images: a hidden image is used
 * again before a new one is copied from the sample. Chip faces and the room value come from the
 * table found through ICasinoGateTable, so without a table no chip is drawn.
 */
#include "tables/casino_a/ColChipCasinoManager.h"

#include <algorithm>

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "platform/engine/core/Transform.h"
#include "tables/casino_a/ICasinoGateTable.h"

namespace {

// The room whose missing chip row was logged last, so a table's fifteen columns log it once.
struct MissingRow {
    int32_t moneyType = -1;
    int64_t roomValue = -1;
};
// Shared by all columns. It remembers a single pair, so two missing rooms asked for in turn are
// each logged again.
MissingRow lastMissingRow;

}  // namespace

// Currency 0 reads the normal table, any other the VIP table. Null when the config, its table or
// the room's row is absent.
const std::vector<CasinoConfig>* ColChipCasinoManager::ChipRow(int32_t moneyType, int64_t roomValue) {
    const GameConfig* config = GameManager::GameConfig();
    const auto* table = !config ? nullptr : moneyType != 0 ? &config->CasinoVipConfig : &config->CasinoNormalConfig;
    const std::vector<CasinoConfig>* row = table && *table ? (*table)->Find(roomValue) : nullptr;
    if (!row && (lastMissingRow.moneyType != moneyType || lastMissingRow.roomValue != roomValue)) {
        lastMissingRow = {moneyType, roomValue};
        Utils::LogWarning("chip columns: no chip row for room " + std::to_string(roomValue) + " in currency " +
                          std::to_string(moneyType) + "; the columns draw nothing");
    }
    // A found row clears the memory, so a room that goes missing later is logged anew.
    if (row) lastMissingRow = {};
    return row;
}

void ColChipCasinoManager::InitChipValue(int32_t moneyType, int64_t roomValue) {
    const std::vector<CasinoConfig>* row = ChipRow(moneyType, roomValue);
    _configs = row ? *row : std::vector<CasinoConfig>{};
    chipValues.clear();
    // The row's order is kept. SetChip walks it from the back, so it relies on ascending values to
    // use the largest chips first.
    for (const CasinoConfig& c : _configs) chipValues.push_back(c.Value);
}

void ColChipCasinoManager::DisableAllCoin() {
    for (const auto& chip : _listChipBet)
        if (auto* image = chip.Get()) image->GetGameObject()->SetActive(false);
}

void ColChipCasinoManager::ClearAllChip() {
    DisableAllCoin();
    GetGameObject()->SetActive(false);
    currentBet = 0;
}

// Takes the first hidden image and places it above the shown ones counted before it: with three
// shown, it sits at 3 * ChipStep. Returns null only when a copy is needed and the sample is gone.
Platform::Image* ColChipCasinoManager::GetNewChip() {
    size_t shown = 0;
    for (const auto& chip : _listChipBet) {
        Platform::Image* image = chip.Get();
        if (!image) continue;
        if (!image->GetGameObject()->ActiveSelf()) {
            image->GetGameObject()->SetActive(true);
            image->GetTransform()->SetLocalPosition({0, ChipStep * static_cast<float>(shown), 0});
            return image;
        }
        ++shown;
    }
    Platform::Image* sample = ImgSample.Get();
    if (!sample) return nullptr;
    Platform::GameObject* copy = Platform::Instantiate(sample->GetGameObject(), sample->GetGameObject()->Parent());
    copy->SetName("Chip" + std::to_string(_listChipBet.size()));
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    copy->GetTransform()->SetLocalPosition({0, ChipStep * static_cast<float>(shown), 0});
    copy->SetActive(true);
    auto* image = copy->GetComponent<Platform::Image>();
    _listChipBet.emplace_back(image);
    return image;
}

Platform::Image* ColChipCasinoManager::ShowChip(int64_t chipValue) {
    ICasinoGateTable* table = ICasinoGateTable::Find();
    const Platform::SpritePtr* face = table ? table->LsChipValue().Find(chipValue) : nullptr;
    // Tested before GetNewChip, so no pooled image is switched on without a face.
    if (!face) return nullptr;  // no face for this chip: not drawn
    Platform::Image* image = GetNewChip();
    if (image) image->SetSprite(*face);
    return image;
}

// Splits the amount greedily. With chips 1000, 5000 and 10000, 17000 gives one 10000, one 5000 and
// two 1000. A remainder below the smallest chip is not drawn, yet currentBet holds the full
// amount.
void ColChipCasinoManager::SetChip(int64_t betvalue) {
    GetGameObject()->SetActive(true);
    DisableAllCoin();
    currentBet = betvalue;
    if (betvalue == 0) {
        GetGameObject()->SetActive(false);
        return;
    }
    int64_t rest = betvalue;
    for (auto it = chipValues.rbegin(); it != chipValues.rend(); ++it) {
        const int64_t v = *it;
        // Also keeps the division below from dividing by zero.
        if (v <= 0) continue;
        const int64_t n = rest / v;
        for (int64_t i = 0; i < n; ++i) ShowChip(v);
        if (n >= 1) rest %= v;
    }
}

void ColChipCasinoManager::AddChipToCol() {
    ICasinoGateTable* table = ICasinoGateTable::Find();
    if (table) ShowChip(table->Value());
}

void ColChipCasinoManager::RunToValue(float duration, int64_t value) {
    ICasinoGateTable* table = ICasinoGateTable::Find();
    const int64_t roomValue = table ? table->Value() : 0;
    if (roomValue <= 0) return;
    // `value` is the target total, not an increase. From 2000 to 7500 in a room of 1000, 5500 /
    // 1000 gives 5 chips, if MaxRunChips allows that many.
    const int64_t chips = std::min<int64_t>((value - currentBet) / roomValue, MaxRunChips);
    if (chips < 1) return;
    GetGameObject()->SetActive(true);
    if (GetGameObject()->ActiveInHierarchy()) StartCoroutine(CountUp(duration, chips));
}

Platform::Routine ColChipCasinoManager::CountUp(float duration, int64_t chips) {
    // RunToValue passes at least one chip, so this cannot divide by zero. Five chips in 1 s appear
    // 0.2 s apart.
    const double step = duration / static_cast<double>(chips);
    for (int64_t i = 0; i < chips; ++i) {
        AddChipToCol();
        co_await Platform::WaitForSeconds(step);
    }
}

void ColChipCasinoManager::RunToZero(float duration) {
    if (currentBet <= 0) return;
    if (GetGameObject()->ActiveInHierarchy()) {
        StartCoroutine(CountDown(duration));
        return;
    }
    // A column hidden by itself or by a parent skips the countdown and takes its end state at
    // once.
    currentBet = 0;
    DisableAllCoin();
    GetGameObject()->SetActive(false);
}

Platform::Routine ColChipCasinoManager::CountDown(float duration) {
    // The chips are listed once at the start and hidden from the last to the first. Handles are
    // kept because an image may be destroyed during a wait.
    std::vector<Platform::Handle<Platform::Image>> shown;
    for (const auto& chip : _listChipBet)
        if (auto* image = chip.Get(); image && image->GetGameObject()->ActiveSelf()) shown.push_back(chip);
    if (!shown.empty()) {
        const double step = duration / static_cast<double>(shown.size());
        while (!shown.empty()) {
            if (auto* image = shown.back().Get()) image->GetGameObject()->SetActive(false);
            shown.pop_back();
            co_await Platform::WaitForSeconds(step);
        }
    }
    // The amount drops to zero only after the last wait; until then currentBet still reads the old
    // bet.
    currentBet = 0;
    GetGameObject()->SetActive(false);
}

std::vector<std::string> ColChipCasinoManager::VisibleChips() const {
    std::vector<std::string> faces;
    // Checks each image's own flag, so chips count even while the column object is hidden.
    for (const auto& chip : _listChipBet)
        if (auto* image = chip.Get(); image && image->GetGameObject()->ActiveSelf()) faces.push_back(image->SpriteName());
    return faces;
}

ColChipCasinoManager* ColChipCasinoManager::Build(Platform::GameObject* parent, const std::string& name, int32_t gate,
                                                  const char* typeName) {
    auto* object = Platform::GameObject::Create(name, parent, false);
    // The sample is a child of the column, so the copies GetNewChip puts under its parent land in
    // this column. Both start hidden.
    auto* sample = Platform::GameObject::Create("ImgSample", object, false)->AddComponent<Platform::Image>();
    auto* column = object->AddComponent<ColChipCasinoManager>();
    column->gate = gate;
    column->_typeName = typeName;
    column->ImgSample = sample;
    return column;
}

std::string ColChipCasinoManager::Describe() const {
    if (currentBet == 0) return "column empty";
    return "column " + Utils::NumberGroup(currentBet) + " in " + std::to_string(VisibleChips().size()) + " chips";
}
