#pragma once
// The room texts of the second casino family's tables: the room line ("tb112" premium, "tb113"
// coin, then ": " and the room id), the room value ("ca81", the short value and the currency's
// name XU or ZUL) and the round ("ca95" then " #" and the session id), and the currency colours.

#include <cstdint>
#include <string>

#include "platform/engine/core/Math.h"
#include "tables/framework/Room.h"

namespace CasinoRoomTexts {
inline constexpr const char* VipColorText = "0BB9BBFF";
inline constexpr const char* XuColorText = "D1AF84FF";

std::string RoomId(ECurrencyQuery currency, int64_t id);
std::string RoomValue(ECurrencyQuery currency, int64_t value);
std::string Session(int64_t sessionId);
// The room texts' colour for the currency (premium, or coin for any other).
Platform::Color Colour(ECurrencyQuery currency);
}  // namespace CasinoRoomTexts
