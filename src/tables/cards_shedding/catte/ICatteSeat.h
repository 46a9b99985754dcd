#pragma once
// What the Catte table controller asks of one seat (the seat view with its card row): who sits
// there, filling and emptying it, its hand, its turn timer, its marks and its chat bubble.

#include <cstdint>
#include <string>
#include <vector>

#include "tables/cards_shedding/catte/HandModel.h"

class ICatteSeat {
public:
    virtual ~ICatteSeat() = default;
    // The seated player's key; empty for an empty seat.
    virtual const std::string& AccountId() const = 0;
    // Shows the seat empty.
    virtual void Init() = 0;
    virtual void SetPlayerInfo(const std::string& accountId, const std::string& nickname, int64_t balance,
                               const std::string& avatar) = 0;
    // A seat whose player is not confirmed is drawn dimmed.
    virtual void ActivePlayer(bool active) = 0;
    // The player's hand, face up when it is the own one.
    virtual void ShowCard(const Catte::HandModel& hand, bool isMine) = 0;
    virtual void ShowTimer(int32_t seconds) = 0;
    virtual void HideTimer() = 0;
    // The knock-out effect.
    virtual void ShowGucTung() = 0;
    virtual void ShowLeaveRoom(bool registered) = 0;
    virtual void HideChat() = 0;
    virtual void ResetData(bool all) = 0;
    virtual void CancelSelectedCard(int32_t card) = 0;
    // Turns the own hand face up with these cards.
    virtual void SortingCard(const std::vector<int32_t>& cards) = 0;
    virtual void ShowMessage(const std::string& text, float seconds) = 0;
    virtual void ShowEmotion(const std::string& name, float seconds) = 0;
};
