/*
 * Settles a bundle request once and reports its progress, read from the running transfer until
 * Complete drops it, and from the presence of a bundle after that.
 */
#include "platform/bundles/BundleRequest.h"

#include <exception>

#include "platform/engine/core/Log.h"

namespace Platform {

float BundleRequest::Progress() const {
    if (done_) return bundle_ ? 1.0f : 0.0f;
    return transfer_ ? transfer_->Progress() : 0.0f;
}

void BundleRequest::Complete(std::shared_ptr<AssetBundle> bundle, std::string error) {
    if (done_) return;
    done_ = true;
    bundle_ = std::move(bundle);
    error_ = std::move(error);
    transfer_.reset();
    // Moved out first, so the handler runs at most once and is freed when this call returns.
    auto callback = std::move(callback_);
    callback_ = nullptr;
    if (!callback) return;
    try {
        callback(*this);
    } catch (const std::exception& e) {
        Log::Error(std::string("bundle completion handler failed: ") + e.what());
    } catch (...) {
        Log::Error("bundle completion handler failed");
    }
}

}  // namespace Platform
