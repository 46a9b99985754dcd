#pragma once
// MiniGameAssetBundle: the button of one mini game, as a tile of the lobby grid and as a button of
// the launcher. It shows whether the game's window bundle is on the device ("Download",
// "Downloading" with the "Progress" bar, or no mark); a click while signed in downloads the bundle
// (opening nothing; a download that stalls is told and ends as a failure), or loads the window from the cached bundle, places it under the launcher and
// opens it, which connects the mini-game hub and sends the game's enter call. A window is made
// once and from then on only shown and hidden; both buttons of a game find it in the launcher.
//
// A bundle carries the window as a resource of type "window" named after the bundle; the window's
// layout builder is compiled in and registered by the game (RegisterWindow). Main thread only.

#include <functional>
#include <map>
#include <string>

#include "lobby/MiniGameButton.h"
#include "core/MessageContext.h"
#include "platform/bundles/Hash128.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

class MiniGameAssetBundle : public MiniGameButton {
public:
    // Builds a game's window, inactive, under `parent`; returns it.
    using WindowBuilder = std::function<Platform::GameObject*(Platform::GameObject* parent)>;
    static constexpr const char* WindowResourceType = "window";

    // Makes the lobby's and the launcher's mini-game buttons of this kind (the program calls it once).
    static void Install();
    // The games whose windows ship in bundles, by id: the bundle (and window) name.
    static const std::map<int32_t, std::string>& BundledGames();
    static void RegisterWindow(const std::string& name, WindowBuilder builder);
    static void UnregisterWindow(const std::string& name);
    // The windows registered now, by name (the screen census builds each).
    static const std::map<std::string, WindowBuilder>& RegisteredWindows();
    // Builds the window `name` under the launcher as a download opens it (laid out, floating),
    // inactive; nullptr without a launcher or a builder of that name.
    static Platform::GameObject* MakeWindow(const std::string& name);
    // Gives `button` the marks (when missing) and this component for the game `id`.
    static MiniGameAssetBundle* AddTo(Platform::GameObject* button, int32_t id);

    bool IsUseAb = false;
    std::string GameName;

    void Init();
    void CheckIsCaching() override;
    void ShowGameDisable() override;
    void ShowDownloadDone() override;
    void BtnClick() override;
    void ShowNotDownload();
    void ShowDownloading();
    void UpdateProgress(float progress);
    void DownloadAssetDone();
    void DownloadAssetFail();
    void OpenGame();
    Platform::Routine LoadAsset();
    Platform::Routine IeDowloadDone();
    void SetMiniGameToQuickLink();

    bool IsDownloading() const { return _isDownloading; }
    const std::string& BundleUrl() const { return _bundleUrl; }
    Platform::GameObject* Window() const { return _miniGameObj.Get(); }

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "MiniGameAssetBundle"; }

protected:
    void Awake() override { Init(); }
    void Start() override;

private:
    bool CachedNow() const;

    Platform::Hash128 _gameAssetHash;
    std::string _bundleUrl;
    bool _isCaching = false;
    bool _isDownloading = false;
    MessageContext _downloadWait{"mini-game download"};  // the bar's wait (a stalled download is told)
    Platform::RoutineHandle _loadingAsset;
    Platform::Handle<Platform::Image> _progressImage;
    Platform::Handle<Platform::GameObject> _download, _downloading, _progressObj;
    Platform::Handle<Platform::Button> _btnGame;
    Platform::Handle<Platform::GameObject> _miniGameObj;
};
