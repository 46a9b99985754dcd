#pragma once
// SheddingManager<G>: the controller of a shedding table scene (Tien Len, Sam Loc), for the
// four-player game and its two-player variant. On start it installs the shared overlay, connects
// the game's hub with its game's address, binds it to itself and opens the room picker; from then
// on it turns every push into changes of the seats, the own hand, the table effects and the
// action buttons, and sends the player's plays, passes, sort requests and leave toggles. The
// server decides every rule; the controller keeps only the latest records it was sent. The game
// `G` gives its records, classes, names and differences; a game's controller derives from this
// one (through BSingleton) and supplies what its turn clock enables.
//
// A "joinGame" whose player map lacks the own player is logged and left on the room picker; the
// table pushes that follow are ignored until a join with the own entry arrives.
//
// It is also the table the hand and seat views read (ISheddingTable): the selection, the card
// pictures, the pools of card backs and played cards and the plays of the running round.
//
// The member definitions are in SheddingManager.inc, instantiated by each game.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/AnimationControl.h"
#include "core/FlashMessageManager.h"
#include "core/MessageContext.h"
#include "tables/framework/TableLeave.h"
#include "net/config/GameIds.h"
#include "net/records/AccountModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "tables/cards_shedding/common/ISheddingTable.h"
#include "tables/cards_shedding/common/SheddingRecords.h"
#include "tables/cards_shedding/common/TLMNCardFight.h"
#include "tables/cards_shedding/common/TLMNCardManager.h"

// What the controllers of every shedding game share outside the template.
namespace SheddingTable {
// The seat index of server seat `pos` when the own seat is `myPos`; `solo` for the two-player game.
int SeatIndex(int pos, int myPos, bool solo);
std::string Text(const std::string& key);
bool Contains(const std::vector<int32_t>& actions, int32_t action);
std::optional<std::string> ConvertGameRule(Shedding::GameRule gameRule);
// Closes the game a while after the account signed in elsewhere; touches nothing of the table,
// which may be gone by then.
Platform::Routine CloseForOtherDevice(float toastSeconds, float delay);
}  // namespace SheddingTable

template <class G>
class SheddingManager : public Platform::Component, public G::Listener, public ISheddingTable {
public:
    using Card = typename G::Card;
    using GameSession = typename G::GameSession;
    using PlayerModel = typename G::PlayerModel;
    using Players = typename G::Players;
    using TimerTlmn = typename G::TimerTlmn;
    using ActionName = typename G::ActionName;

    static constexpr float GameInfoSeconds = 3, RefusedSeconds = 5, LeaveSentSeconds = 5, LeaveCancelSeconds = 3;
    static constexpr float ChatSeconds = 3, FoldEndDelay = 0.5f, OtherDeviceDelay = 3, OtherDeviceToastSeconds = 3.5f;
    static constexpr int32_t InviteMinimumTime = 7;
    // An own turn (or offer) of a hand the table was never dealt (its start push lost) waits this
    // long for the hand's start before the player is told the server did not answer.
    static constexpr double HandStartSeconds = 10;
    static constexpr const char* HandStartWait = "hand start";

    // Set in the scene.
    Platform::Handle<Platform::GameObject> PanelGame;
    Platform::Handle<Platform::Button> BtnBack, BtnFight, BtnFold, BtnUnSelect, BtnSort;
    std::array<Platform::Handle<typename G::Seat>, 4> PlayerManagers;
    Platform::Handle<TLMNCardManager> MyCards;  // the own hand (seat 0's hand view)
    Platform::Handle<typename G::Effects> Effects;
    Platform::Handle<FlashMessageManager> FlashMessage, NotifyMessage;
    // The parent of the card backs that fly while dealing, and of the played cards.
    Platform::Handle<Platform::GameObject> PanelPlayers, PanelCardPlayed;
    // Templates of a dealt card back and of a played card (with its TLMNCardFight).
    Platform::Handle<Platform::GameObject> CardTemp, CardFight;
    std::vector<Platform::SpritePtr> CardSprites;  // the 52 faces by card number
    Platform::SpritePtr CardHide;                  // the back
    // The banner of special plays.
    Platform::Handle<AnimationControl> SpecialFightEffect;
    Platform::Handle<Platform::Image> ImgSpecialFight;
    // The pools (a pooled object is free while hidden; pools only grow).
    std::vector<Platform::Handle<Platform::GameObject>> PoolListCardHide;
    std::vector<Platform::Handle<TLMNCardFight>> PoolListCardFight;
    // The played cards of the running round, oldest first.
    std::vector<Platform::Handle<TLMNCardFight>> ListcardsInTurn;

