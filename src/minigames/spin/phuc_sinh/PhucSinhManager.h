#pragma once
// PhucSinhManager: the controller of the Phuc Sinh window (109), a three-reel slot of nine cells
// and six symbols with twenty pay lines the player picks. A spin sends the money kind, stake and
// lines; the reels blur while it waits, take the server's nine symbols at the next 2 s check,
// stop one by one, then the winning lines, the prize, a big win or the jackpot show and the
// result's balance is written into the account. A spin is sent once: after 15 s without an answer
// the window logs it and keeps waiting, and an answer while no spin is in flight is ignored.
// The jackpot of the stake counts up on top, with the X2 jackpot period when the event is on.
// Auto spin follows the spin window shape (a chain of spins while shown, "CallSpin" every 4 s
// while hidden, the app core's timer once destroyed).
//
// Pushes that cannot be read are logged and skipped; a board that is not nine symbols of 1..6
// ends the spin on the default symbols and a winning line outside 1..20 is skipped. Timed
// messages hold the window by a weak handle, so a message run by the hub outlives a window that
// is gone. The widgets are given by the window's layout (PhucSinhWindow). Main thread.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/MessageContext.h"
#include "core/TextNumberHelper.h"
#include "minigames/frame/MiniGameControllers.h"
#include "minigames/spin/SpinMiniGameWindow.h"
#include "minigames/spin/phuc_sinh/PhucSinhJackpotData.h"
#include "minigames/spin/phuc_sinh/PhucSinhSpinData.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class MiniGameHub;

namespace PhucSinh {
class HistoryManager;
class TopWinManager;
class SelectLineManager;
}  // namespace PhucSinh

class PhucSinhManager : public SpinMiniGameWindow, public IPhucSinhManager {
public:
    static constexpr double HiddenPeriod = 4;
    static constexpr const char* HiddenSpinTimer = "CallSpin";
    static constexpr const char* ShowLineSlowTimer = "ShowLineSlow";
    static constexpr int LineCount = 20;
    static constexpr int CellCount = 9;
    static constexpr int SymbolCount = 6;
    static constexpr int Reels = 3;
    static constexpr float MessageSeconds = 2;
    static constexpr float PanelScale = 1.3f;
    static constexpr int64_t BigWinTimes = 80;
    static constexpr std::array<int32_t, CellCount> DefaultList{2, 3, 4, 5, 6, 3, 4, 5, 6};
    static constexpr Platform::Color ColorGold{1, 237 / 255.f, 0, 1};
    static constexpr Platform::Color LineSelectedColor{13 / 255.f, 174 / 255.f, 0, 1};

    PhucSinhManager() : SpinMiniGameWindow(EMiniGame::PhucSinh, HiddenPeriod, HiddenSpinTimer) {}

    // Stake per line: 10^(room + 1) for gold (bet type 1), 10^(room + 2) for coin.
    static int64_t BetValue(int32_t betType, int32_t roomId);
    // A prize of at least 80 stakes per line that is not the jackpot.
    static bool IsBigWin(int64_t prize, int64_t betValue, bool jackpot) { return !jackpot && prize >= BigWinTimes * betValue; }
    // The three stake labels of a money kind.
    static std::array<const char*, 3> StakeLabels(int32_t betType);
    // How many lines a line text names ("1,3,5" gives 3, "" gives 0).
    static int CountLines(const std::string& lineData);
    // The phrase key of a message code; empty for a code without one.
    static std::string MessageKey(int64_t code);

    // ---- state ----
    int64_t _jackpotValue = 0;
    int64_t _balance = 0;
    int64_t _totalPrizeValue = 0;
    bool _isJackpot = false, _isX2 = false, _isBigWin = false;
    int64_t _spinStatus = -1;
    bool _isGetData = false, _setItemDone = false, _isSpin = false, _isAutoSpin = false, _isShowLineSlow = false;
    float _timeOutSecond = 15;  // seconds the reels wait for a spin's answer
    std::vector<int32_t> _listSlotItem, _listPrizeLine;
    std::string _strDateTime, _strDate, _strTime;
    int _responseJackpotCount = 0;
    std::string LineData = "1";
    // Today's date on the device (a hook for tests).
    std::function<Platform::Json::DateTime()> Today;

