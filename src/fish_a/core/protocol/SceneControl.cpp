/*
 * Translates a scene code into a scene name and leaves the loading to the app core's GameManager;
 * without one, the request is silently dropped.
 */
#include "fish_a/core/protocol/SceneControl.h"

#include "core/appcore/GameManager.h"
#include "platform/engine/assets/SceneManager.h"

namespace Vurev {

void SceneControl::LoadScene(SCENE_TYPE scene) {
    auto gm = GameManager::Instance();
    switch (scene) {
        case SCENE_TYPE::LOGIN_SCENE:
            if (gm) gm->LoadScene("MenuScene");
            break;
        case SCENE_TYPE::GAME_SCENE:
            if (gm) gm->LoadScene(GetGameSceneName());
            break;
        default: break;
    }
}

}  // namespace Vurev