    // The card numbers selected in the own hand, in the order of selection (the hand view edits it).
    std::vector<int32_t> CardValues;

    static int SeatIndex(int pos, int myPos, bool solo) { return SheddingTable::SeatIndex(pos, myPos, solo); }
    int ConvertPosFromServer(int pos, int myPos) const { return SeatIndex(pos, myPos, IsSolo()); }
    static std::vector<Card> ConvertCardFromOrd(const std::vector<int32_t>& ordinalCards);
    // The label of a game rule: "ca61" for DEM_LA, empty for NHAT_AN_TAT, none otherwise.
    static std::optional<std::string> ConvertGameRule(Shedding::GameRule gameRule) {
        return SheddingTable::ConvertGameRule(gameRule);
    }

    // The pools: the first hidden object, else a new hidden copy of the template; none without one.
    Platform::GameObject* GetCardHide();
    TLMNCardFight* GetCardFight() override;
    // Every played card hidden (the middle of the table cleared).
    void ClearCommunityCard();
    Platform::Vector2 RandPosition() override;

    // ISheddingTable.
    std::vector<int32_t>& SelectedCards() override { return CardValues; }
    Platform::SpritePtr CardFace(int32_t ordinal) const override;
    Platform::SpritePtr CardBack() const override { return CardHide; }
    std::vector<Platform::Handle<TLMNCardFight>>& CardsInTurn() override { return ListcardsInTurn; }
    Platform::GameObject* CardPlayedPanel() const override { return PanelCardPlayed.Get(); }
    Platform::Button* SortButton() const override { return BtnSort.Get(); }
    bool IsPremium() const override { return session_ && session_->MoneyType == Shedding::MoneyType::ZUL; }

    // The hub's pushes and replies.
    void JoinGame(const GameSession& session, const TimerTlmn& timer) override;
    void PlayerJoin(const PlayerModel& player) override;
    void PlayerLeave(const std::string& accountId) override;
    Platform::Routine PlayerOtherDevice() override;
    void UpdateConnectionStatus(const std::string& accountId, int32_t connectionStatus) override;
    void StartGame(const GameSession& session) override;
    void DanhBai(const std::string& accountId, const std::vector<int32_t>& cards, const GameSession& gameSession) override;
    void BoLuot(const std::string& accountId) override;
    void AllowChanNgay(const std::vector<int32_t>& cards) override;
    void CancelChanNgay() override;
    void EndRound() override;
    void StartActionTimer(const std::string& accountId, int32_t time, const std::vector<int32_t>& allowActions) override;
    void ShowResult(const GameSession& session) override;
    void UpdateAccount(const AccountModelCardGame& accountModel, int32_t amount) override;
    void Message(const std::string& text, int32_t seconds) override;
    void Error(const std::string& message, int32_t remain, int32_t timeout) override;
    void RecieveMessage(const std::string& accountId, const std::string& accountName, const std::string& message) override;
    void StopHub(const std::string&) override {}
    void ForceLogout(const std::string&) override {}
    void DanhBaiConfirm(bool isSuccess) override;
    void SortingCard(const std::vector<Card>& cards) override;

