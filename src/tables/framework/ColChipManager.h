#pragma once
// ColChipManager: a column of chip pictures of one kind, stacked ChipStep units apart from the
// bottom up; chip objects are made from the RowChip template on demand and reused.

#include <cstdint>
#include <string>
#include <vector>

#include "net/config/GameIds.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"

class ColChipManager : public Platform::Component {
public:
    static constexpr float ChipStep = 3;

    Platform::Handle<Platform::GameObject> RowChip;  // one chip picture (an Image)

    // A free (inactive) chip from the pool, or a new inactive one.
    Platform::GameObject* GetChip();
    // `count` chips of denomination `type`, with the app's chip picture of that denomination.
    void Init(int32_t type, int32_t count);
    // `count` chips with the table's picture for chip value `type`: Blackjack's map entry, else
    // the picture of its chosen chip, else the first chip picture; other games as Init.
    void InitCasino(EGame game, int32_t type, int32_t count);

    const std::vector<Platform::Handle<Platform::GameObject>>& Pool() const { return _poolChips; }

    // A column under `parent` with its (hidden) chip template.
    static ColChipManager* Build(Platform::GameObject* parent, const std::string& name);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "ColChipManager"; }

private:
    void Show(int32_t count);

    Platform::SpritePtr _tempSprite;
    std::vector<Platform::Handle<Platform::GameObject>> _poolChips;
    int32_t _count = 0;
};
