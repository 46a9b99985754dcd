#pragma once
// LuckyWildManager: the controller of the Lucky Wild window (121): nine symbols on three reels,
// one win line, a jackpot counter and a wild-multiplier reel. A spin sends the money kind and
// stake; the reels stop on the server's nine symbols, the middle row's wild multipliers play one
// by one, then the ordinary win, big win or jackpot shows and the result's balance is written
// into the account once, at the end of the display. Auto spin runs a chosen count (10 to 5,000)
// that drops as each spin is requested; it goes on while hidden ("CallSpin" every 4 s) and, once
// the window is gone, in the app core.
//
// Results answer spins in order: a result for a spin that timed out or was given up writes its
// balance only and never feeds the reels of a later spin. Pushes that cannot be read are logged
// and skipped. Timed messages hold the window by a weak handle, so a message run by the hub
// outlives a window that is gone. The widgets are given by the window's layout. Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/MessageContext.h"
#include "core/TextNumberHelper.h"
#include "minigames/frame/MiniGameControllers.h"
#include "minigames/spin/SpinMiniGameWindow.h"
#include "minigames/spin/lucky_wild/LWSpinData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class MiniGameHub;

namespace LuckyWild {
class SpinManager;
class StatisticManager;
class EffectManager;
class SoundManager;
}  // namespace LuckyWild

class LuckyWildManager : public SpinMiniGameWindow, public ILuckyWildManager {
public:
    static constexpr double HiddenPeriod = 4;
    // How long a spin sent while the window is hidden (no reels give it up) waits for its result
    // before the player is told and the balance is asked again.
    static constexpr double HiddenResultSeconds = 6;
    static constexpr const char* HiddenSpinTimer = "CallSpin";
    static constexpr const char* JackpotTimer = "GetJackpot";
    static constexpr int64_t BigWinTimes = 20;
    static constexpr float MessageSeconds = 2;
    static constexpr Platform::Color _colorGold{1, 0.92941177f, 0, 1};
    static constexpr Platform::Color _colorXu{0.9254902f, 0.92156863f, 0.7490196f, 1};

    LuckyWildManager() : SpinMiniGameWindow(EMiniGame::LuckyWild, HiddenPeriod, HiddenSpinTimer) {}

    // A prize of at least 20 stakes (exactly 20 counts).
    static bool IsBigPrize(int64_t prize, int64_t bet) { return prize >= BigWinTimes * bet; }
    // The phrase key of a message code; empty for a code without one.
    static std::string MessageKey(int64_t code);
    // The pause of the win display (2, 1.5, 1 s) and before the next auto spin (1, 0.5, 0 s).
    static double WinSeconds(int speed);
    static double NextSpinSeconds(int speed);

    // ---- state ----
    std::optional<LWSpinData> _spinData;
    bool _isSpinDone = true;
    std::vector<int32_t> _listWildData;
    int _speed = 1;
    // The "isSpinning" and "isWin" states of the window's animation.
    bool isSpinning = false, isWin = false;

    // ---- layout ----
    Platform::Handle<TextNumberHelper> TxtJackpot, TxtPrizeValue;
    Platform::Handle<Platform::Button> BtnRoom1, BtnRoom2, BtnRoom3, BtnMoney, BtnSpin, BtnStop, BtnAutoSpin, BtnAuto10,
        BtnAuto20, BtnAuto50, BtnAuto100, BtnAuto1000, BtnAuto5000, BtnSpeed, BtnRank, BtnHistory, BtnGuide, BtnSoundOn,
        BtnSoundOff, BtnClose;
    Platform::Handle<Platform::GameObject> IconGold, IconXu, ObjLine, PanelAuto, Message, PanelGuide;
    Platform::Handle<Platform::Text> TxtSession, TxtWinValue, TxtAutoTimes, TxtSpeed, TxtMessage;
    Platform::Handle<LuckyWild::SpinManager> LWSpinManager;
    Platform::Handle<LuckyWild::StatisticManager> Statistic;
    Platform::Handle<LuckyWild::EffectManager> Effect;
    Platform::Handle<LuckyWild::SoundManager> Sound;

    // ---- ILuckyWildManager ----
    Platform::Routine ShowMessage(int32_t index) override { return ShowMessage(static_cast<int64_t>(index)); }
    Platform::Routine ShowMessage(std::string text) override;
    void ForceStopSpinByErrorServer() override;
    void ResultJackpot(const Platform::Json::Raw& data) override;
    void ResultSpin(const Platform::Json::Raw& data) override;
    Platform::Routine ShowMessage(int64_t code);

    // ---- controls ----
    void OnClickSpin();
    void OnClickRoom(int32_t room);
    void OnClickStopAuto();
    void OnClickAuto();
    void SetAuto(int times);
    void OnClickSpeed();
    void OnClickMoney();
    void OnClickRank();
    void OnClickHistory();
    void OnClickGuide();
    void OnClickSound();
    void OnClickCloseGame();

    // ---- spin ----
    void CallSpin();
    void GetJackpot();
    void SpinDone();
    // The reels gave up waiting for the spin's result: the player is told, and the balance is
    // asked again since the spin may have been charged (it is never sent again).
    void SpinTimedOut();
    void ResultSpin(const LWSpinData& data);
    void ResultJackpot(const LWJackpotData& data);
    void UpdateBalance();
    void ResetUIData();
    void ResetAll();
    void HideMessage();
    // Shows the message panel (with `text` when given).
    void ShowMessageText(const std::optional<std::string>& text);
    bool Visible() const { return GetGameObject()->ActiveInHierarchy(); }

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "LuckyWildManager"; }

protected:
    void Awake() override;
    void OnShown() override;
    void OnHidden() override;
    void SpinWith(const AutoSlotMiniGame& record) override;
    void StartBackground(GameManager& gm) override;
    void CancelBackground(GameManager& gm) override;
    void HideOnServer() override;

private:
    Platform::Routine IEShowWin();
    Platform::Routine IEContinuedAuto(int times);
    // The last step of the win display: the spin button back, the next auto spin or the end.
    Platform::Routine EndOfDisplay();
    void StopAutoTimer();
    void SetRoomStatus(int32_t room);
    void SetMoneyStatus(int32_t betType);
    void WriteBalance(const LWSpinData& data);
    void SetSpinUsable(bool usable);
    bool ChangeRefused();

    bool created_ = false;
    // The spins asked of the server, oldest first: results (or refusals) answer them in order.
    // Only the answer to the latest spin still awaited shows; an earlier one brings its balance.
    SpinAnswers spin_{"Lucky Wild spin"};
    int64_t winShown_ = 0;
    Platform::RoutineHandle display_;
};
