/*
 * Slides an image's fill to a target with a coroutine that writes the fill, waits one tick and
 * adds a fixed step; a new call replaces the run in progress, and a hidden or disabled bar jumps
 * to the target.
 */
#include "slots/engine/predict/IncreaseFillAmout.h"

#include <cstdio>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"

void IncreaseFillAmout::Start() {
    if (!img) img = GetGameObject()->GetComponent<Platform::Image>();
}

float IncreaseFillAmout::Fill() const { return img ? img->FillAmount() : 0.f; }

void IncreaseFillAmout::StartIncreaseAmout(float targetAmout) {
    // Without this, two runs would write the same fill in turn.
    StopCoroutine(running_);
    if (!GetGameObject()->ActiveInHierarchy() || !Enabled()) {
        // Nothing runs on a hidden bar: it shows the target when it comes back.
        if (auto* image = img.Get()) image->SetFillAmount(targetAmout);
        return;
    }
    running_ = StartCoroutine(IncreaseAmout(targetAmout));
}

Platform::Routine IncreaseFillAmout::IncreaseAmout(float targetAmout) {
    if (!img) {
        img = GetGameObject()->GetComponent<Platform::Image>();
        co_return;
    }
    float current = img->FillAmount();
    // From 0 to 1 the step is about 0.089: the loop writes twelve values, 0 to 0.978, over 0.15 s,
    // and the write after it sets 1. The step is negative when the fill shrinks.
    const float step = (targetAmout - current) / Steps;
    if (targetAmout >= current) {
        while (current < targetAmout) {
            if (auto* image = img.Get()) image->SetFillAmount(current);
            co_await Platform::WaitForSeconds(Tick);
            current += step;
        }
    } else {
        while (current > targetAmout) {
            if (auto* image = img.Get()) image->SetFillAmount(current);
            co_await Platform::WaitForSeconds(Tick);
            current += step;
        }
    }
    // This is also the one write when the fill is already at the target, as no loop then runs.
    if (auto* image = img.Get()) image->SetFillAmount(targetAmout);
}

std::string IncreaseFillAmout::Describe() const {
    char text[32];
    std::snprintf(text, sizeof text, "fill=%.2f", Fill());
    return text;
}
