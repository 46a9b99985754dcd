#pragma once
// ThreeCardBetOtherView: the side-bet badge on a seat: the stake in short form on the minimum-bet
// or maximum-bet picture. The side-bet flights fly copies of it between seats.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class ThreeCardBetOtherView : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtBetValue;
    Platform::Handle<Platform::Image> ImgBetOther;
    std::vector<Platform::SpritePtr> SpBetOther;  // 0: a minimum-bet side bet, 1: a maximum-bet one

    void Show(bool isMin, int64_t betValue);
    void Hide();

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "ThreeCardBetOtherView"; }
};
