#pragma once
// SlotThemeMenu<Self, Root>: what the menus of the first-family slot themes share, reached
// through the theme's root (Root::Current(), Root::CurrentView(), its Container, Hub and
// ViewMain): the rooms' bets and the line count with the line button's stepping and hold, the
// play mode, the looks of real and trial play, leaving for the lobby, the guide, the multi-slot
// screen's hand-over when the theme is shown again or minimised, and the history and statistics
// requests whose answers go to the theme's statistics panel. Self is the theme's menu and gives
// its own rules around these: HideAllEffect, ChangeTotalBetValue, UpNumberLine, the panel type
// `Statistics`, its REST call `LogRequest`, its tile `Game` and its kept record `Kept`.
//
// The operations are defined in SlotThemeMenu.inc, which the theme's menu source includes and
// instantiates once (`template class SlotThemeMenu<MenuManager, ThemeRoot>;`).

#include <array>
#include <cstdint>

#include "core/MessageContext.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"

class MultiSlotManager;

template <class Self, class Root>
class SlotThemeMenu : public Platform::Component {
public:
    static constexpr int32_t MaxLines = 25;
    // The bet per line of rooms 1, 2 and 3.
    static constexpr std::array<int32_t, 3> BetValues = {100, 1000, 10000};
    static constexpr int64_t TrialBalance = 50000000;
    static constexpr int64_t TrialJackpot = 500000;
    // The seconds between steps while the line button is held.
    static constexpr double LineRepeatSeconds = 0.2;
    // The name of the line button's repetition while it is held.
    static constexpr const char* LineRepeat = "UpNumberLine";
    // How long a statistics page is waited for.
    static constexpr double SlotLogSeconds = 15;

    static inline Platform::Handle<Self> Instance;
    // Real play unless trial play is on; true whenever the scene is made.
    static inline bool IsPlayReal = true;

    int32_t LineNumber = MaxLines;
    int32_t AutoSpinTime = 0;

    // The bet per line of the selected room.
    int64_t GetBetValue() const { return BetValues[static_cast<size_t>(_betIndex)]; }
    int32_t GetRoomId() const { return _betIndex + 1; }

    // The line count, its text and the total bet for 1 <= line <= 25; anything else is ignored.
    void SetNumberLine(int32_t line);
    // The leave question (`key`) in the quit dialog; OK leaves.
    void ConfirmLeave(const char* key);
    // Back to the lobby: the next visit starts in real play, the hub connection closes.
    void ReturnLobby();
    // The lobby button shows when the theme is opened on its own; inside the multi-slot screen
    // that screen's own lobby button is the one way back.
    void ShowOwnLobbyButton();
    void ShowHideGuide();
    // The history and statistics pages (ten rows a page, `type` the statistics tab); the Call_One
    // forms open the statistics panel first and draw the answer as a fresh view.
    void Call_One_History(int32_t page);
    void ShowHistory(int32_t page);
    void Call_One_Statistic(int32_t page, int32_t type);
    void ShowStatistic(int32_t page, int32_t type);

    // The theme's UI references (only where SlotThemeMenu.inc is included).
    static auto* Screen();
    static void Say(const char* key);
    static bool Usable(const Platform::Handle<Platform::Button>& button) {
        const Platform::Button* b = button.Get();
        return b && b->IsInteractable();
    }
    static MultiSlotManager* MultiSlot();

protected:
    void Awake() override;
    // Shown again on its tile: the state the theme reached while minimised.
    void OnEnable() override;
    // Minimised or closed: the reels stop, the controls come back, the normal view is current and
    // the last win is cleared; inside the multi-slot screen a running series goes on on the tile.
    void OnDisable() override;

    // One step of the line count (25 wraps to 1) while the line button is usable; otherwise the
    // hold's repetition ends. True when it stepped.
    bool StepLines();
    // A press of the line button: a step at once, then one every 0.2 s while held.
    void HoldLines();
    // A count chosen for a series (an index of Self::NumAutoSpinTimes): the quick-spin buttons
    // follow the screen and the menu holds the count. False for an index outside the list.
    bool TakeCount(int index);
    // Trial play's look: the trial mark and the real-play button shown, the trial button and the
    // free-ticket badge hidden, 25 lines, the last spin's state and the celebrations cleared, lines
    // and bet not usable. The theme then sets its trial bet.
    void TrialLook() { PlayLook(false); }
    // Real play's look: the other way round, lines and bet usable.
    void RealLook() { PlayLook(true); }

    int _betIndex = 0;

private:
    Self& self() { return static_cast<Self&>(*this); }
    void PlayLook(bool real);
    void AskLog(int32_t type, int32_t page, bool openPanel, bool history);

    // The statistics page asked last: only its answer draws, and the loading ends at its deadline.
    RequestGate logPage_{"slot statistics page"};
};
