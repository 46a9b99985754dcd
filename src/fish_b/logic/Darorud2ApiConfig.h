#pragma once
// Darorud2ApiConfig: the scene's holder of what the start-up chain fetched once: the endpoint
// table and the game configuration. Both stay absent until their answers arrive.

#include <optional>
#include <string>

#include "core/BSingleton.h"
#include "fish_b/logic/APIUrlConfig.h"
#include "fish_b/logic/GameDataConfig.h"

namespace Vantora {

class Darorud2ApiConfig : public BSingleton<Darorud2ApiConfig> {
public:
    std::optional<APIUrlConfig> ApiUrlConfig;
    std::optional<GameDataConfig> GameData;

    // The live holder of the current scene, or null.
    static Darorud2ApiConfig* Current() { return Instance().Get(); }
    std::string Describe() const override;
};

}  // namespace Vantora
