#pragma once
// PokerManager: the controller of the Texas hold'em table scene (game 13). On start it installs
// the shared overlay, connects the Poker hub, binds it to itself and opens the room picker; once
// the server seats the player ("joinGame") it turns every push into what the table shows: six
// seats numbered from the own seat 0, the board, the own controls, the pot and the showdown. It
// keeps the last pushed session, the pot figure the betting panel uses, offers the buy-in at the
// table and registers or cancels the player's leave. The server decides every outcome.
//
// Pushes before a join that lists the own player, and pushes about accounts that sit on no seat,
// change nothing. A player whose server position is outside the six seats, or who claims the own
// position, is logged and gets no seat.
//
// The deal, the chip flights, the card moves and the showdown are routines of the hand they were
// started in: the next hand, leaving the table or coming back into it stops them, so an old
// showdown never paints over a new hand nor sets a balance afterwards. A phase push of a hand or
// phase already followed by a later one changes nothing, and a seat's bet flight that lands after
// its betting round ended leaves no stack. Only the own player's finished action redraws (and so
// registers) the own pre-selections.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/BSingleton.h"
#include "core/FlashMessageManager.h"
#include "core/MessageContext.h"
#include "tables/framework/TableLeave.h"
#include "net/records/AccountModel.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "tables/cards_showdown/poker/IPokerManager.h"
#include "tables/cards_showdown/poker/PokerButtonManager.h"
#include "tables/cards_showdown/poker/PokerCommunityCard.h"
#include "tables/cards_showdown/poker/PokerPlayerManager.h"
#include "tables/framework/CardGameChip.h"

class PokerHub;

class PokerManager : public BSingleton<PokerManager>, public IPokerManager {
public:
    using Players = Poker::PlayerMap;

    static constexpr int32_t MaxChip = 12;  // chips in one chip shower
    static constexpr int32_t Seats = 6;
    static constexpr int64_t BuyInMinimumBets = 20, BuyInMaximumBets = 200, RebuyBelowBets = 2;
    static constexpr int64_t PremiumRoomsAbove = 1000;
    static constexpr float ChatSeconds = 3, NoticeSeconds = 5, LeaveSentSeconds = 5, LeaveCancelSeconds = 3;
    static constexpr float BuyInRefusedSeconds = 3, OtherDeviceDelay = 3, OtherDeviceToastSeconds = 3.5f;
    static constexpr float PotShowDelay = 0.5f, EffectTimeout = 1;
    // The deal and the flights.
    static constexpr Platform::Vector3 DeckPoint{6, 206, 0};  // under PanelPlayers: where dealt cards leave
    static constexpr float DealPause = 0.2f, DealEndPause = 0.3f, CardFlightSeconds = 1;
    static constexpr float OwnCardScale = 1.3f, OtherCardScale = 0.49f;
    static constexpr float PotFlightGap = 0.1f, PotFlightsEnd = 1;
    static constexpr float ShowerDrop = 60, ShowerColumn = 30, ShowerJump = 10, ShowerSeconds = 0.5f;
    // The showdown.
    static constexpr float ResultStartDelay = 1, ResultStepDelay = 0.6f, WinnerPause = 4, RefundShift = 40;
    static constexpr const char* EmotionMarker = "__<emoticon>";
    // A betting round with no turn open waits for the next turn (or phase) this long before the
    // player is told the server did not answer.
    static constexpr double TurnDueSeconds = 15;
    static constexpr const char* TurnWait = "next turn";

