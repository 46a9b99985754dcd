/*
 * Spawns the fish table's effects from pooled templates, each kind under its own layer node, and
 * empties those layers again. Build makes the layers and must run first, because the create calls
 * read the prefabs, tweens and parents it stores. Scores, nets and explosions are spawned and then
 * started through their own script's Init. Coins are driven from here: a seat is looked up online
 * or offline, and a shared shower routine gives each coin two tweens, one to spread and one to fly
 * to the seat. A missing template, seat or tween service makes a call do nothing.
 */
#include "fish_a/battle/EffectManager.h"

#include <cmath>

#include "fish_a/battle/ActorCollection.h"
#include "fish_a/battle/BoomEffectScript.h"
#include "fish_a/battle/CoinScript.h"
#include "fish_a/battle/FrameAnimation.h"
#include "fish_a/battle/GameLogic.h"
#include "fish_a/battle/ObjectPool.h"
#include "fish_a/battle/PrefabsControl.h"
#include "fish_a/battle/ScoreView.h"
#include "fish_a/battle/SnareView.h"
#include "fish_a/core/model/Config.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/RectMask2D.h"

namespace Vurev {

using Platform::GameObject;
using Platform::Vector2;
using Platform::Vector3;

// The prefabs and the tween service are kept as plain pointers, so both must outlive this
// component.
EffectManager* EffectManager::Build(GameObject* tableNode, PrefabsControl* prefabs, ITweenService* tweens,
                                    GameObject* jackpotPack) {
    // The bot build plays without effects.
    EffectManager* self = nullptr;
    // Chosen at compile time. Callers use the same pointer type either way, and the virtual
    // overrides of the bot class turn most calls into no-ops.
    if constexpr (Config::isBuildBoot) self = tableNode->AddComponent<EffectManagerModeBoot>();
    else self = tableNode->AddComponent<EffectManager>();
    instance = self;
    self->prefabs = prefabs;
    self->tweenManager = tweens;
    self->jackpotPack = jackpotPack;
    self->bulletParticleParent = LayoutKit::Node("BulletParticlePack", tableNode);
    self->snareParent = LayoutKit::Node("SnarePack", tableNode);
    self->coinParent = LayoutKit::Node("CoinPack", tableNode);
    self->boomEffectParent = LayoutKit::Node("BoomEffectPack", tableNode);
    self->scoreParent = LayoutKit::Node("ScorePack", tableNode);
    self->highScoreParent = LayoutKit::Node("HighScorePack", tableNode);
    self->coinTreasureParent = LayoutKit::Node("CoinTreasurePack", tableNode);
    // What the game moves (fish swimming in, a seat's gun at the edge, nets, coins) is clipped at
    // the table's edge; the layout sizes these layers to the table.
    for (const char* layer : {"FishLayer", "SeatLayer", "ActorPack", "BulletLayer", "BulletPack", "JackpotPack",
                              "BulletParticlePack", "SnarePack", "CoinPack", "BoomEffectPack", "ScorePack",
                              "HighScorePack", "CoinTreasurePack"})
        if (GameObject* go = tableNode->Find(layer); go && !go->GetComponent<Platform::RectMask2D>())
            go->AddComponent<Platform::RectMask2D>();
    return self;
}

// Clears the shared instance only while it still points here, so destroying an old manager does
// not drop a newer one.
void EffectManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void EffectManager::CreatScore(Vector3 at, int32_t fishValue, FISH_REWARD_TYPE rewardType) {
    if (!prefabs) return;
    if (auto* score = ObjectPool::Spawn(prefabs->score, scoreParent.Get()); score)
        if (auto* view = score->GetComponent<ScoreView>()) view->Init(at, fishValue, rewardType);
}

// Null when there are no prefabs, the pool gives no copy, or the copy carries no SnareView;
// CreateSnare relies on that one check.
SnareView* EffectManager::CreateSnareObject() {
    GameObject* net = prefabs ? ObjectPool::Spawn(prefabs->snare, snareParent.Get()) : nullptr;
    return net ? net->GetComponent<SnareView>() : nullptr;
}

void EffectManager::CreateSnare(Vector3 at, int32_t gunId) {
    SnareView* net = CreateSnareObject();
    if (!net) return;
    if (gunId == 0) net->Init(at);
    else net->Init(at, gunId);
}

void EffectManager::CreateBoomEffect02(Vector3 at, GameObject* parent) {
    GameObject* boom = prefabs ? ObjectPool::Spawn(prefabs->boomEffectTN02, parent ? parent : boomEffectParent.Get())
                               : nullptr;
    if (!boom) return;
    // A pooled copy can still carry the scale of an earlier use, so it is set back before the
    // script starts.
    boom->GetTransform()->SetLocalScale({1, 1, 1});
    if (auto* script = boom->GetComponent<BoomEffectScript>()) script->Init(at);
}

GameObject* EffectManager::CreateItemCharacter() {
    GameObject* item = prefabs ? ObjectPool::Spawn(prefabs->itemCharacter, boomEffectParent.Get()) : nullptr;
    if (item) item->GetTransform()->SetLocalScale({1, 1, 1});
    return item;
}

// Looked up by type minus one: type 1 gives 1 coin, type 9 gives 13, type 13 gives 16. A type
// outside 1 to 13 gives a single coin, which also keeps the index inside the table.
int32_t EffectManager::SetNumberCoin(int32_t fishTypeId) {
    static constexpr int32_t kCoins[] = {1, 2, 3, 4, 5, 6, 6, 7, 13, 14, 15, 16, 16};
    return fishTypeId >= 1 && fishTypeId <= 13 ? kCoins[fishTypeId - 1] : 1;
}

// Types up to 8 get a row: the 7 coins of type 8 run from x -1.2 to 2.1 at y -0.8. Larger types
// build a figure from short strokes chosen by the coin's index, for example coin 2 at (-3.4, 0),
// coin 10 at (1, 1) and coin 15 at (-1.5, 2.25). The ranges are tested in rising order, so their
// order matters.
Vector2 EffectManager::CoinSpot(int32_t type, int32_t i) {
    const float f = static_cast<float>(i);
    if (type <= 8) return {(type <= 1 ? 0.f : -1.2f) + 0.55f * f, -0.8f};  // a row under the fish
    if (i <= 2) return {-1.7f * f, 0};
    if (i <= 4) return {-0.35f * f, -0.4f * f};
    if (i <= 6) return {0, 2 - 0.6f * f};
    if (i <= 8) return {0.4f * f - 2, 0};
    if (i <= 11) return {0.5f * f - 4, 0.5f * f - 4};
    if (i <= 13) return {0, 0.2f * f};
    return {-0.1f * f, 0.15f * f};
}

// Null when no table is running, it has no actors, or the player has no seat; the showers take
// that as nothing to do.
Platform::Transform* EffectManager::OnlineSeat(const std::string& userId) const {
    const GameLogic* logic = GameLogic::instance.Get();
    Actor* seat = logic && logic->actors ? logic->actors->GetActorById(userId) : nullptr;
    return seat ? seat->GetTransform() : nullptr;
}

GameObject* EffectManager::SpawnCoin(Vector3 localPosition) {
    GameObject* coin = prefabs ? ObjectPool::Spawn(prefabs->coin, coinParent.Get(), localPosition) : nullptr;
    if (!coin) return nullptr;
    if (auto* script = coin->GetComponent<CoinScript>()) {
        // Size and rotation are set on each spawn, since the coin may come from an earlier use.
        script->SetSize(1);
        script->PlayRotation();
    }
    return coin;
}

void EffectManager::CoinShower(Platform::Transform* seat, int32_t type, Vector3 born) {
    if (!seat || !tweenManager) return;
    const Vector3 to = seat->Position();
    // Measured in the plane only, without z, and turned from canvas units into world units because
    // the flight time below is per world unit.
    const float worldDistance = std::hypot(to.x - born.x, to.y - born.y) / kCanvasUnitsPerWorldUnit;
    const int32_t coins = SetNumberCoin(type);
    for (int32_t i = 0; i < coins; ++i) {
        const Vector2 off = CoinSpot(type, i);
        const Vector3 spot{born.x + off.x * kCanvasUnitsPerWorldUnit, born.y + off.y * kCanvasUnitsPerWorldUnit, born.z};
        GameObject* coin = SpawnCoin({});
        // Coins already launched keep flying; only the rest of the shower is dropped.
        if (!coin) return;
        // SpawnCoin takes a local position, while this shower works in world positions, so the
        // coin is placed after spawning.
        coin->GetTransform()->SetPosition(spot);
        tweenManager->PlayTween(coin->GetTransform(), TweenType::position, born, spot, 0.4f, 0, false);
        // Starts at 0.7 s, after the 0.4 s spread, so the coin rests 0.3 s on its spot. At 0.05 s
        // a world unit, a seat 10 units away is reached in half a second.
        tweenManager->PlayTween(coin->GetTransform(), TweenType::position, spot, to, worldDistance * 0.05f, 0.7f, true);
    }
}

void EffectManager::ShowCoinEffect(int32_t type, const std::string& userId, Vector3 born) {
    CoinShower(OnlineSeat(userId), type, born);
}

void EffectManager::ShowCoinEffectOffline(int32_t type, const std::string& userId, Vector3 born) {
    CoinShower(offlineSeat ? offlineSeat(userId) : nullptr, type, born);
}

// Works in local positions, unlike CoinShower, so the coin layer and the seat's parent need the
// same origin. The spread takes 0.7 s and the flight starts at 1.4 s, which ends an online shower
// of 1.5 s flight at 2.9 s and an offline one of 0.5 s at 1.9 s.
void EffectManager::JackpotShower(Platform::Transform* seat, int32_t coins, int32_t halfWidth, int32_t halfHeight,
                                  float flight) {
    if (!seat || !tweenManager) return;
    for (int32_t i = 0; i < coins; ++i) {
        const Vector3 spot{static_cast<float>(Platform::Random::Range(-halfWidth, halfWidth)),
                           static_cast<float>(Platform::Random::Range(-halfHeight, halfHeight)), 0};
        GameObject* coin = SpawnCoin({});
        if (!coin) return;
        tweenManager->PlayTween(coin->GetTransform(), TweenType::localPosition, {}, spot, 0.7f, 0, false);
        tweenManager->PlayTween(coin->GetTransform(), TweenType::localPosition, {}, seat->LocalPosition(), flight, 1.4f,
                                true);
    }
}

void EffectManager::ShowCoinJackpot(const std::string& userId) { JackpotShower(OnlineSeat(userId), 35, 650, 380, 1.5f); }

void EffectManager::ShowCoinJackpotOffline(const std::string& userId) {
    JackpotShower(offlineSeat ? offlineSeat(userId) : nullptr, 50, 500, 340, 0.5f);
}

void EffectManager::RecycleObjectToPool(GameObject* parentObj) {
    if (!parentObj) return;
    // A copy of the list, so recycling a child cannot disturb the walk if it changes the parent's
    // own list.
    const auto children = parentObj->Children();
    for (size_t i = children.size(); i-- > 0;) {
        // A copy taken again must not be moved by the tweens of its last use.
        Platform::Tweens::Kill(children[i]->GetTransform());
        ObjectPool::Recycle(children[i]);
    }
}

// The jackpot layer belongs to the table and was handed to Build, but its children are cleared
// together with the explosions.
void EffectManager::ClearAllBoomEffect() {
    RecycleObjectToPool(boomEffectParent.Get());
    RecycleObjectToPool(jackpotPack.Get());
}

void EffectManager::ClearAllEffect() {
    ClearAllScore();
    ClearAllSnare();
    ClearAllHighScore();
    ClearAllBulletParticle();
    ClearAllBoomEffect();
    ClearAllCoin();
    // The timed entries are forgotten, not recycled, as the layers above have been emptied
    // already. An entry left behind could later recycle a copy that is in use again.
    if (tweenManager) tweenManager->Effects().Clear();
}

std::string EffectManager::Describe() const {
    // Counts active children only, so inactive copies under a layer do not show up as running
    // effects; a layer that is gone counts as 0.
    auto count = [](const Platform::Handle<GameObject>& layer) {
        size_t n = 0;
        if (const GameObject* go = layer.Get())
            for (const GameObject* child : go->Children()) n += child->ActiveSelf() ? 1 : 0;
        return std::to_string(n);
    };
    return "effects: " + count(scoreParent) + " scores, " + count(snareParent) + " nets, " + count(boomEffectParent) +
           " explosions, " + count(coinParent) + " coins";
}

}  // namespace Vurev
