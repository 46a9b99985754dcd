#pragma once
// LogPopup: a popup with nothing beyond the base; nothing opens it.

#include "fish_a/screens/BasePopup.h"

namespace Vurev {

class LogPopup : public BasePopup {};

}  // namespace Vurev
