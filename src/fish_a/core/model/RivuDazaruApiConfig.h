#pragma once
// RivuDazaruApiConfig: the process-wide holder of what fish game A's start-up fetched: the
// endpoint table and the game data. Both are empty until their step has succeeded; each start-up
// replaces them.

#include <optional>

#include "fish_a/core/model/APIUrlConfig.h"
#include "fish_a/core/model/GameData.h"

class RivuDazaruApiConfig {
public:
    static RivuDazaruApiConfig& Instance() {
        static RivuDazaruApiConfig instance;
        return instance;
    }
    std::optional<Vurev::APIUrlConfig> apiUrlConfig;
    std::optional<Vurev::GameData> gameData;
};
