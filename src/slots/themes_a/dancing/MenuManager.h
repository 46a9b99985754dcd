#pragma once
// Dancing::Managers::MenuManager: what the Dancing screen needs of its menu until the menu itself
// comes: the joined room's bet per line (rooms 1-3 at 100 / 1,000 / 10,000), the lines, real or
// trial play with the trial balance, the auto-spin count, and the jackpot passed to the header.

#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "slots/themes_a/dancing/EffectManager.h"

namespace Dancing::Managers {

class MenuManager : public Platform::Component, public IPlayMenu {
public:
    static constexpr int32_t MaxLines = 25;
    static constexpr std::array<int64_t, 3> BetValues = {100, 1000, 10000};
    static constexpr int64_t TrialBalance = 50000000;

    static inline Platform::Handle<MenuManager> Instance;
    // Real play unless trial play is on; true whenever the scene is made.
    static inline bool IsPlayReal = true;

    int32_t LineNumber = MaxLines;
    int32_t AutoSpinTime = 0;
    int64_t GoldNumberTrial = TrialBalance;

    bool PlaysReal() const override { return IsPlayReal; }
    int64_t GetBetValue() const override { return BetValues[static_cast<size_t>(_betIndex)]; }
    int32_t GetRoomId() const { return _betIndex + 1; }
    // Values outside the tables change nothing.
    void SetBetValue(int64_t value);
    void SetNumberLine(int32_t line);
    void UpdateJackpot(int64_t value);
    void Show() {}
    void ShowPlayTry() {}

    std::string Describe() const override;
    std::string TypeName() const override { return "MenuManager"; }

protected:
    void Awake() override;

private:
    int _betIndex = 0;
};

}  // namespace Dancing::Managers
