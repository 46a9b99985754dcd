/*
 * Cycles one image through waiting, fading in and fading out, with countTime measuring the time in
 * the current state. The angle and alpha are read back from the image each frame and moved on from
 * there, so the image itself holds the progress. Each change of state restarts countTime and
 * writes exact values.
 */
#include "fish_b/views/table/SunLightUI.h"

#include "fish_b/logic/PelumoUtils.h"
#include "fish_b/views/table/TableSprites.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"

namespace Vantora {

void SunLightUI::Awake() { sunLight = PelumoUtils::FindChildByName<Platform::Image>(GetGameObject(), "Image"); }

// Needs sunLight to be set; Update checks it before any call.
void SunLightUI::Turn(float z) { sunLight->GetTransform()->SetLocalEulerAngles({0, 0, z}); }

void SunLightUI::Update() {
    if (!sunLight) return;
    const float dt = TableSprites::DeltaTime();
    countTime += dt;
    Platform::Color color = sunLight->GetColor();
    const float z = sunLight->GetTransform()->LocalEulerAngles().z;
    switch (state) {
        case LIGHT_STATE::NONE:
            if (countTime >= TIME_SHOW_LIGHT) {
                countTime = 0;
                state = LIGHT_STATE::GLOW;
                Turn(START_EULER);
                sunLight->SetColor(START_COLOR);
            }
            break;
        case LIGHT_STATE::GLOW:
            if (countTime < TIME_MOVE) {
                color.a += dt / TIME_MOVE;
                sunLight->SetColor(color);
                // 30 degrees spread over TIME_MOVE, about 6.7 degrees a second.
                Turn(z - 30 * dt / TIME_MOVE);
            } else {
                countTime = 0;
                state = LIGHT_STATE::BLUR;
                // Frame steps rarely add up to exactly 30 degrees and full alpha, so the phase
                // ends on fixed values and the next one starts without drift.
                Turn(30);
                sunLight->SetColor(END_COLOR);
            }
            break;
        case LIGHT_STATE::BLUR:
            if (countTime < TIME_MOVE) {
                color.a -= dt / TIME_MOVE;
                sunLight->SetColor(color);
                Turn(z - 30 * dt / TIME_MOVE);
            } else {
                countTime = 0;
                state = LIGHT_STATE::NONE;
                // The draw is in whole hundredths, 85 giving 0.85. It is made while the alpha
                // returns to 0, so the jump in size is not seen.
                const float r = static_cast<float>(Platform::Random::Range(MIN_SIZE, MAX_SIZE)) / FACTOR_CHANGE_PERCENT;
                Turn(START_EULER);
                sunLight->SetColor(START_COLOR);
                sunLight->GetTransform()->SetLocalScale({r, r, r});
            }
            break;
    }
}

}  // namespace Vantora
