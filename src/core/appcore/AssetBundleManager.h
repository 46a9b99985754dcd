#pragma once
// AssetBundleManager: the one registry and downloader of asset bundles of the run. Every bundle
// user (lobby tiles, mini-game buttons, the multi-slot screen, the shop, the fish games) goes
// through DownloadAssetBundle, so one address is downloaded once however many ask for it at the
// same time: later callers join the download in flight and every one of them gets its outcome
// (ok or failure). Loaded bundles stay registered by address for the rest of the run unless
// unloaded. The bytes live in the engine's bundle cache (keyed by address and version hash), whose
// expiry this manager sets to 14 days.
//
// Bundle server layout, relative to DomainConfig.AssetBundleUrl (which already ends in the app's
// version folder): "Android/CRCOutput.json" (the manifest), "Android/common", and the folders
// "games/", "minigames/", "shop/" and "ads/" under "Android/".
//
// Main thread only; SyncRoot guards the two tables for look-ups made while routines run.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/BundleCache.h"
#include "platform/bundles/BundleRequest.h"
#include "platform/bundles/Hash128.h"
#include "core/MessageContext.h"
#include "platform/engine/core/Routine.h"

// A bundle download the player waits for (a tile's bar): a wait of `context` on `owner`, started
// again by every byte that comes. After AssetBundleManager::StallSeconds without one the player is
// told, the download is ended (so the next ask starts a new one) and its `fail` runs: the way on
// is the caller's. A download nobody watches (a theme's sounds) has only the connection's own
// time-out.
struct BundleWatch {
    ::Platform::Component* owner = nullptr;
    MessageContext* context = nullptr;
};

class AssetBundleManager {
public:
    AssetBundleManager() = delete;

    // One bundle loaded in this run.
    struct AssetBundleRef {
        AssetBundleRef(std::string url, ::Platform::Hash128 hash) : Hash128(hash), Url(std::move(url)) {}
        std::shared_ptr<::Platform::AssetBundle> AssetBundle;
        ::Platform::Hash128 Hash128;
        std::string Url;
    };

    static constexpr int64_t CacheExpirationSeconds = 1209600;  // 14 days

    static inline std::recursive_mutex SyncRoot;
    static inline const std::string Platform = "Android";
    static inline const std::string CRCOutputFileName = "CRCOutput.json";
    static inline const std::string CommomAsset = "common";
    static inline std::map<std::string, AssetBundleRef> DictAssetBundleRefs;
    static inline std::map<std::string, std::shared_ptr<::Platform::BundleRequest>> DictDownloadingWww;

    // The engine's bundle cache that downloads go to (the program sets it once; none until then).
    // Setting it applies the 14-day expiry.
    static void SetBundleCache(::Platform::BundleCache* cache);
    static ::Platform::BundleCache* BundleCache() { return cache_; }
    static bool IsCacheReady() { return cache_ && cache_->IsReady(); }
    // Whether the cache holds that version of that address.
    static bool IsVersionCached(const std::string& url, const ::Platform::Hash128& hash);

    // Relative paths on the bundle server.
    static std::string UrlManifest() { return Platform + "/"; }
    static std::string CRCOutputURL() { return Platform + "/" + CRCOutputFileName; }
    static std::string UrlCommon() { return Platform + "/" + CommomAsset; }
    static std::string UrlGameAsset() { return Platform + "/games/"; }
    static std::string UrlMiniGame() { return Platform + "/minigames/"; }
    static std::string UrlShop() { return Platform + "/shop/"; }
    static std::string UrlAds() { return Platform + "/ads/"; }

    static std::shared_ptr<::Platform::AssetBundle> GetAssetBundle(const std::string& url);
    static std::shared_ptr<::Platform::BundleRequest> GetWWW(const std::string& url);

    static constexpr double StallSeconds = 20;
    static constexpr const char* StallWait = "bundle download";

    // A routine (start it on a component or await it): nothing for an empty address; `ok` and one
    // frame for an address already loaded; otherwise joins the download in flight for the address
    // or starts one, reports `update(progress)` each frame until it ends, then registers the
    // bundle and calls `ok`, or calls `fail`. Every callback may be empty.
    static ::Platform::Routine DownloadAssetBundle(std::string url, ::Platform::Hash128 hash,
                                                   std::function<void(float)> update = {},
                                                   std::function<void()> ok = {}, std::function<void()> fail = {},
                                                   BundleWatch watched = {});

    // Unloads a loaded bundle (with `allObjects`, what was made from it goes too) and forgets it.
    static void Unload(const std::string& url, bool allObjects);

    // Forgets both tables (a fresh run; tests). Loaded bundles stay loaded in the engine.
    static void Reset();

private:
    static inline ::Platform::BundleCache* cache_ = nullptr;
};
