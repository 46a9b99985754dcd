/*
 * Counts frame time up to a random wait, replays the tween found on the same object, then draws
 * the next wait.
 */
#include "fish_b/views/tween/PlayTweenByTime.h"

#include "fish_b/views/tween/VantoraMyTween.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"

namespace Vantora {

void PlayTweenByTime::Awake() {
    myTween = Platform::Handle<VantoraMyTween>(GetComponent<VantoraMyTween>());
    GetRandomTimePlayTween();
}

void PlayTweenByTime::GetRandomTimePlayTween() {
    timePlayTween = static_cast<float>(Platform::Random::Range(minCounTime, maxCountTime));
}

void PlayTweenByTime::Update() {
    countTime += static_cast<float>(Platform::Engine::Current().DeltaTime());
    if (countTime < timePlayTween) return;
    // The overshoot is dropped, not carried over: a wait of 5 reached at 5.02 starts again from 0.
    countTime = 0;
    if (auto* tween = myTween.Get()) tween->PlayTween();
    else Platform::Log::Error(GetGameObject()->Path() + ": PlayTweenByTime has no tween to play");
    // Drawn after the error as well, so a missing tween is logged once per wait and not every
    // frame.
    GetRandomTimePlayTween();
}

}  // namespace Vantora
