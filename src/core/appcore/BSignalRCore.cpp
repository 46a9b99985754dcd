#include "core/appcore/BSignalRCore.h"

#include "platform/engine/Log.h"

void BSignalRCore::Reset() {
    calls_.push_back("Reset");
    IsInit = false;
}

void BSignalRCore::Send(const std::string& method) {
    calls_.push_back(method);
    Platform::Log::Warning("Hub error: " + method);
}
