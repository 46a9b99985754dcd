#pragma once
// LightingManager: the electric fish's chain. On a hit it lists the fish in the electric fish's
// reach; on the server's chain kill it links every fish on screen with balls and lines for one
// second, which follow their fish, and then pays out: the killed fish die with coins and scores, every electric fish of the
// room dies, and the killer's seat shows the total. Coin: the timings of a kill's coin burst.

#include <cstdint>
#include <string>
#include <vector>

#include "fish_b/logic/FishProperties.h"
#include "fish_b/logic/IRoomViews.h"

namespace Vantora {

class Fish;
class FishCollection;
class VurevGameLogic;

struct RewardLightingData {
    int32_t id = 0;
    std::vector<int32_t> fishDeathIdList;
    std::vector<int32_t> rewardFishDeathList;
    int32_t totalPrizeMoney = 0;
    std::string playerId;
    int64_t playerMoney = 0;
    double dueTime = 0;  // game seconds of the payout
};

class LightingManager {
public:
    static constexpr double kChainSeconds = 1.0;
    static constexpr float kReach = 580;

    explicit LightingManager(VurevGameLogic* room) : room_(room) {}

    // Moving fish on screen closer than 580 to the electric fish, in room order; never an
    // electric, double or jackpot fish. None when the electric fish is not in the room.
    static std::vector<Fish*> CheckFishInElectric(const FishCollection& fish, int32_t electricId);
    // One fish of `type` in `status` at `p` against the electric fish at `electric`.
    static bool InElectricReach(Platform::Vector2 electric, int32_t type, FISH_STATUS status, Platform::Vector2 p);

    // Draws a chain over every moving or shocked fish on screen and schedules its payout
    // kChainSeconds after `now`. The chain's number.
    int32_t CreateLighting(const std::vector<int32_t>& killed, const std::vector<int32_t>& wins, int32_t total,
                           const std::string& killer, int64_t balance, double now);
    // Moves each chain's balls and lines after its fish (a fish that left stays where it was
    // last), then ends the chains whose second has passed and pays them out, in chain order.
    void Update(double now);
    // Ends every chain at once without paying.
    void Dispose();

    const std::vector<RewardLightingData>& Pending() const { return listReward_; }
    int32_t LastId() const { return id_; }

private:
    // The fish a chain links, in order, and where its balls were last put.
    struct ChainFish {
        int32_t id = 0;
        std::vector<int32_t> fish;
        std::vector<Platform::Vector2> at;
    };
    void PlayEffect(const RewardLightingData& reward);
    void FollowFish();

    VurevGameLogic* room_;
    std::vector<RewardLightingData> listReward_;
    std::vector<ChainFish> chains_;
    int32_t id_ = 0;
};

class Coin {
public:
    static constexpr float TIME_FLY_TO_PLAYER = 0.3f;
    // A kill's coins in a row 0.3 apart: each rests 1.2 s, then they leave 0.1 s apart.
    static std::vector<CoinFlight> Burst(Platform::Vector2 start, Platform::Vector2 target, int32_t count, int32_t kind);
    // The jackpot's 30 coins: each pops out (0.5 s after 0.08 s x i) to a point up to 2 units
    // off, then flies 0.4 s to the seat. `random(lo, hi)` draws an integer lo..hi inclusive.
    template <class Random>
    static std::vector<CoinFlight> JackpotBurst(Platform::Vector2 start, Platform::Vector2 target, Random&& random) {
        std::vector<CoinFlight> coins;
        for (int i = 0; i < 30; ++i) {
            CoinFlight c;
            c.start = start;
            const float a = static_cast<float>(random(-2, 1));
            const float b = static_cast<float>(random(-2, 1));
            c.popOut = {start.x + a, start.y + b};
            c.target = target;
            c.popDelay = 0.08f * static_cast<float>(i);
            c.popDuration = 0.5f;
            c.delay = c.popDelay + 0.5f;
            c.duration = 0.4f;
            coins.push_back(c);
        }
        return coins;
    }
};

}  // namespace Vantora
