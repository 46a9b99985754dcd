#pragma once
// JackpotElement: the three room jackpots of one game (rooms 1, 2 and 3), fed by a jackpot list
// without room tabs. While shown it takes every slot answer that list raises and counts each of
// its displays, over the ten seconds until the next poll, to its room's fund. The displays are the
// children "TxtJackpot1" to "TxtJackpot3"; they start from 500.000, 5.000.000 and 50.000.000.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/TextNumberHelper.h"
#include "net/records/SlotJackpotModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"

class JackpotElement : public Platform::Component {
public:
    static constexpr std::array<int64_t, 3> StartValues{500000, 5000000, 50000000};
    // The count of each display runs as long as one polling period.
    static constexpr int CountSeconds = 10;

    int32_t GameId = 0;  // the game of this display (set in the layout)

    // Finds the three displays and sets their start values (not drawn).
    void Init();
    // One raised answer: each item of this game updates the display of its room (1 to 3).
    void OnGetSlotJackpotSuccess(const std::vector<SlotJackpotModel>& list);
    // The room-1 display only.
    void SetJackpotValue(int64_t value);
    void Reset();

    std::string TypeName() const override { return "JackpotElement"; }
    std::string Describe() const override { return "game " + std::to_string(GameId); }

protected:
    void Awake() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    std::array<Platform::Handle<TextNumberHelper>, 3> _txtJackpotValue;
    Platform::SubscriptionId _subscription = 0;
};
