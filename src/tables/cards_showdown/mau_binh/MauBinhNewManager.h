#pragma once
// MauBinhNewManager: the controller of the Mau Binh table scene ("MauBinhScene", game 9). On start
// it connects the Mau Binh hub, binds it to itself and opens the room picker; from "joinGame" on
// it rebuilds the four seats from every pushed session, runs the arrangement of the own thirteen
// cards (drag-and-swap, row swap, the server's row check after each change, the countdown, Done),
// deals, and stages the settlement the server pushes. The server decides every rule and result.
//
// Guards beyond the wire: a "joinGame" without the own player stays on the room picker; a session
// without the own key keeps the last own record; a hand that is not 13 cards of ordinals 0..51 is
// never drawn or sent to the panel; a seat position outside 0..3 gets no seat; only emoticons the
// scene registered become an emotion image. A repeated "showResult" of a hand settles nothing
// again, and a push of a hand the next one followed changes nothing; a new hand stops the last
// one's compare sequence; Done pressed while a row check is unanswered is sent once the answer
// has set the order (an unreadable answer counts as one), and an answer that never comes ends the
// wait after a few seconds with the server's no-answer message and Done pressable again.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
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
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tables/cards_showdown/mau_binh/IMauBinhNewManager.h"
#include "tables/cards_showdown/mau_binh/MauBinhPlayerManager.h"
#include "tables/cards_showdown/mau_binh/Posistion.h"

class MauBinhHub;

class MauBinhNewManager : public BSingleton<MauBinhNewManager>, public IMauBinhNewManager {
public:
    static constexpr int HandSize = 13, Faces = 52, Seats = 4;
    static constexpr const char* SHOWCOLOR = "FFFFFF";
    static constexpr const char* HIDECOLOR = "6B6B6BFF";
    static constexpr const char* EmotionMarker = "__<emoticon>";
    static constexpr const char* EmotionPath = "Textures/ChatInGame/emotion/";
    static constexpr float InfoSeconds = 3, MessageSeconds = 5, LeaveSentSeconds = 5, LeaveCancelSeconds = 3;
    static constexpr float ChatSeconds = 3, OtherDeviceDelay = 3, OtherDeviceToastSeconds = 3.5f;
    static constexpr float ReturnSeconds = 0.4f, SwapSeconds = 0.2f, TurnHalfSeconds = 0.5f;
    static constexpr int SelectedSibling = 20, SwappedSibling = 101;
    static constexpr float RankLeft = -296;
    // The deal.
    static constexpr Platform::Vector3 DealerPoint{0, 157, 0};
    static constexpr float InviteSeconds = 0.2f, BackInterval = 0.05f, BackScaleFrom = 0.6f, BackScaleTo = 0.7f;
    static constexpr float BackScaleSeconds = 0.4f, BackMoveSeconds = 0.5f;
    static constexpr float FanWait = 0.5f, FanMoveSeconds = 0.2f, FanInterval = 0.03f, FanSettle = 0.4f;
    static constexpr float FanScale = 0.75f, TurnWait = 1.5f;
    // How long Done waits for the answer to the last row check.
    static constexpr float CheckAnswerSeconds = 5;
    static constexpr const char* CheckWait = "row check";
    static constexpr std::array<Platform::Vector3, 4> SeatTargets{{{0, 0, 0}, {430, -50, 0}, {214, 170, 0}, {-426, 33, 0}}};

    // Set in the scene.
    Platform::Handle<Platform::GameObject> PanelGame, PanelPlayers, CardTemp, PanelMyPlayerCard;
    std::vector<Platform::SpritePtr> TempCardSprites;  // four suit blocks of 13 as the assets lay them out
    Platform::SpritePtr CardHide;
    std::array<Platform::Handle<Platform::Image>, HandSize> ZoomCards;
    Platform::Handle<Platform::Button> BtnBack, BtnDone, BtnChangeChi, BtnReSort;
    std::array<Platform::Handle<MauBinhPlayerManager>, Seats> PlayerManagers;
    Platform::Handle<FlashMessageManager> FlashMessage, NotifyMessage;
    Platform::Handle<Platform::Text> TxtCountDown, TxtMaubinhType;
    Platform::Handle<Platform::Image> ImgBinhLung;
    std::array<Platform::Handle<Platform::Image>, 3> ImgRanks;

