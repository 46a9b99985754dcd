/*
 * Shows a kill's reward as a text that grows and rises from the place of the fish for a set time.
 * Init picks the text and the two times by reward type and restarts the clock; Update then moves
 * the label on each frame and ends it when both times have passed.
 */
#include "fish_a/battle/ScoreView.h"

#include "fish_a/battle/FrameAnimation.h"
#include "fish_a/core/model/Config.h"
#include "fish_a/core/model/RivuDazaruApiConfig.h"
#include "fish_a/core/util/AppUtils.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

using Platform::Vector3;

void ScoreView::Init(Vector3 at, int32_t score, FISH_REWARD_TYPE rewardType) {
    std::string text;
    if (rewardType == FISH_REWARD_TYPE::FISH_MASK_REWARD) {
        const auto& data = RivuDazaruApiConfig::Instance().gameData;
        // Without game data the label reads "X0".
        text = "X" + std::to_string(data ? data->MaskFishMulti : 0);
        duration = 0.6f;
        timeExist = 0.7f;
    } else {
        text = AppUtils::FormatMoney4(score);
        const auto config = Config::GetInstance();
        duration = config->TIME_SCALE_SCORE;
        timeExist = config->TIME_SCORE_EXIT;
    }
    if (Platform::Text* label = scoreText.Get()) label->SetText(text);
    GetTransform()->SetPosition(at);
    GetTransform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    // The object is reused from a pool, so the clock must start again at each Init.
    time = 0;
    // Despite its name the flag means running: Update does nothing while it is false.
    isComplete = true;
}

void ScoreView::Update() {
    if (!isComplete) return;
    const float dt = static_cast<float>(Platform::Time::deltaTime());
    time += dt;
    // Growth depends on duration alone: a mask kill at 0.3 of its 0.6 s is halfway, at scale
    // 0.425.
    GetTransform()->SetLocalScale(Vector3::Lerp({0.25f, 0.25f, 0.25f}, {0.6f, 0.6f, 0.6f}, time / duration));
    const Vector3 at = GetTransform()->LocalPosition();
    GetTransform()->SetLocalPosition({at.x, at.y + dt * kCanvasUnitsPerWorldUnit, at.z});  // 1 world unit a second
    // A mask kill ends after 0.6 + 0.7 = 1.3 s.
    if (time >= duration + timeExist) Destroy();
}

std::string ScoreView::Describe() const {
    const Platform::Text* label = scoreText.Get();
    return "score \"" + (label ? label->GetText() : std::string()) + "\"" +
           (isComplete ? " back in " + TwoDecimals(duration + timeExist - time) + " s" : "");
}

}  // namespace Vurev
