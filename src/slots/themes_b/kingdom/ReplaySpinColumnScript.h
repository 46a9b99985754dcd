/*
 * Dresses one replay column's strip: the column finds its pictures in Awake, and
 * ResetIcon_SecondaryObj has each draw a new symbol from the set passed in. The draws are
 * independent, so a symbol may appear more than once.
 */
#pragma once
// The reels of the Gold Kingdom jackpot replay: a column's spinning strip of eight pictures
// ("SecondaryObject/ImageItem1..8"), each drawn at random from the replay's symbol pictures.

#include <array>
#include <string>
#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/ui/Image.h"

namespace RoruDozadodOvo {

class ReplaySpinItemScript : public Platform::Component {
public:
    int _itemIndex = 0;

    void SetItem(const std::vector<Platform::SpritePtr>& sprites) {
        _itemIndex = Platform::Random::Range(0, 7);
        auto* image = GetGameObject()->GetComponent<Platform::Image>();
        // A draw beyond the end of the set leaves the picture as it was: with five sprites, a 6
        // changes nothing.
        if (image && static_cast<size_t>(_itemIndex) < sprites.size()) image->SetSprite(sprites[static_cast<size_t>(_itemIndex)]);
    }
    std::string TypeName() const override { return "ReplaySpinItemScript"; }
};

class ReplaySpinColumnScript : public Platform::Component {
public:
    static constexpr int StripCount = 8;
    std::array<Platform::Handle<ReplaySpinItemScript>, StripCount> _listSecondaryObjects;

    void ResetIcon_SecondaryObj(const std::vector<Platform::SpritePtr>& sprites) {
        for (auto& item : _listSecondaryObjects)
            if (item) item->SetItem(sprites);
    }
    std::string TypeName() const override { return "ReplaySpinColumnScript"; }

protected:
    void Awake() override {
        for (int j = 1; j <= StripCount; ++j) {
            Platform::GameObject* go = GetGameObject()->Find("SecondaryObject/ImageItem" + std::to_string(j));
            // ImageItem1 goes to slot 0 and ImageItem8 to slot 7. A missing child or script leaves
            // null, which the reset loop skips.
            _listSecondaryObjects[static_cast<size_t>(j - 1)] = go ? go->GetComponent<ReplaySpinItemScript>() : nullptr;
        }
    }
};

}  // namespace RoruDozadodOvo
