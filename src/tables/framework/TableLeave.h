#pragma once
// TableLeave: the wait for the own leave push ("playerLeave", Catte's "leaveRoom") once the leave is
// registered ("LeaveGame" written, Catte's "ExitRoom" answered). The push takes
// the player back to the room picker; when it does not come within DeadlineSeconds the player is
// told ("me12") and `leave` runs: the table takes the player back to the picker as the push would.

#include <functional>

#include "core/MessageContext.h"

class TableLeave {
public:
    static constexpr double DeadlineSeconds = 20;

    // The leave was registered: the wait begins (again, for a second send).
    void Sent(Platform::Component& owner, std::function<void()> leave);
    // The own "playerLeave" came, the leave was cancelled or the table closed: the wait ends.
    void End() { context_.End(); }
    bool Waiting() const { return context_.Waiting(WaitName); }

private:
    static constexpr const char* WaitName = "own leave";
    MessageContext context_{"table leave"};
    MessageKey sends_ = 0;
};
