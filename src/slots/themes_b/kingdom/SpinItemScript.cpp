/*
 * Runs a reel cell's highlight through its animator and can give the cell a random sprite from the
 * reel manager's list. The routine and ResetEffect both write the "isRun" flag, so the later write
 * decides.
 */
#include "slots/themes_b/kingdom/SpinItemScript.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/ui/Image.h"
#include "slots/themes_b/kingdom/SpinManager.h"

namespace RoruDozadodOvo {

void SpinItemScript::Start() {
    // An animator that is already set is kept.
    if (!Anim) Anim = GetGameObject()->GetComponent<Platform::Animator>();
}

Platform::Routine SpinItemScript::IESetEffect() {
    if (auto* anim = Anim.Get()) anim->SetBool("isRun", true);
    co_await Platform::WaitForSeconds(0.75);
    // Fetched again because the animator may have gone during the wait.
    if (auto* anim = Anim.Get()) anim->SetBool("isRun", false);
}

void SpinItemScript::ResetEffect() {
    if (auto* anim = Anim.Get()) anim->SetBool("isRun", false);
}

void SpinItemScript::SetItem() {
    SpinManager* reels = SpinManager::Instance.Get();
    auto* image = GetGameObject()->GetComponent<Platform::Image>();
    if (!reels || !image || reels->ListSprite.empty()) return;
    image->SetSprite(reels->ListSprite[Platform::Random::Range(0, static_cast<int>(reels->ListSprite.size()))]);
}

}  // namespace RoruDozadodOvo
