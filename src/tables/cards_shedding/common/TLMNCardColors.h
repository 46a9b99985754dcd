#pragma once
// The tints of the shedding tables' cards: live and newly played cards white, cards left in a
// hand at the end grey 0.6 (penalty cards white), earlier plays of a round and face-down played
// cards "767676FF".

#include "core/Utils.h"
#include "platform/engine/core/Math.h"

namespace TLMNCardColors {
inline Platform::Color White() { return Platform::Color::White(); }
inline Platform::Color Grey() { return {0.6f, 0.6f, 0.6f, 1}; }
inline Platform::Color Dimmed() { return Utils::HexToColor("767676FF").value_or(Platform::Color{0.4627451f, 0.4627451f, 0.4627451f, 1}); }
}  // namespace TLMNCardColors
