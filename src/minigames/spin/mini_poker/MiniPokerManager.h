#pragma once
// MiniPokerManager: the controller of the Mini Poker window (101). A spin deals five cards out of
// 52 by the server's result: the handle moves, the strips run, the faces turn left to right (3.4 s
// for a loss, 0.5 s more for a win), a winning hand is named and the win rises; the jackpot of the
// money type and stake counts up in 20 steps to the fund last pushed. Auto spin follows the spin
// window shape (a chain of deals while shown, every 3 s while hidden, the app core's timer once
// destroyed). The balance in the window's money type is written into the account: the stake taken
// at once with a header redraw, the result's balance without one (the end of the deal redraws).
//
// Pushes that cannot be read are logged and skipped; a card id outside 0..51 draws an empty face.
// The widgets are given by the window's layout (MiniPokerWindow). Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "core/FlashMessageManager.h"
#include "core/MessageContext.h"
#include "minigames/frame/MiniGameControllers.h"
#include "minigames/spin/SpinMiniGameWindow.h"
#include "minigames/spin/mini_poker/MiniPokerJackpotData.h"
#include "minigames/spin/mini_poker/MiniPokerRanking.h"
#include "minigames/spin/mini_poker/MiniPokerSpinResponse.h"
#include "minigames/spin/mini_poker/SpinCardRunning.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

class MiniGameHub;

class MiniPokerManager : public SpinMiniGameWindow, public IMiniPokerManager {
public:
    static constexpr double HiddenPeriod = 3;
    // How long a spin waits for its result before the player is told and the balance is asked
    // again (the spin may have been charged; it is never sent again).
    static constexpr double ResultSeconds = 6;
    static constexpr float MessageSeconds = 3;
    static constexpr int JackpotSteps = 20;
    static constexpr Platform::Color GoldAmount{1, 0.92941177f, 0, 1};
    static constexpr Platform::Color CoinAmount{0.91f, 0.78f, 0.82f, 1};

    MiniPokerManager() : SpinMiniGameWindow(EMiniGame::MiniPoker, HiddenPeriod) {}

    // The recorded live window, else one found in the scene; none when there is no window.
    static MiniPokerManager* Instance();
    // "10♠", "J♥" ...; empty for an id outside 0..51.
    static std::string ConvertCardId(int32_t id);
    // The name of a winning hand (empty for the jackpot and straight-flush hands, shown as effects).
    static std::string ConvertCardType(int32_t type);
    static std::string ConvertResponseStatus(int32_t status);
    static bool IsJackpotHand(int32_t type) { return type == 1 || type == 12; }
    // Whether every card of a hand is of the deck (0..51).
    static bool ReadableHand(const MiniPokerListCardModel& cards);
    static bool IsStraightFlushHand(int32_t type) { return type == 2 || type == 13; }
    // Stake labels of a money type (1 gold, 2 coin).
    static std::vector<std::string> StakeLabels(int32_t betType);

    // ---- state ----
    int64_t _balance = 0;
    int64_t _jackpot = 0;
    int64_t _loopJackpot = 0;
    MiniPokerListCardModel _cardModel;
    bool _isSpinning = false;
    int32_t _ticketCount = 0;

    // ---- layout ----
    Platform::Handle<Platform::Button> BtnSpin, BtnSwitchGame, BtnClose, BtnRanking, BtnHistory, BtnGuide, BtnEvent;
    Platform::Handle<Platform::Image> ImgSpin;
    std::vector<Platform::Handle<Platform::Image>> listCardShow;
    std::vector<Platform::Handle<SpinCardRunning>> listCardSpin;
    std::vector<Platform::SpritePtr> CardSprites;  // indexed by card id
    Platform::Handle<Platform::Toggle> TgAutoSpin, TgBet1, TgBet2, TgBet3;
    Platform::Handle<Platform::Text> TxtAuto, TxtBet1, TxtBet2, TxtBet3, TxtResult, TxtAmount, TxtSessionId, TxtTicketNum;
    Platform::Handle<Platform::GameObject> JackpotGold, JackpotCoin, ImgGold, BgGold, ImgCoin, BgCoin;
    Platform::Handle<Platform::Text> TxtGoldBalance, TxtCoinBalance;
    Platform::Handle<Platform::GameObject> EffJackpot, EffStraighFlush;
    Platform::Handle<Platform::GameObject> PanelGuide, PanelRankEvent;
    Platform::Handle<MiniPokerRanking> PanelRanking, PanelHistory;
    Platform::Handle<FlashMessageManager> FlashMessage_;

    // ---- IMiniPokerManager ----
    FlashMessageManager* FlashMessage() override { return FlashMessage_.Get(); }
    Platform::Routine IEDisableSpinButton(float seconds) override;
    void ShowMessage(int32_t code) override;
    void JackpotMiniPoker(const Platform::Json::Raw& data) override;
    void ResultSpinMiniPoker(const Platform::Json::Raw& result) override;

    // ---- the window's own operations ----
    void JackpotMiniPoker(const MiniPokerJackpotData& data);
    void ResultSpinMiniPoker(const MiniPokerSpinResponse& result);
    void OnClickSpin();
    void OnClickClose() { Close(); }
    void OnStakeChanged();
    void OnSwitchGame();
    void OnAutoChanged();  // the auto step
    void OnClickRanking();
    void OnClickHistory();
    void OnClickGuide();
    void OnClickEvent();
    void ShowEventByCurrency(int32_t currency);
    void Init();           // board reset
    void ForceStopSpin();  // board at rest
    Platform::Routine StartGame(int64_t amount);
    Platform::Routine ShowResult(int32_t type, int64_t amount);
    Platform::Routine ShowCardType(int32_t type);
    Platform::Routine ShowAmount(int64_t amount);
    Platform::Routine IeShowJackpot(int64_t jackpot, int64_t loop);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "MiniPokerManager"; }

protected:
    void Awake() override;
    void Start() override;
    void OnShown() override;
    void OnHidden() override;
    void SpinWith(const AutoSlotMiniGame& record) override;
    void StartBackground(GameManager& gm) override;
    void CancelBackground(GameManager& gm) override;
    void HideOnServer() override;

private:
    void Spin();
    int64_t* AccountBalance() const;  // the account's balance in the window's money type
    void WriteBalance(int64_t balance);  // the account's balance, the header redrawn
    void ShowMoneyType();
    void ShowFace(size_t position, int32_t id);
    void SetControls(bool on);  // stake toggles and money switch
    void StopWinDisplay();
    // Asks `shown`'s list of `type` and shows that panel, not `other`, with its answer.
    void ShowList(const Platform::Handle<MiniPokerRanking>& shown, const Platform::Handle<MiniPokerRanking>& other,
                  MiniPokerRanking::ShowType type);

    bool started_ = false;
    // The spins sent, answered in order by their results.
    SpinAnswers spin_{"Mini Poker spin"};
    Platform::SubscriptionId currencySub_{};
    Platform::RoutineHandle _ieShowJackpot, deal_, result_, cardType_, amount_;
};
