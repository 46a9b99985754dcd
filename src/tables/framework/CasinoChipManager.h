#pragma once
// CasinoChipManager: the chip bar of a casino table: five chip buttons from which the player picks
// the value that the next tap on a bet gate stakes. Entering a room fills it with the room's chips
// from the configuration's chip table (coin rooms from the normal table, every other currency
// from the VIP table, the row of the room's value), chooses the first chip and refills the
// table's chip-picture map (ICasinoChipTable) with each chip's value and button picture. The
// chosen chip bobs above the bar; the others rest at height RestY.
//
// A room value without a row (or a configuration without the table) leaves an empty, disabled
// bar and chooses nothing; buttons beyond a short row are hidden and take no taps, so no chip of
// an earlier room can be staked; a row longer than five shows its first five.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/config/CasinoConfig.h"
#include "net/config/GameIds.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class CasinoChipManager : public Platform::Component {
public:
    static constexpr int ChipCount = 5;
    static constexpr float RestY = 17;
    // How high and how fast the chosen chip bobs.
    static constexpr float MarkY = 27;
    static constexpr float MarkSeconds = 0.5f;

    // Told the value of every chip chosen; the table sets it before the first room.
    std::function<void(int64_t)> CallbackWhenChooseChip;

    // Looks up the children "BtnChip1" to "BtnChip5" and their labels "TextValueChip1" to
    // "TextValueChip5" (once).
    void Init();
    // Fills the bar for the room of value `minBet` in `moneyType` (0 coin) of `game`.
    void Init(EGame game, int moneyType, int64_t minBet);
    // Makes `buttonBetValue` the chosen chip (nothing when it already is).
    void ChangeBetValue(Platform::GameObject* buttonBetValue, int64_t betvalue);

    Platform::GameObject* CurrentBetObj() const { return _currentBetObj.Get(); }
    const std::vector<CasinoConfig>& Configs() const { return _configs; }
    Platform::Button* ChipButton(int index) const;

    // The bar laid out under `parent` (named "ChipBar"): the five buttons, each with its picture
    // and label.
    static CasinoChipManager* Build(Platform::GameObject* parent);

    std::string Describe() const override;
    std::string TypeName() const override { return "CasinoChipManager"; }

protected:
    void Awake() override { Init(); }
    void OnDisable() override;

private:
    void StartMark(Platform::GameObject* button);
    void StopMark(Platform::GameObject* button);
    // Hides button i, empties its label and drops its tap handlers.
    void Clear(size_t i);

    std::vector<Platform::Handle<Platform::Button>> _lsButtonBetValue;
    std::vector<Platform::Handle<Platform::Text>> _lsTextBetValue;
    Platform::Handle<Platform::GameObject> _currentBetObj;
    std::vector<CasinoConfig> _configs;
    int64_t _currentValue = 0;
    bool _isInit = false;
};