    // Buttons.
    void RegisterLeaveRoom();
    void RegisterLeaveRoom(bool isLeave);
    void CancelSelectedCards();
    void Fight();
    void Fold();
    void Sort();
    void DisableButton();
    void ShowTimer(const std::string& accountId, int32_t time);

    // State read by the views and tests.
    const std::optional<GameSession>& Session() const { return session_; }
    const TimerTlmn& Timer() const { return timer_; }
    const PlayerModel& MyPlayer() const { return myPlayer_; }
    bool IsSeated() const { return seated_; }
    bool IsLeaveRoom() const { return _isLeaveRoom; }
    bool LeaveWaiting() const { return leave_.Waiting(); }
    bool IsEndRound() const { return _isEndRound; }
    bool HandStartAwaited() const { return hand_.Waiting(HandStartWait); }
    bool IsSolo() const { return game_ == G::SoloGame; }
    typename G::Hub* Hub() const;
    // The seat of index `index` (0 the own seat); none outside 0..3.
    typename G::Seat* Seat(size_t index) const { return index < PlayerManagers.size() ? PlayerManagers[index].Get() : nullptr; }
    // Whether a hand's deal gives the own seat a hand: the own player is listed and is not a
    // watcher (and, where the game asks for it, holds cards). A watcher has no hand and no Sort.
    bool DealsOwnHand(const Players& players) const;
    // Seat filling from a table record (joining, the own turn, after every play, the result).
    void MappingPlayer(const Players& players);

    std::string Describe() const override;

protected:
    void Start() override;

    // What the game's turn clock does: first with the whole list of actions (whoever's turn it
    // is), then, at the own turn, with each action in order after both buttons were disabled.
    virtual void TurnActions(const std::vector<int32_t>& allowActions) = 0;
    virtual void OwnTurnAction(int32_t action) = 0;
    // Hooks for a game's own parts: the table set-up (after the seats are reset) and the own leave.
    virtual void OnTableSetUp() {}
    virtual void OnOwnLeave() {}

    // The first seat holding `accountId` and its index; none for an empty or unknown key.
    typename G::Seat* SeatOf(const std::string& accountId, int* index = nullptr) const;
    bool IsMe(const std::string& accountId) const { return seated_ && accountId == myPlayer_.AccountId; }
    void Flash(const std::string& key, float seconds);
    void Notify(const std::string& key, float seconds);
    void Enable(Platform::Handle<Platform::Button>& button, bool on);
    // A push of the own part in a running hand (the own turn, an offer) while the table holds no
    // dealt hand: the hand's start is awaited, with its deadline; the table stays and Back leaves.
    void AwaitHandStart();

    int32_t _minBet = 0;  // the table's stake

private:
    int64_t Balance(const AccountModelCardGame& account) const;
    void SetUp();
    void MappingRoomInfo();
    void RenderPlayer(const Players& players);
    Platform::Routine FoldRoutine(Platform::Handle<typename G::Seat> seat);
    Platform::Routine InviteRoutine(double delay);

    EGame game_ = G::Game;
    std::optional<GameSession> session_;
    TimerTlmn timer_;
    PlayerModel myPlayer_;
    std::optional<AccountModel> accountInfo_;
    bool seated_ = false;
    bool _isEndRound = false;
    bool handDealt_ = false;  // a hand runs at the table (joined running, or dealt since)
    bool _isLeaveRoom = true;
    TableLeave leave_;  // the wait for the own "playerLeave"
    Platform::RoutineHandle _coInvite{};
    // The running hand: an account update is applied once in it.
    MessageContext hand_{std::string(G::TableName) + " hand"};
    // A hand's start that came before the seat at its table.
    EarlyMessage<GameSession> earlyStart_;
    // Account updates that came before the seat, in order (a few at most).
    using EarlyUpdates = std::vector<std::pair<AccountModelCardGame, int32_t>>;
    static constexpr size_t EarlyUpdatesKept = 8;
    EarlyMessage<EarlyUpdates> earlyUpdates_;
};
