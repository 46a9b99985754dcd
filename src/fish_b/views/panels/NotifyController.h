#pragma once
// NotifyController: the game screen's global banner. One notice at a time scrolls across for 6 s
// with a coin after its text; later ones wait, at most 10 (the oldest waiting one gives way).
// An idle banner drops a text of 4 characters or fewer. Player names lose their own markup, so
// only the banner's colours style the line. Hiding the banner drops every waiting text.

#include <cstdint>
#include <deque>
#include <string>

#include "fish_b/logic/RoomRecords.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Vantora {

class NotifyController : public Platform::Component {
public:
    static constexpr size_t kMaxWaiting = 10;
    static constexpr float kSeconds = 6;

    // The notice's rich text: the TAKE_JACKPOT and BIG_FISH forms, empty for any other kind.
    static std::string NoticeText(int32_t rewardMoney, const std::string& userName, NOTIFICATION_TYPE type);
    void ShowNotify(int32_t rewardMoney, const std::string& userName, NOTIFICATION_TYPE type);
    void Hide();

    std::deque<std::string> listNotify;
    bool isPlay = false;

    std::string TypeName() const override { return "NotifyController"; }

protected:
    void Awake() override { Bind(); }
    void OnDisable() override { Hide(); }

private:
    void Bind();
    void PlayNotify();
    void StopNotify();

    Platform::Handle<Platform::GameObject> content_;
    Platform::Handle<Platform::Text> label_;
    Platform::Handle<Platform::Image> coin_;
};

}  // namespace Vantora
