#pragma once
// ItemUI: the target-item widget. A tap asks for a target turn (at most every 0.5 s, never during
// the cool-down or a turn); the count drops only when the turn starts. The cool-down fills over
// the configured seconds; when it ends while the own turn still runs, the client ends the turn.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Vantora {

class ItemUI : public Platform::Component {
public:
    static constexpr float kTapSpacing = 0.5f;
    static constexpr float kEffectSeconds = 0.7f;

    void UpdateNumberItemTarget(int32_t itemAmount);
    // A new item: the icon grows at the origin, then flies to the widget while shrinking.
    void ShowEffectNewItemTarget(Platform::GameObject* itemTargetImg, int32_t itemAmount);
    void ClickBtnTarget();
    void ShowEffectCooldownItemTarget();
    void ChangeEndTargetTurn() { isTurnTarget = false; }

    int32_t itemTargetAmount = 0;
    bool cooldownTartget = false;
    float timeCooldownTarget = 0;
    bool isTurnTarget = false;
    float progress = 2;
    double lastTimeClick = -1e9;

    std::string Describe() const override;
    std::string TypeName() const override { return "ItemUI"; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Bind();
    void SendRequestClickBtnTarget();

    Platform::Handle<Platform::Text> count_;
    Platform::Handle<Platform::Image> cooldown_;
    Platform::Handle<Platform::GameObject> icon_;
};

}  // namespace Vantora
