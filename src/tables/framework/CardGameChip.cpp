/*
 * Turns a chip amount into a shown or hidden stack; the Show that takes an owner stores it and
 * hands the amount to the plain Show, so both follow the same zero rule.
 */
#include "tables/framework/CardGameChip.h"

#include "core/Utils.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

void CardGameChip::Awake() { BasePosition = GetTransform()->LocalPosition(); }

void CardGameChip::Show(int64_t chipValue) {
    if (chipValue <= 0) {
        GetGameObject()->SetActive(false);
        return;
    }
    GetGameObject()->SetActive(true);
    if (Platform::Text* text = TxtChip.Get()) text->SetText(Utils::NumberGroup(chipValue));
}

void CardGameChip::Show(const std::string& accountId, int64_t chipValue) {
    // Stored before the amount is judged, so a stack hidden by an amount of 0 still has its owner.
    AccountId = accountId;
    Show(chipValue);
}

void CardGameChip::Hide() {
    AccountId.reset();
    GetGameObject()->SetActive(false);
}

Platform::Routine CardGameChip::FadeIn(float duration) {
    Platform::Handle<Platform::Image> own(GetComponent<Platform::Image>());
    // These two run side by side and are not awaited; the routine's length comes from the await
    // below, which takes `duration` with or without an own Image.
    if (Platform::Text* text = TxtChip.Get()) StartCoroutine(Utils::FadeIn(text, duration));
    if (Platform::Image* chip = ImgChip.Get()) StartCoroutine(Utils::FadeIn(chip, duration));
    if (Platform::Image* image = own.Get()) co_await Utils::FadeIn(image, duration);
    else co_await Platform::WaitForSeconds(duration);
}

std::string CardGameChip::Describe() const {
    return "chip stack" + (AccountId ? " of " + *AccountId : std::string());
}
