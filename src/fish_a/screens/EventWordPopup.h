#pragma once
// EventWordPopup: the letter event's popup: the time bar over four pages (rules, the player's
// letters, the day ranking and the month ranking), opening on the day ranking. Closing it asks
// the event clock for the times when the clock is stopped.

#include "fish_a/screens/BasePopup.h"
#include "fish_a/screens/EWHeaderControl.h"
#include "platform/engine/core/GameObject.h"

namespace Vurev {

class EventWordPopup : public BasePopup {
public:
    enum Tab { Rules = 0, Statistics = 1, RankDay = 2, RankMonth = 3 };
    static constexpr int kFirstTab = RankDay;

    // Adds the tab bar, the time bar, the pages with their calendars and table, and the close
    // button to the popup's node.
    static EventWordPopup* Build(Platform::GameObject* node);
    // The event's clock under the canvas, and in the lobby its count-down board (placed by the
    // background manager) and the button that opens the popup.
    static void AddClockAndBoard(Platform::GameObject* canvas, Platform::GameObject* lobby);

    void OnShow() override;
    void OnHideComplete() override;
    void Hide();

    Platform::Handle<EWHeaderControl> headerControl;
};

}  // namespace Vurev
