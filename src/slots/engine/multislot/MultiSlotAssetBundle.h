#pragma once
// MultiSlotAssetBundle: the lobby tile of the multi-slot game. It checks whether the bundles of
// the four theme canvases are in the device's bundle cache, downloads the missing ones one at a
// time behind its progress bar when tapped, and, once all are there, opens "MultiSlotScene" on
// the next tap. It hides itself while the configuration does not offer its game.
//
// A download that fails ends the pass: the tile shows its not-downloaded mark again and the next
// tap retries what is still missing; each pass starts its bar from 0. A download that stalls (no
// byte for AssetBundleManager::StallSeconds) is told to the player and fails so. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "core/MessageContext.h"
#include "core/appcore/AssetBundleModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

class MultiSlotAssetBundle : public Platform::Component {
public:
    // Gives `tile` the marks and this component (game 990, the four canvases).
    static MultiSlotAssetBundle* AddTo(Platform::GameObject* tile);

    int32_t GameId = 990;
    std::vector<std::string> AssetBundleName;

    void Init();
    void CheckIsCaching();
    void OnChooseGame();
    Platform::Routine DownLoadAsset();
    void UpdateProgress(float progress);
    void DownloadAssetDone();
    void DownloadAssetFail();
    void ShowNotDownLoad();
    void ShowDownLoadDone();

    bool IsDownloading() const { return _isDownloading; }
    int AssetNumber() const { return _assetNumber; }
    int MaxAssetNumber() const { return _maxAssetNumber; }
    float Progress() const;
    const std::vector<AssetBundleModel>& Bundles() const { return _assetBundle; }

    std::string Describe() const override;
    std::string TypeName() const override { return "MultiSlotAssetBundle"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::vector<AssetBundleModel> _assetBundle;
    bool _isDownloading = false;
    Platform::Handle<Platform::Button> _btnGame;
    Platform::Handle<Platform::Image> _imgprogress;
    Platform::Handle<Platform::GameObject> _downloadObj, _downloadingObj, _progressObj;
    int _assetNumber = 0;
    int _maxAssetNumber = 0;
    float _progress = 0;
    bool _failed = false;
    MessageContext _downloadWait{"multi-slot download"};
};
