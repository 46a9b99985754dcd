/*
 * Adds a jackpot mark to the casino seat: Build creates it hidden, ShowJackpot turns it on and
 * sends the prize flying, and Init turns it off again.
 */
#include "tables/casino_b/roulette/RoulettePlayerManager.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

void RoulettePlayerManager::Init() {
    HideEffect();
    if (auto* e = _effectJackpot.Get()) e->SetActive(false);
}

void RoulettePlayerManager::ShowJackpot(int64_t amount) {
    if (auto* e = _effectJackpot.Get()) e->SetActive(true);
    AddPrizeFly(amount);
}

bool RoulettePlayerManager::ShowsJackpot() const { return _effectJackpot.Get() && _effectJackpot->ActiveSelf(); }

RoulettePlayerManager* RoulettePlayerManager::Build(Platform::GameObject* parent, const std::string& name) {
    Platform::GameObject* seat = BuildLayout(parent, name);
    // Awake finds the mark by this exact name, so the two strings must change together; it starts
    // inactive.
    Platform::GameObject::Create("EffJackpot", seat, false)->AddComponent<Platform::Image>();
    for (auto* text : seat->GetComponentsInChildren<Platform::Text>(true)) text->SetSupportRichText(false);
    return seat->AddComponent<RoulettePlayerManager>();
}
