#pragma once
// BlockGameLine: one game of the game-blocking list: its name and a switch that is on while the
// game stays playable.

#include <string>

#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

class BlockGameLine : public Platform::Component {
public:
    Platform::Handle<Platform::Text> txtNamegame;
    int32_t id = 0;
    Platform::Handle<Platform::Toggle> isBlock;

    bool Blocked() const { return isBlock && !isBlock->IsOn(); }

    std::string Describe() const override;
    std::string TypeName() const override { return "BlockGameLine"; }
    void OnCloned(const Platform::CloneMap& map) override;
};
