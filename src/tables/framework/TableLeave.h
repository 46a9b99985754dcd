#pragma once
// TableLeave: the wait for the own leave push ("playerLeave", Catte's "leaveRoom") once the leave is
// registered ("LeaveGame" written, Catte's "ExitRoom" answered). The push takes
// the player back to the room picker; when it does not come within DeadlineSeconds the player is
// told ("me12") and `leave` runs: the table takes the player back to the picker as the push would.
//
// The own leave push names no table. A leave given up at its deadline still has its push owed by
// the server, and that push may come after the player sat down at the next table: each sitting is
// a context, and the first own leave push after a leave given up belongs to that leave's sitting,
// which has ended, so it is ignored there and the next table keeps the player.

#include <functional>

#include "core/MessageContext.h"

class TableLeave {
public:
    static constexpr double DeadlineSeconds = 20;

    // The player sat down at a table (its join came): own leave pushes from now on are this
    // sitting's.
    void Sat();
    // The leave was registered: the wait begins (again, for a second send).
    void Sent(Platform::Component& owner, std::function<void()> leave);
    // The own "playerLeave" came, the leave was cancelled or the table closed: the wait ends.
    void End() { context_.End(); }
    bool Waiting() const { return context_.Waiting(WaitName); }

    // Whether the own leave push that just came may take the player from the table now: false for
    // the push owed to a leave given up before (its sitting has ended). Its table's own leaving,
    // run through Locally, always may.
    bool OwnPush();
    // Runs `leave`, the table's own leaving without a push (the deadline, a refused leave).
    void Locally(const std::function<void()>& leave);

private:
    static constexpr const char* WaitName = "own leave";
    MessageContext context_{"table leave"};
    MessageKey sends_ = 0;
    MessageContext sittings_{"table sitting"};
    MessageKey sat_ = 0;
    MessageKey owed_ = 0;  // the sitting whose leave was given up and whose push has not come
    bool local_ = false;
};