    // ---- layout ----
    Platform::Handle<Platform::Button> BtnSelectMoneyType, BtnSelectRoom1, BtnSelectRoom2, BtnSelectRoom3, BtnSelectLine,
        BtnSpin, BtnAutoSpin, BtnRank, BtnHistory, BtnGuide, BtnCloseGuide, BtnCloseGame, BtnX2Time, BtnCloseX2Guide;
    Platform::Handle<Platform::Image> ImgMoneyType;  // shows ImgMox or ImgXu
    Platform::SpritePtr ImgMox, ImgXu, ImgRoomActive, ImgRoomInActive, ImgSpinActive, ImgSpinDisable;
    Platform::Handle<TextNumberHelper> TxtJackpot, TxtEffectBigwin, TxtEffectJackpot, TextPrizeValue;
    Platform::Handle<Platform::Text> TxtRoom1, TxtRoom2, TxtRoom3, TextLineNumber, TxtAutoSpinLabel, TxtPopUp, TxtSessionId,
        TxtTittle, TxtX2Time, TxtX2Date, TxtX2Guide;
    std::vector<Platform::Handle<Platform::GameObject>> PrimaryObj, SecondaryObj;
    std::vector<Platform::Handle<Platform::Image>> ListImgBlur, ListItem, ListSlotLine, ListCircleLine;
    std::vector<Platform::SpritePtr> ListSprite, ListSpriteBlur;
    Platform::Handle<Platform::GameObject> PanelTopWin, PanelHistory, PanelGuide, PanelX2Guide, PanelSelectLine, PanelPopUp;
    Platform::Handle<Platform::GameObject> EffectFlare, EffectBigWin, EffectJackpot, ImgX2, ImgX2Icon, ImgX2Time;

    // ---- IPhucSinhManager ----
    Platform::Routine ShowMessage(int32_t code) override { return ShowMessage(static_cast<int64_t>(code)); }
    Platform::Routine ShowMessage(std::string text) override;
    void ForceStopSpin() override;
    void JackpotData(const Platform::Json::Raw& data) override;
    void ResultSpinData(const Platform::Json::Raw& data) override;

    // ---- controls ----
    void OnClickStartSpin();
    void OnClickAutoSpin();
    void OnClickRoom(int32_t roomId);
    void OnClickMoneyType();
    void OnClickSelectLine();
    void OnClickShowTopWin();
    void OnClickShowHistory();
    void OnClickShowGuide();
    void OnClickCloseGuide();
    void OnClickX2Guide();
    void OnClickCloseGame();
    void OnClickSlotLine(int id);

    // ---- spin ----
    void AutoSpin();
    void CallSpin();
    void StartSpin();
    void ResetStatus();
    void HidePrizeLine();
    void GetJackpot();
    int64_t BetValue();
    void SetItem();
    void SpinDone();
    // No answer by the deadline: the reels stop, the balance is asked again.
    void SpinTimedOut();
    void SetRandomBlur();
    void ShowPrizeValue();
    void ShowEffectDone();
    void HidePopUp();
    void StopSpinImmediate();
    void ShowLineSlow();
    void ResultSpinData(const PhucSinhSpinData& data);
    void JackpotData(const PhucSinhJackpotData& data);
    // The window's message by code: shown for 2 s while the window is visible.
    Platform::Routine ShowMessage(int64_t code);
    // Shows the message panel (with `text` when given) and returns the message's number.
    uint64_t ShowMessageText(const std::optional<std::string>& text);
    uint64_t LatestMessage() const { return message_; }
    // The line count label from `LineData`.
    void ShowLineCount();
    bool Visible() const { return GetGameObject()->ActiveInHierarchy(); }

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "PhucSinhManager"; }

protected:
    void Awake() override;
    void OnShown() override;
    void OnHidden() override;
    void SpinWith(const AutoSlotMiniGame& record) override;
    void StartBackground(GameManager& gm) override;
    void CancelBackground(GameManager& gm) override;
    void HideOnServer() override;

private:
    Platform::Routine IeSpin();
    Platform::Routine IeStopSpin();
    Platform::Routine CheckStopSpin();
    Platform::Routine ShowLine();
    Platform::Routine IeShowLineSlow();
    Platform::Routine ShowSlotLine(int id);
    void DrawCells(const std::vector<int32_t>& symbols);
    void StopLineSlow();  // the replays end
    void StopSpinRoutines();
    void SetSpinButton(bool usable);
    void SetAutoLabel();
    void ShowMoneyKind();
    void ShowRooms();
    void WriteBalance(int64_t balance);
    void ShowPanel(const Platform::Handle<Platform::GameObject>& panel, float scale);
    void ApplyX2(const SlotGodJacpotX2Info& info);

    bool created_ = false;
    // The spin sent last: its answer is taken once, until a forced stop.
    RequestGate spin_{"Phuc Sinh spin"};
    RequestGate::Ticket spinTicket_;
    RecordOnce shown_;  // the spin ids whose results were taken
    uint64_t message_ = 0;  // the latest message: an older one's end leaves the panel alone
    Platform::RoutineHandle watcher_, reels_, showLine_;
};
