#pragma once
// Dancing::Managers::MenuManager: the Dancing menu: the bet level (rooms 1-3 at 100 / 1,000 /
// 10,000 per line; a change moves the player to that room through the hub), the lines, the seven
// auto-spin count buttons, real or trial play, the guide and the way back to the lobby, and the
// jackpot passed to the header. Trial play stakes 100 on 25 lines from its own balance; coming
// back restores what real play showed without asking the hub, as the player never left the room.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "net/rest/Connector.h"
#include "platform/engine/ui/Button.h"
#include "slots/engine/SlotThemeMenu.h"
#include "slots/engine/multislot/MultiSlotManager.h"
#include "slots/themes_a/dancing/DancingManager.h"
#include "slots/themes_a/dancing/EffectManager.h"

namespace Dancing::Managers {

class StatisticManager;

class MenuManager : public SlotThemeMenu<MenuManager, DancingManager>, public IPlayMenu {
public:
    static constexpr std::array<int32_t, 7> NumAutoSpinTimes = {10, 20, 50, 100, 500, 1000, 2000};
    static constexpr int64_t TrialTotalBet = 2500;
    // A jackpot from the hub counts up over this long unless the bet just changed.
    static constexpr int JackpotCountSeconds = 8;
    // What the shared menu needs of the theme.
    using Statistics = StatisticManager;
    static constexpr auto LogRequest = &Connector::GetTransactionLogDancing;
    static constexpr SlotGame Game = SlotGame::DANCING;
    static std::optional<SlotModel::DancingPlayer>& Kept(MultiSlotManager& multi) { return multi.DancingData; }

    // The count buttons, one per entry of NumAutoSpinTimes.
    std::vector<Platform::Handle<Platform::Button>> ListBtnAuto;
    // What real play showed when trial play started.
    int64_t _tmpGoldBalance = 0;
    int64_t _tmpWin = 0;
    int32_t _tmpLines = MaxLines;
    int64_t _tmpBetvalue = BetValues[0];
    std::string _tmpSession;
    int64_t GoldNumberTrial = TrialBalance;
    // Set by a bet change: the next jackpot shows at once.
    bool _isChangeBet = false;

    bool PlaysReal() const override { return IsPlayReal; }
    int64_t GetBetValue() const override { return SlotThemeMenu::GetBetValue(); }

    // Run when the screen starts: sound, real or trial look, version and the play controls.
    void Show();
    void UpBetValue();
    void ChangeBetValue();
    void ChangeTotalBetValue();
    void SetTotalValueMin();
    // Values outside the tables change nothing.
    void SetBetValue(int64_t value);
    void UpNumberLine();
    void SetAutoSpin(int index);
    void UpdateJackpot(int64_t value);
    void PlayTry();
    void ShowPlayTry();
    void PlayReal();
    void ShowPlayReal();
    void ReturnLobbyConfirm() { ConfirmLeave("sl64"); }
    void HideAllEffect();
    // The selector index of a remembered bet per line: 100 -> 0, 1,000 -> 1, anything else -> 2.
    static int IndexOfBet(int64_t bet) { return bet == BetValues[0] ? 0 : bet == BetValues[1] ? 1 : 2; }

    std::string Describe() const override;
    std::string TypeName() const override { return "MenuManager"; }

protected:
    void Start() override;

private:
    void SelectBet(int index);
    void OnLineDown();
    void OnLineUp();
    int64_t ShownBalance() const;
};

}  // namespace Dancing::Managers
