/*
 * Takes a mini game's button from a click to an open window by way of the bundle cache.
 * CheckIsCaching has to run first, because it works out the URL and hash that the cache test, the
 * download and the load share. BtnClick then opens the launcher's window directly, starts a
 * download, or runs LoadAsset, which builds a missing window with its registered builder, hands it
 * to the launcher and ends in OpenGame, where the hub is told. Download results come back through
 * DownloadAssetDone or DownloadAssetFail, which set the marks.
 */
#include "minigames/frame/MiniGameAssetBundle.h"

#include "core/appcore/AssetBundleManager.h"
#include "core/appcore/GameManager.h"
#include "lobby/DragObject.h"
#include "lobby/LayoutKit.h"
#include "lobby/ListGameManager.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/QuickLinkManager.h"
#include "minigames/frame/MiniGameHub.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/look/Layouts.h"

using Platform::GameObject;
using Platform::Handle;

namespace {

// Built on first use, so a window can be registered from another file's static initialiser
// whatever the initialisation order.
std::map<std::string, MiniGameAssetBundle::WindowBuilder>& Windows() {
    static std::map<std::string, MiniGameAssetBundle::WindowBuilder> windows;
    return windows;
}

void SetShown(const Handle<GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

bool SignedIn() {
    auto gm = GameManager::Instance();
    return gm && gm->Connector && gm->Connector->IsLogin;
}

}  // namespace

void MiniGameAssetBundle::Install() {
    LobbyNeighbours::AddMiniGameButton = [](GameObject* button, int32_t id) -> MiniGameButton* { return AddTo(button, id); };
}

// Each name is at once the manifest key, the end of the download URL, the resource name in the
// bundle, the builder's key and the layout name under MiniGames/, so a rename has to reach all of
// them.
const std::map<int32_t, std::string>& MiniGameAssetBundle::BundledGames() {
    static const std::map<int32_t, std::string> games = {{static_cast<int32_t>(EMiniGame::MiniPoker), "minipoker"},
                                                                  {static_cast<int32_t>(EMiniGame::TaiXiu), "taixiu"},
                                                                  {static_cast<int32_t>(EMiniGame::HiLo), "hilo"},
                                                                  {static_cast<int32_t>(EMiniGame::BauCua), "baucua"},
                                                                  {static_cast<int32_t>(EMiniGame::PhucSinh), "phucsinh"},
                                                                  {static_cast<int32_t>(EMiniGame::LuckyWild), "luckywild"},
                                                                  {static_cast<int32_t>(EMiniGame::Lottery), "lottery"},
                                                                  {static_cast<int32_t>(EMiniGame::OTT), "oantuti"},
                                                                  {static_cast<int32_t>(EMiniGame::VQMM), "vqmm"}};
    return games;
}

void MiniGameAssetBundle::RegisterWindow(const std::string& name, WindowBuilder builder) { Windows()[name] = std::move(builder); }
void MiniGameAssetBundle::UnregisterWindow(const std::string& name) { Windows().erase(name); }
const std::map<std::string, MiniGameAssetBundle::WindowBuilder>& MiniGameAssetBundle::RegisteredWindows() { return Windows(); }

MiniGameAssetBundle* MiniGameAssetBundle::AddTo(GameObject* button, int32_t id) {
    auto bundled = BundledGames().find(id);
    // The marks go on before the component, since its Awake runs Init, which looks them up by
    // name; the Find test avoids a second set.
    if (bundled != BundledGames().end() && !button->Find("Download")) LayoutKit::AddDownloadMarks(button);
    auto* b = button->AddComponent<MiniGameAssetBundle>();
    b->Id = id;
    if (bundled != BundledGames().end()) {
        b->IsUseAb = true;
        b->GameName = bundled->second;
    }
    return b;
}

// A missing child leaves its handle empty and SetShown skips it. CheckIsCaching and
// ShowGameDisable repeat the lookup while the Download mark is unknown.
void MiniGameAssetBundle::Init() {
    GameObject* go = GetGameObject();
    _download = go->Find("Download");
    _downloading = go->Find("Downloading");
    _progressObj = go->Find("Progress");
    GameObject* fill = go->Find("Progress/Image");
    _progressImage = fill ? fill->GetComponent<Platform::Image>() : nullptr;
}

void MiniGameAssetBundle::Start() {
    MiniGameButton::Start();  // the click runs BtnClick
    _isCaching = false;
    _isDownloading = false;
    _btnGame = GetComponent<Platform::Button>();
}

// Reads what CheckIsCaching stored, so the answer means nothing until that has run with a manifest
// present.
bool MiniGameAssetBundle::CachedNow() const { return AssetBundleManager::IsVersionCached(_bundleUrl, _gameAssetHash); }

void MiniGameAssetBundle::CheckIsCaching() {
    if (!_download) Init();
    if (!IsUseAb) {
        ShowDownloadDone();
        return;
    }
    // Without the manifest there is no hash to ask about, so the marks stay as they are.
    if (!GameManager::AssetBundleHash128) return;
    const auto& manifest = *GameManager::AssetBundleHash128;
    auto it = manifest.find(GameName);
    _gameAssetHash = it == manifest.end() ? Platform::Hash128() : it->second;
    const DomainConfig* domain = GameManager::DomainInfo();
    // The parts are joined without a separator: for Tai Xiu, the domain's bundle address, then
    // UrlMiniGame(), then taixiu.
    _bundleUrl = (domain ? domain->AssetBundleUrl : std::string()) + AssetBundleManager::UrlMiniGame() + GameName;
    _isCaching = CachedNow();
    if (_isCaching)
        ShowDownloadDone();
    else
        ShowNotDownload();
}

void MiniGameAssetBundle::BtnClick() {
    if (!SignedIn()) return;
    auto launcher = QuickLinkManager::Instance();
    // Asked on each click, because the game's other button may have had the window made in the
    // meantime.
    _miniGameObj = Handle<GameObject>(launcher ? launcher->GetMiniGame(static_cast<EMiniGame>(Id)) : nullptr);
    if (!GameManager::AssetBundleHash128 || !IsUseAb) {
        OpenGame();
        return;
    }
    _isCaching = CachedNow();
    if (!_isCaching) {
        ShowDownloading();
        return;
    }
    // A second click during the load restarts the routine, so two clicks do not end in two
    // windows.
    if (_loadingAsset) StopCoroutine(_loadingAsset);
    _loadingAsset = StartCoroutine(LoadAsset());
}

void MiniGameAssetBundle::ShowDownloading() {
    // Repeated clicks during a download start no second one; they just set the marks again.
    if (!_isDownloading) {
        _isDownloading = true;
        // The callbacks hold a handle instead of a bare this, so one that arrives after the button
        // is destroyed does nothing.
        Handle<MiniGameAssetBundle> self(this);
        StartCoroutine(AssetBundleManager::DownloadAssetBundle(
            _bundleUrl, _gameAssetHash,
            [self](float p) {
                if (auto* b = self.Get()) b->UpdateProgress(p);
            },
            [self] {
                if (auto* b = self.Get()) b->DownloadAssetDone();
            },
            [self] {
                if (auto* b = self.Get()) b->DownloadAssetFail();
            },
            {this, &_downloadWait}));
    }
    SetShown(_download, false);
    SetShown(_downloading, true);
    SetShown(_progressObj, true);
}

void MiniGameAssetBundle::UpdateProgress(float progress) {
    if (auto* fill = _progressImage.Get()) fill->SetFillAmount(progress);
}

void MiniGameAssetBundle::DownloadAssetDone() {
    _isDownloading = false;
    // The lobby tile has marks of its own, so when the launcher's button did the download the grid
    // has to be told by id.
    if (auto grid = ListGameManager::Instance()) grid->ShowDownloadDone(Id);
    ShowDownloadDone();
    if (Id == static_cast<int32_t>(EMiniGame::VQMM)) StartCoroutine(IeDowloadDone());
}

// Goes through BtnClick and not straight to LoadAsset, so sign-in and the cache are checked again
// after the wait.
Platform::Routine MiniGameAssetBundle::IeDowloadDone() {
    co_await Platform::WaitForSeconds(1);
    BtnClick();
}

void MiniGameAssetBundle::DownloadAssetFail() {
    _isDownloading = false;
    ShowNotDownload();
}

void MiniGameAssetBundle::ShowNotDownload() {
    SetShown(_download, true);
    SetShown(_downloading, false);
    SetShown(_progressObj, false);
    // Empties the bar, so a retry does not start with the fill of the failed attempt.
    UpdateProgress(0);
    _isDownloading = false;
}

void MiniGameAssetBundle::ShowDownloadDone() {
    SetShown(_download, false);
    SetShown(_downloading, false);
    SetShown(_progressObj, false);
}

void MiniGameAssetBundle::ShowGameDisable() {
    MiniGameButton::ShowGameDisable();
    GetGameObject()->SetActive(false);
    if (!_download) Init();
    ShowDownloadDone();
}

Platform::Routine MiniGameAssetBundle::LoadAsset() {
    if (_miniGameObj) {
        OpenGame();
        co_return;
    }
    // The routine and its callbacks are named first: temporaries inside a co_await expression
    // are not safe with every compiler.
    Handle<MiniGameAssetBundle> self(this);
    std::function<void(float)> update = [self](float p) {
        if (auto* b = self.Get()) b->UpdateProgress(p);
    };
    std::function<void()> ok = [self] {
        if (auto* b = self.Get()) b->DownloadAssetDone();
    };
    std::function<void()> fail = [self] {
        if (auto* b = self.Get()) b->DownloadAssetFail();
    };
    Platform::Routine download = AssetBundleManager::DownloadAssetBundle(_bundleUrl, _gameAssetHash, update, ok, fail);
    co_await download;
    auto bundle = AssetBundleManager::GetAssetBundle(_bundleUrl);
    if (!bundle) co_return;
    // The window asset loads over a frame, as an asynchronous asset load does.
    co_await Platform::NextFrame();
    const Platform::BundleResource* asset = bundle->FindResource(GameName);
    // Looked up after the frame's wait, so a window unregistered meanwhile is noticed and the
    // iterator is fresh.
    auto builder = Windows().find(GameName);
    // The null test comes before the type is read. Ending here leaves _miniGameObj empty, so a
    // later click tries the load again.
    if (!asset || asset->type != WindowResourceType || builder == Windows().end()) {
        Platform::Log::Warning("mini game " + std::to_string(Id) + ": the bundle has no window " + GameName);
        co_return;
    }
    SetMiniGameToQuickLink();
}

GameObject* MiniGameAssetBundle::MakeWindow(const std::string& name) {
    auto launcher = QuickLinkManager::Instance();
    auto builder = Windows().find(name);
    if (!launcher || builder == Windows().end() || !builder->second) return nullptr;
    GameObject* go = builder->second(launcher->GetGameObject());
    if (!go) return nullptr;
    // Each window is a screen of its own, laid out by its own file.
    Platform::Layouts::Apply(go, "MiniGames/" + name);
    // A window floats: dragged by its title (or any bare part of its ground), it follows the
    // pointer and stays on the screen.
    go->AddComponent<DragObject>()->KeepOnScreen = true;
    Platform::Transform* t = go->GetTransform();
    // Set after the layout is applied, so the window starts at the launcher's origin and at full
    // scale whatever the layout gave its root.
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    return go;
}

void MiniGameAssetBundle::SetMiniGameToQuickLink() {
    auto launcher = QuickLinkManager::Instance();
    GameObject* go = MakeWindow(GameName);
    if (!launcher || !go) return;
    _miniGameObj = Handle<GameObject>(go);
    // The launcher has to hold the window before it opens: the hub looks there once connected, and
    // the game's other button finds it there instead of building a second one.
    launcher->SetMiniGame(go, static_cast<EMiniGame>(Id));
    OpenGame();
}

void MiniGameAssetBundle::OpenGame() {
    GameObject* window = _miniGameObj.Get();
    // A window already open is left alone, so another click neither reorders the windows nor
    // repeats the enter call.
    if (!window || window->ActiveInHierarchy()) return;
    window->SetActive(true);
    window->SetAsLastSibling();
    if (auto launcher = QuickLinkManager::Instance()) launcher->SetSiblingMenu();
    if (auto* hub = MiniGameHub::Current()) hub->InitHub(Id);
}

// A clone starts with its source's handles; without the remapping its marks would show and hide on
// the source button.
void MiniGameAssetBundle::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_progressImage);
    map.Remap(_download);
    map.Remap(_downloading);
    map.Remap(_progressObj);
    map.Remap(_btnGame);
    map.Remap(_miniGameObj);
}

std::string MiniGameAssetBundle::Describe() const {
    std::string d = MiniGameButton::Describe();
    if (!IsUseAb) return d;
    d += " bundle=" + GameName;
    if (_isDownloading) {
        // The fill runs from 0 to 1 and the cast drops the fraction, so 0.756 reads as 75%.
        const float p = _progressImage ? _progressImage->FillAmount() : 0.f;
        return d + " downloading " + std::to_string(static_cast<int>(p * 100)) + "%";
    }
    if (_download && _download->ActiveSelf()) return d + " not downloaded";
    return d + (_isCaching || CachedNow() ? " ready" : "");
}
