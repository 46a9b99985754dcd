#include "net/config/LoadedConfig.h"

namespace {
std::shared_ptr<GameConfig>& Slot() {
    static std::shared_ptr<GameConfig> config;
    return config;
}
}  // namespace

GameConfig* LoadedConfig::Get() { return Slot().get(); }

DomainConfig* LoadedConfig::Domain() {
    GameConfig* config = Get();
    return config && config->DomainConfig ? &*config->DomainConfig : nullptr;
}

void LoadedConfig::Set(std::shared_ptr<GameConfig> config) { Slot() = std::move(config); }

void LoadedConfig::Reset() { Slot().reset(); }

std::shared_ptr<GameConfig> LoadedConfig::Shared() { return Slot(); }
