#pragma once
// CasinoTableManager<G>: the first casino design (Baccarat, Sedie, Sicbo) on the casino tables'
// one base (CasinoTableBase): its widgets, the table's state (the local player's entry and seat,
// the room's value and currency, its chips, the phase) and what the first design's tables
// handle alike over the base: entering the game and a room, the seats and their balances, ready
// marks, bet echoes, leavers and leaving, the dealer's lines, the phase banners, the
// extra-button panel and the rank panel. Each game adds its phase machine (UpdateRoomInfo), its
// effects and road, and its resets; the server decides every outcome.
//
// A room whose player list lacks the local player's own entry is a failed entry: nothing is
// drawn, the picker stays, and the round's pushes are ignored until an own entry is known.
//
// G names the game: its records, hub and faces, its game id, its Betting and Result phases and its
// guide's stored setting. The member definitions are in CasinoTableManager.inc, built once by
// each game.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/FlashMessageManager.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "tables/casino_a/CasinoBetGateManager.h"
#include "tables/casino_a/CasinoChipMoveManager.h"
#include "tables/casino_a/ICasinoGateTable.h"
#include "tables/framework/CardGameBackgroundManager.h"
#include "tables/framework/CasinoChipManager.h"
#include "tables/framework/CasinoPlayerLeave.h"
#include "tables/framework/CasinoPlayerManager.h"
#include "tables/framework/CasinoTableBase.h"
#include "tables/framework/ICasinoTable.h"

