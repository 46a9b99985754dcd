/*
 * Numbers sittings and sends with counters, so a late push is matched to the sitting that owed it,
 * not the current one.
 */
#include "tables/framework/TableLeave.h"

void TableLeave::Sat() { sittings_.Begin(++sat_); }

void TableLeave::Sent(Platform::Component& owner, std::function<void()> leave) {
    context_.Begin(++sends_);
    const MessageKey sitting = sittings_.Active() ? sittings_.Id() : 0;
    context_.Wait(owner, WaitName, {.seconds = DeadlineSeconds, .wayOn = [this, sitting, leave = std::move(leave)] {
        Locally(leave);
        // The server still owes this leave's push; the sitting it belongs to is over.
        if (sitting == 0) return;
        owed_ = sitting;
        if (sittings_.Active() && sittings_.Id() == sitting) sittings_.End();
    }});
}

// The debt is used up once: with owed_ 1 and sitting 2 active, the first push is refused and the
// next passes.
bool TableLeave::OwnPush() {
    if (local_ || owed_ == 0) return true;
    const MessageKey sitting = std::exchange(owed_, 0);
    return sittings_.Arrive(sitting) != MessageContext::Arrival::Past;
}

void TableLeave::Locally(const std::function<void()>& leave) {
    // Restoring the old value keeps a nested call local until the outermost returns.
    const bool before = std::exchange(local_, true);
    if (leave) leave();
    local_ = before;
}