    // Built at start: the face of each ordinal.
    std::vector<Platform::SpritePtr> CardSprites;
    // The own 13 cards in hand order (slots 0-4 row 1, 5-9 row 2, 10-12 the three-card row).
    std::vector<MauBinh::Card> MyCards;
    std::optional<MauBinh::GameSession> Session;
    CardTimer Timer;
    bool IsAllowResort = true;
    std::vector<Platform::Handle<Platform::GameObject>> PoolListCardHide;

    // ---- rules ----
    // The face list indexed by ordinal: in each block of 13 the 13th face comes first.
    static std::vector<Platform::SpritePtr> BuildCardSprites(const std::vector<Platform::SpritePtr>& temp);
    // The seat of the player at server place `p` seen from the own place `m`; -1 for no seat
    // (a place outside 0..3, or the own place).
    static int ConvertPosFromServer(int p, int m);
    // The slot a card dragged from `own` and dropped with its top-left at (x, y) lands on: the
    // overlapping slot of greatest weight (the lower slot among equals); -1 when none overlaps.
    static int FindDropTarget(const std::array<Posistion, HandSize>& slots, int own, float x, float y);
    // 13 ordinals, each 0..51.
    static bool IsHand(const std::vector<int32_t>& ordinals);
    static bool IsHand(const std::vector<MauBinh::Card>& cards);
    static std::vector<int32_t> Ordinals(const std::vector<MauBinh::Card>& cards);
    // The row-name phrase of a server row name (lower-cased, precomposed); none when unknown.
    static std::optional<std::string> RankPhrase(const std::string& name);
    static Platform::SpritePtr ConvertSpriteRank(const std::string& name);
    // The instant-hand text of a result type; empty for any other value.
    static std::string ConvertMaubinhType(MauBinh::ResultType type);
    // Steps of the compare sequence for a session.
    static int StepCount(const MauBinh::GameSession& session);
    static bool IsKnownEmotion(const std::string& name);

    // The face of an ordinal; none when out of range.
    Platform::SpritePtr Face(int32_t ordinal) const;
    const std::vector<int32_t>& CardValues() const { return _cardValues; }
    const MauBinh::PlayerModel& MyPlayer() const { return _myPlayer; }
    bool IsSeated() const { return seated_; }
    bool IsLeaveRoom() const { return _isLeaveRoom; }
    bool LeaveWaiting() const { return leave_.Waiting(); }
    int TimeCountdown() const { return _timeCountdown; }
    const std::array<Posistion, HandSize>& ZoomCardPositions() const { return _zoomCardPosition; }
    static const std::array<Platform::Vector3, HandSize>& PosZoomCards();
    static const std::array<Platform::Vector3, HandSize>& PosHandCards();
    bool IsMyKey(const std::string& accountId) const { return seated_ && accountId == _myPlayer.AccountId; }
    // The player record of a seat's key in the stored session; none when absent.
    const MauBinh::PlayerModel* PlayerOf(const std::string& accountId) const;
    MauBinhHub* Hub() const;

    // IMauBinhNewManager.
    IMauBinhPlayerManager* PlayerManager(size_t index) override;
    void JoinGame(const MauBinh::GameSession& session, const CardTimer& timer) override;
    void PlayerJoin(const MauBinh::PlayerModel& player) override;
    void PlayerLeave(const std::string& accountId) override;
    Platform::Routine PlayerOtherDevice() override;
    void UpdateConnectionStatus(const std::string& accountId, int32_t status) override;
    void StartGame(const MauBinh::GameSession& session) override;
    void HaBai(const MauBinh::GameSession& session) override;
    void StartActionTimer(const std::string& accountId, int32_t interval,
                          const std::vector<MauBinh::MauBinhActionName>& allowedActions) override;
    void ShowAllResult(const MauBinh::GameSession& session) override;
    void StopActionTimer() override {}
    void CheckSortChi(const std::string& accountId, const std::vector<std::string>& listResult,
                      const std::vector<int32_t>& result, int32_t binhlung,
                      const std::vector<MauBinh::Card>& cardsChanging) override;
    void KetThuc(const std::string& accountId, const MauBinh::GameSession& session) override;
    void UpdateGameSession(const std::string& accountId, const MauBinh::GameSession& gameSession) override;
    void UpdateAccount(const AccountModelCardGame&) override {}
    void Message(const std::string& text, int32_t code) override;
    void Error(const std::string&, int32_t, int32_t) override {}
    void ReceiveMessage(const std::string& accountId, const std::string& accountName,
                        const std::string& message) override;
    void StopHub(const std::string&) override {}
    void ForceLogout(const std::string&) override {}

