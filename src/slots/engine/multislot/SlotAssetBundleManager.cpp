/*
 * Puts a slot game canvas in place of the scene's own one. Awake finds the scene's canvas, Start
 * works out the bundle's address and hash, and LoadAsset then runs as a coroutine that ends in
 * AddCanvasToScene. The canvas is built by a function registered in MultiSlotManager; the bundle
 * only has to hold a canvas resource of the same name.
 */
#include "slots/engine/multislot/SlotAssetBundleManager.h"

#include "core/appcore/AssetBundleManager.h"
#include "core/appcore/IQuickLinkLoader.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

using Platform::GameObject;

void SlotAssetBundleManager::Awake() {
    Platform::Engine* engine = Platform::Engine::CurrentOrNull();
    GameObject* normal = engine ? engine->Find("Canvas") : nullptr;
    _normalCanvas = normal ? normal->GetComponent<Platform::Canvas>() : nullptr;
}

void SlotAssetBundleManager::Start() {
    _bundleUrl = MultiSlotManager::GameBundleUrl(AssetBundleName);
    _gameAssetHash = MultiSlotManager::GameBundleHash(AssetBundleName);
    StartCoroutine(LoadAsset());
}

Platform::Routine SlotAssetBundleManager::LoadAsset() {
    // The scene's canvas is shown first, so each early exit below leaves it on screen.
    if (auto* normal = _normalCanvas.Get()) normal->GetGameObject()->SetActive(true);
    if (CanvasObj) {
        AddCanvasToScene();
        co_return;
    }
    Platform::Routine download = AssetBundleManager::DownloadAssetBundle(_bundleUrl, _gameAssetHash);
    co_await download;
    // The registry is asked after the wait because the download's outcome is read from there: no
    // bundle means it failed.
    auto bundle = AssetBundleManager::GetAssetBundle(_bundleUrl);
    if (!bundle) {
        Platform::Log::Warning("slot canvas: bundle " + _bundleUrl + " not loaded; the scene keeps its own canvas");
        co_return;
    }
    co_await Platform::NextFrame();
    const Platform::BundleResource* asset = bundle->FindResource(AssetBundleName);
    const MultiSlotManager::CanvasBuilder* builder = MultiSlotManager::FindCanvas(AssetBundleName);
    if (!asset || asset->type != MultiSlotManager::CanvasResourceType || !builder) {
        Platform::Log::Warning("slot canvas: bundle " + _bundleUrl + " has no canvas " + AssetBundleName);
        co_return;
    }
    // The builder stays in the field, so a later LoadAsset call skips the download.
    CanvasObj = *builder;
    AddCanvasToScene();
}

void SlotAssetBundleManager::AddCanvasToScene() {
    if (auto* normal = _normalCanvas.Get()) normal->GetGameObject()->SetActive(false);
    GameObject* parent = GetGameObject()->Parent();
    GameObject* canvasObject = CanvasObj(parent);
    if (!canvasObject) return;
    _myCanvasObj = Platform::Handle<GameObject>(canvasObject);
    if (auto* camera = MainCamera.Get()) canvasObject->SetLayer(camera->GetGameObject()->Layer());
    _myCanvas = canvasObject->GetComponent<Platform::Canvas>();
    if (auto* canvas = _myCanvas.Get()) {
        canvas->SetWorldCamera(MainCamera.Get());
        canvas->SetSortingLayerName("Slot");
    }
    // Activated after the camera, layer and sorting layer have been set.
    canvasObject->SetActive(true);
    if (auto loader = IQuickLinkLoader::Find()) loader->InitQuickLink(canvasObject->Name(), LIST_JACKPOT_TYPE::SLOT);
}
