#pragma once
// The panel sets of the UI root and the background pictures.

#include <cstdint>

namespace Vantora {

enum class UI_SCREEN_CODE : int32_t { NONE = 0, LOGIN = 1, LOBBY = 2, INGAME = 3 };
enum class BACKGROUND_SCREEN_CODE : int32_t { NONE = 0, LOGIN = 1, LOBBY = 2, INGAME = 3 };

}  // namespace Vantora
