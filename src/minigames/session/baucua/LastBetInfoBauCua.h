#pragma once
// LastBetInfoBauCua: the player's last confirmed Bau Cua stakes, one list per money kind and room,
// for the rebet. They live as long as the window and are stored nowhere else.

#include <cstdint>
#include <string>
#include <vector>

#include "minigames/frame/BetInfoBauCua.h"
#include "minigames/frame/BetOfAccountBauCua.h"
#include "platform/engine/core/Component.h"

class LastBetInfoBauCua : public Platform::Component {
public:
    std::vector<BetInfoBauCua> lastBetGoldRoom1, lastBetGoldRoom2, lastBetGoldRoom3;
    std::vector<BetInfoBauCua> lastBetXuRoom1, lastBetXuRoom2, lastBetXuRoom3;

    // The list of a money kind (1 gold, any other coin) and room; none outside rooms 1 to 3.
    std::vector<BetInfoBauCua>* List(int32_t betType, int32_t room);

    // Stores the confirmed entries of an echo for the window's room; an echo holding a stake of 0
    // or less stores nothing.
    void GetLastBetInfo(const std::vector<BetOfAccountBauCua>& list);
    static std::vector<BetInfoBauCua> DoubleBetInfo(const std::vector<BetInfoBauCua>& list);
    static int64_t TotalBet(const std::vector<BetInfoBauCua>& list);
    void Clear();

    std::string Describe() const override;
    std::string TypeName() const override { return "LastBetInfoBauCua"; }
};
