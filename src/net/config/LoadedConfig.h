#pragma once
// LoadedConfig: the server configuration in force for the run (the app core's GameConfig). None
// until start-up has read one; every request prepared while one is loaded carries the
// "Client-Token" header. Main thread only.

#include <memory>

#include "net/config/GameConfig.h"

class LoadedConfig {
public:
    LoadedConfig() = delete;

    // The configuration, or nullptr while none is loaded.
    static GameConfig* Get();
    // Its address table, or nullptr (GameManager.DomainInfo).
    static DomainConfig* Domain();
    static void Set(std::shared_ptr<GameConfig> config);
    static void Reset();
    static std::shared_ptr<GameConfig> Shared();
};
