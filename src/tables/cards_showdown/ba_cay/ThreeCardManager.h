#pragma once
// ThreeCardManager: the controller of the Ba Cay table scene, for Ba Cay (game 1) and its Bai Cao
// variant (game 37), whose table has no chicken pot and shows its own faces and scores. On start
// it installs the shared overlay, connects the Ba Cay hub, binds it to itself and opens the room
// picker; from "joinGame" on it rebuilds the eight seats from every pushed session and follows a
// round's pushes: bets against the dealer, side bets between players, the chicken pot, the dealt
// and turned hands, the results and the sale of the dealer seat. The server decides everything;
// the controller keeps the last session it was sent.
//
// A "joinGame" whose players lack the own key is logged and leaves the room picker up; the table
// pushes that follow are ignored until a join with the own entry arrives. A player at a server
// position outside 0..7 gets no seat. Within a hand each bet, chicken feed, side bet and the
// prizes are applied once: a repeated "updateBetting", "feedChicken", "acceptedBet" or
// "showPrize" changes nothing.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BSingleton.h"
#include "core/FlashMessageManager.h"
#include "core/MessageContext.h"
#include "tables/framework/TableLeave.h"
#include "net/config/GameIds.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Button.h"
#include "tables/cards_showdown/ba_cay/IThreeCardManager.h"
#include "tables/cards_showdown/ba_cay/ThreeCardBettingManager.h"
#include "tables/cards_showdown/ba_cay/ThreeCardButtonManager.h"
#include "tables/cards_showdown/ba_cay/ThreeCardFlippingManager.h"
#include "tables/cards_showdown/ba_cay/ThreeCardPlayerManager.h"
#include "tables/cards_showdown/ba_cay/ThreeCardPopupManager.h"
#include "tables/framework/CardGameChip.h"

class ThreeCardHub;

class ThreeCardManager : public BSingleton<ThreeCardManager>, public IThreeCardManager {
public:
    static constexpr size_t SeatCount = 8;
    static constexpr float RoundToastSeconds = 3, NotifySeconds = 3, LeaveSentSeconds = 5, LeaveCancelSeconds = 3;
    static constexpr float ChatSeconds = 3, OtherDeviceDelay = 3, OtherDeviceToastSeconds = 3.5f;
    static constexpr float PotSeconds = 0.5f, DealerSeconds = 0.5f, BadgeSeconds = 0.5f;
    static constexpr int PotChips = 12;
    static constexpr Platform::Vector3 BadgeStart{-45, 48, 0};

    // Set in the scene.
    std::vector<Platform::SpritePtr> CardSprites, BaiCaoCardSprites;
    Platform::SpritePtr CardHide;
    Platform::Handle<Platform::GameObject> PanelGame;
    Platform::Handle<Platform::Button> BtnBack;
    Platform::Handle<FlashMessageManager> FlashMessage, NotifyMessage;
    Platform::Handle<ThreeCardButtonManager> ButtonManager;
    Platform::Handle<ThreeCardBettingManager> BettingManager;
    Platform::Handle<ThreeCardFlippingManager> FlippingManager;
    Platform::Handle<ThreeCardPopupManager> PopupManager;
    std::array<Platform::Handle<ThreeCardPlayerManager>, SeatCount> PlayerManagers;
    Platform::Handle<CardGameChip> ChipPot;
    std::vector<Platform::Handle<Platform::GameObject>> PoolChipObj, PoolCardObj, PoolBetOtherObj;
    Platform::Handle<Platform::GameObject> CardTemp, ChipTemp, DealerTemp, BetOtherTemp;

    // Side-bet offers to the own player that wait for an answer, in arrival order.
    std::vector<BaCay::BetOtherLog> BetOtherLogs;

    // The seat of the player at server position `pos` seen from the own position `myPos`; none
    // (-1) for the own position or a position outside the table.
    static int SeatIndex(int pos, int myPos);

