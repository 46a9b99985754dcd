#pragma once
// ColChipCasinoManager: a chip column on a bet gate: an amount drawn as a pile of the room's
// chips, largest first (greedy over the room's chip row from its last chip), with count-ups and
// count-downs over a given time. Chip images are copies of ImgSample under the same parent, kept
// in a pool that only grows. The chip faces and the room value come from the scene's gate table.
// Baccarat and Sedie use the same column (gate is the table's own gate number); the column
// carries its game's type name.
//
// A room without a chip row in the configuration leaves the column drawing nothing (logged once
// a room); a chip value without a face in the table's map is not drawn.

#include <cstdint>
#include <string>
#include <vector>

#include "net/config/CasinoConfig.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"

class ColChipCasinoManager : public Platform::Component {
public:
    // How far apart the chips of the pile sit.
    static constexpr float ChipStep = 4;
    static constexpr int MaxRunChips = 10;

    int32_t gate = 0;
    Platform::Handle<Platform::Image> ImgSample;

    void InitChipValue(int32_t moneyType, int64_t roomValue);
    // The configured chip row of a room (coin rows for currency 0, premium rows otherwise); none
    // when the configuration has no row for it (logged once a room).
    static const std::vector<CasinoConfig>* ChipRow(int32_t moneyType, int64_t roomValue);
    void SetChip(int64_t betvalue);
    void Addchip(int64_t addValue) { SetChip(currentBet + addValue); }
    void ClearAllChip();
    void DisableAllCoin();
    Platform::Image* GetNewChip();
    void AddChipToCol();
    void RunToValue(float duration, int64_t value);
    void RunToZero(float duration);

    int64_t CurrentBet() const { return currentBet; }
    const std::vector<int64_t>& ChipValues() const { return chipValues; }
    // The visible chips' faces, in pool order ("chip_10000 chip_5000 ...").
    std::vector<std::string> VisibleChips() const;
    size_t PoolSize() const { return _listChipBet.size(); }

    // A column for `gate` under `parent`, with its hidden chip template.
    static ColChipCasinoManager* Build(Platform::GameObject* parent, const std::string& name, int32_t gate,
                                      const char* typeName = "ColChipCasinoManager");

    std::string Describe() const override;
    std::string TypeName() const override { return _typeName; }

private:
    Platform::Image* ShowChip(int64_t chipValue);
    Platform::Routine CountUp(float duration, int64_t chips);
    Platform::Routine CountDown(float duration);

    std::vector<int64_t> chipValues;
    std::vector<CasinoConfig> _configs;
    int64_t currentBet = 0;
    std::vector<Platform::Handle<Platform::Image>> _listChipBet;
    const char* _typeName = "ColChipCasinoManager";
};
