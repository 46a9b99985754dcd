/*
 * Places parts that arrive from a bundle and stores them as templates. When the bundle flag is on,
 * enabling a helper runs SetParent, which asks the manager for the slot of its type, moves the
 * part there and then calls the SetReference hook. IvokeAction is the separate path that writes a
 * part into the prefab set or the offline bullet field.
 */
#include "fish_a/offline/GameObjectManager.h"

#include "fish_a/battle/PrefabsControl.h"
#include "fish_a/core/model/Config.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

Platform::GameObject* GameObjectManager::GetParent(int32_t type) const {
    // kSlots itself is a legal index because the array holds kSlots + 1 entries; entry 0 is never
    // returned.
    if (type < 1 || type > kSlots) return nullptr;
    if (type == static_cast<int32_t>(GAMEOBJECT_REFERENCETYPE::WATER_OFFLINE))
        type = static_cast<int32_t>(GAMEOBJECT_REFERENCETYPE::WATER_INGAME);
    return slots[static_cast<size_t>(type)].Get();
}

bool GameObjectManager::IvokeAction(int32_t kind, Platform::GameObject* part) {
    if (kind < 0 || kind > kLastAction || !part) return false;
    const auto fish = [&](size_t index) {
        if (prefabs && index < prefabs->fish.size()) prefabs->fish[index] = part;
        return true;
    };
    // FISH_0 to FISH_15 are consecutive, so kind 12 fills entry 0 and kind 27 entry 15; FISH_16
    // lies apart at 57 and needs its own case.
    if (kind >= static_cast<int32_t>(ACTION_BUNDLE::FISH_0) && kind <= static_cast<int32_t>(ACTION_BUNDLE::FISH_15))
        return fish(static_cast<size_t>(kind - static_cast<int32_t>(ACTION_BUNDLE::FISH_0)));
    switch (static_cast<ACTION_BUNDLE>(kind)) {
        case ACTION_BUNDLE::FISH_16: return fish(16);
        // Handled before the prefabs check because this field belongs to the manager and needs no
        // prefab set.
        case ACTION_BUNDLE::BULLET_OFFLINE: bulletOffline = part; return true;
        default: break;
    }
    if (!prefabs) return false;
    switch (static_cast<ACTION_BUNDLE>(kind)) {
        case ACTION_BUNDLE::COIN: prefabs->coin = part; return true;
        case ACTION_BUNDLE::GUN: prefabs->gun = part; return true;
        case ACTION_BUNDLE::BULLET_INGAME: prefabs->bullet = part; return true;
        case ACTION_BUNDLE::SNARE: prefabs->snare = part; return true;
        case ACTION_BUNDLE::JACKPOT_EFFECT: prefabs->jackpotEffect = part; return true;
        case ACTION_BUNDLE::START_JACKPOT: prefabs->startJackpotGame = part; return true;
        case ACTION_BUNDLE::START_FREE_GAME: prefabs->startFreeGame = part; return true;
        case ACTION_BUNDLE::COIN_TREASURE: prefabs->coinTreasure = part; return true;
        case ACTION_BUNDLE::BOOM_EFFECT_NEW: prefabs->boomEffectTN02 = part; return true;
        case ACTION_BUNDLE::ITEM_CHARACTER: prefabs->itemCharacter = part; return true;
        default: return false;
    }
}

void ImportToParentHelper::OnEnable() {
    if (!Config::isBuildBundle) {
        SetEnabled(false);
        return;
    }
    SetParent();
}

void ImportToParentHelper::SetParent() {
    Platform::GameObject* go = GetGameObject();
    std::string name = go->Name();
    for (size_t at; (at = name.find("(Clone)")) != std::string::npos;) name.erase(at, 7);
    go->SetName(name);
    if (isCreate) return;
    // Set before the placing steps, so a call arriving during them or at a later enable only
    // tidies the name and places nothing twice.
    isCreate = true;
    if (GameObjectManager* manager = GameObjectManager::GetInst())
        if (Platform::GameObject* slot = manager->GetParent(type)) go->SetParent(slot, false);
    go->SetActive(isActive);
    go->GetTransform()->SetLocalScale({1, 1, 1});
    SetReference();
    // Written after SetReference, so localPos decides the final position whatever the hook did.
    go->GetTransform()->SetLocalPosition(localPos);
}

}  // namespace Vurev
