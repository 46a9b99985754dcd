#pragma once
// The Dancing screen's widget switches: the slot screens' shared ones.

#include "slots/engine/SlotUi.h"

namespace Dancing {
namespace Ui = ::SlotUi;
}  // namespace Dancing
