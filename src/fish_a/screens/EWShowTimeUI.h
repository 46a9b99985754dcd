#pragma once
// EWShowTimeUI: the time bar over the letter event's pages: the three tiers' times (following
// the event clock's tick while shown), the selected date, the calendar button and the tier tabs.

#include <array>

#include "fish_a/screens/EventWordKit.h"
#include "fish_a/screens/EventWordRecords.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class EWShowTimeUI : public Platform::Component {
public:
    static constexpr const char* kNoTime = "--:--:--";

    // Builds the bar under `parent`.
    static EWShowTimeUI* Build(Platform::GameObject* parent);

    void OpenSelectDay(bool on);
    void OpenClickRoom(bool on);
    void ResetRoomType();
    // Tier 1 to 3.
    void ClickTypeRoom(int32_t tier);
    void ClickOpenCalendar();
    // The timer of tier k + 1 follows the entry whose RoomId is k + 1; other ids are left out.
    void UpdateTime(const std::vector<EWCollectTimeData>& list);
    void UpdateTimeNull();

    std::array<Platform::Handle<Platform::Text>, 3> timeExistText;
    Platform::Handle<Platform::Text> dateText;
    Platform::Handle<Platform::Button> selectBtn;
    Platform::Handle<Platform::GameObject> colider;
    std::array<Platform::Handle<Platform::Image>, 3> chooseRoomImg;
    EventWordKit::TierColours colours;
    Platform::SpritePtr selectSprite = Platform::Sprite::Make("tab_room_on", {120, 40}),
                        unSelectSprite = Platform::Sprite::Make("tab_room_off", {120, 40});
    Platform::Event<ERoom> OnGetEventClickType;
    Platform::Event<> OnGetEventClickCalendar;

    std::string Describe() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    EventWordKit::Links links_;
};

}  // namespace Vurev
