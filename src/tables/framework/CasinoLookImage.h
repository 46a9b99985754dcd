#pragma once
// CasinoLookImage: a picture on a casino table that only the layout dresses: the ground under a
// panel that opens over the felt (a result road, a history, a winners list), so its texts and
// cells do not lie over the gates and cards, or a win light that the code only shows and hides.
// Pure look, so it says nothing in screen dumps.

#include "platform/engine/ui/LookOnly.h"

using CasinoLookImage = Platform::LookImage;
