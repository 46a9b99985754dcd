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
// Dealing, played-card flights, the end of each trick, the instant-win display and the result
// are the virtual table effects below, which the scene's effects fill in.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BSingleton.h"
#include "core/FlashMessageManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/json/Raw.h"
#include "tables/cards_shedding/catte/ICatteSeat.h"
#include "tables/cards_shedding/catte/ICatteTable.h"
#include "tables/framework/TableControllers.h"

class CatteHub;

class CatteManager : public BSingleton<CatteManager>, public ICatteManager, public ICatteTable {
public:
    static constexpr int32_t kGameId = 57;

    // Set by the scene.
    Platform::Handle<Platform::Button> BtnBack, BtnFight, BtnFold;
    Platform::Handle<FlashMessageManager> FlashMessage, NotifyMessage;
    // The selected card code; -1 when none is selected.
    int32_t CardValue = -1;

    // The five seats, own seat first (the scene's seat views; they live as long as the scene).
    void SetSeats(std::vector<ICatteSeat*> seats);
    ICatteSeat* Seat(size_t index) const;
    size_t SeatCount() const { return seats_.size(); }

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

    // ---- table effects (dealing, plays, tricks, result) ----
    virtual void StartGame(const Catte::RoomModel& room) { (void)room; }
    void showCard(const Catte::ActionModel& action, bool overAll) override { (void)action, (void)overAll; }
    virtual void EndRound(bool overAll) { (void)overAll; }
    virtual void CheckStatus() {}
    virtual void Final(const std::vector<Catte::PlayerModel>& players) { (void)players; }
    virtual void ShowResult() {}
    virtual void HideResult(float delay) { (void)delay; }

    std::string TypeName() const override { return "CatteManager"; }

protected:
    void Start() override;

private:
    void Fill(const std::vector<Catte::PlayerModel>& players, bool withHands);
    ICatteSeat* SeatOf(const std::string& accountId) const;
    void Disable(const Platform::Handle<Platform::Button>& button);
    void Enable(const Platform::Handle<Platform::Button>& button);
    // The phase step of a pushed room.
    void StepPhase();

    struct SeatRef {
        ICatteSeat* seat = nullptr;
        std::weak_ptr<const void> life;
        bool tracked = false;
    };
    std::vector<SeatRef> seats_;
    std::optional<Catte::PlayerModel> myPlayer_;
    std::vector<int32_t> myAllowActions_;
};
