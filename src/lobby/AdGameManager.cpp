/*
 * Downloads the configured advert pictures and shows them in turn on one image, each with its own
 * click target and display time. Enabling the object runs Init, which copies the configuration and
 * starts either the download pass or, when no picture is missing, the display loop; a finished
 * download pass starts the loop itself. Sprites are kept by picture name and survive disabling, so
 * a later enable fetches only what is missing. The bundles stay loaded until the object is
 * destroyed.
 */
#include "lobby/AdGameManager.h"

#include <algorithm>

#include "core/Utils.h"
#include "core/appcore/AssetBundleManager.h"
#include "core/appcore/GameManager.h"
#include "lobby/ListGameManager.h"
#include "lobby/ServiceSlot.h"
#include "net/config/DomainConfig.h"
#include "net/config/GameConfig.h"
#include "platform/engine/assets/Picture.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/device/Application.h"

using Platform::Handle;

namespace {

// Turns the cache's callback into a Load that a coroutine can poll frame by frame.
class CachedAdvertBundles : public IAdvertBundles {
public:
    std::shared_ptr<Load> LoadBundle(const std::string& url, const Platform::Hash128& version) override {
        auto load = std::make_shared<Load>();
        Platform::BundleCache* cache = AssetBundleManager::BundleCache();
        if (!cache) {
            // Marked done at once, otherwise the routine that polls this load would wait forever.
            load->done = true;
            load->error = "no bundle cache";
            return load;
        }
        // The callback holds the load weakly: if the waiting routine is stopped and lets go of it,
        // a late answer is simply dropped.
        std::weak_ptr<Load> weak = load;
        cache->LoadFromCacheOrDownload(url, version, [weak](const Platform::BundleRequest& request) {
            auto l = weak.lock();
            if (!l) return;
            l->bundle = request.Bundle();
            l->error = request.Error();
            l->done = true;
        });
        return load;
    }
};

}  // namespace

using AdvertBundlesSlot = ServiceSlot<IAdvertBundles, CachedAdvertBundles>;

void AdGameManager::SetBundles(std::shared_ptr<IAdvertBundles> bundles) { AdvertBundlesSlot::Set(std::move(bundles)); }

IAdvertBundles& AdGameManager::Bundles() { return AdvertBundlesSlot::Get(); }

void AdGameManager::Awake() {
    _btnAd = Handle<Platform::Button>(GetGameObject()->GetComponent<Platform::Button>());
    _imgAd = Handle<Platform::Image>(GetGameObject()->GetComponent<Platform::Image>());
}

void AdGameManager::OnEnable() { Init(); }

void AdGameManager::Init() {
    const ::GameConfig* config = GameManager::GameConfig();
    // Without a configuration nothing starts here; the next enable tries again.
    if (!GameManager::IsGetConfig || !config) return;
    // A copy: the rotation must not read a list that a new configuration replaced.
    _adConfigs = config->AdGameConfigs.value_or(std::vector<AdGameConfig>{});
    // An empty list counts as complete and goes to Show. An entry without a name never does, so
    // each enable then repeats the download pass, which skips the pictures already held.
    if (!Complete())
        StartCoroutine(DownloadImageAll());
    else
        StartCoroutine(Show());
}

void AdGameManager::OnDisable() { StopAllCoroutines(); }

void AdGameManager::OnDestroy() {
    _listSprites.clear();
    for (auto& bundle : _assetBundles)
        if (bundle) bundle->Unload(true);
    _assetBundles.clear();
}

bool AdGameManager::Complete() const {
    return std::all_of(_adConfigs.begin(), _adConfigs.end(),
                       [this](const AdGameConfig& a) { return a.ImgName && _listSprites.contains(*a.ImgName); });
}

// Gives indices into `_adConfigs`, so time-out and link stay reachable: three entries of which the
// second has no picture yield 0 and 2.
std::vector<size_t> AdGameManager::ShownEntries() const {
    std::vector<size_t> out;
    for (size_t i = 0; i < _adConfigs.size(); ++i)
        if (_adConfigs[i].ImgName && _listSprites.contains(*_adConfigs[i].ImgName)) out.push_back(i);
    return out;
}

Platform::Routine AdGameManager::DownloadImageAll() {
    // Fully transparent until Show sets the colour back to white.
    if (auto* image = _imgAd.Get()) image->SetColor({1, 1, 1, 0});
    // The loop suspends at each download, and Init may assign `_adConfigs` meanwhile, which would
    // invalidate references into it.
    const std::vector<AdGameConfig> entries = _adConfigs;
    for (const AdGameConfig& entry : entries) {
        // Only what is missing: a picture held from an earlier pass is not fetched twice.
        if (!entry.ImgName || entry.ImgName->empty() || _listSprites.contains(*entry.ImgName)) continue;
        co_await DownLoadImage(*entry.ImgName);
    }
    // One picture is enough to start; failed ones are left out of the rotation.
    if (!_listSprites.empty()) StartCoroutine(Show());
}

