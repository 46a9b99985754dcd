/*
 * Keeps one AppInfo for the whole process, built on first use and replaced whole by Set.
 */
#include "platform/engine/core/AppInfo.h"

namespace Platform {

namespace {
AppInfo& Current() {
    static AppInfo info;
    return info;
}
}  // namespace

const AppInfo& AppInfo::Get() { return Current(); }
void AppInfo::Set(AppInfo info) { Current() = std::move(info); }

}  // namespace Platform
