#pragma once
// Dizuzad::Managers::MenuManager: the Dizuzad menu: the bet level (rooms 1-3 at 100 / 1,000 /
// 10,000 per line), the number of lines, real or trial play, the auto-spin count and the way back
// to the lobby. The bet button moves the player to the next room through the hub; trial play
// stakes 100 on 25 lines from its own balance and sends nothing.

#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"

namespace Dizuzad::Managers {

class MenuManager : public Platform::Component {
public:
    static constexpr int32_t MaxLines = 25;
    static constexpr std::array<int32_t, 3> BetValues = {100, 1000, 10000};
    static constexpr std::array<int32_t, 7> NumAutoSpinTimes = {5, 10, 25, 100, 500, 1000, 5000};
    static constexpr int64_t TrialBalance = 50000000;
    static constexpr int64_t TrialJackpot = 500000;
    // The seconds between steps while the line button is held.
    static constexpr double LineRepeatSeconds = 0.2;

    static inline Platform::Handle<MenuManager> Instance;
    // Real play unless trial play is on; true whenever the scene is made.
    static inline bool IsPlayReal = true;

    int32_t LineNumber = MaxLines;
    int64_t BalanceInTrial = 0;
    int32_t AutoSpinTime = 0;

    // The bet per line of the selected room.
    int64_t GetBetValue() const { return BetValues[static_cast<size_t>(_betIndex)]; }
    int32_t GetRoomId() const { return _betIndex + 1; }
    void UpBetValue();
    void DownBetValue();
    void ChangeBetValue();
    void ChangeTotalBetValue();
    void SetTotalValueMin();
    // Values outside the tables change nothing.
    void SetBetValue(int64_t value);
    void UpNumberLine();
    void DownNumberLine();
    void SetNumberLine(int32_t line);
    void SetAutoSpin(int index);
    void SetFixedAutoSpinTime();
    void SetCustomAutoSpinTime(int32_t times);
    // Starts trial play when the canned results allow it; false (with a message) otherwise.
    bool PlayTry();
    void ShowPlayTry();
    void PlayReal();
    void ShowPlayReal();
    void ReturnLobbyConfirm();
    void ReturnLobby();
    void ShowHideSetting();
    void ShowHideGuide();
    // The history and statistics pages (ten rows a page, `type` the statistics tab); the Call_One
    // forms open the statistics panel first and draw the answer as a fresh view.
    void Call_One_History(int32_t page);
    void ShowHistory(int32_t page);
    void Call_One_Statistic(int32_t page, int32_t type);
    void ShowStatistic(int32_t page, int32_t type);
    void HideAllEffect();
    // The room of a remembered bet per line: 100 -> 1, 1,000 -> 2, anything else -> 3.
    static int32_t RoomOfBet(int64_t bet) { return bet == 100 ? 1 : bet == 1000 ? 2 : 3; }

    std::string Describe() const override;
    std::string TypeName() const override { return "MenuManager"; }

protected:
    void Awake() override;
    void Start() override;
    // The multi-slot screen's hand-over when the theme is shown again or minimised.
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowBetIndex();
    void LinePressed();

    int _betIndex = 0;
    int64_t _tmpBetvalue = 100;
};

}  // namespace Dizuzad::Managers
