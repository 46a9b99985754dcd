#include "platform/bundles/BundleCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/crypto/Digest.h"
#include "platform/crypto/Hex.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/http/HttpClient.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {
constexpr const char* kBundleExt = ".bundle";
constexpr const char* kPartMark = ".part";

std::string Errno() { return std::strerror(errno); }

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

BundleCache::BundleCache(Engine& engine, Http::HttpClient& http, fs::path folder)
    : engine_(engine), http_(http), folder_(std::move(folder)) {}

BundleCache::~BundleCache() {
    *alive_ = false;
    for (auto& [key, d] : downloads_) {
        if (d.transfer) d.transfer->Dispose();
        for (auto& w : d.waiters) {
            w->done_ = true;
            w->error_ = "the bundle cache was closed";
            w->transfer_.reset();
            w->callback_ = nullptr;
        }
    }
}

void BundleCache::SetWallClock(std::function<int64_t()> now) { wallClock_ = std::move(now); }

int64_t BundleCache::Now() const {
    if (wallClock_) return wallClock_();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool BundleCache::Open() {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec || !fs::is_directory(folder_, ec)) {
        Log::Error("bundle cache: cannot use folder " + folder_.string() + ": " + ec.message());
        ready_ = false;
        return false;
    }
    // Leftovers of writes that never finished (the program was stopped mid-download).
    for (auto it = fs::recursive_directory_iterator(folder_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().filename().string().find(kPartMark) != std::string::npos) {
            std::error_code rm;
            fs::remove(it->path(), rm);
        }
    }
    ready_ = true;
    RemoveExpired();
    return true;
}

fs::path BundleCache::PathFor(const std::string& url, const Hash128& version) const {
    return folder_ / Crypto::Sha256Hex(url) / (version.ToString() + kBundleExt);
}

bool BundleCache::IsVersionCached(const std::string& url, const Hash128& version) const {
    if (!ready_ || url.empty()) return false;
    std::error_code ec;
    fs::path path = PathFor(url, version);
    return fs::is_regular_file(path, ec) && fs::file_size(path, ec) > 0 && !ec;
}

void BundleCache::Touch(const fs::path& path) {
    timespec times[2];
    times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(Now());
    times[0].tv_nsec = times[1].tv_nsec = 0;
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

bool BundleCache::IsLoadedFile(const fs::path& path) const {
    for (auto& b : AssetBundle::LoadedBundles())
        if (PathFor(b->Url(), b->Version()) == path) return true;
    return false;
}

size_t BundleCache::RemoveExpired() {
    if (!ready_) return 0;
    size_t removed = 0;
    const int64_t now = Now();
    std::error_code ec;
    for (auto dir = fs::directory_iterator(folder_, ec); !ec && dir != fs::directory_iterator(); dir.increment(ec)) {
        if (!dir->is_directory(ec)) continue;
        std::error_code inner;
        for (auto f = fs::directory_iterator(dir->path(), inner); !inner && f != fs::directory_iterator();
             f.increment(inner)) {
            if (f->path().extension() != kBundleExt) continue;
            struct stat st {};
            if (::stat(f->path().c_str(), &st) != 0) continue;
            if (now - static_cast<int64_t>(st.st_mtim.tv_sec) <= expirationSeconds_ || IsLoadedFile(f->path()))
                continue;
            std::error_code rm;
            if (fs::remove(f->path(), rm)) ++removed;
        }
        std::error_code rm;
        if (fs::is_empty(dir->path(), rm)) fs::remove(dir->path(), rm);
    }
    return removed;
}

bool BundleCache::ClearCache() {
    if (!ready_) return false;
    bool ok = true;
    std::error_code ec;
    for (auto dir = fs::directory_iterator(folder_, ec); !ec && dir != fs::directory_iterator(); dir.increment(ec)) {
        std::error_code inner;
        for (auto f = fs::directory_iterator(dir->path(), inner); !inner && f != fs::directory_iterator();
             f.increment(inner)) {
            if (IsLoadedFile(f->path())) {
                ok = false;
                continue;
            }
            std::error_code rm;
            fs::remove(f->path(), rm);
        }
        std::error_code rm;
        if (fs::is_empty(dir->path(), rm)) fs::remove(dir->path(), rm);
    }
    return ok && !ec;
}

bool BundleCache::Store(const fs::path& path, const std::string& bytes, std::string& error) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    auto salt = Crypto::SecureRandom::Bytes(6);
    fs::path temp = path;
    temp += std::string(kPartMark) + "." + Crypto::ToHex(salt);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Errno();
        return false;
    }
    bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    if (!ok) error = Errno();
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = Errno();
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = Errno();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(path.parent_path());
    Touch(path);
    return true;
}

