/*
 * Assembles the game's scene from objects that are created switched off, then switches them on in
 * a fixed order: screen canvas, popup canvas, the lobby screen, and last the root that carries the
 * connection and start-up components. The added parts and the screen builder are kept in static
 * storage, so they have to be installed before a build runs and then serve each later build too.
 * Registration hands the build step to the scene manager under the game's scene name.
 */
#include "fish_a/core/protocol/FishScene.h"

#include "core/appcore/GameManager.h"
#include "core/appcore/IQuickLinkLoader.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/model/SyncTimeControl.h"
#include "fish_a/core/protocol/CountTimeInGame.h"
#include "fish_a/core/protocol/GetGameData.h"
#include "fish_a/core/protocol/ModeController.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/core/protocol/PhotonServer.h"
#include "fish_a/core/protocol/SceneControl.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"

namespace Vurev {

using Platform::GameObject;

void FishScene::Build() {
    auto* root = GameObject::Create("FishScene", nullptr, false);
    root->AddComponent<PhotonServer>();
    root->AddComponent<SyncTimeControl>();
    root->AddComponent<GetGameData>();
    // The bot build's strategy plays unattended; the shipped build's asks the player.
    if constexpr (Config::isBuildBoot) root->AddComponent<ModeBot>();
    else root->AddComponent<ModeController>();
    root->AddComponent<CountTimeInGame>();
    Config::Reset();

    auto* canvas = GameObject::Create("FishCanvas", nullptr, false);
    canvas->AddComponent<Platform::Canvas>()->SetReferenceResolution({1280, 720});
    // The screen layer is the program's to install; a scene without it shows nothing.
    IScreenManager* screens = screens_ ? screens_(canvas) : nullptr;
    if (!screens) Platform::Log::Error("fish scene: no screen layer is installed; the game shows no screens");

    auto* popups = GameObject::Create("PopupCanvas", nullptr, false);
    popups->AddComponent<Platform::Canvas>()->SetReferenceResolution({1280, 720});

    // Parts run in the order they were added, after the built-in components are on the root and
    // while it is still off, so a part can find those components there.
    for (const auto& part : parts_) part(root);
    canvas->SetActive(true);
    popups->SetActive(true);
    if (screens) screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
    // The root goes on last, when the canvases are active and the lobby has been asked for.
    root->SetActive(true);
    // The canvas is passed by name, so this text must stay equal to the name given to the popup
    // canvas above.
    if (auto installer = IQuickLinkLoader::Find()) installer->InitQuickLink("PopupCanvas", LIST_JACKPOT_TYPE::SLOT);
    if (auto gm = GameManager::Instance()) {
        if (Platform::GameObject* button = gm->BtnQuickLink.Get()) button->GetTransform()->SetLocalPosition(kQuickLinkPlace);
        if (Platform::GameObject* button = gm->BtnListJackPot.Get()) button->GetTransform()->SetLocalPosition(kJackpotListPlace);
    }
}

void FishScene::Register(Platform::SceneManager& scenes) {
    MainPlayerInfo::RegisterPortalFill();
    scenes.RegisterScene(SceneControl::kGameSceneName, [] { Build(); });
}

}  // namespace Vurev
