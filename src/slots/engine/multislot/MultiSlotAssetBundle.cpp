/*
 * Counts which theme bundles are missing from the cache and, on a tap, either fetches them or
 * opens the scene. CheckIsCaching rebuilds the list and the missing count; OnChooseGame acts on
 * that count and starts DownLoadAsset, whose callbacks move the bar, lower the count and close the
 * pass. _isDownloading spans the whole pass and keeps a second tap from starting another.
 */
#include "slots/engine/multislot/MultiSlotAssetBundle.h"

#include "core/appcore/AssetBundleManager.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "lobby/ListGameManager.h"
#include "slots/engine/multislot/MultiSlotManager.h"

using Platform::GameObject;
using Platform::Handle;

namespace {

void Shown(const Handle<GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

}  // namespace

MultiSlotAssetBundle* MultiSlotAssetBundle::AddTo(GameObject* tile) {
    if (!tile->Find("Download")) LayoutKit::AddDownloadMarks(tile);
    auto* bundle = tile->AddComponent<MultiSlotAssetBundle>();
    bundle->AssetBundleName = MultiSlotManager::CanvasNames();
    return bundle;
}

void MultiSlotAssetBundle::Awake() { Init(); }

void MultiSlotAssetBundle::Init() {
    GameObject* go = GetGameObject();
    // Init is public and may run again; the button handle doubles as the mark that the click is
    // already bound.
    if (!_btnGame) {
        _btnGame = GetComponent<Platform::Button>();
        LayoutKit::Bind(this, _btnGame, &MultiSlotAssetBundle::OnChooseGame);
    }
    GameObject* fill = go->Find("Progress/Image");
    _imgprogress = fill ? fill->GetComponent<Platform::Image>() : nullptr;
    _downloadObj = go->Find("Download");
    _downloadingObj = go->Find("Downloading");
    _progressObj = go->Find("Progress");
    CheckIsCaching();
}

void MultiSlotAssetBundle::OnEnable() {
    const GameConfig* config = GameManager::GameConfig();
    bool offered = false;
    if (config && config->GamesAvaiable)
        for (const GameAvaiableConfig& entry : *config->GamesAvaiable)
            if (entry.GameId == GameId) {
                offered = entry.IsAvaiable;
                break;
            }
    // The first entry with this id decides. Without a configuration, a list or a matching entry
    // the tile is hidden as well.
    if (!offered) GetGameObject()->SetActive(false);
}

void MultiSlotAssetBundle::CheckIsCaching() {
    _assetBundle.clear();
    _assetNumber = 0;
    for (const std::string& name : AssetBundleName) {
        const std::string url = MultiSlotManager::GameBundleUrl(name);
        const Platform::Hash128 version = MultiSlotManager::GameBundleHash(name);
        const bool cached = AssetBundleManager::IsVersionCached(url, version);
        if (!cached) ++_assetNumber;
        _assetBundle.emplace_back(version, url, cached);
    }
    if (_assetNumber > 0) ShowNotDownLoad();
    else ShowDownLoadDone();
}

void MultiSlotAssetBundle::OnChooseGame() {
    CheckIsCaching();
    if (_isDownloading) return;
    if (_assetNumber > 0) {
        if (auto* fill = _imgprogress.Get()) fill->SetFillAmount(0);
        // The count at the start of the pass stays fixed as the divisor of the bar, while
        // _assetNumber falls with each finished bundle.
        _maxAssetNumber = _assetNumber;
        _progress = 0;
        StartCoroutine(DownLoadAsset());
        return;
    }
    auto gm = GameManager::Instance();
    if (!gm) return;
    gm->CurGame = EGame::None;
    gm->LoadScene("MultiSlotScene");
}

Platform::Routine MultiSlotAssetBundle::DownLoadAsset() {
    _isDownloading = true;
    _failed = false;
    Shown(_downloadObj, false);
    Shown(_downloadingObj, true);
    Shown(_progressObj, true);
    Handle<MultiSlotAssetBundle> self(this);
    // The loop walks a copy, because a tap during a download still runs CheckIsCaching, which
    // clears and refills _assetBundle while this routine is suspended.
    for (const AssetBundleModel model : std::vector<AssetBundleModel>(_assetBundle)) {
        if (!model.IsCaching) {
            // The callbacks are named first: temporaries inside a co_await expression are not
            // safe with every compiler.
            std::function<void(float)> update = [self](float p) {
                if (auto* b = self.Get()) b->UpdateProgress(p);
            };
            std::function<void()> ok = [self] {
                if (auto* b = self.Get()) b->DownloadAssetDone();
            };
            std::function<void()> fail = [self] {
                if (auto* b = self.Get()) b->DownloadAssetFail();
            };
            Platform::Routine download =
                AssetBundleManager::DownloadAssetBundle(model.BundleUrl, model.GameAssetHash, update, ok, fail, {this, &_downloadWait});
            co_await download;
        }
        // Unload comes before the failure check, so it is called for cached, downloaded and failed
        // entries alike.
        AssetBundleManager::Unload(model.BundleUrl, true);
        if (_failed) co_return;
    }
}

void MultiSlotAssetBundle::UpdateProgress(float progress) {
    if (_assetNumber <= 0 || _maxAssetNumber <= 0) return;
    // _progress holds the finished share and the running bundle adds its part: with four missing,
    // two done and the third half loaded, the bar stands at 0.5 + 0.5 / 4 = 0.625.
    if (auto* fill = _imgprogress.Get()) fill->SetFillAmount(_progress + progress / static_cast<float>(_maxAssetNumber));
}

void MultiSlotAssetBundle::DownloadAssetDone() {
    --_assetNumber;
    if (_maxAssetNumber > 0) _progress += 1.f / static_cast<float>(_maxAssetNumber);
    // Marks, lobby grid and flag change only once the last missing bundle has arrived; until then
    // the loop in DownLoadAsset goes on to the next one.
    if (_assetNumber > 0) return;
    ShowDownLoadDone();
    if (auto grid = ListGameManager::Instance(); grid.IsAlive()) grid->CheckGameStatus();
    _isDownloading = false;
}

void MultiSlotAssetBundle::DownloadAssetFail() {
    // DownLoadAsset reads this flag after its await and leaves the loop, so the remaining bundles
    // wait for the next tap.
    _failed = true;
    _isDownloading = false;
    ShowNotDownLoad();
}

void MultiSlotAssetBundle::ShowNotDownLoad() {
    Shown(_downloadObj, true);
    Shown(_downloadingObj, false);
    Shown(_progressObj, false);
    if (auto* fill = _imgprogress.Get()) fill->SetFillAmount(0);
}

void MultiSlotAssetBundle::ShowDownLoadDone() {
    Shown(_downloadObj, false);
    Shown(_downloadingObj, false);
    Shown(_progressObj, false);
}

float MultiSlotAssetBundle::Progress() const { return _imgprogress ? _imgprogress->FillAmount() : 0.f; }

std::string MultiSlotAssetBundle::Describe() const {
    std::string d = "multi-slot tile";
    // Adding 0.5 before the cast rounds to the nearest percent: 0.625 is told as 63%.
    if (_isDownloading) return d + " downloading " + std::to_string(static_cast<int>(Progress() * 100 + 0.5f)) + "%";
    return d + (_assetNumber > 0 ? " not downloaded (" + std::to_string(_assetNumber) + " missing)" : " ready");
}

void MultiSlotAssetBundle::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_btnGame);
    map.Remap(_imgprogress);
    map.Remap(_downloadObj);
    map.Remap(_downloadingObj);
    map.Remap(_progressObj);
}
