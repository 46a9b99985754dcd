#pragma once
// BaccaratChangeTableManager: the Baccarat table's look for the room's currency: the premium
// (VIP) look for money type 1, the coin look for 0: the background picture, the gate labels'
// pictures and the colours of the table's texts. Any other value changes nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class BaccaratChangeTableManager : public Platform::Component {
public:
    static constexpr const char* VipChangeColor = "#12C8C9FF";
    static constexpr const char* VipTotalBetColor = "#F8B4D0FF";  // a pale rose, readable on the felt
    static constexpr const char* NormalColor = "#F2CEA0FF";

    Platform::Handle<Platform::Image> imgBg;
    Platform::SpritePtr vipBg, NormalBg;
    // The five gate labels with their premium and coin pictures, in the same order.
    std::vector<Platform::Handle<Platform::Image>> gateLabels;
    std::vector<Platform::SpritePtr> vipLabels, normalLabels;
    std::vector<Platform::Handle<Platform::Text>> lsTxtChange, lsTxtTotalBet;

    void SetTypeTable(int32_t moneyType);
    int32_t Look() const { return _look; }

    std::string Describe() const override { return _look == 1 ? "VIP look" : _look == 0 ? "coin look" : ""; }
    std::string TypeName() const override { return "BaccaratChangeTableManager"; }

private:
    int32_t _look = -1;
};
