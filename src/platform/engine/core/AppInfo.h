#pragma once
// What the device and the build tell about themselves: version text, device model, name and id,
// OS type. A deployment file or a test sets the values; code reads them through AppInfo::Get().

#include <string>

namespace Platform {

struct AppInfo {
    std::string version = "1.0.0";
    std::string deviceModel = "Linux";
    std::string deviceName = "portal";
    std::string deviceId = "0000000000000000";
    std::string osType = "Linux";
    std::string platformFolder = "Android";  // the bundle server's folder for this client

    static const AppInfo& Get();
    static void Set(AppInfo info);
};

}  // namespace Platform