// The name is taken by value so that it lives in the coroutine's frame across the waits. Failures
// are logged and leave the name out of `_listSprites`, which makes a later pass try it again.
Platform::Routine AdGameManager::DownLoadImage(std::string imgName) {
    const ::DomainConfig* domain = GameManager::DomainInfo();
    const std::string url = (domain ? domain->AssetBundleUrl : std::string()) + AssetBundleManager::UrlAds() + imgName;
    // This fixed version is used when the hash list is absent, lacks the name or holds an invalid
    // hash for it.
    Platform::Hash128 version = Platform::Hash128::FromWords(1, 1, 1, 1);
    if (GameManager::AssetBundleHash128) {
        auto it = GameManager::AssetBundleHash128->find(imgName);
        if (it != GameManager::AssetBundleHash128->end() && it->second.IsValid()) version = it->second;
    }
    auto load = Bundles().LoadBundle(url, version);
    while (!load->done) co_await Platform::NextFrame();
    if (!load->bundle) {
        Platform::Log::Error("advert " + url + ": " + load->error);
        co_return;
    }
    // Stored before the picture is checked, so OnDestroy unloads the bundle even when decoding
    // fails.
    _assetBundles.push_back(load->bundle);
    const Platform::BundleResource* resource = load->bundle->FindResource(imgName);
    // This text stands when the resource is missing; otherwise Decode is given the string for its
    // own error.
    std::string error = "the bundle has no picture " + imgName;
    std::optional<Platform::Picture> picture;
    if (resource)
        picture = Platform::Picture::Decode(reinterpret_cast<const uint8_t*>(resource->data.data()),
                                            resource->data.size(), &error);
    if (!picture) {
        Platform::Log::Error("advert " + url + ": " + error);
        co_return;
    }
    auto sprite = std::make_shared<Platform::Sprite>();
    sprite->name = imgName;
    // The size has to be read before the picture is moved from on the next line.
    sprite->size = {static_cast<float>(picture->Width()), static_cast<float>(picture->Height())};
    sprite->picture = std::make_shared<const Platform::Picture>(std::move(*picture));
    _listSprites[imgName] = std::move(sprite);
}

Platform::Routine AdGameManager::Show() {
    if (_listSprites.empty()) co_return;
    Handle<Platform::Image> image = _imgAd;
    if (auto* i = image.Get()) i->SetColor(Platform::Color::White());
    // 0 to N inclusive; N stands for the first advert.
    size_t index = static_cast<size_t>(Platform::Random::Range(0, static_cast<int>(ShownEntries().size()) + 1));
    while (GetGameObject()->ActiveInHierarchy()) {
        // Rebuilt each turn, as the configuration and the held pictures can change during the
        // waits; the index is then checked against the new length.
        const std::vector<size_t> shown = ShownEntries();
        if (shown.empty()) co_return;
        if (index >= shown.size()) index = 0;
        const size_t entry = shown[index];
        const AdGameConfig& ad = _adConfigs[entry];
        _shownEntry = static_cast<int>(entry);
        if (auto* i = image.Get()) {
            i->SetSprite(_listSprites[*ad.ImgName]);
            i->SetNativeSize();
        }
        Handle<AdGameManager> self(this);
        // The handler keeps the entry's index, so a click opens the link of the advert on display,
        // not of a position in the shown list.
        Utils::ClickListener(_btnAd.Get(), [self, entry] {
            if (auto* a = self.Get()) a->OnClickAd(entry);
        });
        // Copied because `ad` refers into `_adConfigs`, which may be replaced during the waits
        // below.
        const int32_t timeOut = ad.TimeOut;
        // Each fade takes a fifth of the time-out on top of it: a time-out of 10 gives 2 s in, 10
        // s shown and 2 s out, 14 s in all.
        const float fade = static_cast<float>(timeOut) / 5.f;
        co_await Utils::FadeIn(image.Get(), fade);
        co_await Platform::WaitForSeconds(std::max<int32_t>(timeOut, 0));
        co_await Utils::FadeOut(image.Get(), fade);
        // A time-out of 0 or less would otherwise turn the pictures over within one frame.
        if (timeOut <= 0) co_await Platform::NextFrame();
        ++index;
    }
}

void AdGameManager::OnClickAd(size_t entry) {
    // The configuration may have become shorter since the listener was set.
    if (entry >= _adConfigs.size()) return;
    const std::string link = _adConfigs[entry].EventUrl.value_or("");
    if (link.empty()) return;
    // A link with the marker opens the guide inside the app; it never goes to the browser, even
    // when there is no game list to show the guide.
    if (link.find(GuideMarker) != std::string::npos) {
        if (auto grid = ListGameManager::Instance()) grid->ShowGuideVesk();
        return;
    }
    Platform::Application::OpenURL(link);
}

std::string AdGameManager::Describe() const {
    std::string out = std::to_string(_listSprites.size()) + "/" + std::to_string(_adConfigs.size()) + " pictures";
    // Negative values are ruled out before the cast to an unsigned index, and the upper bound
    // guards against a list that has shrunk.
    if (_shownEntry >= 0 && static_cast<size_t>(_shownEntry) < _adConfigs.size())
        out += ", showing " + _adConfigs[static_cast<size_t>(_shownEntry)].ImgName.value_or("");
    return out;
}
