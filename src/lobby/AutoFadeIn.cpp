/*
 * Fades a picture from alpha 0 up to the alpha it had at creation. Awake has to run before the
 * first OnEnable, because it records that alpha and OnEnable then overwrites it with 0. Each
 * showing starts FadeIn again, which reads the colour back from the component every frame.
 */
#include "lobby/AutoFadeIn.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/SpriteRenderer.h"

Platform::Color AutoFadeIn::Colour() const {
    if (type == Type::Image) {
        const auto* image = GetGameObject()->GetComponent<Platform::Image>();
        return image ? image->GetColor() : Platform::Color::White();
    }
    const auto* render = GetGameObject()->GetComponent<Platform::SpriteRenderer>();
    return render ? render->GetColor() : Platform::Color::White();
}

void AutoFadeIn::SetColour(Platform::Color c) {
    if (type == Type::Image) {
        if (auto* image = GetGameObject()->GetComponent<Platform::Image>()) image->SetColor(c);
    } else if (auto* render = GetGameObject()->GetComponent<Platform::SpriteRenderer>()) {
        render->SetColor(c);
    }
}

void AutoFadeIn::Awake() {
    curAlpha = Colour().a;
    // An alpha of 0.8, a minAlpha of 0 and a time of 2 give 0.4 alpha a second. A time of 0 or
    // less gives speed 0, and FadeIn then shows the picture at once.
    speed = time > 0 ? (curAlpha - minAlpha) / time : 0;
}

void AutoFadeIn::OnEnable() {
    Platform::Color c = Colour();
    c.a = 0;
    SetColour(c);
    StartCoroutine(FadeIn());
}

Platform::Routine AutoFadeIn::FadeIn() {
    // No clamp: the last step may pass curAlpha. Without speed the fade could never end.
    if (speed <= 0) {
        Platform::Color c = Colour();
        c.a = curAlpha;
        SetColour(c);
        co_return;
    }
    while (true) {
        Platform::Color c = Colour();
        c.a += speed * static_cast<float>(Platform::Time::deltaTime());
        SetColour(c);
        if (c.a >= curAlpha) co_return;
        co_await Platform::NextFrame();
    }
}
