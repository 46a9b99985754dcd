#pragma once
// Dancing::BonusObject: one ball of the bonus game. Picked, its picture goes and its prize shows on
// it for half a second.

#include <cstdint>
#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Dancing {

class BonusObject : public Platform::Component {
public:
    static constexpr double PrizeSeconds = 0.5;

    int32_t Id = 0;  // 1 ... 12
    Platform::Handle<Platform::Text> TxtPrize;
    Platform::Handle<Platform::GameObject> ExplosionEffect;
    Platform::Handle<Platform::Image> ImgBall;
    bool IsOpen = false;

    // A random one of the first four ball pictures.
    void SetBall(const std::vector<Platform::SpritePtr>& pictures);
    void OpenEffect() { Open(); }
    void Open();
    // -1 empties the prize; any other value shows it grouped for half a second.
    void SetPrize(int64_t value);
    void Reset();

    std::string Describe() const override;
    std::string TypeName() const override { return "BonusObject"; }

private:
    Platform::Routine IESetPrize(int64_t value);
};

}  // namespace Dancing
