#pragma once
// DragonTigerCard: the Dragon's or the Tiger's card: a face by casino card code (0 to 51; any
// other code shows the back), white on a win with its border, grey on a loss.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"
#include "tables/framework/DragonTigerRecords.h"

class DragonTigerCard : public Platform::Component {
public:
    Platform::Handle<Platform::Image> Face;
    Platform::Handle<Platform::GameObject> CardBorder;
    std::vector<Platform::SpritePtr> CardSprites;
    Platform::SpritePtr CardHide;
    int32_t Code = -1;  // the code shown, -1 for the back

    void MapInfoCard(const DragonTigerHand& hand);
    void ShowCode(int32_t code);
    void ShowWin();
    void ShowLose();
    void Init();
    Platform::Routine IeFlipCard(int32_t cardValue);

    static DragonTigerCard* Build(Platform::GameObject* parent, const std::string& name, Platform::Vector3 position);
    std::string Describe() const override;
    std::string TypeName() const override { return "DragonTigerCard"; }
};
