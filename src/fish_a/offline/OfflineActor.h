#pragma once
// OfflineActor: one seat of the offline table, the local player's or the computer's. Its money
// lives on the device: a shot is allowed when the money covers the gun's offline price (the
// check lowers nothing), the simulation takes the price when a bullet is fired, and a kill's win
// is added. The local seat keeps OfflineMainPlayerInfo's balance equal to its own. It sits on the
// battle table's seat template, whose gun view (pictures, recoil, turn) it drives as the online
// seat does.

#include <cstdint>
#include <string>

#include "fish_a/core/protocol/ActorProperty.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace Vurev {

class ActorView;
class InfoActorView;

class OfflineActor : public Platform::Component {
public:
    // Copies the record (the viewer type NONE); a computer seat fires automatically.
    void SetupProperty(const ActorProperty& record);
    bool IsLocal() const;
    int64_t GetMoney() const;
    bool IsEnoughtMoney(int64_t money) const;
    // Adds a win (not a new balance).
    void SetMoney(int64_t win);
    // The simulation took the price of a fired shot.
    void SetBalance(int64_t money);
    // The gun, its price on the panel and the change sound (the free gun's own).
    void ChangeGunType(int32_t gunId);
    // Links the seat's info panel and shows it; none leaves the seat without one.
    void SetupInfoView(InfoActorView* view);
    // The panel's name and balance, and the gun with its price.
    void UpdateInfoActor();
    // One fired shot's look: the gun turned along `direction`, its flash and recoil.
    void ShowShot(Platform::Vector2 direction);
    // The seat leaves: no firing, the gun's flash and change animation stopped, the panel hidden
    // and unlinked.
    void ResetInfo();
    // One frame of automatic firing: the local seat at the auto-fire pace, the computer every
    // 0.3 s (its first shot in its first frame). Returns the shots due this frame.
    int32_t Tick(float deltaSeconds, float autoPeriodSeconds);

    ActorProperty property;
    bool isAutoShooting = false;
    Platform::Vector2 vectorDirection{1, 1};
    float timeCount = 0, timeCountAI = 0, timeAIShooting = 0;
    // Since the seat sat down: the prices of the bullets fired and the wins paid.
    int64_t paid = 0, won = 0;
    Platform::Handle<InfoActorView> panel;
    Platform::Handle<ActorView> actorView;  // the gun view on the same seat object

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
};

}  // namespace Vurev
