#pragma once
// MenuManager: the Ocean game menu around the reels with its room screen: the three rooms with
// their jackpots ("PlayNow" for the room picked), back to the rooms, back to the lobby, real or
// trial play and auto spin (the auto button plays 2000 spins; a count picker offers the others).
// It holds the room's bet per line, the number of chosen lines, the trial balance and the auto
// spins left.

#include <array>
#include <cstdint>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"

class TextNumberHelper;
class OceanTrialManager;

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
    // Real play, not trial play; every way back to the room screen or the lobby restores it.
    static inline bool IsPlayReal = true;
    static inline Platform::Handle<MenuManager> Instance;

    int32_t AutoSpinTime = 0;
    int32_t LineNumber = 20;
    int64_t BalanceInTrial = 0;
    std::array<Platform::Handle<TextNumberHelper>, 3> TxtRoomJackpot;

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
    void SelectRoom(int32_t roomId);
    // The bet per line of the room played.
    int32_t BetValues() const;
    void ChangeTotalBetValue();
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

private:
    void ResetPlayScreen();
    void ShowMessage(const char* key);
};

}  // namespace Managers
}  // namespace Ocean
