/*
 * Ties each kind of play field object to its PrefabManager template, which is what pools are
 * created by and copies are spawned from. The Create methods fill the pools ahead of play, the Get
 * methods spawn a copy and switch it on, and the Remove methods recycle it. The jackpot banners
 * also play a sound and are passed to bannerViews if that is set. A spawn that gives nothing comes
 * back as null, so callers must check.
 */
#include "fish_b/views/scene/ObjectPoolManager.h"

#include "fish_b/views/scene/AudioManager.h"
#include "fish_b/views/scene/ObjectPool.h"
#include "fish_b/views/scene/PrefabManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

namespace Vantora {

using Platform::GameObject;
using P = PrefabManager;

ObjectPoolManager& ObjectPoolManager::Inst() {
    static ObjectPoolManager inst;
    return inst;
}

void ObjectPoolManager::CreateObjectPoolInGame() {
    // Fish go first: that step cancels a pending delayed clear, which could otherwise still empty
    // the bullet and effect pools made after it.
    CreateFishInObjectPool();
    CreateBulletInObjectPool();
    CreateEffectInObjectPool();
}

void ObjectPoolManager::CreateFishInObjectPool() {
    ObjectPool::ClearAllRemoveDelay();
    // The index picks both the template and its amount: Fish0 gets 10 copies, Fish19, the jackpot
    // fish, gets 1.
    for (int n = 0; n < 20; ++n) ObjectPool::CreatePool(P::FishPrefab(n), FISH_AMOUNT[n]);
}

void ObjectPoolManager::CreateBulletInObjectPool() { ObjectPool::CreatePool(P::BulletObject(), BULLET_AMOUNT); }

void ObjectPoolManager::CreateEffectInObjectPool() {
    ObjectPool::CreatePool(P::CoinPrefab(), 15);
    ObjectPool::CreatePool(P::StartJackpotPrefab(), 1);
    ObjectPool::CreatePool(P::KillJackpotPrefab(), 1);
    ObjectPool::CreatePool(P::LightingBallPrefab(), LIGHTING_BALL_AMOUNT);
    ObjectPool::CreatePool(P::LightingLinePrefab(), LIGHTING_LINE_AMOUNT);
    ObjectPool::CreatePool(P::BoomNormalEffectPrefab(), 2);
    ObjectPool::CreatePool(P::BoomEffect15Prefab(), 1);
    // Shares its asset with the BoomEffect15 pool above, so it adds no copy: the eleven calls ask
    // for 47 and 46 are made.
    ObjectPool::CreatePool(P::BoomEffect17Prefab(), 1);
    ObjectPool::CreatePool(P::ItemLuckyEnergyPrefab(), 1);
    ObjectPool::CreatePool(P::ScorePrefab(), 1);
    ObjectPool::CreatePool(P::SnarePrefab(), SNARE_AMOUNT);
}

void ObjectPoolManager::ClearAllPool(int delayTimeSecond) { ObjectPool::ClearPool(static_cast<float>(delayTimeSecond)); }

void ObjectPoolManager::ClearIsChangeTab() {
    // Has to come before the three steps below, because a pool that still exists would be left as
    // it is.
    ClearAllPool(0);
    CreateFishInObjectPool();
    CreateBulletInObjectPool();
    CreateEffectInObjectPool();
}

// The type is a game code, not a template index: type 5 spawns Fish4, and an unknown type such as
// 50 spawns Fish0.
GameObject* ObjectPoolManager::GetFishObjectByType(int fishType, GameObject* parentObject) {
    GameObject* fish = ObjectPool::Spawn(P::FishPrefabByType(fishType), parentObject, DEFAULT_POSITION_CREATE);
    if (fish) fish->SetActive(true);
    return fish;
}

// The type is ignored, as every jackpot fish uses template 19. Without a fish there is no banner
// either; with one, the banner and its sound start before the fish is switched on.
GameObject* ObjectPoolManager::GetFishJackpotByType(int /*fishType*/, GameObject* parentObject, GameObject* bulletContainer) {
    GameObject* fish = ObjectPool::Spawn(P::FishPrefab(19), parentObject, DEFAULT_POSITION_CREATE);
    if (!fish) return nullptr;
    GetStartJackpotObject(bulletContainer ? bulletContainer : parentObject);
    fish->SetActive(true);
    return fish;
}

GameObject* ObjectPoolManager::GetStartJackpotObject(GameObject* parentObject) {
    GameObject* effect = ObjectPool::Spawn(P::StartJackpotPrefab(), parentObject);
    if (!effect) return nullptr;
    if (auto* audio = AudioManager::Instance().Get()) audio->PlayStartJackpotAudio();
    effect->SetActive(true);
    // A recycled copy may still carry the scale of its last use.
    effect->GetTransform()->SetLocalScale({1, 1, 1});
    if (bannerViews) bannerViews->ShowStartJackpot(effect);
    return effect;
}

// The value goes only to bannerViews; with none set, the banner appears without it. The MegaWin
// clip shares a source with BigWin and Lightning and cuts them off.
void ObjectPoolManager::ShowEffectKillJackpot(GameObject* parentObject, int64_t value) {
    GameObject* effect = ObjectPool::Spawn(P::KillJackpotPrefab(), parentObject);
    if (!effect) return;
    if (auto* audio = AudioManager::Instance().Get()) audio->PlayMegaWin();
    effect->SetActive(true);
    effect->GetTransform()->SetLocalScale({1, 1, 1});
    if (bannerViews) bannerViews->ShowKillJackpot(effect, value);
}

// The common path of the ten plain getters below. It sets neither position nor scale, so the
// caller places the copy.
GameObject* ObjectPoolManager::Effect(GameObject* prefab, GameObject* parentObject) {
    GameObject* copy = ObjectPool::Spawn(prefab, parentObject);
    if (copy) copy->SetActive(true);
    return copy;
}

GameObject* ObjectPoolManager::GetBulletObject(GameObject* p) { return Effect(P::BulletObject(), p); }
GameObject* ObjectPoolManager::GetSnareObject(GameObject* p) { return Effect(P::SnarePrefab(), p); }
GameObject* ObjectPoolManager::GetCoinObject(GameObject* p) { return Effect(P::CoinPrefab(), p); }
GameObject* ObjectPoolManager::GetLightingBallObject(GameObject* p) { return Effect(P::LightingBallPrefab(), p); }
GameObject* ObjectPoolManager::GetScoreObject(GameObject* p) { return Effect(P::ScorePrefab(), p); }
GameObject* ObjectPoolManager::GetBoomEffectNormalObject(GameObject* p) { return Effect(P::BoomNormalEffectPrefab(), p); }
GameObject* ObjectPoolManager::GetBoomEffect15Object(GameObject* p) { return Effect(P::BoomEffect15Prefab(), p); }
GameObject* ObjectPoolManager::GetBoomEffect17Object(GameObject* p) { return Effect(P::BoomEffect17Prefab(), p); }
GameObject* ObjectPoolManager::GetLightingLineObject(GameObject* p) { return Effect(P::LightingLinePrefab(), p); }
GameObject* ObjectPoolManager::GetItemLuckyEnergyObject(GameObject* p) { return Effect(P::ItemLuckyEnergyPrefab(), p); }

// The three single removals do the same thing and differ in name only, so an object's kind doesn't
// matter here.
void ObjectPoolManager::RemoveFish(GameObject* o) { ObjectPool::Recycle(o); }
void ObjectPoolManager::RemoveBullet(GameObject* o) { ObjectPool::Recycle(o); }
void ObjectPoolManager::RemoveEffect(GameObject* o) { ObjectPool::Recycle(o); }
// Takes the template the copies were spawned from, not one of the copies.
void ObjectPoolManager::RemoveAllByType(GameObject* prefab) { ObjectPool::RecycleAll(prefab); }
// No template is passed, so nothing here limits the call to effects.
void ObjectPoolManager::RemoveAllEffect() { ObjectPool::RecycleAll(); }

}  // namespace Vantora
