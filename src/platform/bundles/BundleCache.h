#pragma once
// BundleCache: the device's cache of downloaded bundles, kept in the data folder and keyed by
// address and version hash. Loading a version that is cached reads it from disk without network;
// any other version is downloaded, checked, stored and loaded. Several versions of one address may
// be cached; a new hash in the manifest simply means a new download.
//
// Layout: <folder>/<SHA-256 of the address>/<32 hex digits of the hash>.bundle. A file is written
// beside its final name, flushed to disk and renamed into place, so a crash mid-download never
// leaves a file that reads as cached; leftovers are removed when the cache opens. A file's
// modification time is the last time it was used: versions that nothing used for longer than the
// expiry delay are removed when the cache opens and after each download.
//
// Loads of a version already loaded give that same bundle; loads of a version being downloaded
// join that download, so both get the same outcome. Completions run on the main thread, never
// inside the call that started them. Reading and writing a cached file happen on the main thread
// too (bundles are small; a frame with a store waits for its flush to disk). Must be destroyed
// before its engine and HTTP client.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/bundles/BundleRequest.h"
#include "platform/bundles/Hash128.h"

namespace Platform {

class Engine;
namespace Http {
class HttpClient;
class Response;
}

class BundleCache {
public:
    static constexpr int64_t kDefaultExpirationSeconds = 150ll * 24 * 3600;

    BundleCache(Engine& engine, Http::HttpClient& http, std::filesystem::path folder);
    ~BundleCache();
    BundleCache(const BundleCache&) = delete;
    BundleCache& operator=(const BundleCache&) = delete;

    // Creates the folder, removes leftovers of interrupted writes and expired versions. False, with
    // a logged error, when the folder cannot be used; the cache is then not ready.
    bool Open();
    bool IsReady() const { return ready_; }

    // How long a version that nothing uses stays cached.
    void SetExpirationDelay(int64_t seconds) { expirationSeconds_ = seconds; }
    int64_t ExpirationDelay() const { return expirationSeconds_; }
    // Seconds since 1970, for expiry; the system's wall clock unless set (tests).
    void SetWallClock(std::function<int64_t()> now);

    bool IsVersionCached(const std::string& url, const Hash128& version) const;
    std::shared_ptr<BundleRequest> LoadFromCacheOrDownload(const std::string& url, const Hash128& version,
                                                           BundleRequest::Callback onDone = {});
    // Removes versions unused for longer than the expiry delay (never a loaded one); returns how many.
    size_t RemoveExpired();
    // Removes every cached version that is not loaded.
    bool ClearCache();

    std::filesystem::path PathFor(const std::string& url, const Hash128& version) const;

private:
    struct Download {
        std::shared_ptr<Http::Transfer> transfer;
        std::vector<std::shared_ptr<BundleRequest>> waiters;
    };
    using Key = std::pair<std::string, Hash128>;

    void CompleteLater(std::shared_ptr<BundleRequest> request, std::shared_ptr<AssetBundle> bundle, std::string error);
    void OnDownloaded(const Key& key, const Http::Response& response);
    // The cached version; none with `fetchAgain` set when the file is damaged (then removed) or
    // cannot be read, so the caller downloads it again.
    std::shared_ptr<AssetBundle> LoadCached(const std::string& url, const Hash128& version, std::string& error,
                                            bool& fetchAgain);
    bool Store(const std::filesystem::path& path, const std::string& bytes, std::string& error);
    void Touch(const std::filesystem::path& path);
    bool IsLoadedFile(const std::filesystem::path& path) const;
    int64_t Now() const;

    Engine& engine_;
    Http::HttpClient& http_;
    std::filesystem::path folder_;
    bool ready_ = false;
    int64_t expirationSeconds_ = kDefaultExpirationSeconds;
    std::function<int64_t()> wallClock_;
    std::map<Key, Download> downloads_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Platform
