#pragma once
// HiLoManager: the controller of the Hi-Lo window (105). A turn is played in steps: the player
// picks a money kind and one of five stakes and starts; the server deals a card; at each step the
// player guesses higher or lower (the window shows what each would pay) or, from the second step,
// collects. A step left alone for 120 s is played by the window: a guess on the first step, a
// collect later. The server decides every card, rate and prize; the window keeps the local balance
// in step (stake off at the first card, the risked value off at each guess, each won prize on) and
// rebuilds a running turn whenever the server reports it. No background play: a closed window
// plays nothing.
//
// While an answer is awaited a 2 s deadline runs; when it passes the window returns to idle and
// asks the server for the running turn every second until an answer comes. Pushes that cannot be
// read are logged and skipped; a card id outside 0..51 is logged and draws nothing.
// The widgets are given by the window's layout (HiLoWindow). Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/MessageContext.h"
#include "core/FlashMessageManager.h"
#include "minigames/frame/HistoryMiniGame.h"
#include "minigames/frame/MiniGameControllers.h"
#include "minigames/frame/RankMiniGame.h"
#include "minigames/spin/hilo/AccountModel.h"
#include "minigames/spin/hilo/JackpotHiLo.h"
#include "minigames/spin/hilo/ResultHiLo.h"
#include "minigames/spin/hilo/SetBetModel.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Toggle.h"

class MiniGameHub;

class HiLoManager : public Platform::Component, public IHiLoManager {
public:
    static constexpr float StepSeconds = 120;
    static constexpr float AnswerSeconds = 2;
    static constexpr float ResyncSeconds = 1;
    static constexpr float StripWidth = 540;
    static constexpr float SlotWidth = 75;
    static constexpr int WideFrom = 7;  // slots in use before the strip starts to widen
    static constexpr Platform::Color TEXT_GOLD_COLOR{1, 237 / 255.f, 0, 1};
    static constexpr Platform::Color TEXT_COIN_COLOR{237 / 255.f, 194 / 255.f, 123 / 255.f, 1};
    static constexpr Platform::Color TEXT_NORMAL_COLOR{1, 1, 1, 1};
    static constexpr Platform::Color TEXT_ACE_HAVE_COLOR{25 / 255.f, 155 / 255.f, 207 / 255.f, 1};

    enum class StepType { Play = 0, Guess = 1, Collect = 2 };

    // ---- tables ----
    static std::string ConvertNumberCardId(int32_t id);  // "2".."10", "J", "Q", "K", "A"; "" outside 0..51
    static bool IsCard(int32_t id) { return id >= 0 && id <= 51; }
    static bool IsTwo(int32_t id) { return IsCard(id) && id % 13 == 0; }
    static bool IsAce(int32_t id) { return IsCard(id) && id % 13 == 12; }
    // The stake of a money kind (1 gold, 2 coin) and level (1 to 5); none for another pair.
    static std::optional<int64_t> Stake(int32_t betType, int32_t roomId);
    static std::vector<std::string> StakeLabels(int32_t betType);
    // prize × rate in exact decimal arithmetic, truncated toward zero, grouped.
    static std::string PayText(int64_t prize, const Platform::Json::Decimal& rate);
    std::string ConvertResponseStatus(int32_t code) const;

    // ---- state ----
    int32_t _roomId = 1;
    int32_t _betType = 1;
    int64_t _betValue = 1000;
    int64_t _prize = 0;
    int32_t _step = 0;
    float timeRemain = 0;
    bool timeRun = false;
    int32_t currentCardID = 0;
    int32_t numberAce = 0;
    int32_t _numberResult = 0;
    std::vector<int32_t> _ldCardIDOpen;
    int64_t _jackPot = 0;
    int64_t _loopJackpot = 0;
    float _timeWaitResponse = AnswerSeconds;
    // The wait for a step's answer the player sees (the loading spinner): at its deadline the
    // player is told and the balance asked again, since the step may have been charged or paid.
    MessageContext answer_{"Hi-Lo answer"};
    bool _isWaitResponse = false;
    Platform::SpritePtr playSprite;

