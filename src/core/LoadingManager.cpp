/*
 * Runs the spinner as a single coroutine whose handle stays in dots_, so that a restart stops the
 * old run before the new one pulses the same dots. The coroutine starts one tween per step and
 * adds up the step times itself, which is what the timeout is measured against.
 */
#include "core/LoadingManager.h"

#include "core/WaitNotice.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/animation/Tweens.h"

void LoadingManager::Init() { Restart(DefaultTimeout); }

void LoadingManager::Init(float timeout) {
    GetGameObject()->SetAsLastSibling();  // drawn in front of everything beside it
    Restart(timeout);
}

void LoadingManager::Restart(float duration) {
    if (dots_) StopCoroutine(dots_);
    dots_ = {};
    // An inactive object gets neither animation nor timeout, so the caller has to activate the
    // spinner before Init.
    if (GetGameObject()->ActiveInHierarchy()) dots_ = StartCoroutine(Dots(duration));
}

Platform::Routine LoadingManager::Dots(float duration) {
    double elapsed = 0;
    if (duration <= 0) {
        GetGameObject()->SetActive(false);
        co_return;
    }
    for (;;) {
        // Six steps are waited through even when fewer images are set, which keeps a cycle at 6 *
        // 0.2 = 1.2 s.
        for (size_t i = 0; i < 6; ++i) {
            if (i < ImgLoadings.size())
                if (auto* dot = ImgLoadings[i].Get()) Pulse(dot);
            co_await Platform::WaitForSeconds(DotStep);
            elapsed += DotStep;
        }
        // The time is tested between whole cycles only.
        if (elapsed >= duration) {
            GetGameObject()->SetActive(false);
            TellOverdue("the loading spinner", GetGameObject()->Path(), duration);
            co_return;
        }
    }
}

// One dot grows from 0.2 to full size and shrinks back.
void LoadingManager::Pulse(Platform::Image* dot) {
    Platform::Transform* t = dot->GetTransform();
    // A tween left from an earlier run would pull at the same scale.
    Platform::Tweens::Kill(t);
    t->SetLocalScale({0.2f, 0.2f, 1});
    Platform::Sequence pulse;
    pulse.Append(Platform::Tweens::Scale(t, Platform::Vector3{1, 1, 1}, static_cast<float>(PulseHalf)))
        .Append(Platform::Tweens::Scale(t, Platform::Vector3{0.2f, 0.2f, 1}, static_cast<float>(PulseHalf)))
        .SetTarget(t);
}

void LoadingManager::OnCloned(const Platform::CloneMap& map) {
    for (auto& h : ImgLoadings) map.Remap(h);
    // The copied handle names the original's routine, which the copy must not stop.
    dots_ = {};
}

std::string LoadingManager::Describe() const { return GetGameObject()->ActiveInHierarchy() ? "spinning" : ""; }
