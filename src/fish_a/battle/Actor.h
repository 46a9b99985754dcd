#pragma once
// Actor: one gun seat at the online table, a pooled object. It keeps its copy of the player
// record, checks the gun's price against its money before a shot, fires the local player's
// manual and automatic shots and the hosted AI seats' shots, draws the shots that the server
// reports for the other seats, and shows its money, name and gun on its seat text.

#include <cstdint>
#include <string>

#include "fish_a/core/protocol/ITableLogic.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace Vurev {

class ActorCollection;
class Fish;
class GameLogic;

enum class AUTO_STATE : int32_t { NONE = 0, WAIT_AUTO = 1, WAIT_NOT_AUTO = 2 };

class Actor : public Platform::Component, public ITableSeat {
public:
    // The price of one shot of a gun before the room's multiplier; 0 for a gun not configured.
    static int64_t GunPrice(int32_t gunId);
    // The price of the gun in a slot 0 to 7 (7 the special gun); 0 for any other slot.
    static int64_t SlotPrice(int32_t slot);
    // The place of a gun id among the configured guns 1 to 7 and the special gun (0 to 7); -1 for
    // any other id.
    static int32_t GunSlot(int32_t gunId);

    void SetupProperty(const ActorProperty& property);
    // A manual shot at `target`, a point in the table's coordinates.
    void Shot(Platform::Vector3 target);
    // Fires a bullet from this seat at a point of the table.
    void CreateBulletObject(Platform::Vector3 target);
    bool IsEnoughtMoney(int64_t money);
    bool IsEnoughtMoney(int64_t money, int32_t gunId);
    int64_t GetMoney() const;
    void UpdateInfoActor(int64_t money, bool isMe);
    void ResetInfo();
    void CreateBulletAuto();
    // The bot build's automatic shot: walks the fish list for a fish its suitable gun can take,
    // changes to that gun one press at a time, then fires where the fish will be.
    void CreateBulletAutoSuitable();
    void NextTargetFish();
    // The gun the bot build takes for a fish type: types 1 to 16 by table, any other gun 1.
    static int32_t GetGunIdSuitable(int32_t fishType);
    void TurnOnOffAuto(bool state);
    // One frame of automatic and AI firing, with the frame's duration in seconds.
    void Tick(float deltaSeconds);

    // ITableSeat
    std::string PeerId() const override { return property.peerId; }
    int32_t SittingId() const override { return property.sittingId; }
    Vector2i Direction() const override {
        return {static_cast<int>(vectorDirection.x), static_cast<int>(vectorDirection.y)};
    }
    bool IsBattleTable() const override;
    void SetMoney(int64_t money) override;
    void SetShotInSpecial(bool isShot) override { isShotInSpecial = isShot; }
    const ActorProperty& Property() const override { return property; }
    void ChangeGunType(int32_t gunId) override;
    void CreateBulletObject(const BulletInfo& shot) override;
    void UpdateMoneyView(int64_t money) override;
    void UpdateProgress(float value, const std::string& peerId) override;
    void ShowChatIcon(int32_t iconType) override;
    void UpdateProgressSpin(float value) override;
    void TurnOnOffAuto() override;
    void TurnOnOffButtonChangeGun(bool active) override;

    // The seat's gun view and, while the seat is taken, its info panel.
    class ActorView* View() const;
    class InfoActorView* Panel() const;
    // Takes the panel and shows the seat's record on it.
    void AttachPanel(InfoActorView* panel);
    // The seat is freed: flash and gun animation stopped, the panel hidden and given back.
    void DetachViews();

    ActorProperty property;
    bool isAutoShooting = false;
    Platform::Vector2 vectorDirection;
    bool isShotInSpecial = true;
    bool isReChangePosititionBySittingId = false;
    float timeCount = 0, timeCountAI = 0, timeAIShooting = 0;
    AUTO_STATE autoState = AUTO_STATE::NONE;
    // The bot build's target: the fish, its index in the fish list, and whether the whole list
    // has been gone through once.
    Platform::Handle<Fish> targetFish;
    int32_t indexTarget = 0;
    bool endCheck = false;
    // What the seat view shows.
    int64_t shownMoney = 0;
    float progress = 0, spinProgress = 0;
    int32_t chatIcon = 0;
    int32_t infoPanel = -1;  // the seat panel, by the seat's corner in the local view
    bool gunButtonsOn = false;
    ActorCollection* owner = nullptr;

    std::string Describe() const override;
    // A seat's line in a scene dump: number, player, money, gun and automatic firing.
    static std::string DescribeSeat(const ActorProperty& property, int64_t money, bool autoShooting);

protected:
    void OnDestroy() override;

private:
    bool IsLocal() const;
    // The bullet from the pool, listed, at this seat.
    class Bullet* SpawnBullet();
    void Fire(Platform::Vector3 target);
    bool CanShootNow() const;
    // The fish lies on the table's canvas.
    static bool OnCanvas(Platform::Vector3 fishLocal);
    // Where a fish will be when a shot fired now reaches it.
    Platform::Vector3 PredictedAim(Fish* fish, const GameLogic& logic) const;
};

}  // namespace Vurev
