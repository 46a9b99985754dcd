#pragma once
// The voice connections' ping timers are the platform's repeating timers (a thread each in the
// program, fired by hand in tests through a factory).

#include "platform/net/RepeatingTimer.h"

namespace Voice {

using RepeatingTimer = Platform::Net::RepeatingTimer;
using RepeatingTimerFactory = Platform::Net::RepeatingTimerFactory;

}  // namespace Voice
