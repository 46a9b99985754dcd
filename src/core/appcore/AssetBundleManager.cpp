/*
 * Downloads asset bundles and keeps the loaded ones by url, with one shared request for callers
 * that want the same url at the same time. DownloadAssetBundle is a coroutine that polls its
 * request once a frame and then calls ok or fail. SyncRoot guards both tables, and is released
 * before a callback runs or the coroutine suspends.
 */
#include "core/appcore/AssetBundleManager.h"

#include "platform/engine/core/Log.h"

// The cache is kept as a plain pointer and not owned, so it must outlive its use here. After a
// null, new downloads fail.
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

// Null when no download of the url is running.
std::shared_ptr<::Platform::BundleRequest> AssetBundleManager::GetWWW(const std::string& url) {
    std::lock_guard lock(SyncRoot);
    auto it = DictDownloadingWww.find(url);
    return it == DictDownloadingWww.end() ? nullptr : it->second;
}

::Platform::Routine AssetBundleManager::DownloadAssetBundle(std::string url, ::Platform::Hash128 hash,
                                                            std::function<void(float)> update,
                                                            std::function<void()> ok, std::function<void()> fail,
                                                            BundleWatch watched) {
    // An empty url ends without calling ok or fail.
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

    // A later caller joins the running request. The url alone is the key, so the hash of that
    // caller is not used.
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

    // A watched download: the wait starts again with each byte; at its deadline the player has been
    // told and the download ends here as a failure.
    const bool watch = watched.owner && watched.context;
    // The owner can be destroyed while the coroutine is suspended, so it is checked through a
    // handle after each frame before the pointer is used again.
    const ::Platform::Handle<::Platform::Component> owner(watched.owner);
    // Shared with the deadline's callback, which can outlive this coroutine.
    auto stalled = std::make_shared<bool>(false);
    // Differs from a count of 0, so the first pass starts the wait before any byte arrives. Counts
    // of 0, 0, 1024 start it on the first and third pass.
    int64_t received = -1;
    while (!request->IsDone() && !*stalled) {
        if (update) update(request->Progress());
        if (watch && request->BytesReceived() != received) {
            received = request->BytesReceived();
            watched.context->Wait(*watched.owner, StallWait, {.seconds = StallSeconds, .wayOn = [stalled] { *stalled = true; }});
        }
        co_await ::Platform::NextFrame();
        if (watch && !owner.Get()) co_return;  // the tile went: nobody waits any more
    }
    if (watch) watched.context->Done(StallWait);
    if (*stalled) {
        {
            std::lock_guard lock(SyncRoot);
            // Compare the request too: another waiter may have removed the entry and a newer
            // download taken its place.
            if (auto it = DictDownloadingWww.find(url); it != DictDownloadingWww.end() && it->second == request)
                DictDownloadingWww.erase(it);
        }
        request->Abort();
        if (fail) fail();
        co_return;
    }

    // Every waiter reads the outcome from the shared request, so each gets the same one.
    {
        std::lock_guard lock(SyncRoot);
        if (auto it = DictDownloadingWww.find(url); it != DictDownloadingWww.end() && it->second == request)
            DictDownloadingWww.erase(it);
        // The first waiter to get here stores the bundle; the others find it present and leave it.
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

// Takes the entry out under the lock and unloads after releasing it; the local pointer keeps the
// bundle alive in between. A running download is not touched.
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

// Drops the references without unloading bundles or aborting requests. A download still running
// holds its own request and enters its bundle again when it succeeds.
void AssetBundleManager::Reset() {
    std::lock_guard lock(SyncRoot);
    DictAssetBundleRefs.clear();
    DictDownloadingWww.clear();
}
