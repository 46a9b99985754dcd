#pragma once
// EffectManager: the effects layer of the online fish table. Every effect is a pooled copy of a
// template under one of its layers: the score number over a killed fish, the net where a bullet
// hits, the explosion of a big kill, the coins that fly from a killed fish to the winner's seat
// and the jackpot showers. Effects end themselves or through the tween service's timed list, and
// return to the pool; clearing the table returns them all, except the lucky box's coin burst,
// which the lucky box keeps itself.

#include <cstdint>
#include <functional>
#include <string>

#include "fish_a/battle/IEffectMaker.h"
#include "fish_a/battle/ITweenService.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"

namespace Vurev {

class PrefabsControl;
class SnareView;

class EffectManager : public Platform::Component, public IEffectMaker {
public:
    static inline Platform::Handle<EffectManager> instance;

    // Builds the layers on the table node; effects come from `prefabs`' templates, tweens from
    // `tweens`, and the jackpot layer is the table's own.
    static EffectManager* Build(Platform::GameObject* tableNode, PrefabsControl* prefabs, ITweenService* tweens,
                                Platform::GameObject* jackpotPack);

    // IEffectMaker. A net of gun 0 keeps the frames and kind of its last use.
    void CreatScore(Platform::Vector3 at, int32_t fishValue, FISH_REWARD_TYPE rewardType) override;
    void CreateSnare(Platform::Vector3 at, int32_t gunId) override;
    void CreateBoomEffect02(Platform::Vector3 at) override { CreateBoomEffect02(at, nullptr); }
    void ShowCoinEffect(int32_t fishTypeId, const std::string& userId, Platform::Vector3 bornPos) override;
    void ClearAllEffect() override;

    SnareView* CreateSnareObject();
    // Under `parent`, or the explosion layer when none is given.
    void CreateBoomEffect02(Platform::Vector3 at, Platform::GameObject* parent);
    virtual void ShowCoinEffectOffline(int32_t fishTypeId, const std::string& userId, Platform::Vector3 bornPos);
    // 35 coins from the middle of the table to the seat (offline 50).
    virtual void ShowCoinJackpot(const std::string& userId);
    virtual void ShowCoinJackpotOffline(const std::string& userId);
    Platform::GameObject* CreateItemCharacter();
    // The coins of a kill of that fish type.
    static int32_t SetNumberCoin(int32_t fishTypeId);
    // Where coin `i` of a kill waits before it flies, in world units from the fish.
    static Platform::Vector2 CoinSpot(int32_t fishTypeId, int32_t i);
    // Every child of the object back to the pool, the last first.
    static void RecycleObjectToPool(Platform::GameObject* parentObj);
    virtual void ClearAllScore() { RecycleObjectToPool(scoreParent.Get()); }
    virtual void ClearAllSnare() { RecycleObjectToPool(snareParent.Get()); }
    virtual void ClearAllHighScore() { RecycleObjectToPool(highScoreParent.Get()); }
    virtual void ClearAllBulletParticle() { RecycleObjectToPool(bulletParticleParent.Get()); }
    virtual void ClearAllBoomEffect();
    virtual void ClearAllCoin() { RecycleObjectToPool(coinParent.Get()); }

    // The offline table's seat of a player id (the offline table sets it).
    std::function<Platform::Transform*(const std::string& userId)> offlineSeat;

    Platform::Handle<Platform::GameObject> scoreParent, snareParent, bulletParticleParent, highScoreParent,
        boomEffectParent, coinParent, jackpotPack, coinTreasureParent;
    ITweenService* tweenManager = nullptr;
    PrefabsControl* prefabs = nullptr;

    std::string Describe() const override;

protected:
    void OnDestroy() override;

private:
    Platform::Transform* OnlineSeat(const std::string& userId) const;
    void CoinShower(Platform::Transform* seat, int32_t fishTypeId, Platform::Vector3 bornPos);
    void JackpotShower(Platform::Transform* seat, int32_t coins, int32_t halfWidth, int32_t halfHeight, float flight);
    Platform::GameObject* SpawnCoin(Platform::Vector3 localPosition);
};

// The bot build's effect maker: no scores, nets, coins or clearing; the explosion and the letter
// items stay as they are.
class EffectManagerModeBoot : public EffectManager {
public:
    void CreatScore(Platform::Vector3, int32_t, FISH_REWARD_TYPE) override {}
    void CreateSnare(Platform::Vector3, int32_t) override {}
    void ShowCoinEffect(int32_t, const std::string&, Platform::Vector3) override {}
    void ClearAllEffect() override {}
    void ShowCoinEffectOffline(int32_t, const std::string&, Platform::Vector3) override {}
    void ShowCoinJackpot(const std::string&) override {}
    void ShowCoinJackpotOffline(const std::string&) override {}
    void ClearAllScore() override {}
    void ClearAllSnare() override {}
    void ClearAllHighScore() override {}
    void ClearAllBulletParticle() override {}
    void ClearAllBoomEffect() override {}
    void ClearAllCoin() override {}
};

}  // namespace Vurev
