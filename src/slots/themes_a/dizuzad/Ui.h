#pragma once
// The Dizuzad screen's widget switches: the slot screens' shared ones.

#include "slots/engine/SlotUi.h"

namespace Dizuzad {
namespace Ui = ::SlotUi;
}  // namespace Dizuzad
