#pragma once
// StandInTableManager: the controller of the stand-in table scene that every card and casino game
// opens until its own table lands. On start it installs the shared overlay, shows the lobby
// header, connects the game's hub with its address, binds the hub to itself and opens the room
// picker (premium rooms when the player holds any premium balance, else coin rooms), as a table
// controller does; it shows what the hub and the picker hand it (the card servers' table
// messages, the casino "EnterGame" reply, every casino table's "EnterRoom" reply). The header's
// back button leaves as from any table. A card game's background shows the game's title on
// entering its lobby; a casino room once entered offers its chips on the chip bar, whose pictures
// fill the table's chip-picture map. For Baccarat, Sedie and Sicbo it is the table controller
// their hubs bind: it lists the last pushes of a round that arrived (room and phase, seats, bets,
// a third card, ready marks, cleared bets) on TxtRound, seats the room's players on the casino
// seats (the local player on seat 0; bets, ready marks, leavers and chat on their seats), runs
// the countdown from each round record's time left, and on entering a Sicbo room asks for that
// room's jackpot and shows it.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "net/config/GameIds.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"
#include "tables/framework/CasinoChipManager.h"
#include "tables/framework/CasinoPlayerManager.h"
#include "tables/framework/CasinoResponse.h"
#include "tables/framework/IBaccaratTable.h"
#include "tables/framework/ICasinoBetGateManager.h"
#include "tables/framework/ICasinoChipTable.h"
#include "tables/framework/ISedieTable.h"
#include "tables/framework/ISicboTable.h"
#include "tables/framework/Room.h"
#include "tables/framework/TableControllers.h"
#include "tables/framework/TimerCasino.h"

class DomainConfig;

