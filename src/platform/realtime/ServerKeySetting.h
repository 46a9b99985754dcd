#pragma once
// A game's server key as its installation gives it: a text setting (Base64 of 32 bytes or 64
// hexadecimal digits). An empty or unreadable setting gives no key, and a peer without a key does
// not connect; the games share this so that each treats a bad setting the same way.

#include <string_view>

#include "platform/realtime/RealtimePeer.h"

namespace Platform::Realtime {

// `settings`, given the key read from `keyText` when they carry none yet. When they then have no
// key, a warning tagged `owner` says so (never the text itself).
PeerSettings WithServerKey(PeerSettings settings, std::string_view keyText, std::string_view owner);

}  // namespace Platform::Realtime
