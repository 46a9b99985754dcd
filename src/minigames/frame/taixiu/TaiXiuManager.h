#pragma once
// TaiXiuManager: the controller of the Tai Xiu window. It follows the sessions the mini-game hub
// pushes: the betting clock (betting closes on this client at 5 s left), the waiting clock (which
// starts again at 30 s on its own until the next session), the totals staked on Xiu and Tai, the
// player's own stakes (one side per session), the dice with their 2.2 s roll when the result comes
// with 20 s or more of waiting left, and, in peek mode, the bowl that covers the dice until it is
// dragged more than 228 units away or uncovers itself at 19 s. It asks the hub for the payout once
// the result shows and hands it to the balance updater once per session. The window shows and
// bets one currency at a time, gold (bet type 1) or coin (bet type 2).
//
// The widgets are given by the window's layout (TaiXiuWindow). The one-second tick runs on the
// frame time from the frame after the first session push; the two waiting routines (dice roll,
// automatic uncovering) end when the window hides. A die outside 1..6 in a result with a winner
// makes the result count as none (logged); a history longer than the strip fills the strip only.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/AnimationControl.h"
#include "core/BSingleton.h"
#include "core/FlashMessageManager.h"
#include "core/MessageContext.h"
#include "minigames/frame/MiniGameControllers.h"
#include "minigames/frame/HistoryMiniGame.h"
#include "minigames/frame/taixiu/ButtonBetResult.h"
#include "minigames/frame/taixiu/DatCuocTaiXiu.h"
#include "minigames/frame/taixiu/ItemElement.h"
#include "minigames/frame/taixiu/LuckyDiceChestEvent.h"
#include "minigames/frame/taixiu/PanelResultTaiXiu.h"
#include "minigames/frame/taixiu/PanelStatisticalLuckyDice.h"
#include "minigames/frame/taixiu/StatisticalDiceEvent.h"
#include "minigames/frame/taixiu/TaixiuChatManager.h"
#include "minigames/frame/taixiu/UpdateMoneyTaiXiu.h"
#include "minigames/frame/taixiu/XepHangTaiXiu.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

class MiniGameHub;

class TaiXiuManager : public BSingleton<TaiXiuManager>, public ITaiXiuManager {
public:
    static constexpr Platform::Color GoldColor{1, 0.92941177f, 0, 1};
    static constexpr int CloseBetAt = 5;       // seconds of betting left when betting closes
    static constexpr int RollAbove = 20;       // waiting seconds from which the dice roll
    static constexpr float RollSeconds = 2.2f;
    static constexpr int AutoOpenAt = 19;      // waiting seconds at which the bowl uncovers itself
    static constexpr float UncoverDistance = 228;
    static constexpr int WaitRestart = 30;
    static constexpr MessageKey ResultShown = 1;  // the session's record: its result was shown
    // How long the window waits for the hub's first session push before it tells the player and
    // asks for the rooms (which start the pushes) again.
    static constexpr double FirstSessionSeconds = 15;
    // How long the window waits, once the waiting clock has run out, for the next session before it
    // tells the player and asks for the rooms again (the waiting clock itself starts again meanwhile).
    static constexpr double NextSessionSeconds = 10;
    // How long the payout of a session the player staked in may take once asked before the player
    // is told and the balance is asked again (nothing is asked of the hub twice for it).
    static constexpr double PayoutSeconds = 5;
    // The scope of its payouts among the credits the balance awaits (NewestAnswer::Overdue).
    static constexpr MessageKey PayoutCredits = 0x7478;  // "tx"

    // ---- state ----
    bool isGold = true;
    int64_t gameSessionID = 0;
    int32_t gameStatus = 0;
    int timeBet = 0, timeWait = 0;
    float second = 0;
    bool timeOutBet = false;
    bool _isOpen = true;
    bool runTimer = false;
    bool isPlayAnimation = false;
    float timeGetResult = 0;
    bool _isNewOpen = false;
    int resultTaiOrXiu = 0;
    int64_t myMoxBetXiuValue = 0, myMoxBetTaiValue = 0, myXuBetXiuValue = 0, myXuBetTaiValue = 0;

