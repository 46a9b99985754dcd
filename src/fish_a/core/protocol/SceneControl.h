#pragma once
// SceneControl: switches between the fish scene and the portal.

#include <string>

#include "fish_a/core/protocol/Codes.h"

namespace Vurev {

class SceneControl {
public:
    // The fish scene's name, under which the portal's game table opens it.
    static constexpr const char* kGameSceneName = "Vurev";
    // LOGIN_SCENE returns to the portal; GAME_SCENE loads the fish scene; others do nothing.
    static void LoadScene(SCENE_TYPE scene);
    static std::string GetGameSceneName() { return kGameSceneName; }
};

}  // namespace Vurev
