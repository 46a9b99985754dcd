#pragma once
// MiniGameHub: the one hub connection every hub mini game shares (stand-in until the mini-game
// frame is built).

#include "core/appcore/BSignalRCore.h"

class MiniGameHub final : public BSignalRCore {
public:
    std::string TypeName() const override { return "MiniGameHub"; }
};
