#pragma once
// OanTuTiManager: the controller of the Oan Tu Ti window (mini game 115), the rock-paper-scissors
// duel in solo rooms (P2P) and the arena (ARENA), each for gold or coin. It receives every Oan Tu
// Ti push of the shared mini-game hub, shows the panel of each pushed match phase of the mode it
// shows (a match of the other mode only settles its stake and prize), turns result codes and
// server messages into its own toast, and keeps the local balances: the hub pushes none for this
// game, so stakes are taken and prizes added here (nothing is refunded locally; the next account
// fetch sets the true balance).
//
// Showing the window enters its mode ("OttEnterMode"), hiding it leaves it ("OttExitMode"); the
// mode button switches between the solo rooms and the arena without leaving the old mode.
// Unreadable pushes are logged and dropped. Main thread.

#include <array>
#include <cstdint>
#include <string>

#include "core/MessageContext.h"
#include "minigames/frame/MiniGameControllers.h"
#include "minigames/frame/OanTuTiTypes.h"
#include "minigames/session/oantuti/OanTuTiArenaRoomManager.h"
#include "minigames/session/oantuti/OanTuTiBattleManager.h"
#include "minigames/session/oantuti/OanTuTiEndBattleManager.h"
#include "minigames/session/oantuti/OanTuTiFinshArenaManager.h"
#include "minigames/session/oantuti/OanTuTiMatchingManager.h"
#include "minigames/session/oantuti/OanTuTiNextRegisterManager.h"
#include "minigames/session/oantuti/OanTuTiRandomGameManager.h"
#include "minigames/session/oantuti/OanTuTiRoundManager.h"
#include "minigames/session/oantuti/OanTuTiSoLoRoomManager.h"
#include "minigames/session/oantuti/OanTuTiStartRoundManager.h"
#include "minigames/session/oantuti/OttRecords.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class HistoryMiniGame;

class OanTuTiManager : public Platform::Component, public IOanTuTiManager {
public:
    static constexpr float MessageSeconds = 4;
    static constexpr int32_t HistoryCount = 200;
    static constexpr int64_t PassTurnCode = 115001;
    static constexpr int64_t ArenaNoticeCode = 115002;
    // How long the room list of a mode entered may take before the player is told and it is
    // asked again.
    static constexpr double RoomListSeconds = 6;
    // A match waits for its next record at most the seconds its phase has left plus this long; a
    // room joined waits this long for its first record.
    static constexpr double MatchGraceSeconds = 10;
    static constexpr double FirstMatchSeconds = 15;
    // An arena join's answer (which takes the stake) may take this long; after an arena duel won,
    // the arena's next round or its finish (which pays the prize) may take the grace.
    static constexpr double JoinSeconds = 6;
    // The scope of the match's stakes and prizes among the credits the balance awaits.
    static constexpr MessageKey MatchCredits = 0x6f74;  // "ot"

    // The window that woke last; its panels reach the window through it.
    static inline Platform::Handle<OanTuTiManager> Instance;

    // ---- panels ----
    Platform::Handle<OanTuTiSoLoRoomManager> soloRoomManager;
    Platform::Handle<OanTuTiArenaRoomManager> arenaRoomManager;
    Platform::Handle<OanTuTiMatchingManager> matchingManager;
    Platform::Handle<OanTuTiRoundManager> roundManager;
    Platform::Handle<OanTuTiStartRoundManager> startBattleManager;
    Platform::Handle<OanTuTiEndBattleManager> endGameManager;
    Platform::Handle<OanTuTiRandomGameManager> randomGameManager;
    Platform::Handle<OanTuTiBattleManager> battleManager;
    Platform::Handle<OanTuTiFinshArenaManager> finishArenaManager;
    Platform::Handle<OanTuTiNextRegisterManager> nextRegisterManager;
    // ---- header and layout ----
    Platform::Handle<Platform::Button> btnHelp, btnRank, btnHistory, btnTournament, btnClose;
    Platform::Handle<Platform::Text> txtMode, txtPrizeText;
    Platform::Handle<Platform::GameObject> panelHelp, panelRank, panelHistory, panelHistoryArena, passTurn;
    Platform::Handle<FlashMessageManager> toast;
    int32_t RoomID = 0;  // the arena's play and register room

    // ---- IOanTuTiManager ----
    OTT_MODE ModeGame() const override { return _modeGame; }
    BET_TYPE BetType() const override { return _betType; }
    FlashMessageManager* messenger() override { return toast.Get(); }
    void ShowMessenger(int32_t code) override;
    void ShowMessenger(const Platform::Json::Raw& message) override;
    void ShowRegisterArena() override;
    void LoadRoomInfo(const Platform::Json::Raw& rooms) override;
    void UpdateMatch(const Platform::Json::Raw& match) override;
    void UpdateArena(const Platform::Json::Raw& arena) override;
    void ShowChat(const Platform::Json::Raw& message) override;
    void ResultPlay(int32_t ack) override;
    void JoinPlay() override;
    void ExitGame() override;

    // ---- the same on records ----
    void ShowMessenger(const Model::OanTuTi::OttMessage& message);
    void LoadRoomInfo(const std::vector<Model::OanTuTi::OttRoomArena>& list);
    void UpdateMatch(const Model::OanTuTi::OttMatch& match);
    void UpdateArena(const Model::OanTuTi::OttRoomArena& entry);
    // The toast text of a result code ("" shows nothing).
    static std::string CodeText(int32_t code);

