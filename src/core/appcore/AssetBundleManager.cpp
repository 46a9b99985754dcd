#include "core/appcore/AssetBundleManager.h"

#include "platform/engine/core/Log.h"

void AssetBundleManager::SetBundleCache(::Platform::BundleCache* cache) {
    std::lock_guard lock(SyncRoot);
    cache_ = cache;
    if (cache_) cache_->SetExpirationDelay(CacheExpirationSeconds);
}

bool AssetBundleManager::IsVersionCached(const std::string& url, const ::Platform::Hash128& hash) {
    return cache_ && cache_->IsVersionCached(url, hash);
}

std::shared_ptr<::Platform::AssetBundle> AssetBundleManager::GetAssetBundle(const std::string& url) {
    std::lock_guard lock(SyncRoot);
    auto it = DictAssetBundleRefs.find(url);
    return it == DictAssetBundleRefs.end() ? nullptr : it->second.AssetBundle;
}

std::shared_ptr<::Platform::BundleRequest> AssetBundleManager::GetWWW(const std::string& url) {
    std::lock_guard lock(SyncRoot);
    auto it = DictDownloadingWww.find(url);
    return it == DictDownloadingWww.end() ? nullptr : it->second;
}

::Platform::Routine AssetBundleManager::DownloadAssetBundle(std::string url, ::Platform::Hash128 hash,
                                                            std::function<void(float)> update,
                                                            std::function<void()> ok, std::function<void()> fail) {
    if (url.empty()) co_return;
    bool loaded;
    {
        std::lock_guard lock(SyncRoot);
        loaded = DictAssetBundleRefs.contains(url);
    }
    if (loaded) {
        if (ok) ok();
        co_await ::Platform::NextFrame();
        co_return;
    }

    std::shared_ptr<::Platform::BundleRequest> request = GetWWW(url);
    if (!request) {
        if (!cache_) {
            ::Platform::Log::Error("bundle " + url + ": no bundle cache");
            if (fail) fail();
            co_return;
        }
        request = cache_->LoadFromCacheOrDownload(url, hash);
        std::lock_guard lock(SyncRoot);
        DictDownloadingWww[url] = request;
    }

    while (!request->IsDone()) {
        if (update) update(request->Progress());
        co_await ::Platform::NextFrame();
    }

    // Every waiter reads the outcome from the shared request, so each gets the same one.
    {
        std::lock_guard lock(SyncRoot);
        if (auto it = DictDownloadingWww.find(url); it != DictDownloadingWww.end() && it->second == request)
            DictDownloadingWww.erase(it);
        if (request->Succeeded() && !DictAssetBundleRefs.contains(url)) {
            AssetBundleRef ref(url, hash);
            ref.AssetBundle = request->Bundle();
            DictAssetBundleRefs.emplace(url, std::move(ref));
        }
    }
    if (request->Succeeded()) {
        if (ok) ok();
    } else if (fail) {
        fail();
    }
}

void AssetBundleManager::Unload(const std::string& url, bool allObjects) {
    std::shared_ptr<::Platform::AssetBundle> bundle;
    {
        std::lock_guard lock(SyncRoot);
        auto it = DictAssetBundleRefs.find(url);
        if (it == DictAssetBundleRefs.end()) return;
        bundle = it->second.AssetBundle;
        DictAssetBundleRefs.erase(it);
    }
    if (bundle) bundle->Unload(allObjects);
}

void AssetBundleManager::Reset() {
    std::lock_guard lock(SyncRoot);
    DictAssetBundleRefs.clear();
    DictDownloadingWww.clear();
}
