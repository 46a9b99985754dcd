#pragma once
// SlotAssetBundleManager: a scene component that replaces the scene's own canvas (the object named
// "Canvas") with a slot game canvas from a bundle, drawn by the scene's camera in the sorting
// layer "Slot", and installs the shared overlay in it (slot jackpot list). While the game canvas
// loads, and for good when it cannot be had, the scene's own canvas shows. A canvas template set
// with the layout is used without downloading. Main thread only.

#include <string>

#include "platform/bundles/Hash128.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "slots/engine/multislot/MultiSlotManager.h"

class SlotAssetBundleManager : public Platform::Component {
public:
    std::string AssetBundleName;
    MultiSlotManager::CanvasBuilder CanvasObj;
    Platform::Handle<Platform::Camera> MainCamera;

    Platform::Routine LoadAsset();
    void AddCanvasToScene();

    Platform::GameObject* GameCanvas() const { return _myCanvasObj.Get(); }
    const std::string& BundleUrl() const { return _bundleUrl; }
    std::string TypeName() const override { return "SlotAssetBundleManager"; }

protected:
    void Awake() override;
    void Start() override;

private:
    Platform::Handle<Platform::GameObject> _myCanvasObj;
    Platform::Handle<Platform::Canvas> _myCanvas;
    Platform::Handle<Platform::Canvas> _normalCanvas;
    std::string _bundleUrl;
    Platform::Hash128 _gameAssetHash;
};
