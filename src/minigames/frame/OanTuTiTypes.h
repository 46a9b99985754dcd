#pragma once
// The Oan Tu Ti values that travel over the mini-game hub as their declared numbers.

#include <cstdint>

enum class OTT_MODE : int32_t { P2P = 1, ARENA = 2 };
enum class BET_TYPE : int32_t { ALL = 0, GOLD = 1, COIN = 2 };
enum class OTT_PLAY_RESULT : int32_t { NONE = 0, ONE_BUA = 1, TWO_LA = 2, THREE_KEO = 3, XU_NGUA = 4, XU_XAP = 5 };
