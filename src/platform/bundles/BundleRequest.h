#pragma once
// BundleRequest: one load-from-cache-or-download, as its caller sees it: progress while the
// download runs, then either the loaded bundle or an error text. Awaitable in a routine:
//
//     auto req = cache.LoadFromCacheOrDownload(url, hash);
//     co_await req->Wait();
//     if (req->Succeeded()) ... req->Bundle() ...

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/Hash128.h"
#include "platform/engine/core/Routine.h"
#include "platform/http/Transfer.h"

namespace Platform {

class BundleRequest : public std::enable_shared_from_this<BundleRequest> {
public:
    using Callback = std::function<void(const BundleRequest&)>;

    BundleRequest(std::string url, Hash128 version) : url_(std::move(url)), version_(version) {}

    const std::string& Url() const { return url_; }
    const Hash128& Version() const { return version_; }
    bool IsDone() const { return done_; }
    bool Succeeded() const { return done_ && bundle_ != nullptr; }
    const std::string& Error() const { return error_; }
    const std::shared_ptr<AssetBundle>& Bundle() const { return bundle_; }
    // 0 to 1: the download's progress (0 while its size is unknown), 1 once loaded.
    float Progress() const;
    // The bytes the download has received so far (0 for a load from the cache).
    int64_t BytesReceived() const { return transfer_ ? transfer_->BytesReceived() : 0; }
    // Ends the download in flight (every waiter of it gets the failure on a later frame), so that
    // the next ask starts a new one; nothing for a load from the cache.
    void Abort() {
        if (transfer_) transfer_->Abort();
    }

    struct Awaiter {
        std::shared_ptr<BundleRequest> request;
        bool await_ready() const noexcept { return request->IsDone(); }
        void await_suspend(std::coroutine_handle<> h) const {
            RoutineWait w;
            w.kind = RoutineWait::Kind::Predicate;
            w.afterFrame = detail::CurrentFrame();
            w.predicate = [r = request] { return r->IsDone(); };
            detail::SuspendCurrent(h, std::move(w));
        }
        void await_resume() const noexcept {}
    };
    Awaiter Wait() { return Awaiter{shared_from_this()}; }

private:
    friend class BundleCache;
    void Complete(std::shared_ptr<AssetBundle> bundle, std::string error);

    std::string url_;
    Hash128 version_;
    bool done_ = false;
    std::string error_;
    std::shared_ptr<AssetBundle> bundle_;
    std::shared_ptr<Http::Transfer> transfer_;  // while downloading
    Callback callback_;
};

}  // namespace Platform
