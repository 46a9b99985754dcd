#include "fish_b/views/scene/VantoraScene.h"

#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/logic/HeadlessVantoraViews.h"
#include "fish_b/logic/StandInLogicHandlers.h"
#include "fish_b/logic/SyncTimeControl.h"
#include "fish_b/logic/VantoraCountTimeInGame.h"
#include "fish_b/logic/VantoraGetGameData.h"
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
#include "platform/engine/ui/Canvas.h"

namespace Vantora {

using Platform::GameObject;

void VantoraScene::Build() {
    VantoraAssets::Build();

    // The stand-in views first (they install themselves as all three views), then the scene's
    // own screen switcher over them; the root's start shows the lobby, then the chain shows loading.
    auto* canvas = GameObject::Create("UICanvas", nullptr, false);
    canvas->AddComponent<Platform::Canvas>()->SetReferenceResolution({1280, 720});
    auto* standIn = HeadlessVantoraViews::Build(canvas);
    auto* popups = GameObject::Create("PopupCanvas", nullptr, false);
    popups->AddComponent<Platform::Canvas>()->SetReferenceResolution({1280, 720});

    auto* views = GameObject::Create("VantoraViews", nullptr, false);
    views->AddComponent<LoadResource>()->bundleClips = VantoraAssets::ClipPaths();
    auto* screens = views->AddComponent<ScreenManager>();
    AudioManager::Build(views);
    BackgroundManager::Build(canvas)->GetGameObject()->SetAsFirstSibling();
    auto* uiRoot = GameObject::Create("UIManager", canvas);
    uiRoot->AddComponent<View::UIManager>();
    uiRoot->SetSiblingIndex(1);
    // Until the lobby panel and the popup host are built, the stand-in shows the lobby's labels
    // on the lobby and hides them on a game screen.
    auto standInHandle = Platform::Handle<HeadlessVantoraViews>(standIn);
    screens->onScreenShown = [standInHandle](SCREEN_CODE code) {
        if (auto* s = standInHandle.Get()) s->ShowScreen(code);
    };

    for (const auto& build : buildViews) build(canvas);
    GameObject* table = buildTable ? buildTable(standIn->GetGameObject()->Find("Room")) : nullptr;

    auto* root = GameObject::Create("Vantora", nullptr, false);
    root->AddComponent<VantoraMainApplication>();
    root->AddComponent<VantoraPhotonServer>();
    root->AddComponent<SyncTimeControl>();
    root->AddComponent<VantoraCountTimeInGame>();
    root->AddComponent<Darorud2ApiConfig>();
    root->AddComponent<StandInLogicHandlers>();
    root->AddComponent<VantoraGetGameData>();

    canvas->SetActive(true);
    popups->SetActive(true);
    views->SetActive(true);
    if (table) table->SetActive(true);
    root->SetActive(true);
}

void VantoraScene::Register(Platform::SceneManager& scenes) { scenes.RegisterScene(SceneName, [] { Build(); }); }

}  // namespace Vantora
