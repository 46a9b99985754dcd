#pragma once
// MenuManager: the Ocean game menu around the reels with its room screen: the three rooms with
// their jackpots ("PlayNow" for the room picked), back to the rooms, back to the lobby, real or
// trial play and auto spin (the auto button plays 2000 spins; a count picker offers the others).
// It holds the room's bet per line, the number of chosen lines, the trial balance and the auto
// spins left. A room is played once the hub accepts the pick; the play screen comes 0.5 s later.
// While the room screen shows, its three fish swim in one of three orders drawn at random (or,
// when all three draws miss, stay still). Each room has its background and pay table, shown while
// it is played.

#include <array>
#include <cstdint>

#include "slots/themes_b/SlotRoomAsk.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"

class AnimationControl;
class TextNumberHelper;
class OceanTrialManager;

namespace Platform {
class Image;
}

namespace Ocean {
class SpinManager;
namespace Utils {
class DrawLine;
}
namespace View {
class ViewContainer;
class ViewManager;
}  // namespace View

namespace Managers {

class NormalGameManager;
class TopHeaderManager;
class BonusManager;

class MenuManager : public Platform::Component {
public:
    static constexpr std::array<int32_t, 7> NumAutoSpinTimes{5, 10, 25, 100, 500, 1000, 2000};
    static constexpr std::array<int32_t, 3> RoomBets{100, 1000, 10000};
    static constexpr int64_t TrialBalance = 10'000'000;
    // The pause between the accepted pick and the play screen.
    static constexpr double StartPlaySeconds = 0.5;
    // Real play, not trial play; every way back to the room screen or the lobby restores it.
    static inline bool IsPlayReal = true;
    static inline Platform::Handle<MenuManager> Instance;

    int32_t AutoSpinTime = 0;
    int32_t LineNumber = 20;
    int64_t BalanceInTrial = 0;
    std::array<Platform::Handle<TextNumberHelper>, 3> TxtRoomJackpot;
    std::array<Platform::Handle<AnimationControl>, 3> BtnRoomAnim;
    Platform::Handle<AnimationControl> Fish1, Fish2, Fish3;
    // The rooms' pay tables and backgrounds, by room (named CM, BN and KN in the scene).
    std::array<Platform::Handle<Platform::Image>, 3> ImagePayTable, ImageBG;

    Platform::Handle<View::ViewContainer> Container;
    Platform::Handle<View::ViewManager> Manager;
    Platform::Handle<NormalGameManager> Normal;
    Platform::Handle<SpinManager> Reels;
    Platform::Handle<TopHeaderManager> Header;
    Platform::Handle<Utils::DrawLine> Lines;
    Platform::Handle<BonusManager> Bonus;
    Platform::Handle<OceanTrialManager> Trial;

    // The room screen, its jackpots asked.
    void Show();
    // A room button: "PlayNow"; an accepted reply plays the room.
    void SelectRoom(int32_t roomId);
    void HandleSelectRoom(int32_t roomId);
    // The join of the room asked came: it is entered if its answer has not entered it.
    void Joined();
    // The picked room's background and pay table shown, the other rooms' hidden.
    void SetUiRoom(int32_t roomId);
    // Every room's background and pay table hidden.
    void ResetAll();
    // At once the pick's sound and the normal-spin view, 0.5 s later the play screen.
    Platform::Routine StartPlay();
    void MoveFish();
    void MoveFish1();
    void MoveFish2();
    void MoveFish3();
    void ResetFish();
    // The bet per line of the room played.
    int32_t BetValues() const;
    void ChangeTotalBetValue();
    // The picker's line count, with the total bet.
    void SetNumberLine(int32_t count) {
        LineNumber = count;
        ChangeTotalBetValue();
    }
    // The pay-line picker, in real play only.
    void OnClickLine();
    void SetAutoSpin(int index);
    void SetFixedAutoSpinTime();
    void SetCustomAutoSpinTime(int32_t times);
    // While auto spin runs it only stops auto spin; otherwise the play screen is reset and the
    // room screen shown.
    void BackToSelectRoom();
    void ReturnLobby();
    void PlayReal();
    void PlayTry();
    // A trial spin: the stake leaves the trial balance, the win comes back.
    void TrialSpin(int64_t prize);

    std::string Describe() const override;
    std::string TypeName() const override { return "MenuManager"; }

protected:
    void Awake() override { Instance = Platform::Handle<MenuManager>(this); }
    void Start() override;
    // The multi-slot screen's hand-over: shown again, the play resumes from the session record it
    // kept; hidden, the theme goes on minimised (with its auto spin when one ran).
    void OnEnable() override;
    void OnDisable() override;

private:
    void ResetPlayScreen();
    void ShowMessage(const char* key);
    void HideRoomScreen();
    void StopFish();
    SlotRoomAsk asked_;
};

}  // namespace Managers
}  // namespace Ocean
