#pragma once
// SoiCauBauCuaType1: the trend as counters: for each animal, in how many of the recent sessions
// it came up (once per session however many dice showed it), with a bar full at 100 sessions.

#include <string>
#include <vector>

#include "minigames/session/baucua/GameHistoryBauCua.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class SoiCauBauCuaType1 : public Platform::Component {
public:
    static constexpr float FullBar = 100;

    std::vector<Platform::Handle<Platform::Text>> lsResultCount;  // gate order
    std::vector<Platform::Handle<Platform::Image>> lsImageCount;

    void UpdateSoiCau(const std::vector<GameHistoryBauCua>& list);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "SoiCauBauCuaType1"; }
};
