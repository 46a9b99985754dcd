#pragma once
// Opening an external address (the store page, a fan page, a payment page) in the system browser.
// The program uses the desktop opener, which accepts only http and https addresses and runs
// xdg-open with the address as its single argument, without a shell. Tests and headless runs use
// the recording opener, which only remembers what it was asked to open.

#include <mutex>
#include <string>
#include <vector>

namespace Platform {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // False when the address was refused or could not be handed over.
    virtual bool Open(const std::string& url) = 0;
};

class RecordingUrlOpener final : public IUrlOpener {
public:
    bool Open(const std::string& url) override {
        std::lock_guard<std::mutex> lock(mutex_);
        opened_.push_back(url);
        return true;
    }
    std::vector<std::string> Opened() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return opened_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> opened_;
};

class DesktopUrlOpener final : public IUrlOpener {
public:
    ~DesktopUrlOpener() override;
    bool Open(const std::string& url) override;
    // An http or https address of printable characters without spaces, at most 8 KiB.
    static bool IsOpenable(const std::string& url);

private:
    void Reap();
    std::vector<int> children_;
};

}  // namespace Platform
