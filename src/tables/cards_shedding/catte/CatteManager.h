#pragma once
// CatteManager: the controller of the Catte table scene (game 57). It connects the Catte hub,
// opens the room picker, enters or rejoins a room, lays the players onto the five seats, keeps
// the latest room the server pushes and steps the hand's phases on it, and lets the player play
// the selected card face up (Fight) or face down (Fold) when the open action codes allow it. The
// server decides every outcome; the client shows the pushed state and sends the card choice.
//
// Seats: seat 0 is the own seat; seat i shows the server seat reached i steps on from the own
// position, around a table of MaxPlayer seats (one mapping for the whole room and for players
// who join). A larger table than the scene's seats is clamped to them and logged.
//
// A room whose player list lacks the own entry is not taken: the entry fails (logged), the picker
// stays, and pushes are ignored until a room with the own entry has been entered.
//
// During a hand it deals with flying card backs, flies every played card from the player's hand
// to the player's row, closes each trick with the statuses the server wrote, shows instant-win
// hands, lays out the last cards and shows each seat's result, which it clears after the result's
// seconds, at once on the next deal or when the player leaves (one pending clear at a time).

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/BSingleton.h"
#include "core/FlashMessageManager.h"
#include "core/MessageContext.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/json/Raw.h"
#include "tables/cards_shedding/catte/CatteCardManager.h"
#include "tables/cards_shedding/catte/CattePlayerManager.h"
#include "tables/cards_shedding/catte/ICatteTable.h"
#include "tables/framework/TableControllers.h"
#include "tables/framework/TableLeave.h"

class CatteHub;

class CatteManager : public BSingleton<CatteManager>, public ICatteManager, public ICatteTable {
public:
    static constexpr int32_t kGameId = 57;
    // How long a play of a hand the table holds no hand for waits for the room's snapshot.
    static constexpr double SnapshotSeconds = 10;

    // Set by the scene.
    Platform::Handle<Platform::Button> BtnBack, BtnFight, BtnFold;
    Platform::Handle<FlashMessageManager> FlashMessage, NotifyMessage;
    // The selected card code; -1 when none is selected.
    int32_t CardValue = -1;
    // The loose card image copied for dealt and played cards, and the panel they fly in.
    Platform::Handle<Platform::GameObject> CardTemp, PanelPlayers;
    // The 52 faces by card code, and the back.
    std::vector<Platform::SpritePtr> CardSprites;
    Platform::SpritePtr CardHide;
    // The five seats, own seat first.
    std::vector<Platform::Handle<CattePlayerManager>> PlayerManagers;
    // The row that shows the own instant-win hand.
    Platform::Handle<CatteCardManager> KingCards;

    // Where a seat's played card starts its flight and where its row of played cards begins
    // (seat index, in the table panel).
    static constexpr std::array<Platform::Vector3, 5> HandPostion = {
        Platform::Vector3{-212.8f, -279, 0}, {450, 64, 0}, {255, 262, 0}, {-275, 263, 0}, {-460, 64, 0}};
    static constexpr std::array<Platform::Vector3, 5> FightPosition = {
        Platform::Vector3{-211, -125, 0}, {235, -55, 0}, {71.4f, 114.2f, 0}, {-320.6f, 114.3f, 0}, {-459.7f, -56.3f, 0}};
    // Loose dealt cards start here, at scale 0.
    static constexpr Platform::Vector3 DeckPoint{0, 157, 0};

    CattePlayerManager* Seat(size_t index) const;
    size_t SeatCount() const { return PlayerManagers.size(); }

    // The face of a card code; the back for a hidden code or one without a face (logged once).
    Platform::SpritePtr CardFace(int32_t code);
    bool HasFace(int32_t code) const;
    // The loose card images made so far (reused once hidden).
    const std::vector<Platform::Handle<Platform::GameObject>>& DeckCards() const { return deckCards_; }
    const std::vector<Platform::Handle<Platform::GameObject>>& FightCards() const { return fightCards_; }
    bool ResultPending() const { return static_cast<bool>(hideResult_); }

    // Kept by the controller.
    std::optional<Catte::RoomModel> Room;
    const std::optional<Catte::PlayerModel>& MyPlayer() const { return myPlayer_; }
    const std::vector<int32_t>& MyAllowActions() const { return myAllowActions_; }
    CatteHub* Hub() const;
    // The own player key (account id ":" portal id); empty while signed out.
    std::string MyKey() const;

    // The server seat numbers drawn on seats 0, 1, ...: from the own position, around MaxPlayer
    // seats, at most `seats` long.
    static std::vector<int32_t> SeatWalk(int32_t myPos, int32_t maxPlayer, size_t seats);
    // The seat of server seat `pos` in the current room; none when it has no seat here.
    std::optional<size_t> ConvertPosFromServer(int32_t pos) const;

