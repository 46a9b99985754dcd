#pragma once
// What the fish table asks of its effect maker: score labels, nets, explosions, flying coins.
// The battle effects provide it; without one the table shows none.

#include <cstdint>
#include <string>

#include "fish_a/core/protocol/ITableLogic.h"
#include "platform/engine/core/Math.h"

namespace Vurev {

class IEffectMaker {
public:
    virtual ~IEffectMaker() = default;
    virtual void CreatScore(Platform::Vector3 at, int32_t fishValue, FISH_REWARD_TYPE rewardType) = 0;
    // A net at `at`: of the gun `gunId`, or the plain one for 0.
    virtual void CreateSnare(Platform::Vector3 at, int32_t gunId) = 0;
    virtual void CreateBoomEffect02(Platform::Vector3 at) = 0;
    virtual void ShowCoinEffect(int32_t fishType, const std::string& userId, Platform::Vector3 at) = 0;
    virtual void ClearAllEffect() = 0;
};

}  // namespace Vurev
