#pragma once
// SedieGameTypeManager: the Sedie table's look for the room's currency: the premium (VIP) look for
// money type 1, the coin look for 0: the background picture, the highlighted buttons' pictures
// and the colours of the gate texts and of the rate texts. Any other value changes nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class SedieGameTypeManager : public Platform::Component {
public:
    static constexpr const char* VipTextColor = "#12C8C9FF";
    static constexpr const char* VipRateColor = "#0C8C86FF";
    static constexpr const char* NormalTextColor = "#F2CEA0FF";
    static constexpr const char* NormalRateColor = "#BDA382FF";

    Platform::Handle<Platform::Image> imgBg;
    Platform::SpritePtr vipBg, NormalBg;
    std::vector<Platform::Handle<Platform::Button>> lsBtnChangeHighLight;
    Platform::SpritePtr vipButtonState, NormalButtonState;
    std::vector<Platform::Handle<Platform::Text>> lsTxtChange, lsTxtRateChange;

    void SetTypeTable(int32_t moneyType);
    int32_t Look() const { return _look; }

    std::string Describe() const override { return _look == 1 ? "VIP look" : _look == 0 ? "coin look" : ""; }
    std::string TypeName() const override { return "SedieGameTypeManager"; }

private:
    int32_t _look = -1;
};
