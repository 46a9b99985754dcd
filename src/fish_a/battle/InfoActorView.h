#pragma once
// InfoActorView: a seat's info panel: money, name, avatar, VIP badge, the price of a shot, the
// energy bar with its lucky-box button and free-spin fill, the chat emoticon bubble, the gun
// buttons and the high-score labels. The table screen has four, one a corner of the local view;
// a seat takes one while it is taken.

#include <cstdint>
#include <functional>
#include <string>

#include "fish_a/battle/FrameAnimation.h"
#include "fish_a/battle/HightScoreView.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class InfoActorView : public Platform::Component {
public:
    // A hidden panel named `name` under `parent` for the seat number `sittingId`; the local
    // seat's panel (`own`) also has the gun buttons, the own-seat marker and the lucky-box button.
    static InfoActorView* Build(Platform::GameObject* parent, const std::string& name, int32_t sittingId, bool own);
    // The chat emoticons 1 to 8 (love, funny, surprise, angry, shock, sad, danger, smoke).
    static const SpriteList& ChatIcons();

    // The price of a gun's shot times the room's base money; offline, the offline gun's price.
    void UpdateMoneyPerShot(int32_t gunId);
    void UpdateMoneyPerShotOffline(int32_t gun);
    void UpdateMoneyPlayer(int64_t money);
    void UpdateNamePlayer(const std::string& nickName);
    void SetVip(int32_t vipLevel);
    void SetAvatar(int32_t avatarId);
    // The energy bar at `value` (1 full); ends the free-spin fill.
    void UpdateProgress(float value);
    // Fills the bar towards `value` in nine blinking steps of 0.1 s.
    void UpdateProgressSpin(int32_t bonusFreeTurn, float value);
    void ShowChatIcon(int32_t iconId);
    void HideUIChat();
    void TurnOnOffButtonChangeGun(bool on);
    // The gun and lucky-box buttons take taps (off while the lucky box is up over the table).
    void SetButtonsInteractable(bool on);
    // The lucky-box button: asks to open the box, then sends the request.
    void ClickOpenTreasure();
    void ShowHideHighScore(uint64_t value);
    void ShowHighScoreJackpot(uint64_t value);
    std::string Describe() const override;

    Platform::Handle<Platform::Text> moneyShootLabel, moneyPlayerLabel, namePlayerLabel;
    Platform::Handle<Platform::Image> avatar, progress;
    int32_t sittingId = 0;
    Platform::Handle<Platform::GameObject> progressContent;
    Platform::Handle<HightScoreView> hightScoreView;
    Platform::Handle<Platform::GameObject> iconVip;
    Platform::Handle<Platform::Text> vip;
    Platform::Handle<Platform::Button> btnAdd, btnSub;
    // The gun buttons' step (true: up) on a table of its own; unset, the online table's.
    std::function<void(bool isAdd)> onChangeGun;
    Platform::Handle<Platform::GameObject> me;
    Platform::Handle<Platform::Button> btnOpenTreasure;
    Platform::Handle<Platform::Image> iconChat;
    float duration = 0;
    Platform::Vector3 posIcon{0, 60, 0};
    bool isPlayShowChat = false;
    bool playEffectUpdateSpin = false;
    float valueProgress = 0;
    float durationUpdateSpin = 0;
    int32_t frame = 9;
    int32_t number = 0;
    int32_t num = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void UpdateChat(float dt);
    void UpdateSpin(float dt);
};

}  // namespace Vurev
