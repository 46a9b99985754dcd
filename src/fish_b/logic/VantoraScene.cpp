/*
 * Assembles the scene from three top-level objects: the view canvas, the popup canvas and the root
 * that holds the game's logic. They are created switched off and activated only once complete,
 * canvases first, because the root's start-up draws on the views.
 */
#include "fish_b/logic/VantoraScene.h"

#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/logic/HeadlessVantoraViews.h"
#include "fish_b/logic/StandInLogicHandlers.h"
#include "fish_b/logic/SyncTimeControl.h"
#include "fish_b/logic/VantoraCountTimeInGame.h"
#include "fish_b/logic/VantoraGetGameData.h"
#include "fish_b/logic/VantoraMainApplication.h"
#include "fish_b/logic/VantoraPhotonServer.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Canvas.h"

namespace Vantora {

using Platform::GameObject;

void VantoraScene::Build() {
    // The views first: the root's start shows the lobby on them, then the chain shows loading.
    auto* canvas = GameObject::Create("UICanvas", nullptr, false);
    canvas->AddComponent<Platform::Canvas>()->SetReferenceResolution({1280, 720});
    HeadlessVantoraViews::Build(canvas);
    auto* popups = GameObject::Create("PopupCanvas", nullptr, false);
    popups->AddComponent<Platform::Canvas>()->SetReferenceResolution({1280, 720});

    auto* root = GameObject::Create("Vantora", nullptr, false);
    root->AddComponent<VantoraMainApplication>();
    root->AddComponent<VantoraPhotonServer>();
    root->AddComponent<SyncTimeControl>();
    root->AddComponent<VantoraCountTimeInGame>();
    root->AddComponent<Darorud2ApiConfig>();
    root->AddComponent<StandInLogicHandlers>();
    root->AddComponent<VantoraGetGameData>();

    // By now the root carries all seven components, so none of them starts while a sibling is
    // still to be added.
    canvas->SetActive(true);
    popups->SetActive(true);
    root->SetActive(true);
}

// Registering builds nothing; the scene manager keeps a callback that runs Build when the scene is
// opened.
void VantoraScene::Register(Platform::SceneManager& scenes) { scenes.RegisterScene(SceneName, [] { Build(); }); }

}  // namespace Vantora