    // IThreeCardManager.
    void JoinGame(const BaCay::GameSession& session, const CardTimer& timer) override;
    void PlayerJoin(const BaCay::PlayerModel& player) override;
    void PlayerLeave(const std::string& accountId) override;
    Platform::Routine PlayerOtherDevice() override;
    void UpdateConnectionStatus(const std::string& accountId, int32_t connectionStatus) override;
    void StartGame(const BaCay::GameSession& session, const CardTimer& timer) override;
    void StartBettingTime(const BaCay::GameSession& session, const CardTimer& timer) override;
    void UpdateBetting(const AccountModelCardGame& account, int32_t moneyAmount) override;
    void StartAnimationTime(const BaCay::GameSession& session, const CardTimer& timer) override;
    void ShowAllResult(const BaCay::GameSession& session, const CardTimer& timer) override;
    void ShowPrize(const std::optional<std::vector<BaCay::ResultPrize>>& results,
                   const std::optional<std::vector<BaCay::BetOtherLog>>& betOthers) override;
    void AskToSell(const CardTimer& timer) override;
    void AskOtherToBuy(const CardTimer& timer, const std::string& accountName, int32_t moneyAmount) override;
    void ChangeOwner(const std::string& accountId) override;
    void UpdateSession(const BaCay::GameSession& session) override;
    void UpdateAccount(const AccountModelCardGame& account) override;
    void BetOther(const std::string& fromAccountId, const std::string& toAccountId, int32_t amount) override;
    void AcceptedBet(const std::string& toAccountId, const std::string& fromAccountId, bool isBetted,
                     int32_t amount) override;
    void FeedChicken(const std::string& accountId, int32_t total) override;
    void FlipCards(const std::string& accountId, const BaCay::ThreeCardsHand& hand) override;
    void Message(const std::string& text, int32_t seconds) override;
    void PlayerMessage(const std::string& text, int32_t seconds) override;
    void Error(const std::string& param1, int32_t param2, int32_t param3) override;
    void RecieveMessage(const std::string& accountId, const std::string& accountName, const std::string& message) override;
    void StopHub(const std::string&) override {}
    void ForceLogout(const std::string&) override {}

    // The back button: registers leaving at the round's end, or cancels the registration.
    void RegisterLeaveRoom();
    // Side bets: an offer at `amount` to every playing non-dealer; accept every waiting offer.
    void BetOtherAll(int32_t amount);
    void ConfirmBetOthers();
    Platform::Routine ShowBetOthersResult(std::vector<BaCay::BetOtherLog> betOthers);

    // Pools: the first object not active itself, else a new hidden copy of the template.
    Platform::GameObject* GetChipObj();
    Platform::GameObject* GetCardObj();
    Platform::GameObject* GetBetOtherObj();

    // Flights between seats and the chicken pot, in the pot's parent space. Several may run at
    // once, each with its own pooled objects, which go back to their pool when it ends.
    static constexpr float ChipJumpPower = 10, ChipOneTargetShift = 35.5f, ChipOneFreeDelay = 0.2f;
    static constexpr float StackBase = 60, StackStep = 5, StackSide = 30, ChipFreeFactor = 1.5f;
    static constexpr Platform::Vector3 BadgeScale{0.8f, 0.8f, 1};
    Platform::Routine IeMoveChipOne(Platform::GameObject* parent, Platform::Vector3 fromPos, Platform::Vector3 toPos,
                                    float duration, int chipNum);
    Platform::Routine IeMoveChip(Platform::GameObject* parent, Platform::Vector3 fromPos, Platform::Vector3 toPos,
                                 float duration, int chipNum);
    Platform::Routine IeJumpChip(Platform::Handle<Platform::GameObject> chipObj, Platform::Vector3 toPos,
                                 Platform::Vector3 newPos, float dur);
    Platform::Routine IeMoveChipToPot(Platform::Vector3 fromPos, int32_t potValue);
    Platform::Routine IeMoveChipToPlayer(Platform::Vector3 toPos);
    Platform::Routine IeMoveDealer(Platform::Vector3 fromPos, Platform::Handle<ThreeCardPlayerManager> player);
    Platform::Routine IeMoveBetOther(int32_t amount, Platform::GameObject* parent, Platform::Vector3 fromPos,
                                     Platform::Vector3 toPos, float duration);
    Platform::Routine IeMoveNZoomBetOther(int32_t amount, Platform::GameObject* parent, Platform::Vector3 fromPos,
                                          Platform::Vector3 toPos, float duration);

