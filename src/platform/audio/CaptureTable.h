#pragma once
// CaptureTable: an audio device's running microphone captures by device name, read from the main
// thread while the backend's threads feed them. A capture (anything with a `clip`) stops when it is
// destroyed, which happens outside the table's lock: stopping may wait for the capture's thread.

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "platform/audio/MicrophoneClip.h"

namespace Platform::Audio {

template <class Capture>
class CaptureTable {
public:
    // Keeps a started capture under its device's name; its clip.
    std::shared_ptr<MicrophoneClip> Put(const std::string& device, std::unique_ptr<Capture> capture) {
        auto clip = capture->clip;
        std::unique_ptr<Capture> replaced;
        {
            std::lock_guard lock(mutex_);
            replaced = std::exchange(captures_[device], std::move(capture));
        }
        return clip;
    }
    void End(const std::string& device) {
        std::unique_ptr<Capture> ended;
        {
            std::lock_guard lock(mutex_);
            auto it = captures_.find(device);
            if (it == captures_.end()) return;
            ended = std::move(it->second);
            captures_.erase(it);
        }
    }
    void EndAll() {
        std::map<std::string, std::unique_ptr<Capture>> ended;
        {
            std::lock_guard lock(mutex_);
            ended.swap(captures_);
        }
    }
    bool Has(const std::string& device) const {
        std::lock_guard lock(mutex_);
        return captures_.count(device) > 0;
    }
    size_t Position(const std::string& device) const {
        std::lock_guard lock(mutex_);
        auto it = captures_.find(device);
        return it == captures_.end() ? 0 : it->second->clip->Position();
    }

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::unique_ptr<Capture>> captures_;
};

}  // namespace Platform::Audio
