#pragma once
// The unread-inbox count that the header and the launcher show as a badge. The answer comes on
// the main thread; it is dropped when `owner` is gone by then. A failed request calls nothing.

#include <functional>

#include "platform/engine/core/Object.h"

void RequestInboxCount(const Platform::Object* owner, std::function<void(int)> onCount);