    // State read by the widgets and tests.
    ThreeCardHub* Hub() const;
    const std::optional<BaCay::GameSession>& Session() const { return session_; }
    const CardTimer& Timer() const { return timer_; }
    const BaCay::PlayerModel& MyPlayer() const { return _myPlayer; }
    bool IsSeated() const { return seated_; }
    bool IsLeaveRoom() const { return _isLeaveRoom; }
    bool LeaveWaiting() const { return leave_.Waiting(); }
    bool IsBaCay() const { return game_ == EGame::BaCay; }
    int32_t MinBet() const { return session_ ? session_->MinBet : 0; }
    int32_t MaxBet() const { return session_ ? session_->MaxBet : 0; }
    // The face of a card of the current game's list; none for a face-down or unknown ordinal.
    Platform::SpritePtr CardFace(int32_t ordinal) const;
    ThreeCardPlayerManager* Seat(size_t index) const {
        return index < PlayerManagers.size() ? PlayerManagers[index].Get() : nullptr;
    }
    // The seat holding `accountId`; none for an empty or unknown key.
    ThreeCardPlayerManager* SeatOf(const std::string& accountId) const;

    std::string Describe() const override;
    std::string TypeName() const override { return "ThreeCardManager"; }

protected:
    void Start() override;

private:
    bool IsMe(const std::string& accountId) const { return seated_ && accountId == _myPlayer.AccountId; }
    bool IsDealer(const std::string& accountId) const { return session_ && accountId == session_->OwnerId; }
    int64_t Balance(const AccountModelCardGame& account) const;
    void RoundStart(const CardTimer& timer);
    void MappingRoomInfo();
    void MappingRoundNumber();
    void MappingPlayer(const BaCay::PlayerMap& players);
    void SeatPlayer(ThreeCardPlayerManager& seat, const BaCay::PlayerModel& player);
    ThreeCardPlayerManager* SeatOfPlayer(const BaCay::PlayerModel& player) const;
    void ShowTimer(const std::string& accountId, const CardTimer& timer);
    void Flash(const std::string& key, float seconds);
    void Notify(const std::string& text, float seconds);
    void DeactivatePools();
    Platform::Vector3 PositionOf(const ThreeCardPlayerManager& seat) const;
    Platform::GameObject* FromPool(std::vector<Platform::Handle<Platform::GameObject>>& pool,
                                   const Platform::Handle<Platform::GameObject>& temp);
    Platform::GameObject* PotSpace() const;
    Platform::Routine BadgeFlight(int32_t amount, Platform::GameObject* parent, Platform::Vector3 fromPos,
                                  Platform::Vector3 toPos, float duration, bool zoom);
    const BaCay::PlayerMap& Players() const;
    // The hand of the last pushed session; its records are applied once.
    MessageKey HandKey() const;
    void EnterHand();
    // True the first time `what` of `accountId` at `amount` comes in the running hand; a repeat
    // is logged.
    bool FirstInHand(std::string_view what, const std::string& accountId, int64_t amount);

    EGame game_ = EGame::BaCay;
    std::optional<BaCay::GameSession> session_;
    CardTimer timer_;
    BaCay::PlayerModel _myPlayer;
    bool seated_ = false;
    bool _isLeaveRoom = true;
    TableLeave leave_;  // the wait for the own "playerLeave"
    // The running hand: its bets, chicken feeds, side bets and prizes are applied once each.
    MessageContext hand_{"Ba Cay hand"};
    // A hand's start or betting time that came before the seat at its table (the join late):
    // the latest is applied once the table is joined, when it is newer than the join.
    struct EarlyPhase {
        bool betting = false;  // "startBettingTime", else "startGame"
        BaCay::GameSession session;
        CardTimer timer;
    };
    EarlyMessage<EarlyPhase> earlyPhase_;
    void KeepEarly(EarlyPhase phase);
    static int PhaseRank(const BaCay::GameSession& session);
};
