#pragma once
// JackpotListEntry: one row of the launcher's jackpot list, the fund of one game. The row's
// number is the child "TxtJackpot", a counting number display that counts up to each new fund.

#include <cstdint>
#include <string>

#include "core/TextNumberHelper.h"
#include "platform/engine/core/Component.h"

class JackpotListEntry : public Platform::Component {
public:
    int32_t GameId = 0;  // the game of this row (set in the layout)

    // Finds the row's number display.
    void Init();
    // Counts the display to `value` (a smaller or equal value is shown at once).
    void SetJackpotValue(int64_t value);
    // Empties the display's text.
    void Reset();

    std::string TypeName() const override { return "JackpotListEntry"; }
    std::string Describe() const override { return "game " + std::to_string(GameId); }

protected:
    void Awake() override { Init(); }

private:
    Platform::Handle<TextNumberHelper> _txtJackpot;
};
