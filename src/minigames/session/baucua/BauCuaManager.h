#pragma once
// BauCuaManager: the controller of the Bau Cua window (mini game 107). It follows the sessions the
// server runs for everybody over the shared mini-game hub: betting (status 1, a green clock; the
// controls close on this client at 5 s left, the clock turning red), then the result phase
// (status 2, a yellow clock), in which it asks once for the dice when they have not come at 23 s
// and once for the player's own result at 8 s, and clears the gates from 3 s on. The clock ticks
// once a second on the frame time. The player chooses a money kind (1 gold, 2 coin), a room (1 to
// 3) and a chip, places chips on the six gates, confirms, cancels or repeats the last confirmed
// stakes, plain or doubled; the board redraws from the server's stakes echo, and the confirmed
// echo sets the balance of the window's money kind.
//
// Hiding the window leaves the game ("HideCrabFish") and withdraws the unconfirmed stakes
// ("ResetCF"); showing it again asks for the dice and the room with the room and kind it had.
// The result phase rolls the dice, runs the bonus multiplier round the gates and pays the prizes
// into the balances; the side panels show the player's history, the top winners and the event
// board over REST and the result trend from the hub's pushes.
// Every call carries the playing currency as it is when sent. Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/MessageContext.h"
#include "minigames/frame/MiniGameControllers.h"
#include "minigames/frame/MiniGameHub.h"
#include "minigames/session/baucua/AnimationDiceBauCuaManager.h"
#include "minigames/session/baucua/BetGateBauCuaManager.h"
#include "minigames/session/baucua/LastBetInfoBauCua.h"
#include "minigames/session/baucua/MessengerBauCua.h"
#include "minigames/session/baucua/MessengerManagerBauCua.h"
#include "minigames/session/baucua/MoneyBetBauCuaManager.h"
#include "minigames/session/baucua/RoomBauCuaManager.h"
#include "minigames/session/baucua/SoiCauBauCuaManager.h"
#include "minigames/session/baucua/UpdateMoneyBauCuaManager.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

// What the next stakes echo answers.
enum class TypeOfBet : int32_t { FinishBet = 0, Bet = 1, RemoveBet = 2, None = 3 };

class BauCuaManager : public Platform::Component, public IBauCuaManager {
public:
    static constexpr int CloseBetAt = 5;          // seconds of betting left when betting closes
    static constexpr int NewSessionAt = 60;       // betting seconds of a fresh session
    static constexpr int AskResultAt = 23;        // result-phase seconds: ask for missing dice
    static constexpr int AskAccountResultAt = 8;  // result-phase seconds: ask for the own result
    static constexpr int ClearGatesAt = 3;        // result-phase seconds: gates cleared every tick
    static constexpr Platform::Color Green{0, 1, 0, 1};
    static constexpr Platform::Color Yellow{1, 1, 0, 1};
    static constexpr Platform::Color Red{1, 0, 0, 1};

    // The window controller that woke last; the Bau Cua components reach the window through it.
    static inline Platform::Handle<BauCuaManager> Instance;

    // ---- layout ----
    Platform::Handle<Platform::Text> txtClockTime, txtSession;
    Platform::Handle<MoneyBetBauCuaManager> betBauCuaManager;
    Platform::Handle<RoomBauCuaManager> roomBauCuaManager;
    Platform::Handle<BetGateBauCuaManager> betGateBauCuaManager;
    Platform::Handle<MessengerManagerBauCua> messengerBauCua;
    Platform::Handle<LastBetInfoBauCua> lastBet;
    Platform::Handle<AnimationDiceBauCuaManager> animationBauCua;
    Platform::Handle<SoiCauBauCuaManager> soiCauManager;
    Platform::Handle<UpdateMoneyBauCuaManager> updateMoney;
    Platform::Handle<Platform::Button> BtnBetChange, BtnConfirm, BtnCancel, BtnReBet, BtnDouble, btnTop, btnHistory, btnHuongDan, BtnEvent;
    Platform::Handle<Platform::GameObject> panelTop, panelHisTory, panelHuongDan, PanelEventRank;
    Platform::SpritePtr spriteGold, spriteXu;

