/*
 * Builds the whole game scene in code: the assets first, then the canvases, the view managers and
 * the play field, and the logic object last. The main objects are created switched off and
 * switched on together at the end, so that none starts while the others are half built. The hooks
 * buildViews and buildTable supply the panels and the table, and have to be set before Build runs.
 */
#include "fish_b/views/scene/VantoraScene.h"

#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/logic/SyncTimeControl.h"
#include "fish_b/logic/VantoraCountTimeInGame.h"
#include "fish_b/logic/VantoraGetGameData.h"
#include "fish_b/logic/VantoraLogicHandlers.h"
#include "fish_b/logic/VantoraMainApplication.h"
#include "fish_b/logic/VantoraPhotonServer.h"
#include "fish_b/views/scene/AudioManager.h"
#include "fish_b/views/scene/BackgroundManager.h"
#include "fish_b/views/scene/LoadResource.h"
#include "fish_b/views/scene/ScreenManager.h"
#include "fish_b/views/scene/UIManager.h"
#include "fish_b/views/scene/VantoraAssets.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Canvas.h"

namespace Vantora {

using Platform::GameObject;

void VantoraScene::Build() {
    VantoraAssets::Build();

    // The UI root over the background, with the play field between them, then the panels and
    // popups the builders add; the root's start shows the lobby, then the chain shows loading.
    auto* canvas = GameObject::Create("UICanvas", nullptr, false);
    canvas->AddComponent<Platform::Canvas>()->SetReferenceResolution({1280, 720});
    auto* popups = GameObject::Create("PopupCanvas", nullptr, false);
    popups->AddComponent<Platform::Canvas>()->SetReferenceResolution({1280, 720});

    auto* views = GameObject::Create("VantoraViews", nullptr, false);
    views->AddComponent<LoadResource>()->bundleClips = VantoraAssets::ClipPaths();
    auto* screens = views->AddComponent<ScreenManager>();
    AudioManager::Build(views);
    // Goes to the front of the sibling order, so the room and the UI root created next come after
    // it and draw over it.
    BackgroundManager::Build(canvas)->GetGameObject()->SetAsFirstSibling();
    // The play field: the table's seats, guns, fish, bullets and effects, shown on a game screen.
    auto* room = GameObject::Create("Room", canvas, false);
    auto* uiRoot = GameObject::Create("UIManager", canvas);
    uiRoot->AddComponent<View::UIManager>();
    // The callback lives on the views object while the room hangs under the canvas, so either can
    // be destroyed first. The handle then gives null where a plain pointer would dangle.
    auto roomHandle = Platform::Handle<GameObject>(room);
    screens->onScreenShown = [roomHandle](SCREEN_CODE code) {
        if (GameObject* r = roomHandle.Get()) r->SetActive(code == SCREEN_CODE::INGAME || code == SCREEN_CODE::OFFLINE);
    };

    // A missing hook is logged but does not stop the build: an empty buildViews adds no panels,
    // and without buildTable `table` stays null.
    if (buildViews.empty() || !buildTable)
        Platform::Log::Error("Vantora: the scene has no panels or no table views to build");
    for (const auto& build : buildViews) build(canvas);
    GameObject* table = buildTable ? buildTable(room) : nullptr;

    auto* root = GameObject::Create("Vantora", nullptr, false);
    root->AddComponent<VantoraMainApplication>();
    root->AddComponent<VantoraPhotonServer>();
    root->AddComponent<SyncTimeControl>();
    root->AddComponent<VantoraCountTimeInGame>();
    root->AddComponent<Darorud2ApiConfig>();
    root->AddComponent<VantoraLogicHandlers>();
    root->AddComponent<VantoraGetGameData>();

    // The logic object comes last because its start shows the lobby, which needs the canvas and
    // the screen manager with its onScreenShown callback in place. The room is not switched on
    // here; the callback does that on INGAME or OFFLINE.
    canvas->SetActive(true);
    popups->SetActive(true);
    views->SetActive(true);
    if (table) table->SetActive(true);
    root->SetActive(true);
}

// Hands over Build as a callback instead of calling it, so the hooks are read when the callback
// runs, not at registration.
void VantoraScene::Register(Platform::SceneManager& scenes) { scenes.RegisterScene(SceneName, [] { Build(); }); }

}  // namespace Vantora
