/*
 * Shows a formatted value at a world point and restarts the object's animation. That animation's
 * "Destroy" event is what hands the object to the pool, so an object whose animation lacks the
 * event stays out.
 */
#include "fish_b/views/table/ScoreUI.h"

#include "fish_b/logic/AppUtils.h"
#include "fish_b/logic/PelumoUtils.h"
#include "fish_b/views/scene/ObjectPoolManager.h"
#include "fish_b/views/table/TableSprites.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"

namespace Vantora {

void ScoreDestroy::Destroy() { ObjectPoolManager::Inst().RemoveEffect(GetGameObject()); }

bool ScoreDestroy::OnAnimationEvent(const Platform::AnimationEvent& e) {
    // False reports the event as not handled here.
    if (e.functionName != "Destroy") return false;
    Destroy();
    return true;
}

void ScoreUI::Awake() { content = PelumoUtils::FindChildByName<Platform::Text>(GetGameObject(), "Text"); }

void ScoreUI::Show(Platform::Vector3 point, int64_t value) {
    GetGameObject()->SetActive(true);
    GetTransform()->SetLocalScale({1, 1, 1});
    if (content) content->SetText(AppUtils::FormatMoney4(value));
    GetTransform()->SetPosition(point);
    // A reused object may still stand where its last run ended; playing the state again brings the
    // closing event round once more.
    TableSprites::RestartAnimation(GetGameObject());
}

}  // namespace Vantora