    // ---- from the hub and the room picker ----
    void EnterGame(const CasinoResponse<Catte::RoomModel>& response) override;
    void EnterRoom(const CasinoResponse<Catte::RoomModel>& response, int64_t roomBet, uint8_t currency);
    void EnterRoom(const CasinoResponse<Platform::Json::Raw>& response, int64_t roomBet, uint8_t currency) override;
    void JoinRoom(const Catte::RoomModel& room) override;
    void RoomData(const Catte::RoomModel& room) override;
    void registerLeavingRoom(const CasinoResponse<CasinoPlayerLeave>& leaveResponse) override;
    void leaveRoom(const std::vector<Catte::LeaveModel>& list) override;
    void ShowChatMessage(const std::string& accountId, const std::string& accountName,
                         const std::string& message) override;
    Platform::Routine ExitGamePlayerOtherDevice() override;

    // ---- turn and buttons ----
    void StartActionTimer(const std::string& role, int32_t time);
    void ShowTimer(const std::string& accountId, int32_t timer);
    void SelectCard(bool select);
    void EnableButton();
    void DisableButton();
    void CancelSelectedCard();
    void SortingCard(const std::vector<int32_t>& cards);
    void ShowCard(bool faceDown);
    void RegisterLeaveRoom();
    void RegisterLeaveRoom(bool isLeave);
    void ShowMessage(int64_t code);

    // ---- drawing ----
    void Init();
    void MappingRoomInfo();
    void MappingPlayer(const std::vector<Catte::PlayerModel>& playerModels);
    void RenderPlayer(const std::vector<Catte::PlayerModel>& playerModels);

    // ---- dealing, plays, tricks and result ----
    virtual void StartGame(const Catte::RoomModel& roomModel);
    Platform::Routine ChiaBai(std::vector<Catte::PlayerModel> players);
    Platform::Routine IEChiaBai(size_t pos);
    Platform::Routine IEMoveMyCard();
    Platform::Routine IEMoveNDestroy(Platform::Vector3 pos);
    Platform::GameObject* GetCardHide();
    Platform::GameObject* GetCardFight();
    void showCard(const Catte::ActionModel& actionModel, bool overAll) override;
    Platform::Routine IEFightCard(Platform::Vector3 pos1, Platform::Vector3 pos2, Platform::Vector3 scale,
                                  std::string accountId, int32_t card, bool faceDown, int32_t cardposition, bool overAll);
    void EndRound(bool lastRound);
    void CheckStatus();
    void Final(const std::vector<Catte::PlayerModel>& playerModels);
    void ShowResult();
    void HideResult(float timer);

    std::string TypeName() const override { return "CatteManager"; }
    bool SnapshotAwaited() const { return room_.Waiting(SnapshotWait); }

protected:
    void Start() override;

private:
    void Fill(const std::vector<Catte::PlayerModel>& players, bool withHands);
    CattePlayerManager* SeatOf(const std::string& accountId) const;
    Catte::PlayerModel* PlayerOf(const std::string& accountId);
    Platform::Routine HideResultAfter(float timer);
    void ClearResult();
    // A hidden loose image of `pool`, or a new copy of the template.
    Platform::GameObject* LooseCard(std::vector<Platform::Handle<Platform::GameObject>>& pool);
    void Disable(const Platform::Handle<Platform::Button>& button);
    void Enable(const Platform::Handle<Platform::Button>& button);
    // The phase step of a pushed room.
    void StepPhase();

    std::optional<Catte::PlayerModel> myPlayer_;
    std::vector<int32_t> myAllowActions_;
    std::vector<Platform::Handle<Platform::GameObject>> deckCards_, fightCards_;
    Platform::RoutineHandle hideResult_;
    std::set<int32_t> faceless_;  // codes without a face, logged once each
    // The own play: its answer counts only until a pushed room has taken the play (the card left
    // the own hand) or moved the turn on; then the room is what the table shows.
    RequestGate play_{"Catte play"};
    TableLeave leave_;  // the wait for the own "leaveRoom" after the leave was registered
    // A room pushed before the answer that entered it.
    EarlyMessage<Catte::RoomModel> earlyRoom_;
    // The room entered: a play of a hand the table holds no hand for (the room's snapshot lost)
    // waits for the next snapshot, with its deadline; the table stays and Back leaves.
    MessageContext room_{"Catte room"};
    static constexpr const char* SnapshotWait = "room snapshot";
    int32_t playing_ = -1;
    void EndPlayOnTheRoom();
};
