#pragma once
// TableViews: the table's seat panels with their boards, guns, fish, bullet and coin views and
// the short effects (nets, scores, explosions, lightning, jackpot banners, lucky energy, the
// seats' chain totals and jackpot glows) as the room model asks for them. Each view's object is
// made from the game's template or taken from its pool (its view component added when the
// template carries none), under the room's containers; a missing template leaves that one view
// out and the room carries on. Pooled effects end themselves and go back to their pool.
// Installed as the room's seat, fish and effect views while it lives (effect views installed
// before it get none of the effects meanwhile, and are the room's again when the table goes), as
// the room's pools, which each new room has made in advance, and as the starter of the pools'
// jackpot banners. The room's fire control comes with it (FireControl).

#include <map>
#include <vector>

#include "fish_b/logic/IRoomViews.h"
#include "fish_b/views/scene/ObjectPoolManager.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"

namespace Platform {
class GameObject;
}

namespace Vantora {

class ActorUI;

class TableViews : public Platform::Component,
                   public ISeatViewFactory,
                   public IFishViewFactory,
                   public IEffectViews,
                   public IRoomPools,
                   public IPoolBannerViews {
public:
    // Lets the game's scene build the table views under its room node.
    static void Install();
    // An inactive root carrying the table views over `room`'s "Boards", "Seats", "Guns", "Fish",
    // "Bullets", "Coins", "Lightning" and "Banners" containers (made where missing), with the
    // room's fire control and its "FireControl" area; active, it installs them.
    static Platform::GameObject* Build(Platform::GameObject* room);

    std::unique_ptr<IActorUI> CreateActorUI() override;
    std::unique_ptr<IGunUI> CreateGunUI() override;
    std::unique_ptr<IFishUI> CreateFishUI() override;
    // Bullets with their bodies, the coin bursts (flown, then back to their pool) and the
    // effects, drawn here alone (the effect views installed before these get none of them while
    // the table lives). Nets and explosions play in the bullet
    // container, scores and lightning in the lightning container, the jackpot-win banner and the
    // lucky-energy item in the banner container; the chain total and the jackpot glow on the
    // seat panel at the given place.
    std::unique_ptr<IBulletUI> CreateBulletUI() override;
    void ShowFishNet(Platform::Vector2 position, int32_t gunId) override;
    void ShowCoins(const std::vector<CoinFlight>& coins) override;
    void ShowScore(Platform::Vector2 position, int64_t value) override;
    void ShowLightning(int32_t chainId, const std::vector<Platform::Vector2>& balls, float seconds) override;
    void MoveLightning(int32_t chainId, const std::vector<Platform::Vector2>& balls) override;
    void ClearLightning(int32_t chainId) override;
    void ShowEffectKillElectricFish(Platform::Vector2 position, int64_t total) override;
    void ShowBoom(Platform::Vector2 position, bool bigFish) override;
    void ShowJackpotBanner(int64_t amount, float shakeSeconds) override;
    void ShowEffectKillJackpot(Platform::Vector2 seat) override;
    void EffectLuckyEnergy(Platform::Vector2 from) override;
    // The jackpot-coming and jackpot-win banners the pools hand out (their view added if the
    // template carries none).
    void ShowStartJackpot(Platform::GameObject* banner) override;
    void ShowKillJackpot(Platform::GameObject* banner, int64_t value) override;
    // The fish, bullet and effect pools of a new room.
    void CreateObjectPoolInGame() override;

    std::string TypeName() const override { return "TableViews"; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Platform::GameObject* Container(const char* name) const;
    // Installs these as the room's effect views, keeping the installed ones to give back.
    void ClaimEffects();
    // The seat panel nearest `position` of the seat container (the room names seats by place).
    ActorUI* SeatAt(Platform::Vector2 position) const;
    // Hands the chain's balls and lines back to their pool.
    void ClearChain(int32_t chainId);
    RoomViewSet Mine() const;

    IEffectViews* Others() const;

    Platform::Handle<Platform::GameObject> room_;
    IEffectViews* others_ = nullptr;
    Platform::Handle<Platform::Component> othersOwner_;  // others_ as a component, to know it lives
    // A chain's balls on its fish and the lines between them, in the room's order.
    struct Chain {
        std::vector<Platform::Handle<Platform::GameObject>> balls, lines;
    };
    std::map<int32_t, Chain> chains_;  // lightning by chain
};

}  // namespace Vantora