std::shared_ptr<AssetBundle> BundleCache::LoadCached(const std::string& url, const Hash128& version, std::string& error,
                                                     bool& fetchAgain) {
    fetchAgain = false;
    fs::path path = PathFor(url, version);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream data;
    if (in) data << in.rdbuf();
    if (!in || in.bad()) {
        // Not damaged, only out of reach (permissions): kept as it is, and fetched again.
        const std::string why = std::strerror(errno);
        Log::Warning("bundle cache: cannot read " + version.ToString() + " of " + url + " (" + why + "); fetching it again");
        error = "the cached file is unreadable: " + why;
        fetchAgain = true;
        return nullptr;
    }
    auto contents = BundleArchive::Decode(data.str(), error);
    if (!contents) {
        // A damaged file (disk trouble, a hand edit): forget it so the version is fetched again.
        Log::Warning("bundle cache: dropping damaged " + version.ToString() + " of " + url + ": " + error);
        std::error_code rm;
        fs::remove(path, rm);
        fetchAgain = true;
        return nullptr;
    }
    Touch(path);
    return AssetBundle::Load(url, version, std::move(*contents), error);
}

void BundleCache::CompleteLater(std::shared_ptr<BundleRequest> request, std::shared_ptr<AssetBundle> bundle,
                                std::string error) {
    engine_.Queue().Post([request, bundle = std::move(bundle), error = std::move(error)]() mutable {
        request->Complete(std::move(bundle), std::move(error));
    });
}

std::shared_ptr<BundleRequest> BundleCache::LoadFromCacheOrDownload(const std::string& url, const Hash128& version,
                                                                    BundleRequest::Callback onDone) {
    auto request = std::make_shared<BundleRequest>(url, version);
    request->callback_ = std::move(onDone);
    if (!ready_) {
        CompleteLater(request, nullptr, "the bundle cache is not ready");
        return request;
    }
    if (url.empty()) {
        CompleteLater(request, nullptr, "no bundle address");
        return request;
    }
    if (auto loaded = AssetBundle::FindLoaded(url, version)) {
        CompleteLater(request, loaded, {});
        return request;
    }
    Key key{url, version};
    if (auto it = downloads_.find(key); it != downloads_.end()) {
        request->transfer_ = it->second.transfer;
        it->second.waiters.push_back(request);
        return request;
    }
    if (IsVersionCached(url, version)) {
        std::string error;
        bool fetchAgain = false;
        auto bundle = LoadCached(url, version, error, fetchAgain);
        if (!fetchAgain) {
            if (!bundle) Log::Error("bundle " + url + ": " + error);
            CompleteLater(request, bundle, error);
            return request;
        }
        // The cached file was damaged (and is gone) or cannot be read: download the version again.
    }
    Download& d = downloads_[key];
    d.waiters.push_back(request);
    std::weak_ptr<bool> alive = alive_;
    d.transfer = http_.Send(Http::Request::Get(url), [this, alive, key](const Http::Response& r) {
        if (alive.lock()) OnDownloaded(key, r);
    });
    request->transfer_ = d.transfer;
    return request;
}

void BundleCache::OnDownloaded(const Key& key, const Http::Response& response) {
    auto node = downloads_.extract(key);
    if (node.empty()) return;
    auto waiters = std::move(node.mapped().waiters);
    const std::string& url = key.first;
    const Hash128& version = key.second;

    std::shared_ptr<AssetBundle> bundle;
    std::string error;
    if (response.state != Http::RequestState::Finished) {
        error = std::string("download ") + Http::StateName(response.state) + ": " + response.error;
    } else if (response.status < 200 || response.status > 299) {
        error = "download answered status " + std::to_string(response.status);
    } else if (auto contents = BundleArchive::Decode(response.body, error)) {
        std::string storeError;
        fs::path path = PathFor(url, version);
        if (!Store(path, response.body, storeError))
            Log::Warning("bundle cache: cannot store " + version.ToString() + " of " + url + ": " + storeError);
        bundle = AssetBundle::Load(url, version, std::move(*contents), error);
        RemoveExpired();
    } else {
        error = "downloaded file is not a bundle: " + error;
    }
    if (!bundle) Log::Error("bundle " + url + ": " + error);
    for (auto& w : waiters) w->Complete(bundle, error);
}

}  // namespace Platform
