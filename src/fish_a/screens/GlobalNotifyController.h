#pragma once
// Vurev::GlobalNotifyController: a notice bar whose line slides across the top of the screen. The
// lobby holds it as is, where nothing fills it; the table's banner (InGameNotifyController) builds
// and queues the server's notices on it.

#include <cstdint>
#include <string>

#include "fish_a/battle/ITweenService.h"
#include "fish_a/core/protocol/IInGameUI.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class GlobalNotifyController : public Platform::Component {
public:
    Platform::Handle<Platform::Text> labelNotify;
    // The banner shown while a notice runs.
    Platform::Handle<Platform::GameObject> content;
    // The tween service that slides the line (the table's effect tweens); without one the line
    // only takes its start place.
    ITweenService* tweenManager = nullptr;
    std::string nameGroup;

    // The winner form and the room form; the lobby's bar shows neither.
    virtual void ShowInGame(int32_t baseRoomMoney, int32_t rewardMoney, const std::string& nameUser,
                            NOTIFICATION_TYPE type);
    virtual void ShowInGame(int32_t baseRoomMoney, int64_t roomId);
    virtual void Hide();

    // Shows `info` sliding from the bar's start to its end in `timeExist` seconds.
    void ShowInMenu(const std::string& info, float timeExist);
    void StopNotify();
    void AutoShow();
    void ReShow();

    std::string Describe() const override;

protected:
    void OnEnable() override { AutoShow(); }
    void OnDisable() override { Hide(); }
    // Places the line at (startX, y) and slides it to (endX, y) in `seconds`.
    void Slide(float startX, float endX, float seconds);
};

}  // namespace Vurev
