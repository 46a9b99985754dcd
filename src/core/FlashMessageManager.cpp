/*
 * Shows a toast made of a text and an optional background image on the same object. The fading
 * variants go through Begin, which stops the previous toast's coroutines and tweens before a new
 * routine starts; ShowMessageNotEffect sets the text at once.
 */
#include "core/FlashMessageManager.h"

#include "core/Utils.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/animation/Tweens.h"

Platform::Image* FlashMessageManager::Background() const { return GetComponent<Platform::Image>(); }

void FlashMessageManager::StopEffects() {
    StopAllCoroutines();
    // The fades of the previous toast must not keep changing the new one.
    if (auto* t = Content.Get()) Platform::Tweens::Kill(t);
    if (auto* b = Background()) Platform::Tweens::Kill(b);
}

// The object is activated first because coroutines need an active object; the result is false when
// an inactive parent still hides it.
bool FlashMessageManager::Begin(const std::string& message) {
    if (message.empty() || !Content) return false;
    GetGameObject()->SetActive(true);
    StopEffects();
    return GetGameObject()->ActiveInHierarchy();
}

void FlashMessageManager::ShowMessage(const std::string& message, float timer, float delay) {
    if (Begin(message)) StartCoroutine(Timed(message, timer, delay));
}

void FlashMessageManager::ShowMessageNotHide(const std::string& message) {
    if (Begin(message)) StartCoroutine(Stay(message));
}

void FlashMessageManager::ShowMessageNotEffect(const std::string& message) {
    // Must be read before SetActive(true) changes it.
    const bool wasHidden = !GetGameObject()->ActiveSelf();
    GetGameObject()->SetActive(true);
    auto* text = Content.Get();
    if (!text) return;
    text->SetText(message);
    // A toast hidden after its fade-out is transparent; shown again it must be seen.
    if (wasHidden) {
        text->SetAlpha(1);
        if (auto* b = Background()) b->SetAlpha(1);
    }
}

void FlashMessageManager::Hide() {
    StopEffects();
    GetGameObject()->SetActive(false);
}

// The message is taken by value because the routine outlives the caller's string.
Platform::Routine FlashMessageManager::Timed(std::string message, float timer, float delay) {
    Content->SetText(message);
    Platform::Handle<Platform::Image> background(Background());
    if (background) {
        // The text fades alongside while the routine awaits the equally long background fade.
        StartCoroutine(Utils::FadeIn(Content.Get(), timer / 4));
        co_await Utils::FadeIn(background.Get(), timer / 4);
    } else {
        co_await Utils::FadeIn(Content.Get(), timer / 4);
    }
    // With timer 4 and delay 1 the toast fades in for 1 second, holds for 3 and fades out for 1:
    // timer + delay in all.
    co_await Platform::WaitForSeconds(timer / 2 + delay);
    if (background) {
        StartCoroutine(Utils::FadeOut(Content.Get(), timer / 4));
        co_await Utils::FadeOut(background.Get(), timer / 4);
    } else {
        co_await Utils::FadeOut(Content.Get(), timer / 4);
    }
    GetGameObject()->SetActive(false);
}

// Never deactivates the object, so the toast stays until something else hides it.
Platform::Routine FlashMessageManager::Stay(std::string message) {
    Content->SetText(message);
    if (Platform::Image* background = Background()) {
        StartCoroutine(Utils::FadeIn(Content.Get(), 1));
        co_await Utils::FadeIn(background, 1);
    } else {
        co_await Utils::FadeIn(Content.Get(), 1);
    }
}

std::string FlashMessageManager::Describe() const {
    return Content && GetGameObject()->ActiveInHierarchy() ? "toast" : "";
}
