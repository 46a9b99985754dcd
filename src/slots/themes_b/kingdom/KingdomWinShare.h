#pragma once
// KingdomWinShare: Gold Kingdom's name for the shared win-photo share (kind 4 a bonus total, 5 a
// free-spin series).

#include "slots/themes_b/SlotWinShare.h"

namespace RoruDozadodOvo {
namespace KingdomWinShare = ::SlotWinShare;
}  // namespace RoruDozadodOvo