    // Set in the scene.
    Platform::Handle<Platform::GameObject> PanelGame, PanelPlayers;
    Platform::Handle<Platform::GameObject> FullHouseEff, FourOfAKindEff, StraightFlushEff, FlushEff, StraightEff,
        RankEffect;
    Platform::Handle<Platform::Text> TxtRank;
    std::array<Platform::Handle<PokerPlayerManager>, Seats> PlayerManagers;
    Platform::Handle<FlashMessageManager> FlashMessage, NotifyMessage;
    Platform::Handle<PokerButtonManager> ButtonManager;
    Platform::Handle<PokerCommunityCard> CommunityCardManager;
    std::vector<Platform::SpritePtr> CardSprites;  // the 52 faces by ordinal
    Platform::SpritePtr CardHideSprite;
    Platform::Handle<Platform::Button> BtnBack, BtnBuyChip;
    std::vector<Platform::Handle<Platform::GameObject>> PoolCardObj, PoolChipObj, PoolChipPlayer;
    Platform::Handle<Platform::GameObject> CardTemp, ChipTemp;
    Platform::Handle<CardGameChip> ChipPot;
    std::vector<Platform::Handle<CardGameChip>> ChipRefunds;

    // The last pushed session and the pot figure of the betting panel.
    std::optional<Poker::GameSession> Session;
    Poker::TimerPoker Timer;
    int64_t CurrentPot = 0;

    // The seat index of server position `pos` when the own position is `myPos`.
    static int ConvertPosFromServer(int pos, int myPos) { return myPos < pos ? myPos - pos + Seats : myPos - pos; }

    // IPokerManager.
    void JoinGame(const Poker::GameSession& session, const Poker::TimerPoker& timer) override;
    void PlayerJoin(const Poker::PlayerModel& player) override;
    void PlayerLeave(const std::string& accountId) override;
    Platform::Routine PlayerOtherDevice() override;
    void UpdateConnectionStatus(const std::string& accountId, int32_t connectionStatus) override;
    void UpdateAccount(const AccountModelCardGame& accountModel, int32_t currentChip, int32_t chipBuy) override;
    void NotifyChangePhrase(const Poker::GameSession& session, int32_t time) override;
    void NotifyStartActions(int32_t time, const Poker::PokerState& state) override;
    void NotifyFinishActions(const std::string& accountId, const Poker::PokerRoundDetail& roundDetail, int32_t pot,
                             const Poker::PlayerModel& player) override;
    void Refund(const std::string& accountId, int64_t amount, int64_t chips, int64_t pot) override;
    void PlayerCheckAuto(Poker::PokerAuto) override {}
    void PlayerFlipCards(const std::string& accountId, const std::vector<Poker::Card>& cards) override;
    void Message(const std::string& message, int32_t timeout) override;
    void Error(const std::string& message, int32_t remain, int32_t timeout) override;
    void RecieveMessage(const std::string& accountId, const std::string& accountName, const std::string& message) override;
    void StopHub(const std::string&) override {}
    void ForceLogout(const std::string&) override {}

    // The table.
    void Init();
    void ShowBuyChip(int64_t currentBalance, int64_t currentChip);
    void ShowTimer(const std::string& accountId, int32_t time);
    void RegisterLeaveRoom();
    void RegisterLeaveRoom(bool isLeave);
    void HideEffect();

    // Pools: the first hidden object, or a new hidden copy of the template.
    Platform::GameObject* GetCardObj();
    Platform::GameObject* GetChipObj();
    Platform::GameObject* GetChipPlayer();

    // The routines of the deal, the flights and the showdown.
    Platform::Routine FlipCard(Players players);
    Platform::Routine ShowChipPot();
    Platform::Routine MoveChipToPot();
    Platform::Routine HideEffectTimeOut();
    Platform::Routine ShowAniInvite(int32_t time);
    Platform::Routine ShowResult(Players players, std::vector<Poker::Card> comCards, std::vector<std::string> playerWins);
    Platform::Routine IeFlipCard(int32_t pos, float endScale, Platform::Vector2 distance, float duration);
    Platform::Routine IeFlyCard(Platform::Vector3 toPos, float endScale, float zRotation, float duration);
    Platform::Routine IeMoveCardToDealer(int32_t pos, float duration);
    Platform::Routine IeMoveChipOne(Platform::GameObject* parent, int64_t chip, Platform::Vector3 fromPos,
                                    Platform::Vector3 toPos, float scale, float duration);
    Platform::Routine IeMoveChip(Platform::GameObject* parent, Platform::Vector3 fromPos, Platform::Vector3 toPos,
                                 float duration, int32_t chipNum);
    Platform::Routine IeJumpChip(Platform::GameObject* chipObj, Platform::Vector3 toPos, Platform::Vector3 newPos,
                                 float dur);
    void ShowSpecialCard(Poker::FamilyName rank);
    void HideSpecialCard();
    static Platform::Vector3 ConvertPos(int32_t pos);