class StandInTableManager : public Platform::Component,
                            public ICatteManager,
                            public IBaccaratManager,
                            public ISedieManager,
                            public ISicboCasinoManager,
                            public IBlackjackManager,
                            public IDragonTigerManager,
                            public IRouletteCasinoManager,
                            public ICasinoChipTable,
                            public IBaccaratTable,
                            public ISedieTable,
                            public ISicboTable,
                            public ICasinoBetGateManager {
public:
    Platform::Handle<Platform::Text> TxtTitle, TxtMessage, TxtRound;
    Platform::Handle<CasinoChipManager> ChipBar;
    // The casino seats (seat 0 the local player's) and the phase countdown of the round tables.
    std::vector<Platform::Handle<CasinoPlayerManager>> Seats;
    Platform::Handle<TimerCasino> Countdown;

    // The hub address of `game` in `domain`: none for a game without a table hub.
    static std::optional<std::string> HubUrl(EGame game, const DomainConfig& domain);

    void ShowTableMessage(const std::string& text, int32_t seconds);
    void EnterGameResponse(const CasinoResponse<Room>& reply);
    void EnterGameResponse(const CasinoResponse<BaccaratRoom>& reply) override { ShowEnterGame(reply.ErrorCode); }
    void EnterGameResponse(const CasinoResponse<SedieRoom>& reply) override { ShowEnterGame(reply.ErrorCode); }
    void EnterGameResponse(const CasinoResponse<SicboRoom>& reply) override { ShowEnterGame(reply.ErrorCode); }
    // Every casino table's enter-room handler: the room asked for and the reply, or its error text.
    void EnterRoom(const CasinoResponse<Room>& reply, int64_t roomValue, uint8_t currency);
    // Catte's reply comes unread: it is shown as the base room.
    void EnterRoom(const CasinoResponse<Platform::Json::Raw>& reply, int64_t roomValue, uint8_t currency) override {
        if (auto room = ReadRoomReply<Room>(reply)) EnterRoom(*room, roomValue, currency);
    }
    // Dragon Tiger, Roulette and Blackjack read their own rooms; the stand-in shows them as the base room.
    void EnterRoom(const CasinoResponse<DragonTigerRoom>& reply, int64_t roomValue, uint8_t currency) override {
        EnterAsBaseRoom(reply, roomValue, currency);
    }
    void EnterRoom(const CasinoResponse<RouletteRoom>& reply, int64_t roomValue, uint8_t currency) override {
        EnterAsBaseRoom(reply, roomValue, currency);
    }
    void EnterRoom(const CasinoResponse<BlackjackRoom>& reply, int64_t roomValue, uint8_t currency) override {
        EnterAsBaseRoom(reply, roomValue, currency);
    }
    template <class R>
    void EnterAsBaseRoom(const CasinoResponse<R>& reply, int64_t roomValue, uint8_t currency) {
        CasinoResponse<Room> base;
        base.ErrorCode = reply.ErrorCode;
        base.Messenge = reply.Messenge;
        if (reply.Result) base.Result = static_cast<const Room&>(*reply.Result);
        EnterRoom(base, roomValue, currency);
    }
    // Baccarat, Sedie and Sicbo: the room shown as every table's, its players seated and the
    // countdown started from the round's time left.
    void CallBackEnterRoomSuccess(const CasinoResponse<BaccaratRoom>& reply, int64_t roomValue, uint8_t currency) override {
        EnterRoundRoom(reply, roomValue, currency);
    }
    void CallBackEnterRoomSuccess(const CasinoResponse<SedieRoom>& reply, int64_t roomValue, uint8_t currency) override {
        EnterRoundRoom(reply, roomValue, currency);
    }
    void CallBackEnterRoomSuccess(const CasinoResponse<SicboRoom>& reply, int64_t roomValue, uint8_t currency) override {
        EnterRoundRoom(reply, roomValue, currency);
    }

    // The round's pushes of the Baccarat, Sedie and Sicbo hubs, shown as they arrive.
    void UpdateRoomInfo(const BaccaratRoom& room) override;
    void UpdateRoomInfo(const SedieRoom& room) override;
    void UpdateRoomInfo(const SicboRoom& room) override;
    void AddPlayer(const BaccratPlayerGameState& player) override {
        NoteSeat(player);
        SeatPlayer(player);
    }
    void AddPlayer(const SediePlayerGameState& player) override {
        NoteSeat(player);
        SeatPlayer(player);
    }
    void AddPlayer(const SicboPlayerGameState& player) override {
        NoteSeat(player);
        SeatPlayer(player);
    }
    void UpdateBetMoney(const BaccaratBet& bet) override { NoteBet(bet); }
    void UpdateBetMoney(const SedieBet& bet) override { NoteBet(bet); }
    void UpdateBetMoney(const SicboBet& bet) override { NoteBet(bet); }
    void UpDateCard(const BaccaratHand& hand) override;
    void RemovePlayer(const std::vector<CasinoPlayerLeave>& leavers) override;
    void ExitRoomSuccess(const CasinoResponse<CasinoPlayerLeave>& envelope) override;
    void GetChatMessage(const std::string& accountId, const std::string& accountName,
                        const std::string& message) override;
    void ReadyPlayer(const CasinoPlayerLeave& ready) override;
    ICasinoBetGateManager* betGateManager() override { return this; }
    void CallBackClearBet(const CasinoResponse<CasinoPlayerClearBet>& envelope) override;

    EGame ChipTableGame() const override { return game_; }
    ChipPictureMap& LsChipValue() override { return chipPictures_; }
    int64_t CurChipValue() const override { return curChipValue_; }

    std::string Describe() const override;
    std::string TypeName() const override { return "StandInTableManager"; }

protected:
    void Start() override;

private:
    void ShowEnterGame(int64_t code);
    void AskJackpot(uint8_t currency, int64_t roomValue);
    // Adds a line to the round's list (the last few are kept).
    void Note(std::string line);
    void NoteRoom(const Room& room, int32_t phase, const std::string& more);
    void NoteSeat(const PlayerGameState& seat);
    template <class Bet>
    void NoteBet(const Bet& bet) {
        Note("bet " + bet.id + " " + std::to_string(bet.amount) + " on " + std::to_string(static_cast<int32_t>(bet.gate)) +
             " balance " + std::to_string(bet.balance));
        if (CasinoPlayerManager* seat = SeatOf(bet.id)) {
            seat->UpdateBetted(bet.amount, bet.balance);
            seat->ShowGateReady(false);
        }
    }
    template <class R>
    void EnterRoundRoom(const CasinoResponse<R>& reply, int64_t roomValue, uint8_t currency) {
        CasinoResponse<Room> base;
        base.ErrorCode = reply.ErrorCode;
        base.Messenge = reply.Messenge;
        if (reply.Result) base.Result = static_cast<const Room&>(*reply.Result);
        EnterRoom(base, roomValue, currency);
        if (reply.ErrorCode >= 0 && reply.Result) SeatRoom(reply.Result->Players, reply.Result->Session);
    }
    // Seats the room's players around the local one and starts the countdown of its round.
    template <class P, class S>
    void SeatRoom(const std::vector<P>& players, const std::optional<S>& session) {
        SeatAll(std::vector<PlayerGameState>(players.begin(), players.end()));
        if (auto* countdown = Countdown.Get(); countdown && session) countdown->Show(session->Timeout);
    }
    void SeatAll(const std::vector<PlayerGameState>& players);
    void SeatPlayer(const PlayerGameState& player);
    CasinoPlayerManager* SeatOf(const std::string& key) const;

    EGame game_ = EGame::None;
    std::deque<std::string> round_;
    std::string hub_;
    ChipPictureMap chipPictures_;
    int64_t curChipValue_ = 0;
    std::optional<int32_t> myPosition_;  // the local player's server position, once seated
};
