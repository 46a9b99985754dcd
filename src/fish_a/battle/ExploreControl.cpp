/*
 * Plays an explosion and destroys it after its life; without the isComplete flag raised by Init,
 * Update neither counts nor destroys.
 */
#include "fish_a/battle/ExploreControl.h"

namespace Vurev {

void ExploreControl::Init() {
    time = 0;
    timeLife = 0.7f;
    isComplete = true;
    if (Platform::Animator* animator = aniMain.Get()) animator->Play("New Animation");
}

void ExploreControl::Update() {
    if (!isComplete) return;
    time += static_cast<float>(Platform::Time::deltaTime());
    if (time > timeLife) Destroy();
}

}  // namespace Vurev