    // ---- layout ----
    Platform::Handle<Platform::Text> txtXiuValue, txtTaiValue;
    Platform::Handle<Platform::Text> myBetXiu, myBetTai, allBetXiu, allBetTai, txtTotalAccountXiu, txtTotalAccountTai;
    Platform::Handle<Platform::Text> timeToBet, timeToWait, TxtSession, result;
    Platform::Handle<Platform::Image> dice1, dice2, dice3;
    std::vector<Platform::SpritePtr> listDice;  // face n is entry n - 1
    Platform::Handle<Platform::GameObject> animationDice;
    Platform::Handle<AnimationControl> animatorXiu, animatorTai;
    Platform::Handle<Platform::GameObject> showWaitTimePanel, resultPanel, panelSoiCau, openResult;
    Platform::Handle<DatCuocTaiXiu> panelBet;
    Platform::Handle<Platform::Toggle> toggleOpen;
    std::vector<Platform::Handle<ButtonBetResult>> listHistory;
    Platform::SpritePtr spriteHistoryXiu, spriteHistoryTai, spriteMox, spriteXu;
    Platform::Handle<Platform::Button> changeGame, btnBetXiu, btnBetTai, close, btnOpenChat, btnCloseChat;
    Platform::Handle<Platform::GameObject> imgOpenChat;
    Platform::Handle<TaixiuChatManager> chatManager;
    Platform::Handle<FlashMessageManager> messageToast;
    Platform::Handle<UpdateMoneyTaiXiu> updateMoney;
    // The side panels: the player's history, the statistics with the dice chart, one session's bets.
    Platform::Handle<Platform::Button> btnHistory, btnStatistical;
    Platform::Handle<HistoryMiniGame> panelHistory;
    Platform::Handle<PanelStatisticalLuckyDice> panelStatistical;
    Platform::Handle<StatisticalDiceEvent> statisticalDiceEvent;
    Platform::Handle<::PanelResultTaiXiu> PanelResultTaiXiu;
    // The daily winners, the event board, the chest strip with its slots and the chest window.
    Platform::Handle<Platform::Button> btnRank, btnEvent, btnChestEvent;
    Platform::Handle<XepHangTaiXiu> panelRank;
    Platform::Handle<Platform::GameObject> eventTop;
    // The rules of the game, opened at the centre by the help button.
    Platform::Handle<Platform::Button> btnHelp;
    Platform::Handle<Platform::GameObject> panelHelp;
    Platform::Handle<Platform::GameObject> EventChest;
    std::vector<Platform::Handle<ItemElement>> EventItemElements;
    Platform::Handle<LuckyDiceChestEvent> chestEvent;

    // ---- ITaiXiuManager ----
    bool IsGold() const override { return isGold; }
    FlashMessageManager* message() override { return messageToast.Get(); }
    void ShowMessage(int32_t code) override;
    void ClearClose() override;
    void CurrentRoomsTaiXiu(const std::vector<CurrentRoomsModel>& rooms) override;
    void CurrentSessionTaiXiu(const CurrentSessionModel& session) override;
    void LoadHistory(const std::vector<GameHistory>& history) override;
    void UpdateBetOfAccount(const std::vector<BetOfAccount>& bets, int64_t balance) override;
    // A stake sent: its echo (the stakes and the balance after them) is awaited for
    // PayoutSeconds; one that does not come leaves the stake in the header, so the balance is
    // asked again.
    void AwaitStakeEcho();
    void UpdateResultTaiXiu(const CurrentResultModel& result) override;
    void ResultOfAccount(const std::vector<AccountResultModel>& results) override;

    // ---- the window's own operations ----
    int32_t BetType() const { return isGold ? 1 : 2; }
    void BetEvent(int gate);
    void ChangeGate();
    void ChangeOpen(bool on);
    void Close();
    void OpenChat();
    void CloseChat();
    // The side-panel buttons: fetch, hand the raw answer to the panel, show it at the centre.
    void LoadHistory();
    void LoadStatistical();
    void LoadRank();
    // The chest strip and the event button show only with the Tai Xiu event on and gold chosen.
    void ShowEventByCurrency(int32_t currency);
    // The player's current chests, the last of the list in the first slot; a list longer than
    // the slots changes nothing. A chest won since the list was asked and not in it keeps a slot.
    void ShowEventChest(const std::vector<EventChestModel>& chests);
    // A chest just won goes to the first free slot unless a slot already holds it.
    void AddChestEvent(const std::optional<EventChestModel>& chest);
    // The end of a drag of the bowl.
    void FinishOpen();
    // One pass of the one-second tick with the frame time `dt`.
    void Timer(float dt);
    // Betting closed on this client: both bet buttons dimmed, the bet panel hidden, the clock red.
    void CloseBetting();
    Platform::Routine playDice();
    Platform::Routine AutoOpen();

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "TaiXiuManager"; }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void ResetNewSession();
    // The wait for the first session push since the window showed, with its deadline.
    void AwaitSession();
    // The waiting clock ran out: the next session is awaited with its deadline, asked again at each.
    void AwaitNextSession();
    void ClearWhenChange();
    void ActiveAndDeActiveBtnBet();
    void ShowMyBets();
    void StopSideAnimations();
    void PlayWinner();
    void AskPayout();
    void AskPayout(int64_t session);
    // The payout of `session`, staked in, is awaited with its deadline (once per session).
    void AwaitPayout(int64_t session);
    // The payout of the session staked in is asked when that session ends unpaid.
    void SettleStakes();
    bool PeekMode() const;
    int64_t& Stake(int32_t betType, int32_t side);
    MiniGameHub* Hub() const;

    Platform::Vector3 _startOpen{};
    int64_t _timerFrom = 0;
    Platform::RoutineHandle _playDice, _autoOpen;
    // The session shown: its result shows once and its dice and bowl routines stop when the next
    // session starts. Payouts count once by their session, whichever session is shown.
    MessageContext session_{"Tai Xiu session"};
    RecordOnce paid_;
    MessageContext payout_{"Tai Xiu payout"};  // the staked session whose payout is awaited
    MessageContext stakeEcho_{"Tai Xiu stake echo"};  // a stake sent, until its echo comes
    MessageKey stakesSent_ = 0;
    // The wait for the first session push since the window showed: only a session push ends it (a
    // result alone does not give the table its clock).
    MessageContext firstSession_{"Tai Xiu first session"};
    int64_t staked_ = 0;  // the session the player's stakes are in, until it settles
    Platform::SubscriptionId _currencySubscription = 0;
    std::vector<int64_t> wonSinceListAsked_;  // chests added to the strip since its list was asked
};
