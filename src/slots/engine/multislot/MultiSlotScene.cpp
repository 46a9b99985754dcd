#include "slots/engine/multislot/MultiSlotScene.h"

#include "core/TextNumberHelper.h"
#include "lobby/LayoutKit.h"
#include "lobby/LobbyNeighbours.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "slots/engine/multislot/MultiSlotAssetBundle.h"
#include "slots/engine/multislot/MultiSlotManager.h"

using Platform::GameObject;

namespace {

// The render layer of the screen's camera and the theme canvases under it.
constexpr int SlotLayer = 8;

}  // namespace

void MultiSlotScene::Build() {
    using LayoutKit::AddButton;
    using LayoutKit::AddText;
    using LayoutKit::Node;
    GameObject* camera = GameObject::Create("MainCamera");
    camera->AddComponent<Platform::Camera>();
    camera->SetLayer(SlotLayer);

    // The screen's own canvas is not named "Canvas": the themes install the overlay in theirs.
    GameObject* canvas = GameObject::Create("MultiSlotCanvas", nullptr, false);
    canvas->AddComponent<Platform::Canvas>()->SetReferenceResolution({1280, 720});
    GameObject* tiles = Node("Tiles", canvas);
    GameObject* managerObject = GameObject::Create("MultiSlotManager", nullptr, false);
    auto* screen = managerObject->AddComponent<MultiSlotManager>();
    screen->AssetBundleName = MultiSlotManager::CanvasNames();
    screen->MainCamera = camera;
    screen->BtnKmx = ScriptButtonSlot::Build(tiles, "BtnKmx", SlotGame::KINGDOM);
    screen->BtnDizuzad = ScriptButtonSlot::Build(tiles, "BtnDizuzad", SlotGame::DIZUZAD);
    screen->BtnOcean = ScriptButtonSlot::Build(tiles, "BtnOcean", SlotGame::OCEAN);
    screen->BtnDancing = ScriptButtonSlot::Build(tiles, "BtnDancing", SlotGame::DANCING);
    screen->BtnLobby = AddButton(canvas, "BtnLobby", "Lobby");
    // The tiles' status button offers what a tap does: to start while the tile is stopped, to
    // stop while it spins on its own.
    auto& resources = Platform::Resources::Current();
    screen->SprStop = resources.FindSprite("Sprites/slots/spin_mark");
    screen->SprStart = resources.FindSprite("Sprites/slots/stop_mark");
    auto* balance = Node("TextBalance", canvas)->AddComponent<TextNumberHelper>();
    balance->number = AddText(balance->GetGameObject(), "Text", "");
    screen->TextBalance = balance;
    GameObject* overlay = GameObject::Create("QuickLinkCanvas", nullptr, false);
    overlay->AddComponent<Platform::Canvas>()->SetReferenceResolution({1280, 720});
    canvas->SetActive(true);
    overlay->SetActive(true);
    managerObject->SetActive(true);
}

void MultiSlotScene::Register(Platform::SceneManager& scenes) {
    scenes.RegisterScene(SceneName, [] { Build(); });
    LobbyNeighbours::AddMultiSlotTile = [](GameObject* tile) { MultiSlotAssetBundle::AddTo(tile); };
}
