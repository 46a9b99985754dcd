#pragma once
// ActorCollection: the seats of the online table in the order they were made, placed so that the
// local player always sits at the bottom-left corner and every client sees the same table
// turned. Seats that arrive before the local seat wait, with their gun rates, until it exists.
// It owns the seat and bullet layers, the fire area and the auto-fire toggle of the table screen.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fish_a/battle/Actor.h"
#include "fish_a/battle/InfoActorView.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace Vurev {

class ShotController;

class ActorCollection : public Platform::Component {
public:
    static constexpr Platform::Vector2 kPlayerPosition{-233, -305};

    // Builds the seat and bullet layers, the fire area and the auto toggle on the table node.
    static ActorCollection* Build(Platform::GameObject* tableNode);

    // Adds the seat of `property` (none: only the placement pass runs).
    void SetupPlayer(const ActorProperty* property, float rateGun);
    Actor* GetActorById(const std::string& id) const;
    Actor* GetActorBySittingId(int32_t id) const;
    int32_t GetSittingIdByPlayerId(const std::string& userID) const;
    void RemoveActor(const std::string& peerId);
    // Drops the first seat with that id from the list only.
    void RemoveActorById(const std::string& playerId);
    void StopShootingAllPlayer();
    std::vector<Actor*> Seats() const;
    // The corner factor of a server seat number; (0, 0) when it is none of the four.
    static Platform::Vector2 CornerOf(int32_t sittingId);
    // Where a seat shows as the local player sees it: the panel and the seat's turn, from the
    // seat's direction times the local player's; none outside the four corners.
    struct SeatPlace {
        int32_t panel;
        float angle;
    };
    static std::optional<SeatPlace> PlaceOf(Platform::Vector2 relative);
    // The panel of a seat, the seat turned to its place; none (logged, the seat unturned) for a
    // place outside the four corners.
    InfoActorView* PanelFor(Actor& actor);

    // The auto toggle shows `on` (without running its handler).
    void SetAutoToggle(bool on);
    // The lucky-box effect is up (auto fire waits and manual shots stop).
    std::function<bool()> isLuckyBoxShowing;
    bool LuckyBoxShowing() const { return isLuckyBoxShowing && isLuckyBoxShowing(); }

    // The lucky-box button of the first panel, with the server's feature switch only: the
    // icon sound when it comes up. Returns whether it shows.
    bool TurnOnOffButtonTreasure(bool isActive);

    std::vector<Platform::Handle<Actor>> list;
    std::array<Platform::Vector3, 4> pos{}, rot{}, size{};
    Platform::Vector3 sizeActor{1, 1, 1};
    std::vector<float> rateGuns;
    Platform::Handle<Platform::GameObject> actorPack, bulletPack;
    Platform::Handle<ShotController> shotController;
    Platform::Handle<Platform::Toggle> autoToggle;
    // The four seat panels, one a corner of the local view.
    std::array<Platform::Handle<InfoActorView>, 4> infoActorViewArray;

    std::string Describe() const override;

protected:
    void Update() override;

private:
    void CreateObject(int32_t index, const ActorProperty& property);
    void SetupInfoView(Actor& actor);
};

}  // namespace Vurev