template <class G>
class CasinoTableManager : public CasinoTableBase<CasinoTableManager<G>, CasinoPlayerManager, typename G::TableFace,
                                                   typename G::EnterFace, CasinoGateTable<G>> {
    using Base = CasinoTableBase<CasinoTableManager<G>, CasinoPlayerManager, typename G::TableFace, typename G::EnterFace,
                                 CasinoGateTable<G>>;
    friend Base;

public:
    using Room = typename G::Room;
    using Player = typename G::Player;
    using BetRecord = typename G::Bet;
    using EPhrase = typename G::EPhrase;

    static constexpr float BannerSeconds = 3;
    static constexpr const char* GuideKey = G::GuideKey;

    Platform::Handle<CasinoChipManager> chipManager;
    Platform::Handle<typename CasinoGateParts<G>::Flights> chipMoveManager;
    // The gates (the controller's betGateManager; the hub's face already names its accessor so).
    Platform::Handle<typename CasinoGateParts<G>::Manager> betGates;
    std::vector<Platform::Handle<CasinoPlayerManager>> lsPlayers;
    Platform::Handle<Platform::GameObject> panelGuide, panelGame, PanelChat, PanelExpandButton, PanelRank;
    Platform::Handle<FlashMessageManager> PhaseMessage;
    Platform::Handle<Platform::Button> BtnExitRoom, BtnChat, BtnMenu, BtnHelp, BtnRank;
    Platform::Handle<Platform::Text> txtRoomType, txtRoomValue, txtSession;
    Platform::Handle<CardGameBackgroundManager> DealerController;

    EPhrase CurrentPharse = EPhrase::None;

    // ---- the hub's pushes and replies ----
    void EnterGameResponse(const CasinoResponse<Room>& reply) override;
    void CallBackEnterRoomSuccess(const CasinoResponse<Room>& response, int64_t roomValue, uint8_t currency) override;
    void AddPlayer(const Player& player) override;
    void RemovePlayer(const std::vector<CasinoPlayerLeave>& leavers) override;
    void ExitRoomSuccess(const CasinoResponse<CasinoPlayerLeave>& response) override;
    void ReadyPlayer(const CasinoPlayerLeave& ready) override;
    // "playerBet". The server echoes the local player's own bets to him as well, after their
    // replies (chip bets and re-bets alike) have shown them: that echo is dropped, so a bet
    // counts once.
    void UpdateBetMoney(const BetRecord& bet) override;
    void OwnBetReply(const BetRecord& bet) override;
    void GetChatMessage(const std::string& key, const std::string& name, const std::string& text) override;
    // "roomData" (and the room of an entry): a snapshot of the current round, or of a new one, goes
    // through the game's phase machine (PlayRoom); one of a round that has ended or of an earlier
    // phase is ignored, and nothing is played before the local player's own entry is known.
    void UpdateRoomInfo(const Room& room) final;
    void ShowMessage(int64_t code, const nlohmann::json& args) override { ICasinoTableBase::ShowCasinoMessage(code, args); }
    ICasinoBetGateManager* betGateManager() override { return betGates.Get(); }

    // ---- seats ----
    int32_t ConvertPosFromServer(int32_t pos, int32_t myPos) const;
    void RenderPlayers(const std::vector<Player>& players);
    void UpdateBalance(const std::vector<Player>& players);
    void RemoveAllReady();

    // ---- buttons, panels, the guide ----
    void ChooseChip(int64_t value) { CurrentBetValue_ = value; }
    void ExitRoom();
    virtual void ResetWhenExitRoom() = 0;
    void ShowMoveChipPrize() { this->OnMoveChipPrize.Raise(); }
    void ShowGuide();
    void ShowExpandButton();
    void ShowRank();
    void ShowChat();

    // ---- the gates' face ----
    EGame ChipTableGame() const override { return G::GameId; }
    ChipPictureMap& LsChipValue() override { return LsChipValue_; }
    int64_t CurChipValue() const override { return CurrentBetValue_; }
    const PlayerGameState* MyPlayer() const override { return _myPlayer ? &*_myPlayer : nullptr; }
    int64_t Value() const override { return _value; }
    int32_t MoneyType() const override { return _moneyType; }
    bool InResultPhase() const override { return CurrentPharse == G::ResultPhrase; }
    CasinoHub* TableHub() override { return Hub(); }
    std::vector<CasinoPlayerManager*> Seats() override;
    void MyPlayerReady() override;
    // The payout flights belong to the round: they stop when it ends.
    void RunRoundRoutine(Platform::Routine routine, Platform::Component& owner) override { this->RunInRound(std::move(routine), &owner); }
    typename G::Hub* Hub() override;

protected:
    void Start() override;

    // ---- what each game adds ----
    // The game's phase machine over a snapshot of the current round (with its session and the
    // local player's entry).
    virtual void PlayRoom(const Room& room) = 0;
    // Binds the game's own buttons and readies its effects when the scene starts.
    virtual void StartTable() {}
    // The table's look for the room's currency.
    virtual void SetTypeTable(int32_t moneyType) = 0;
    // An "EnterGame" refusal (a negative code): the casino text by default.
    virtual void EnterGameRefused(int64_t code) { ShowMessage(code, nullptr); }
    // The refusal text, where a room over its limit (-10005) names the last room entered or tried.
    void RefuseNamingRoom(int64_t code);
    // Right after the entry's first room update, before the guide.
    virtual void AfterEnterRoom(const Room& /*room*/) {}
    // The dealer's lines of a new betting phase, and how long each shows.
    virtual std::vector<std::string> DealerLines(const std::vector<int64_t>& chips, const std::string& currency) const = 0;
    virtual float DealerLineSeconds() const { return BannerSeconds; }

    // ---- for the phase machines ----
    void ShowPicker();
    void Banner(const std::string& key);
    // The room line, the room value and the round number ("tb112"/"tb113", "ca81", "ca95").
    void ShowRoomTexts(const Room& room);
    // The dealer's lines of round `sessionId`'s betting phase, one every 6 s in random order.
    void StartDealerChat(int64_t sessionId);
    // The seats emptied, the local player forgotten, the dealer chat stopped, the guide, chat and
    // extra-button panels hidden, the ready marks cleared and the lobby header shown again.
    void ResetSeatsAndPanels();
    // On leaving: the gates emptied and clickable again, the re-bet list dropped, the rank panel
    // hidden.
    void ResetGatesOnExit();
    // The base's hooks: the seats and the guide of a first visit.
    const std::vector<Platform::Handle<CasinoPlayerManager>>& SeatHandles() const { return lsPlayers; }
    void OpenGuide() { this->SetShown(panelGuide, true); }

    ChipPictureMap LsChipValue_;
    int64_t CurrentBetValue_ = 0;
    int64_t _value = 0;
    int32_t _moneyType = 0;
    bool _isNewPlayerEnterRoom = true;
    int64_t _roomId = 0;
    std::optional<Player> _myPlayer;

private:
    Platform::Routine DealerAutoChat();
};
