#include "tables/framework/TableLeave.h"

void TableLeave::Sent(Platform::Component& owner, std::function<void()> leave) {
    context_.Begin(++sends_);
    context_.Wait(owner, WaitName, {.seconds = DeadlineSeconds, .wayOn = std::move(leave)});
}
