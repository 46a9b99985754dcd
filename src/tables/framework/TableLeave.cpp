#include "tables/framework/TableLeave.h"

void TableLeave::Sent(Platform::Component& owner, std::function<void()> rearm) {
    context_.Begin(++sends_);
    context_.Wait(owner, WaitName, {.seconds = DeadlineSeconds, .wayOn = std::move(rearm)});
}
