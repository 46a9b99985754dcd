/*
 * Shows the picture behind the panels and shakes it. ShowScreen picks the sprite for a screen
 * code, while VibrateScreen starts a coroutine that moves the image a little each frame and ends
 * through StopVibrate. The shake's progress lives in the component's fields, not in the coroutine.
 * Both paths need the image handle that Awake takes from the "BackgroundImage" child and do
 * nothing without it.
 */
#include "fish_b/views/scene/BackgroundManager.h"

#include <algorithm>
#include <cmath>

#include "fish_b/views/scene/PrefabManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/SpriteRenderer.h"

namespace Vantora {

using Platform::GameObject;

// The fallback object has no "BackgroundImage" child, so its handle stays empty: calls on it are
// accepted but show nothing.
BackgroundManager* BackgroundManager::Instance() {
    if (auto* found = Platform::Engine::Current().FindObjectOfType<BackgroundManager>()) return found;
    return GameObject::Create("BackgroundManager")->AddComponent<BackgroundManager>();
}

BackgroundManager* BackgroundManager::Build(GameObject* parent) {
    auto* go = GameObject::Create("Background", parent, false);
    GameObject::Create("BackgroundImage", go, false)->AddComponent<Platform::Image>();
    // The screen's shake moves the picture a few pixels: what passes the edge is clipped.
    go->AddComponent<Platform::RectMask2D>();
    auto* self = go->AddComponent<BackgroundManager>();
    // Switched on only now, when the child exists, because Awake looks for it just once.
    go->SetActive(true);
    return self;
}

void BackgroundManager::Awake() {
    if (GameObject* image = GetGameObject()->Find("BackgroundImage"))
        backgroundImage = Platform::Handle<Platform::Image>(image->GetComponent<Platform::Image>());
}

void BackgroundManager::ShowScreen(BACKGROUND_SCREEN_CODE code) {
    Platform::Image* image = backgroundImage.Get();
    if (!image) return;
    image->GetGameObject()->SetActive(true);
    switch (code) {
        case BACKGROUND_SCREEN_CODE::LOGIN:
        case BACKGROUND_SCREEN_CODE::LOBBY:
            // The sprite is read straight from the cached template, with no copy spawned. If the
            // template or its renderer is missing, the previous picture stays.
            if (GameObject* lobby = PrefabManager::OutGameBackground())
                if (auto* renderer = lobby->GetComponent<Platform::SpriteRenderer>()) image->SetSprite(renderer->GetSprite());
            break;
        case BACKGROUND_SCREEN_CODE::INGAME:
            // The upper bound is left out, so this draws 1 or 2.
            image->SetSprite(PrefabManager::BackgroundInGameSprite(Platform::Random::Range(1, 3)));
            break;
        default: break;
    }
}

void BackgroundManager::VibrateScreen(float seconds) { StartCoroutine(VibrateProgress(seconds)); }

// With 0.15 seconds and steps of about 0.067, two steps go to random points (0.083 and 0.017 are
// left after them) and the third, which would use up the rest, heads back. Zero or negative
// seconds skip the loop and reset the picture at once.
Platform::Routine BackgroundManager::VibrateProgress(float seconds) {
    timeVibrate = seconds;
    countTime = 0;
    stepTime = 1.0f / NUMBER_VIBRATE_SECOND;
    x = y = 0;
    while (timeVibrate > 0) {
        Platform::Image* image = backgroundImage.Get();
        if (!image) co_return;
        const Platform::Vector3 p = image->GetTransform()->LocalPosition();
        // The picture's place in whole pixels, bounded: a place no screen has (a hostile push's
        // shake) must not overflow the sums below.
        auto pixel = [](float v) { return std::isfinite(v) ? static_cast<int>(std::clamp(v, -1e6f, 1e6f)) : 0; };
        const int ipx = pixel(p.x), ipy = pixel(p.y);
        if (timeVibrate - stepTime > 0) {
            // The offset is counted from where the picture is now, so the target stays within
            // bounds: at ipx 12 the range is -42 to 17, which lands between -30 and 29.
            x = Platform::Random::Range(-OSCILLATE_X - ipx, OSCILLATE_X - ipx);
            y = Platform::Random::Range(-OSCILLATE_Y - ipy, OSCILLATE_Y - ipy);
        } else {
            x = -ipx;
            y = -ipy;
        }
        while (countTime < stepTime) {
            const float dt = static_cast<float>(Platform::Engine::Current().DeltaTime());
            countTime += dt;
            // Fetched again each frame, as the image may be destroyed while the routine waits.
            if (auto* img = backgroundImage.Get()) {
                Platform::Vector3 at = img->GetTransform()->LocalPosition();
                // Each frame adds its share of the step: at 60 frames a second, about a quarter of
                // the offset. A long frame overshoots, but the next step measures from the real
                // position, so errors don't pile up.
                at.x += static_cast<float>(x) * dt / stepTime;
                at.y += static_cast<float>(y) * dt / stepTime;
                img->GetTransform()->SetLocalPosition(at);
            }
            co_await Platform::NextFrame();
        }
        countTime = 0;
        timeVibrate -= stepTime;
    }
    // Sets the exact rest position, which the summed fractions only come near.
    StopVibrate();
}

void BackgroundManager::StopVibrate() {
    StopAllCoroutines();
    if (auto* image = backgroundImage.Get()) {
        image->GetTransform()->SetLocalPosition({0, 0, 0});
        image->GetTransform()->SetLocalEulerAngles({0, 0, 0});
    }
}

}  // namespace Vantora
