#pragma once
// Dizuzad::Managers::MenuManager: the Dizuzad menu: the bet level (rooms 1-3 at 100 / 1,000 /
// 10,000 per line), the number of lines, real or trial play, the auto-spin count and the way back
// to the lobby. The bet button moves the player to the next room through the hub; trial play
// stakes 100 on 25 lines from its own balance and sends nothing.

#include <array>
#include <cstdint>
#include <string>

#include "net/rest/Connector.h"
#include "slots/engine/SlotThemeMenu.h"
#include "slots/engine/multislot/MultiSlotManager.h"
#include "slots/themes_a/dizuzad/DizuzadManager.h"

namespace Dizuzad::Managers {

class StatisticManager;

class MenuManager : public SlotThemeMenu<MenuManager, DizuzadManager> {
public:
    static constexpr std::array<int32_t, 7> NumAutoSpinTimes = {5, 10, 25, 100, 500, 1000, 5000};
    // What the shared menu needs of the theme.
    using Statistics = StatisticManager;
    static constexpr auto LogRequest = &Connector::GetTransactionLogOlp;
    static constexpr SlotGame Game = SlotGame::DIZUZAD;
    static std::optional<SlotModel::LineCountPlayer>& Kept(MultiSlotManager& multi) { return multi.DizuzadData; }

    int64_t BalanceInTrial = 0;

    void UpBetValue();
    void DownBetValue();
    void ChangeBetValue();
    void ChangeTotalBetValue();
    void SetTotalValueMin();
    // Values outside the tables change nothing.
    void SetBetValue(int64_t value);
    void UpNumberLine();
    void DownNumberLine();
    void SetAutoSpin(int index);
    void SetFixedAutoSpinTime();
    void SetCustomAutoSpinTime(int32_t times);
    // Starts trial play when the canned results allow it; false (with a message) otherwise.
    bool PlayTry();
    void ShowPlayTry();
    void PlayReal();
    void ShowPlayReal();
    void ReturnLobbyConfirm();
    void ShowHideSetting();
    void HideAllEffect();
    // The room of a remembered bet per line: 100 -> 1, 1,000 -> 2, anything else -> 3.
    static int32_t RoomOfBet(int64_t bet) { return bet == 100 ? 1 : bet == 1000 ? 2 : 3; }

    std::string Describe() const override;
    std::string TypeName() const override { return "MenuManager"; }

protected:
    void Start() override;

private:
    void ShowBetIndex();
    void LinePressed();

    int64_t _tmpBetvalue = 100;
};

}  // namespace Dizuzad::Managers
