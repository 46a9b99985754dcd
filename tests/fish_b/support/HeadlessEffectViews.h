#pragma once
// HeadlessEffectViews: test views of the room's bullets and effects, with the game's own fire
// control on the room (FireControl). Bullets, nets, coins, scores, lightning and the big-win
// shows appear as labels under the room's "Effects" node with the seconds they have left. Each
// bullet also has a body under the room's "Bullets" node, a round trigger collider that meets the
// fish bodies through the engine's contacts. Where other effect views are the room's, its labels
// are hidden.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fish_b/logic/IRoomViews.h"
#include "platform/engine/core/Component.h"

namespace Vantora {

class HeadlessEffectViews : public Platform::Component, public IEffectViews {
public:
    static constexpr float kBulletRadius = 10;

    // Adds the fire control to `room` and the labels under `room`'s "Effects".
    static HeadlessEffectViews* Build(Platform::GameObject* room);

    std::unique_ptr<IBulletUI> CreateBulletUI() override;
    void ShowFishNet(Platform::Vector2 position, int32_t gunId) override;
    void ShowCoins(const std::vector<CoinFlight>& coins) override;
    void ShowScore(Platform::Vector2 position, int64_t value) override;
    void ShowLightning(int32_t chainId, const std::vector<Platform::Vector2>& balls, float seconds) override;
    void ClearLightning(int32_t chainId) override;
    void ShowEffectKillElectricFish(Platform::Vector2 position, int64_t total) override;
    void ShowBoom(Platform::Vector2 position, bool bigFish) override;
    void ShowJackpotBanner(int64_t amount, float shakeSeconds) override;
    void ShowEffectKillJackpot(Platform::Vector2 seat) override;
    void EffectLuckyEnergy(Platform::Vector2 from) override;

    std::string TypeName() const override { return "HeadlessEffectViews"; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Timed {
        std::string name, text;
        double until = 0;  // game seconds; the label goes then
    };
    void Add(const std::string& name, const std::string& text, double seconds);
    void Refresh(double now);

    std::vector<Timed> effects_;
    std::map<std::string, int> serial_;  // labels are numbered by kind: Coins1, Coins2 ...
};

}  // namespace Vantora
