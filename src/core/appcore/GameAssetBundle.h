#pragma once
// GameAssetBundle: a lobby tile of one game. A game that ships in a bundle shows whether its
// bundle is cached: the "Download" badge when it is not, the "Downloading" badge and the
// "Progress" bar while its download runs, no badge when it is ready. A tap on a tile that is not
// downloaded starts the download; a tap on a ready tile loads the bundle behind the spinner and
// opens the game through the lobby; a tile without a bundle (or any tile before the configuration
// is loaded) opens the game at once. A tap while another tile downloads the same bundle shows
// "app005". A download that stalls (AssetBundleManager::StallSeconds without a byte) is told to
// the player and ends as a failure: the tile is not downloaded again and takes a tap.

#include <string>

#include "core/appcore/AssetBundleModel.h"
#include "net/config/GameIds.h"
#include "core/MessageContext.h"
#include "platform/bundles/Hash128.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/core/Routine.h"

class GameAssetBundle : public Platform::Component {
public:
    bool IsUseAb = false;
    int32_t GameId = 0;
    EGameType GameType = EGameType::AllGame;
    std::string AssetBundleName;

    void Init();
    void BtnClick();
    // Reads the tile's version from the manifest and shows whether the cache holds it.
    void CheckIsCaching();
    void ShowNotDownload();
    void ShowDownloading();
    void ShowDownloadDone();
    void ShowGameDisable();
    void UnloadAsset();
    Platform::Routine LoadAsset();
    void UpdateProgress(float progress);
    void DownloadAssetDone();
    void DownloadAssetFail();

    // The descriptor of the tile's bundle as last checked.
    AssetBundleModel Model() const { return AssetBundleModel(_gameAssetHash, _bundleUrl, _isCaching); }
    bool IsDownloading() const { return _isDownloading; }

    std::string Describe() const override;
    std::string TypeName() const override { return "GameAssetBundle"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void Awake() override { Init(); }
    void Start() override;

private:
    std::string _gameAssetName;
    Platform::Hash128 _gameAssetHash;
    std::string _bundleUrl;
    bool _isCaching = false;
    bool _isDownloading = false;
    MessageContext _downloadWait{"game download"};  // the bar's wait (a stalled download is told)
    Platform::Handle<Platform::Button> _btnGame;
    Platform::Handle<Platform::Image> _imgprogress;
    Platform::Handle<Platform::GameObject> _download, _downloading, _progress;
};
