#include "core/appcore/GameAssetBundle.h"

#include <cctype>

#include "core/VerrinLocalization.h"
#include "core/appcore/AssetBundleManager.h"
#include "core/appcore/GameManager.h"
#include "core/appcore/IMenuManager.h"
#include "platform/engine/core/Log.h"

namespace {

void SetShown(const Platform::Handle<Platform::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

Platform::Handle<IMenuManager> Menu() {
    auto gm = GameManager::Instance();
    return gm ? gm->MenuManager : Platform::Handle<IMenuManager>();
}

}  // namespace

void GameAssetBundle::Init() {
    Platform::GameObject* go = GetGameObject();
    _download = go->Find("Download");
    _downloading = go->Find("Downloading");
    _progress = go->Find("Progress");
    Platform::GameObject* fill = go->Find("Progress/Image");
    _imgprogress = fill ? fill->GetComponent<Platform::Image>() : nullptr;
    _btnGame = GetComponent<Platform::Button>();
}

void GameAssetBundle::Start() {
    if (auto* button = _btnGame.Get()) button->OnClick().AddListener(this, [this] { BtnClick(); });
}

void GameAssetBundle::CheckIsCaching() {
    if (!_download || !_downloading || !_progress) Init();
    if (IsUseAb) {
        if (!GameManager::AssetBundleHash128) return;
        _gameAssetName.clear();
        for (unsigned char c : AssetBundleName) _gameAssetName.push_back(static_cast<char>(std::tolower(c)));
        if (_gameAssetName.empty()) {
            Platform::Log::Warning("AssetName cannot be null");
            return;
        }
        auto& manifest = *GameManager::AssetBundleHash128;
        auto it = manifest.find(_gameAssetName);
        _gameAssetHash = it == manifest.end() ? Platform::Hash128() : it->second;
        const DomainConfig* domain = GameManager::DomainInfo();
        _bundleUrl = (domain ? domain->AssetBundleUrl : std::string()) + AssetBundleManager::UrlGameAsset() + _gameAssetName;
        _isCaching = AssetBundleManager::IsVersionCached(_bundleUrl, _gameAssetHash);
        if (!_isCaching) {
            ShowNotDownload();
            return;
        }
    }
    ShowDownloadDone();
}

void GameAssetBundle::BtnClick() {
    auto menu = Menu();
    if (!GameManager::AssetBundleHash128 || !IsUseAb) {
        if (menu) menu->ChooseGame(GameId);
        return;
    }
    if (_isDownloading) return;
    _isCaching = AssetBundleManager::IsVersionCached(_bundleUrl, _gameAssetHash);
    if (_isCaching) {
        if (menu) StartCoroutine(menu->ShowChooseRoom(LoadAsset(), *this));
        return;
    }
    if (!AssetBundleManager::GetWWW(_bundleUrl)) {
        ShowDownloading();
        return;
    }
    if (auto gm = GameManager::Instance(); gm && gm->MessageCommander)
        gm->MessageCommander->Show(VerrinLocalization::GetTranslationText("app005"));
    ShowDownloadDone();
}

void GameAssetBundle::ShowDownloading() {
    SetShown(_download, false);
    SetShown(_downloading, true);
    SetShown(_progress, true);
    if (_isDownloading) return;
    _isDownloading = true;
    Platform::Handle<GameAssetBundle> self(this);
    StartCoroutine(AssetBundleManager::DownloadAssetBundle(
        _bundleUrl, _gameAssetHash,
        [self](float p) {
            if (auto* t = self.Get()) t->UpdateProgress(p);
        },
        [self] {
            if (auto* t = self.Get()) t->DownloadAssetDone();
        },
        [self] {
            if (auto* t = self.Get()) t->DownloadAssetFail();
        },
        {this, &_downloadWait}));
}

void GameAssetBundle::UpdateProgress(float progress) {
    if (auto* fill = _imgprogress.Get()) fill->SetFillAmount(progress);
}

void GameAssetBundle::DownloadAssetDone() {
    _isDownloading = false;
    ShowDownloadDone();
}

void GameAssetBundle::DownloadAssetFail() {
    _isDownloading = false;
    ShowNotDownload();
}

void GameAssetBundle::ShowNotDownload() {
    _isDownloading = false;
    SetShown(_download, true);
    SetShown(_downloading, false);
    SetShown(_progress, false);
    UpdateProgress(0);
}

void GameAssetBundle::ShowDownloadDone() {
    SetShown(_download, false);
    SetShown(_downloading, false);
    SetShown(_progress, false);
}

void GameAssetBundle::ShowGameDisable() {
    GetGameObject()->SetActive(false);
    if (!_download || !_downloading || !_progress) Init();
    ShowDownloadDone();
}

void GameAssetBundle::UnloadAsset() { AssetBundleManager::Unload(_bundleUrl, true); }

Platform::Routine GameAssetBundle::LoadAsset() {
    auto gm = GameManager::Instance();
    if (gm) gm->ShowLoading();
    co_await AssetBundleManager::DownloadAssetBundle(_bundleUrl, _gameAssetHash);
    if (auto kept = GameManager::Instance()) kept->HideLoading();
}

std::string GameAssetBundle::Describe() const {
    std::string d = "game=" + std::to_string(GameId);
    if (!IsUseAb) return d;
    d += " bundle=" + AssetBundleName;
    if (_isDownloading) {
        const float p = _imgprogress ? _imgprogress->FillAmount() : 0.f;
        return d + " downloading " + std::to_string(static_cast<int>(p * 100)) + "%";
    }
    if (_download && _download->ActiveSelf()) return d + " not downloaded";
    return d + (GameManager::AssetBundleHash128 ? " ready" : "");
}

void GameAssetBundle::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_btnGame);
    map.Remap(_imgprogress);
    map.Remap(_download);
    map.Remap(_downloading);
    map.Remap(_progress);
}