    // ---- the player's actions ----
    void ChangeMode();
    void OpenHistory();
    void ShowHelp();
    void ShowRank();
    void Close();
    // Whether the help, the ranking or a history is open over the window (the opponent's
    // statistics stay closed then: the panels would cover each other's buttons).
    bool SidePanelShown() const;
    void SetBetType(BET_TYPE kind) { _betType = kind; }
    void SetModeGame(OTT_MODE mode) { _modeGame = mode; }
    // Enters `mode` with the rooms of `kind` ("OttEnterMode") and waits for their list.
    void EnterMode(OTT_MODE mode, BET_TYPE kind);

    // True the first time a match record of its session, mode and phase moves money: a repeated
    // push is shown again but never counted twice (a record without a session id always counts),
    // nor one whose money a balance asked at the match's deadline already holds.
    bool CountsOnce(const Model::OanTuTi::OttMatch& match);
    // A room joined or an arena's first round begun: its match's first record is awaited ("me12"
    // and the room list at the deadline).
    void AwaitMatch();
    // An arena join or next-arena registration asked: its answer, which takes the stake, is
    // awaited ("me12", the arena's room list and the balance asked again at the deadline).
    void AwaitJoin();
    // The join's answer came: whether its stake is still to be taken (not when a balance asked at
    // its deadline already holds it).
    bool JoinAnswered();
    // The arena's finish came: whether its prize is still to be added (once, and not when a
    // balance asked at its deadline already holds it).
    bool FinishCounts(int64_t arenaSession);
    // Whether `arenaSession` is an arena the player joined, registered for or plays in and has not
    // left: only such an arena's finish pays the player, whatever the window shows.
    bool InOwnArena(int64_t arenaSession) const;

    // Floats a stake (negative) or a prize over the window.
    Platform::Routine MoveResult(int64_t amount, BET_TYPE kind);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "OanTuTiManager"; }

protected:
    void Awake() override { Instance = Platform::Handle<OanTuTiManager>(this); }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowText(const std::string& text);
    // Opens a side panel over the window, closing the opponent's statistics.
    void OpenSide(const Platform::Handle<Platform::GameObject>& panel);
    // The wait for the room list of the mode entered, asked again at each deadline.
    void AwaitRooms();
    void HideMatchPanels();
    // Whether a record of the shown mode's match is not older than the one shown (a held record
    // must not take the match back); a newer one restarts the match's wait, the end stops it.
    bool TakesMatch(const Model::OanTuTi::OttMatch& match);
    void PastMatchMoney(const Model::OanTuTi::OttMatch& match);
    // No record came in time: the player is told, the room list is usable again and the balance
    // is asked again (holding the stake and prize of `session` should they come after).
    void MatchLost(int64_t session);
    void OtherModeMatch(const Model::OanTuTi::OttMatch& match);
    // An arena duel won: the arena's next round or its finish is awaited; at the deadline the prize
    // is asked with the balance.
    void AwaitArenaNews(int64_t arenaSession);
    // The arena's room panel with its register button again, unless a match or registration is
    // under way; the balance asked again, holding `credit` (0: none) should it come after.
    void ArenaLost(MessageKey credit);
    void FloatAmount(int64_t amount, BET_TYPE kind);
    // The player's own arenas, from the join's answer and the arena's pushes (its registration,
    // its rounds, its registration for the next arena; its leaving forgets it).
    void JoinedArena(int64_t arenaSession);
    void LeftArena(int64_t arenaSession);
    void FollowOwnArena(const Model::OanTuTi::OttRoomArena& entry);
    // The arena played in last (the shown room's when none is known).
    int64_t OwnArena() const {
        return latestOwn_ != 0 ? latestOwn_ : arenaRoomManager ? arenaRoomManager->GameSessionID : 0;
    }
    // Whether a finish names the signed-in player among the winners of one of its own arenas.
    bool WonOwnArena(const Model::OanTuTi::OttRoomArena& entry) const;
    // The player's arena won while the window shows the solo mode: its prize is counted once and
    // the player told on the toast.
    void ArenaWonAside(const Model::OanTuTi::OttRoomArena& entry);

    // The scope of an arena's prize among the records counted once.
    static constexpr MessageKey ArenaPrizeKey = 0x101;

    OTT_MODE _modeGame = OTT_MODE::P2P;
    BET_TYPE _betType = BET_TYPE::GOLD;
    Platform::RoutineHandle _moveResult;
    RecordOnce counted_;  // the latest sessions' phases that moved money
    // The wait for the room list of the mode entered: only a list of the shown mode ends it.
    MessageContext rooms_{"Oan Tu Ti room list"};
    // The match shown, by its session; its records step by round and phase.
    MessageContext match_{"Oan Tu Ti match"};
    // The arena's join answer and, after a duel won, its next round or finish.
    MessageContext arena_{"Oan Tu Ti arena"};
    int64_t joins_ = 0;  // arena joins asked: the key of the latest one's stake
    std::array<int64_t, 4> ownArenas_{};  // the player's latest arenas (0: a free place)
    size_t nextOwn_ = 0;
    int64_t latestOwn_ = 0;
};
