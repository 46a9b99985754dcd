#pragma once
// The room's views as the room model sees them: the game-screen HUD, a seat's panel and gun, the
// popups the room opens and the confirm-message handler. The game's scene installs one
// implementation of each (RoomViews::Install); without one, what would use it does nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/Codes.h"
#include "fish_b/logic/RoomRecords.h"
#include "platform/engine/core/Math.h"
#include "platform/realtime/Operation.h"

namespace Platform {
class GameObject;
class Transform;
}

namespace Vantora {

class Actor;
class Fish;

enum class SHOP_STATE : int32_t { NONE = 0, CHANGE_GEM = 1, CHANGE_MOX = 2, VIEWER = 3 };

// A seat's panel: name, balance, price of a shot, target-turn glow.
class IActorUI {
public:
    virtual ~IActorUI() = default;
    // Subscribes to the actor's info-changed callbacks and places the panel for the seat,
    // mirrored by the direction of `mirrorSeat`.
    virtual void Setup(Actor& actor, int32_t mirrorSeat) = 0;
    virtual void UpdatePriceShot() = 0;
    virtual void EffectTargetInUser(bool on) = 0;
    virtual void OnShowHightScore(int64_t value) = 0;
    virtual void Dispose() = 0;
    // The seat's lock marker on the fish it has locked in a target turn.
    virtual void LockFishTargetUI(Fish& fish) { (void)fish; }
    // The lock marker back under the panel, hidden.
    virtual void HideItemLockFish() {}
    // The price of one shot of `gunId`: the first configured slot matching it, else slot 1's.
    virtual int64_t GetMoneyPerShotByCurrentGunId(int32_t gunId) const {
        return CONFIG::GUN_ID_MONEY(CONFIG::GunSlot(gunId) + 1);
    }
    // The seat's electric-chain payout, shown on the panel for a moment.
    virtual void ShowEffectKillElectricFish(int64_t total) { (void)total; }
    // The seat's jackpot-win glow.
    virtual void ShowEffectKillJackpot() {}
    // A press of the own seat's gun button: the rate-limited request for the next or previous
    // gun (the answer changes the gun).
    virtual void ChangeGunButtonClick(bool up) { (void)up; }
    // Where the panel was placed, in the room's frame (coins of the seat's kills fly there);
    // none before Setup or without a panel.
    virtual std::optional<Platform::Vector2> Place() const { return std::nullopt; }
};

// A seat's gun.
class IGunUI {
public:
    virtual ~IGunUI() = default;
    virtual void Setup(Actor& actor, int32_t mirrorSeat) = 0;
    virtual void ChangeGunUI() = 0;
    virtual void EffectShot() = 0;
    // Turns the gun along (dx, dy) in the local frame.
    virtual void GunLookAt(float dx, float dy) = 0;
    // Turns the gun towards the pointer, unless the pointer is below it.
    virtual void GunLookAt() {}
    // Turns the gun towards (x, y, z) of the gun container's frame.
    virtual void GunLookAtAuto(float x, float y, float z) { (void)x, (void)y, (void)z; }
    // One keyboard turn of `step` degrees, within the gun's limits.
    virtual void RotationByKeyBoard(bool right, float step) { (void)right, (void)step; }
    // The muzzle's placement (a keyboard shot flies towards it); none without a view.
    virtual Platform::Transform* GetTransFire() const { return nullptr; }
    // Where the gun was placed, in the room's frame (the seat's bullets start there); none
    // before Setup or without a gun.
    virtual std::optional<Platform::Vector2> Place() const { return std::nullopt; }
    // Hands the gun back.
    virtual void Dispose() = 0;
};

// A fish's view: placed each frame by the fish's mover.
class IFishUI {
public:
    virtual ~IFishUI() = default;
    virtual void Setup(Fish& fish) = 0;
    virtual void SetPose(Platform::Vector2 position, float angle, Platform::Vector3 scale) = 0;
    virtual void SetSpeedAnimation(const std::vector<float>& speeds) = 0;
    // The status changed (dying, shocked, leaving).
    virtual void StatusChanged() = 0;
    // A bullet's contact flash.
    virtual void ChangeFishImageCollision() {}
    // The object that carries the fish's 2D colliders (on it or below it, tagged "Fish"): a
    // bullet's trigger contact or the lock ray meeting one of them meets this fish. None for a
    // view without a body.
    virtual Platform::GameObject* Body() const { return nullptr; }
    // Back to the pool.
    virtual void Dispose() = 0;
};

class IFishViewFactory {
public:
    virtual ~IFishViewFactory() = default;
    virtual std::unique_ptr<IFishUI> CreateFishUI() = 0;
};

class ISeatViewFactory {
public:
    virtual ~ISeatViewFactory() = default;
    virtual std::unique_ptr<IActorUI> CreateActorUI() = 0;
    virtual std::unique_ptr<IGunUI> CreateGunUI() = 0;
};

// The game-screen HUD.
class IInGamePanel {
public:
    virtual ~IInGamePanel() = default;
    virtual void SetRoomInfo(const RoomProperties& room) = 0;  // "#" and the room id
    virtual void SetupButtonInGame() = 0;
    virtual void SetupShowVersion() = 0;
    virtual void SetupUIViewer(bool viewer) = 0;
    virtual void SetupUIViewerIsBuy(bool viewerWhoBought) = 0;
    virtual void ShowRoomNotify(const std::string& text) = 0;
    virtual void ShowMessengerChat(const std::string& name, const std::string& text, bool own) = 0;
    virtual void ShowMessengerServerNotify(const std::string& name, int32_t reward, NOTIFICATION_TYPE type) = 0;
    virtual void UpdateRatiusJackpot(int32_t gunId) = 0;
    virtual void UpdateValueJackpot(int64_t total) = 0;
    virtual void UpdateNumberItemTargetInGame(int32_t count) = 0;
    virtual void ShowEffectCooldownItemTarget() = 0;
    virtual void ChangeEndTargetTurnInGame() = 0;
    virtual void UpdateEnergyX2(float energy) = 0;  // 0 to 1
    virtual void ChangeNumberItemText(ITEM_TYPE type, int32_t count) = 0;
    virtual void ShowBoxX2(int32_t seconds) = 0;
    virtual void HideBoxX2() = 0;
    virtual void ShowDoubleBetPopup(const std::vector<int64_t>& bets, const std::vector<bool>& selectable) = 0;
    virtual void ActiveShiningEffect(bool on) = 0;
    // Auto fire and its toggle off.
    virtual void OffAuto() {}
    // Leaves the room (or the offline game) without a further question.
    virtual void EventSendBack() {}
    // The global notice banner: a player's big win or jackpot.
    virtual void ShowGlobalNotify(int32_t reward, const std::string& name, NOTIFICATION_TYPE type) {
        (void)reward, (void)name, (void)type;
    }
    // The back button: closes an open chat box, else asks whether to leave.
    virtual void ClickBackBtnHandle() {}
    // The chat box is open.
    virtual bool GetStateChatBox() const { return false; }
    virtual void ClearUI() {}
};

// The popups the room and the lobby handlers open beyond the command popup.
class IRoomPopups {
public:
    virtual ~IRoomPopups() = default;
    // Hides every open popup; true when one was open.
    virtual bool HideAllPopup() = 0;
    // The shop is open in its viewer state.
    virtual bool CheckShopOpenViewer() const = 0;
    // The server answered a currency exchange (its balances, a confirm message or a command):
    // the shop's wait for it ends.
    virtual void ExchangeAnswered() {}
    virtual void ShowShopPopup(SHOP_STATE state) = 0;
    // Hides the double-money popup; true when it was shown.
    virtual bool HideDoubleRewardPopup() = 0;
    // The double-money popup's result page: won (with the bet) or lost.
    virtual void ShowDoubleRewardResult(bool won, int64_t bet) = 0;
    // A yes/no question; `cancel` may be empty.
    virtual void ShowConfirmPopup(const std::string& text, std::function<void()> yes, std::function<void()> cancel,
                                  POPUP_LEVEL_PRIORITY priority, const std::string& acceptKey) = 0;
    // The double-money choice: the offered values, which of them may be chosen, a count-down in
    // seconds (0: none) and the action that bets the chosen value.
    virtual void ShowDoubleRewardPopup(const std::vector<int64_t>& values, const std::vector<bool>& selectable,
                                       int32_t seconds, std::function<void(int64_t)> choose) {
        (void)values, (void)selectable, (void)seconds, (void)choose;
    }
    virtual void ShowSettingPopup() {}
    virtual void ShowHelpPopup() {}
};

// Handles the server's confirm message (code 16) by its kind under key 1.
class IMessageController {
public:
    virtual ~IMessageController() = default;
    virtual void HandleProcess(const Platform::Realtime::OperationResponse& response) = 0;
};

// A bullet's view under the bullet container: placed at its start, then moved by the bullet.
class IBulletUI {
public:
    virtual ~IBulletUI() = default;
    virtual void Setup(int32_t gunId, Platform::Vector2 start) = 0;
    // The position and the direction of flight (the view points along it).
    virtual void SetPose(Platform::Vector2 position, Platform::Vector2 velocity) = 0;
    // Back to the pool.
    virtual void Dispose() = 0;
    // The object that carries the bullet's 2D trigger collider. The bullet puts its contact
    // handler (BulletCollison) on it, which takes the engine's contacts with fish bodies; none
    // for a view without a body.
    virtual Platform::GameObject* Body() const { return nullptr; }
};

// One timed effect of the room. `delay` and `duration` are seconds from now.
struct CoinFlight {
    Platform::Vector2 start, popOut, target;
    float delay = 0, duration = 0;   // the flight to the target
    float popDelay = 0, popDuration = 0;  // the jackpot burst's pop-out first; 0 for none
    bool gold = true;
};

// The effects of kills and chains: coins, score texts, nets, lightning and the big-win shows.
class IEffectViews {
public:
    virtual ~IEffectViews() = default;
    virtual std::unique_ptr<IBulletUI> CreateBulletUI() = 0;
    virtual void ShowFishNet(Platform::Vector2 position, int32_t gunId) = 0;
    virtual void ShowCoins(const std::vector<CoinFlight>& coins) = 0;
    virtual void ShowScore(Platform::Vector2 position, int64_t value) = 0;
    // A chain's balls on the fish and lines between neighbours, for `seconds`.
    virtual void ShowLightning(int32_t chainId, const std::vector<Platform::Vector2>& balls, float seconds) = 0;
    // The chain's fish have moved: its balls and lines go to the new places (same order).
    virtual void MoveLightning(int32_t chainId, const std::vector<Platform::Vector2>& balls) {
        (void)chainId, (void)balls;
    }
    virtual void ClearLightning(int32_t chainId) = 0;
    // The seat's chain total (`position` is the seat panel).
    virtual void ShowEffectKillElectricFish(Platform::Vector2 position, int64_t total) = 0;
    virtual void ShowBoom(Platform::Vector2 position, bool bigFish) = 0;
    // The jackpot banner with the amount and the background's shake, on the winner's own client.
    virtual void ShowJackpotBanner(int64_t amount, float shakeSeconds) = 0;
    virtual void ShowEffectKillJackpot(Platform::Vector2 seat) = 0;
    virtual void EffectLuckyEnergy(Platform::Vector2 from) = 0;
};

// The table's sound effects as the room plays them. The game's sound component installs itself.
class IRoomSounds {
public:
    virtual ~IRoomSounds() = default;
    virtual void PlaySoundGun123() = 0;
    virtual void PlaySoundGun456() = 0;
    virtual void PlaySoundGun7() = 0;
    virtual void PlaySoundGun8() = 0;
    virtual void PlaySoundGun9() = 0;
    virtual void PlaySuccessSound() = 0;
    virtual void PlayMoneySound() = 0;
    virtual void PlayBigWin() = 0;
    virtual void PlayLightningSound() = 0;
};

// The pools the room's views take their fish, bullet and effect copies from. A room model has
// them made when it is made, so that its views reuse copies instead of making new ones.
class IRoomPools {
public:
    virtual ~IRoomPools() = default;
    // Makes the fish, bullet and effect pools in advance; a pool that exists is left alone.
    virtual void CreateObjectPoolInGame() = 0;
};

struct RoomViewSet {
    IInGamePanel* inGamePanel = nullptr;
    ISeatViewFactory* seats = nullptr;
    IRoomPopups* popups = nullptr;
    IMessageController* messages = nullptr;
    IFishViewFactory* fish = nullptr;
    IEffectViews* effects = nullptr;
};

class RoomViews {
public:
    using Set = RoomViewSet;
    static void Install(const Set& views) { views_ = views; }
    // Removes each of the views that is the installed one.
    static void Uninstall(const Set& views) {
        if (views_.inGamePanel == views.inGamePanel) views_.inGamePanel = nullptr;
        if (views_.seats == views.seats) views_.seats = nullptr;
        if (views_.popups == views.popups) views_.popups = nullptr;
        if (views_.messages == views.messages) views_.messages = nullptr;
        if (views_.fish == views.fish) views_.fish = nullptr;
        if (views_.effects == views.effects) views_.effects = nullptr;
    }
    // Sets or removes only the effect views.
    static void InstallEffects(IEffectViews* effects) { views_.effects = effects; }
    static void UninstallEffects(const IEffectViews* effects) {
        if (views_.effects == effects) views_.effects = nullptr;
    }
    static IInGamePanel* InGamePanel() { return views_.inGamePanel; }
    static ISeatViewFactory* Seats() { return views_.seats; }
    static IRoomPopups* Popups() { return views_.popups; }
    static IMessageController* MessageController() { return views_.messages; }
    static IFishViewFactory* FishViews() { return views_.fish; }
    static IEffectViews* Effects() { return views_.effects; }
    // Sets or removes the room's pools (kept apart from the views, which a table replaces).
    static void InstallPools(IRoomPools* pools) { pools_ = pools; }
    static void UninstallPools(const IRoomPools* pools) {
        if (pools_ == pools) pools_ = nullptr;
    }
    static IRoomPools* Pools() { return pools_; }
    // Sets or removes the sounds (the scene's sound component, not a table's).
    static void InstallSounds(IRoomSounds* sounds) { sounds_ = sounds; }
    static void UninstallSounds(const IRoomSounds* sounds) {
        if (sounds_ == sounds) sounds_ = nullptr;
    }
    static IRoomSounds* Sounds() { return sounds_; }

private:
    static inline Set views_;
    static inline IRoomPools* pools_ = nullptr;
    static inline IRoomSounds* sounds_ = nullptr;
};

}  // namespace Vantora
