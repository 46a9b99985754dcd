#pragma once
// ChestRankingElement: one line of a chest type's prize ranking: time, nickname, chest picture and
// prize. A line that cannot be filled is hidden.

#include <string>
#include <vector>

#include "net/records/TopEventChestModel.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class ChestRankingElement : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtTime, TxtNickname, TxtPrize;
    Platform::Handle<Platform::Image> ImgChessType;
    std::vector<Platform::SpritePtr> ChestSprites;  // chest type k at k - 1
    std::vector<std::string> SpecialGift;            // special gift n at n - 1

    // Fills and shows the line; false (line hidden) when it cannot be filled.
    bool Show(const TopEventChestModel& data);

    void OnCloned(const Platform::CloneMap& map) override {
        for (auto* h : {&TxtTime, &TxtNickname, &TxtPrize}) map.Remap(*h);
        map.Remap(ImgChessType);
    }
    std::string TypeName() const override { return "ChestRankingElement"; }
};
