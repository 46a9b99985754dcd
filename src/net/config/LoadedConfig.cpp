#include "net/config/LoadedConfig.h"

namespace {
std::shared_ptr<GameConfig>& ConfigSlot() {
    static std::shared_ptr<GameConfig> config;
    return config;
}
}  // namespace

GameConfig* LoadedConfig::Get() { return ConfigSlot().get(); }

DomainConfig* LoadedConfig::Domain() {
    GameConfig* config = Get();
    return config && config->DomainConfig ? &*config->DomainConfig : nullptr;
}

void LoadedConfig::Set(std::shared_ptr<GameConfig> config) { ConfigSlot() = std::move(config); }

void LoadedConfig::Reset() { ConfigSlot().reset(); }

std::shared_ptr<GameConfig> LoadedConfig::Shared() { return ConfigSlot(); }
