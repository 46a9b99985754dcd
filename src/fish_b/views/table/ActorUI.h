#pragma once
// ActorUI: the panel of one seated player: name, balance, price of one shot, avatar, VIP icon,
// the own seat's gun buttons, the big-win badge, the target-turn glow with its lock-fish marker,
// the jackpot-win glow and the electric-fish total. It is placed in the design layout of its
// seat and mirrored for the own seat's view (texts counter-scaled to stay upright), and it
// places, mirrors and destroys its seat board. Two of its rules serve the room: the price of a
// shot by gun id, and the rate-limited gun stepping whose request the room answers; the panel
// never changes the gun itself.

#include <cstdint>
#include <memory>

#include "platform/engine/core/Component.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Platform

namespace Vantora {

class Actor;
class ApprehendUI;
class KillElectricFishUI;
struct ActorProperties;

class ActorUI : public Platform::Component {
public:
    static constexpr float TIME_ROTATION_HIGHTSCORE = 0.5f;

    void Setup(Actor& actor, int32_t mirrorSeat, ApprehendUI* board);
    void UpdatePriceShot();
    // The first configured gun slot matching `gunId` gives the price; no match costs slot 1's.
    static int64_t GetMoneyPerShotByCurrentGunId(int32_t gunId);
    // The next gun id of the buttons, stepping over the literal ids 1..9.
    static int32_t NextGunId(int32_t gunId, bool up);
    void ShowActorInfo();
    void OnShowHightScore(int64_t value);
    void EffectTargetInUser(bool on);
    // Moves the marker onto a locked fish's view at the fish type's offset.
    void LockFishTargetUI(Platform::Transform* fishView, int32_t fishType);
    void HideItemLockFish();
    void ShowEffectKillElectricFish(int64_t total);
    void ShowEffectKillJackpot();
    void ChangeGunButtonClick(bool up);
    void SendRequestChangTypeGun(int32_t gunId);
    // Returns the marker to its pool and destroys the board and the panel.
    void Dispose();

    Actor* actorLogic = nullptr;
    std::shared_ptr<ActorProperties> actorProperties;
    Platform::Text* usernameText = nullptr;
    Platform::Text* inGameBalanceText = nullptr;
    Platform::Text* bulletPriceText = nullptr;
    Platform::Image* hightScore = nullptr;
    Platform::Text* textHightScore = nullptr;
    float progressHightScore = 0;
    float progressJackpot = 0;
    int index = 0;
    float durationHightScore = TIME_ROTATION_HIGHTSCORE;
    Platform::Button* btnGunDown = nullptr;
    Platform::Button* btnGunUp = nullptr;
    Platform::Image* imgUserEffectTarget = nullptr;
    Platform::GameObject* itemLockFish = nullptr;
    Platform::Image* imgEffectKillJackpot = nullptr;
    Platform::Image* imgIconVip = nullptr;
    KillElectricFishUI* killElectricUI = nullptr;
    Platform::Image* imgAvatar = nullptr;
    ApprehendUI* apprehendUI = nullptr;
    float lastClickChangeGun = 0;

    std::string TypeName() const override { return "ActorUI"; }
    std::string Describe() const override;

protected:
    void Awake() override;
    void Update() override;

private:
    void FindChildren();
    void Place(int32_t mirrorSeat);
    void StopAnimations();
    void StepHightScore(float dt);
    void StepJackpot(float dt);
    Platform::GameObject* LockMarker();

    bool found_ = false;
    bool hightScoreRunning_ = false;
    bool jackpotRunning_ = false;
};

}  // namespace Vantora