    // Seats and the arrangement.
    void ShowTimer(const std::string& accountId, int32_t seconds);
    void UpdateCardValues(const std::vector<MauBinh::Card>& cards);
    void CallCheckChi(const std::vector<MauBinh::Card>& cards);
    void CallCheckChi(const std::vector<int32_t>& cardValues);
    void ShowPanelCardZoom();
    void HidePanelZoom();
    void InitZoomCard();
    void MapAndHighLightCard(const std::vector<MauBinh::Card>& cards);
    void EnableDragCard(bool enabled);
    void SelectedCard(Platform::GameObject* card, int slot);
    Platform::Routine EndSelected(Platform::Handle<Platform::GameObject> card, int slot);
    Platform::Routine MoveCard(int pos1, int pos2);
    void ChangeChi();
    void Done();
    void RegisterLeaveRoom();
    void RegisterLeaveRoom(bool isLeave);
    void DisableAllButton();
    // A seat's card turn: edge-on, the face, back.
    Platform::Routine FlipCard(Platform::Handle<Platform::Image> image, MauBinh::Card card);
    // Clears every seat's effects and hands after `seconds`.
    Platform::Routine HideResult(float seconds);
    // The compare sequence and its steps.
    Platform::Routine IeSoChi();
    void ShowResultChi(int step);
    // The deal.
    Platform::Routine ChiaBai(MauBinh::PlayerMap players);
    Platform::GameObject* GetCardHide();

    std::string Describe() const override;
    std::string TypeName() const override { return "MauBinhNewManager"; }

protected:
    void Start() override;

private:
    MauBinhPlayerManager* Seat(size_t index) const {
        return index < PlayerManagers.size() ? PlayerManagers[index].Get() : nullptr;
    }
    MauBinhPlayerManager* SeatOf(const std::string& accountId) const;
    MauBinhPlayerManager* SeatOfPlayer(const std::string& key, const MauBinh::PlayerModel& player) const;
    int64_t Balance(const AccountModelCardGame& account) const;
    void Init();
    void MappingRoomInfo();
    void MappingPlayer(const MauBinh::PlayerMap& players);
    void RenderPlayer(const MauBinh::PlayerMap& players);
    void StoreSession(const MauBinh::GameSession& session);
    void UpdateMyPlayerModel();
    void StopCountdown();
    // Stops the compare sequence and its delayed clear of the table (a new hand has begun).
    void StopCompareSequence();
    void Flash(const std::string& key, float seconds);
    Platform::Routine IeCountDown();
    Platform::Routine IeChiaBai(int seat);
    Platform::Routine IeMoveNDestroy(Platform::Vector3 target);
    Platform::Routine IeMoveMyCard();

    std::vector<int32_t> _cardValues;
    MauBinh::PlayerModel _myPlayer;
    std::optional<AccountModel> _accountInfo;
    bool _isLeaveRoom = true;
    TableLeave leave_;  // the wait for the own "playerLeave"
    bool seated_ = false;
    int64_t _currentBalance = 0;
    int32_t _minBet = 0;
    std::array<Posistion, HandSize> _zoomCardPosition{};
    Platform::RoutineHandle _countdown{};
    int32_t _timeCountdown = 0;
    // The compare sequence of the settled hand and its delayed clear of the table.
    MessageContext _compare{"Mau Binh compare"};
    RecordOnce _settled;  // the hands whose "showResult" was staged; a repeat is ignored
    // The running hand: a push of a hand the next one followed changes nothing, and Done's wait
    // for the row check belongs to it.
    MessageContext _hand{"Mau Binh hand"};
    // A hand's start that came before the seat at its table (the join late): dealt once the table
    // is joined, when it is newer than the join (a later hand, or the hand joined at a later step).
    EarlyMessage<MauBinh::GameSession> earlyStart_;
    // True (and logged) for a push of a hand that was followed by another.
    bool OfPastHand(const MauBinh::GameSession& session, const char* what);
    // Checks of a whole own hand sent and not yet answered; Done waits for the last answer.
    int _checksPending = 0;
    bool _doneWaiting = false;
};