    // State read by the views and tests.
    PokerHub* Hub() const;
    const Poker::PlayerModel& MyPlayer() const { return _myPlayer; }
    bool IsSeated() const { return seated_; }
    bool IsLeaveRoom() const { return _isLeaveRoom; }
    bool LeaveWaiting() const { return leave_.Waiting(); }
    bool TurnAwaited() const { return phase_.Waiting(TurnWait); }
    int64_t CurrentBalance() const { return _currentBalance; }
    const std::string& OwnerId() const { return _ownerId; }
    PokerPlayerManager* Seat(size_t index) const {
        return index < PlayerManagers.size() ? PlayerManagers[index].Get() : nullptr;
    }
    // The first seat holding `accountId` and its index; none for an empty or unknown key.
    PokerPlayerManager* SeatOf(const std::string& accountId, int* index = nullptr) const;

    // A table under `parent` with every part laid out (the scene's and the tests' table).
    static PokerManager* Build(Platform::GameObject* parent);

    std::string Describe() const override;
    std::string TypeName() const override { return "PokerManager"; }

protected:
    void Start() override;

private:
    bool IsMe(const std::string& accountId) const { return seated_ && accountId == _myPlayer.AccountId; }
    // The seat of another player by server position; none (logged) when the position is not a
    // seat of its own.
    PokerPlayerManager* SeatOfPosition(const Poker::PlayerModel& player, int* index = nullptr) const;
    const Players& SessionPlayers() const;
    Poker::PokerPhrases Phase() const;
    void MappingRoomInfo();
    void MappingPlayer(const Players& players);
    void FakeCardsPlayer(const Players& players);
    void Notify(const std::string& key, float seconds);
    void StopInvite();
    // Whether the deal gives cards to seat `seat`: occupied by a player of `players` who plays.
    bool IsDealtTo(const Players& players, size_t seat) const;
    Platform::GameObject* TakeFlyingCard(Platform::Vector3 at, float scale);
    CardGameChip* RefundStackOf(const std::string& key) const;
    Platform::Routine PayOut(CardGameChip* stack, std::string key);
    Platform::GameObject* FromPool(std::vector<Platform::Handle<Platform::GameObject>>& pool,
                                   const Platform::GameObject* temp);
    static MessageKey PhaseKey(const Poker::GameSession& session);

    Poker::PlayerModel _myPlayer;
    std::optional<AccountModel> _accountInfo;
    std::string _ownerId;
    int32_t _minBet = 0;
    bool _isLeaveRoom = true;
    TableLeave leave_;  // the wait for the own "playerLeave"
    bool seated_ = false;
    int64_t _currentBalance = 0;
    Platform::RoutineHandle _coInvite{};
    MessageContext hand_{"Poker hand"};    // owns the phase machine's routines
    MessageContext phase_{"Poker phase"};  // the hand's phases, which only move on
    // A phase and a turn that came before the seat (the join late).
    EarlyMessage<std::pair<Poker::GameSession, int32_t>> earlyPhase_;
    EarlyMessage<std::pair<int32_t, Poker::PokerState>> earlyTurn_;
    // The own turn from its start to the own action (or another player's turn, or the next hand).
    std::optional<Poker::PokerState> ownTurn_;
    // Each player's turn of the hand: a turn still open when the same player's next one begins in
    // a later phase has its finish still to come (late), and that finish changes nothing; a turn
    // begun again in the same phase replaces the open one.
    struct Turn {
        bool open = false;
        MessageKey phase = 0;
        bool lateFinishDue = false;
    };
    std::map<std::string, Turn> turns_;
    // The wait for the next turn of a betting round, in the phase's context.
    void AwaitTurn();
    static int PhaseRank(const Poker::GameSession& session);
};
