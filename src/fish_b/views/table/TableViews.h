#pragma once
// TableViews: the table's seat panels with their boards, guns and fish views as the room model
// asks for them. Each view's object is made from the game's template (its view component added
// when the template carries none), under the room's seat, board, gun and fish containers; a
// missing template leaves that one view out and the room carries on. Installed as the room's
// seat and fish view factories while it lives, over the stand-ins, and as the starter of the
// pools' jackpot banners.

#include "fish_b/logic/IRoomViews.h"
#include "fish_b/views/scene/ObjectPoolManager.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"

namespace Platform {
class GameObject;
}

namespace Vantora {

class TableViews : public Platform::Component,
                   public ISeatViewFactory,
                   public IFishViewFactory,
                   public IPoolBannerViews {
public:
    // Lets the game's scene build the table views under its room node.
    static void Install();
    // An inactive root carrying the table views over `room`'s "Boards", "Seats", "Guns" and
    // "Fish" containers (made where missing); active, it installs them.
    static Platform::GameObject* Build(Platform::GameObject* room);

    std::unique_ptr<IActorUI> CreateActorUI() override;
    std::unique_ptr<IGunUI> CreateGunUI() override;
    std::unique_ptr<IFishUI> CreateFishUI() override;
    // The jackpot-coming and jackpot-win banners the pools hand out (their view added if the
    // template carries none).
    void ShowStartJackpot(Platform::GameObject* banner) override;
    void ShowKillJackpot(Platform::GameObject* banner, int64_t value) override;

    std::string TypeName() const override { return "TableViews"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::GameObject* Container(const char* name) const;
    RoomViewSet Mine() const;

    Platform::Handle<Platform::GameObject> room_;
};

}  // namespace Vantora