    // ---- layout ----
    Platform::Handle<Platform::Toggle> room1, room2, room3, room4, room5;
    Platform::Handle<Platform::Text> valueRoom1, valueRoom2, valueRoom3, valueRoom4, valueRoom5;
    Platform::Handle<Platform::Button> btnChangeBetType, btnPlay, btnBetUp, btnBetDown, btnEndGame, btnclose, btnHistory,
        btnRanking, btnHelp, btnEvent;
    Platform::Handle<Platform::Image> icon;
    std::vector<Platform::SpritePtr> lsIconBetType, lsCardBlur, lsCardResult, lsSuit;  // suits: spades, clubs, diamonds, hearts
    Platform::Handle<Platform::Text> _txtPlay, txtTurnId, txtValueBet, txtValueGetBetUp, txtValueGetBetDown, txtJackPotValue,
        txtNotify, txtPrize, txtTimer, txtWinJackpot;
    std::vector<Platform::Handle<ResultHiLo>> lsResult;
    Platform::Handle<Platform::Transform> rectPanelResult;
    std::vector<Platform::Handle<Platform::Text>> listAce;
    Platform::Handle<Platform::GameObject> panelWinJackpot, panelEvent, panelHelp;
    Platform::Handle<HistoryMiniGame> panelHistory;
    Platform::Handle<RankMiniGame> panelRanking;
    Platform::Handle<FlashMessageManager> message_;

    // ---- IHiLoManager ----
    int32_t betType() const override { return _betType; }
    int32_t roomId() const override { return _roomId; }
    FlashMessageManager* message() override { return message_.Get(); }
    Platform::Routine IeShowMessage(std::string text, float seconds, std::function<void()> callback) override;
    void UpdateHiLoAccountInfo(const Platform::Json::Raw& account) override;
    void UpdateHiLoSetBet(const Platform::Json::Raw& result) override;
    void UpdatejackpotHiLo(const Platform::Json::Raw& jackpot) override;

    // ---- operations ----
    Platform::Routine IeShowMessage(int32_t code, float seconds, std::function<void()> callback);
    void UpdateHiLoAccountInfo(const HiLo::AccountModel& account);
    void UpdateHiLoSetBet(const SetBetModel& result);
    void UpdatejackpotHiLo(const JackpotHiLo& jackpot);
    void Play();
    void BetUp();
    void BetDown();
    void EndGame();
    void Close();
    void SwitchBetValue();
    void GetBetValue();
    void ChangeBetType();
    void ActiveNewGame();
    void ResetNewGame();
    void DisableAllResult();
    void CheckCard(int32_t cardId);
    void AutoBet();
    void LoseGame();
    void UpdateMoney(int32_t type, int64_t amount);
    void ShowEventByCurrency(int32_t currencyId);
    void StartWaitResponse();
    void StopWaitResponse();
    void WaitResponse();
    void LoadHistory();
    void LoadRank();
    void LoadHelp();
    void ShowEvent();

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "HiLoManager"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    MiniGameHub* Hub() const;
    int32_t CurrencyId() const;
    void SetBet(StepType type, int32_t locationId);
    void Guess(int32_t locationId);
    void ShowPlayFace();
    // The card face of `id` on the play button.
    Platform::SpritePtr CardFace(int32_t id) const;
    void ShowPayTexts(int64_t prize, const Platform::Json::Decimal& down, const Platform::Json::Decimal& up);
    void ClearPayTexts();
    void StopTimer();
    void SetLocks(bool usable);  // stake toggles and money switch
    void ShowSlot(int32_t index, int32_t cardId);
    void OpenPanel(Platform::GameObject* panel);
    Platform::Routine SpinCard(SetBetModel result);
    Platform::Routine WinJackpot();
    Platform::Routine moveResult();
    Platform::Routine IEShowJackpot(int64_t from, int64_t loop);

    Platform::SubscriptionId currencySub_{};
    // The steps asked of the server (play, guess, collect), each answered by one result.
    SpinAnswers step_{"Hi-Lo step"};
    Platform::RoutineHandle _IESpinCard, _IEShowJackpot;
};
