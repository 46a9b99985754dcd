#pragma once
// CatteCardFight: the flip of the loose played-card image (back to face on its way): a half turn
// to edge-on over 0.5 s, the back shown, and back over 0.5 s.

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"

class CatteCardFight : public Platform::Component {
public:
    bool IsFlip = false;
    Platform::Routine FlipCard();
    std::string TypeName() const override { return "CatteCardFight"; }
};
