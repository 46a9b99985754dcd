#pragma once
// PlayButton: a button that turns itself off 0.1 s after it is created and on again in every
// frame in which a new press begins anywhere on the screen, so a stray second tap during a scene
// change does not reach it.

#include "platform/engine/ui/Button.h"

class PlayButton : public Platform::Button {
public:
    std::string TypeName() const override { return "PlayButton"; }

protected:
    void Start() override;
    void Update() override;
};