    // ---- state ----
    TypeOfBet CurrentTypeBet = TypeOfBet::FinishBet;
    int32_t MoneyValue = 1;  // the chosen chip, 1 to 5
    bool isChangeRoom = false;
    int32_t timeCount = 0;
    float timeRun = 1;
    bool isRunClock = false;
    uint8_t gameStatus = 0;  // 1 betting, 2 result phase, 0 before the first session push
    int64_t currentGameSession = 0;  // the session shown and asked about
    int64_t stakedSession = 0;       // the last session whose stakes were confirmed
    // The session shown: its dice and the player's prizes are applied once in it.
    MessageContext session_{"Bau Cua session"};
    // The wait for the first session push since the window showed: only a session push ends it.
    MessageContext firstSession_{"Bau Cua first session"};
    static constexpr MessageKey DiceRecord = 1, PrizeRecord = 2;
    // The prizes push names no session: the session whose prizes were asked last (a push of them
    // held past it comes while the next one takes stakes), and the sessions paid.
    int64_t prizesOf_ = 0;
    RecordOnce paid_;
    // The scope of its prizes among the credits the balance awaits (NewestAnswer::Overdue).
    static constexpr MessageKey PrizeCredits = 0x6263;  // "bc"
    // How long a confirmation or the prizes asked for may take before the balance is asked again.
    static constexpr double AnswerSeconds = 5;
    // How long the window waits for the hub's first session push before it tells the player and
    // asks for the rooms (which start the pushes) again.
    static constexpr double FirstSessionSeconds = 15;
    // How long the window waits, once the result clock has run out, for the next session before it
    // tells the player and asks for the rooms again.
    static constexpr double NextSessionSeconds = 10;
    bool isHaveAccountResult = false;
    bool isTimeOutBet = false;
    bool isLoadResultTest = false;
    // Whether the shown session's dice were taken.
    bool DiceTaken() const { return session_.Applied(DiceRecord); }

    // ---- IBauCuaManager ----
    uint8_t room() const override { return _room; }
    uint8_t betType() const override { return _betType; }
    void ShowMessage(const std::string& text) override;
    void ResetNewGame() override;
    void GetCurrentSession(const std::optional<CurrentSessionBauCua>& s) override;
    void GetCurrentResult(const std::optional<CurrentResultBauCua>& r) override;
    void GetCurrentRoomsInfo(const std::optional<CurrentRoomsInfoBauCua>& info) override;
    void GetBetInfoAccount(const std::vector<BetOfAccountBauCua>& list, int64_t balance) override;
    void GetAccountResult(const std::vector<ResultOfAccountBauCua>& list) override;
    void GetExtendRoom(const std::vector<ExtendRoomBauCua>& list) override;
    void GetGameHistory(const Platform::Json::Raw& history) override;

    void ShowMessage(int32_t code);
    void ShowMessage(const MessengerBauCua& message);

    // ---- the player's actions ----
    void FinishBet();
    void ResetBetGateEvent();
    void ChangeBetType();
    void ReBet();
    void ReBetX2();
    void ShowTop();
    void LoadHistory();
    void ShowGuide();
    void ShowEventRank();
    // A chip of `stake` on `gate` (the gate's checks passed).
    void SendBet(uint8_t gate, int64_t stake);

    // ---- used by the other Bau Cua components ----
    void ActiveBet();
    void DeActiveBet();
    void SetRoom(uint8_t room) { _room = room; }
    // The signed-in balance of the window's money kind (0 signed out).
    int64_t Balance() const;
    void ShowEventByCurrency(int32_t currency);
    // One pass of the clock with the frame time `dt`.
    void TimeRun(float dt);
    // The shared hub once the window has started, else none.
    MiniGameHub* Hub() const;
    // The wait for the first session push since the window showed, with its deadline.
    void AwaitSession();
    // The result clock ran out: the next session is awaited with its deadline, asked again at each.
    void AwaitNextSession();

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "BauCuaManager"; }

protected:
    void Awake() override { Instance = Platform::Handle<BauCuaManager>(this); }
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void SetControls(bool on);
    void SetClock(int32_t seconds);
    void SetClockColor(Platform::Color color);
    // The stored stakes of the window's kind and room again, doubled with `x2`, after the checks.
    void SendReBet(bool x2);
    // Hides the dice (the roll and the result panel).
    void HideDice();

    // Asks the account again (an answer about money that did not come).
    static void AskBalance();

    uint8_t _room = 1, _betType = 1;
    bool _hubTaken = false;
    // The confirmation sent last, waiting for its echo.
    MessageContext confirm_{"Bau Cua confirmation"};
    uint64_t confirms_ = 0;
    Platform::SubscriptionId _currencySubscription = 0;
};
