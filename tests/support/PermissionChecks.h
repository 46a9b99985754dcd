#pragma once
// File permissions as an ordinary user meets them, also when the tests run as root: for the life
// of a PermissionChecks the calling thread gives up the capabilities that let root read, write
// and rename whatever it likes, and takes them back at the end. Only this thread is affected.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Platform::Testing {

class PermissionChecks {
public:
    PermissionChecks() {
        if (!Get(saved_)) return;
        __user_cap_data_struct dropped[2] = {saved_[0], saved_[1]};
        const unsigned mask = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
        dropped[0].effective &= ~mask;
        active_ = Set(dropped);
    }
    ~PermissionChecks() {
        if (active_) Set(saved_);
    }
    PermissionChecks(const PermissionChecks&) = delete;
    PermissionChecks& operator=(const PermissionChecks&) = delete;

private:
    static bool Get(__user_cap_data_struct (&data)[2]) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capget, &header, data) == 0;
    }
    static bool Set(__user_cap_data_struct (&data)[2]) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capset, &header, data) == 0;
    }
    __user_cap_data_struct saved_[2] = {};
    bool active_ = false;
};

}  // namespace Platform::Testing
