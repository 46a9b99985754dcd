/*
 * Runs each lightning chain from the kill to its payout. CreateLighting stores two records under
 * one number: the linked fish in chains_ and the reward in listReward_. Update, which needs the
 * same clock as CreateLighting, first moves the drawn chains after their fish, then removes the
 * due ones and hands their rewards to PlayEffect. Effect views may be absent; the drawing is then
 * skipped while the payout still runs.
 */
#include "fish_b/logic/LightingManager.h"

#include <cmath>

#include "fish_b/logic/Actor.h"
#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/Fish.h"
#include "fish_b/logic/VurevGameLogic.h"

namespace Vantora {

namespace {

// The edges count as on screen: the bounds are those of a 1280 x 720 area centred on the origin.
bool OnScreen(Platform::Vector2 p) { return p.x >= -640 && p.x <= 640 && p.y >= -360 && p.y <= 360; }

}  // namespace

std::vector<Fish*> LightingManager::CheckFishInElectric(const FishCollection& fish, int32_t electricId) {
    std::vector<Fish*> reach;
    const Fish* electric = fish.GetFishById(electricId);
    if (!electric) return reach;
    const Platform::Vector2 e = electric->LocalPosition();
    // The electric fish needs no check of its own here, since InElectricReach turns down its type.
    for (const auto& f : fish.List())
        if (InElectricReach(e, f->fishProperties.fishType, f->fishProperties.currentFishStatus, f->LocalPosition()))
            reach.push_back(f.get());
    return reach;
}

bool LightingManager::InElectricReach(Platform::Vector2 electric, int32_t type, FISH_STATUS status,
                                      Platform::Vector2 p) {
    if (status != FISH_STATUS::MOVE || type == CONFIG::ELECTRIC_FISH_TYPE || type == CONFIG::DOUBLE_FISH ||
        type == CONFIG::JACKPOT_TYPE)
        return false;
    // The reach is exclusive: from an electric fish at (-300, 0), a fish at (280, 0) is exactly
    // 580 away and stays out, one at (279, 0) is in.
    return OnScreen(p) && std::hypot(p.x - electric.x, p.y - electric.y) < kReach;
}

int32_t LightingManager::CreateLighting(const std::vector<int32_t>& killed, const std::vector<int32_t>& wins,
                                        int32_t total, const std::string& killer, int64_t balance, double now) {
    // Numbers start at 1 and are not reused, not even after Dispose, so a number names one chain
    // in both lists and in the views.
    const int32_t chain = ++id_;
    ChainFish linked{chain, {}, {}};
    for (const auto& f : room_->fishCollection.List()) {
        const FISH_STATUS status = f->fishProperties.currentFishStatus;
        if ((status == FISH_STATUS::MOVE || status == FISH_STATUS::SHOCK_WARE) && f->HasView() &&
            OnScreen(f->LocalPosition())) {
            // The two lists are filled in step: fish[i] was last drawn at at[i], which FollowFish
            // relies on.
            linked.fish.push_back(f->fishProperties.fishId);
            linked.at.push_back(f->LocalPosition());
        }
    }
    if (IEffectViews* effects = RoomViews::Effects())
        effects->ShowLightning(chain, linked.at, static_cast<float>(kChainSeconds));
    // The move empties `linked`, so it has to come after ShowLightning has read the positions.
    chains_.push_back(std::move(linked));
    listReward_.push_back({chain, killed, wins, total, killer, balance, now + kChainSeconds});
    return chain;
}

void LightingManager::FollowFish() {
    IEffectViews* effects = RoomViews::Effects();
    for (ChainFish& chain : chains_) {
        bool moved = false;
        for (size_t i = 0; i < chain.fish.size(); ++i) {
            const Fish* fish = room_->fishCollection.GetFishById(chain.fish[i]);
            // The entry is skipped rather than erased, which keeps the later indexes matched and
            // leaves the ball at its last place.
            if (!fish || !fish->HasView()) continue;
            const Platform::Vector2 p = fish->LocalPosition();
            if (p.x == chain.at[i].x && p.y == chain.at[i].y) continue;
            chain.at[i] = p;
            moved = true;
        }
        // The views are called once per chain and only when some fish moved, with the complete
        // list of positions.
        if (moved && effects) effects->MoveLightning(chain.id, chain.at);
    }
}

void LightingManager::Update(double now) {
    FollowFish();
    // A payout may create or clear nothing here, but take the due ones out first all the same.
    std::vector<RewardLightingData> due;
    for (auto it = listReward_.begin(); it != listReward_.end();) {
        // A chain made at 12.5 is due at 13.5 and pays on the first Update at or after that time.
        if (it->dueTime <= now) {
            due.push_back(std::move(*it));
            it = listReward_.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& reward : due) {
        // The chain record and its drawing go before the payout, so the next FollowFish no longer
        // finds the number.
        std::erase_if(chains_, [&](const ChainFish& c) { return c.id == reward.id; });
        if (IEffectViews* effects = RoomViews::Effects()) effects->ClearLightning(reward.id);
        PlayEffect(reward);
    }
}

// Each chain has exactly one reward waiting, so the reward numbers are enough to clear every
// drawing.
void LightingManager::Dispose() {
    if (IEffectViews* effects = RoomViews::Effects())
        for (const auto& reward : listReward_) effects->ClearLightning(reward.id);
    listReward_.clear();
    chains_.clear();
}

void LightingManager::PlayEffect(const RewardLightingData& reward) {
    Actor* killer = room_->actorCollection.GetActorByPlayerId(reward.playerId);
    IEffectViews* effects = RoomViews::Effects();
    for (size_t i = 0; i < reward.fishDeathIdList.size(); ++i) {
        Fish* fish = room_->fishCollection.GetFishById(reward.fishDeathIdList[i]);
        if (!fish || !fish->HasView()) continue;
        // A win list shorter than the killed list pays 0 for the fish beyond its end.
        room_->KillWithEffects(*fish, killer, i < reward.rewardFishDeathList.size() ? reward.rewardFishDeathList[i] : 0);
    }
    // Every electric fish of the room goes with the payout, also one the list does not name.
    for (const auto& f : room_->fishCollection.List())
        if (f->fishProperties.fishType == CONFIG::ELECTRIC_FISH_TYPE) room_->SetDying(f.get());
    if (killer && effects) effects->ShowEffectKillElectricFish(room_->SeatPosition(*killer), reward.totalPrizeMoney);
}

std::vector<CoinFlight> Coin::Burst(Platform::Vector2 start, Platform::Vector2 target, int32_t count, int32_t kind) {
    std::vector<CoinFlight> coins;
    for (int32_t n = 0; n < count; ++n) {
        CoinFlight c;
        // Pop-out and start are the same point, so these coins do not pop; the third coin (n = 2)
        // lies 0.6 to the right and leaves after 1.4 s.
        c.start = c.popOut = {start.x + 0.3f * static_cast<float>(n), start.y};
        c.target = target;
        c.delay = 1.2f + 0.1f * static_cast<float>(n);
        c.duration = TIME_FLY_TO_PLAYER;
        c.gold = kind == 1;
        coins.push_back(c);
    }
    return coins;
}

}  // namespace Vantora
