#pragma once
// ObjectPoolManager: the game's front to the pools. It makes the pools of a room in advance
// (66 fish, 30 bullets, 46 effects; a pool that exists is left alone), hands out copies of each
// kind under a parent and gives them back. Made on first use, for the app run; it keeps no pool
// state of its own.

#include <cstdint>

#include "platform/engine/core/Math.h"

namespace Platform {
class GameObject;
}

namespace Vantora {

// Starts the views of the two jackpot banners the pools hand out (the views sit above the pools).
class IPoolBannerViews {
public:
    virtual ~IPoolBannerViews() = default;
    virtual void ShowStartJackpot(Platform::GameObject* banner) = 0;
    virtual void ShowKillJackpot(Platform::GameObject* banner, int64_t value) = 0;
};

class ObjectPoolManager {
public:
    // The banner views' starter while the table lives (none: the banners show unstarted).
    IPoolBannerViews* bannerViews = nullptr;

    static constexpr Platform::Vector3 DEFAULT_POSITION_CREATE{-9999, -9999, -9999};
    static constexpr int32_t BULLET_AMOUNT = 30;
    static constexpr int32_t SNARE_AMOUNT = 15;
    static constexpr int32_t FISH_AMOUNT[20] = {10, 10, 5, 5, 4, 4, 4, 4, 4, 4, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1};
    static constexpr int32_t LIGHTING_BALL_AMOUNT = 5;
    static constexpr int32_t LIGHTING_LINE_AMOUNT = 4;

    static ObjectPoolManager& Inst();

    void CreateObjectPoolInGame();
    // Cancels a clear still pending from the last room, then the twenty fish pools.
    void CreateFishInObjectPool();
    void CreateBulletInObjectPool();
    void CreateEffectInObjectPool();
    void ClearAllPool(int delayTimeSecond);
    void ClearIsChangeTab();

    // Fish appear out of sight at DEFAULT_POSITION_CREATE until their path moves them.
    Platform::GameObject* GetFishObjectByType(int fishType, Platform::GameObject* parentObject);
    // The jackpot fish, after the jackpot-start effect under `bulletContainer` (the play field's
    // bullet container; the fish's parent when none is given).
    Platform::GameObject* GetFishJackpotByType(int fishType, Platform::GameObject* parentObject,
                                               Platform::GameObject* bulletContainer = nullptr);
    Platform::GameObject* GetStartJackpotObject(Platform::GameObject* parentObject);
    void ShowEffectKillJackpot(Platform::GameObject* parentObject, int64_t value);
    Platform::GameObject* GetBulletObject(Platform::GameObject* parentObject);
    Platform::GameObject* GetSnareObject(Platform::GameObject* parentObject);
    Platform::GameObject* GetCoinObject(Platform::GameObject* parentObject);
    Platform::GameObject* GetLightingBallObject(Platform::GameObject* parentObject);
    Platform::GameObject* GetScoreObject(Platform::GameObject* parentObject);
    Platform::GameObject* GetBoomEffectNormalObject(Platform::GameObject* parentObject);
    Platform::GameObject* GetBoomEffect15Object(Platform::GameObject* parentObject);
    Platform::GameObject* GetBoomEffect17Object(Platform::GameObject* parentObject);
    Platform::GameObject* GetLightingLineObject(Platform::GameObject* parentObject);
    Platform::GameObject* GetItemLuckyEnergyObject(Platform::GameObject* parentObject);

    void RemoveFish(Platform::GameObject* fishObject);
    void RemoveBullet(Platform::GameObject* bulletObject);
    void RemoveEffect(Platform::GameObject* effectObject);
    void RemoveAllByType(Platform::GameObject* fishTypeObject);
    void RemoveAllEffect();

private:
    Platform::GameObject* Effect(Platform::GameObject* prefab, Platform::GameObject* parentObject);
};

}  // namespace Vantora
