#pragma once
// RouletteCasinoManager: the Roulette table scene's controller (game 49). It connects the Roulette
// hub, shows the room picker, enters a room (rebuilding a session already running), runs every
// pushed room snapshot through the phase machine (betting, result), keeps the seven seats and the
// 157 gates of the two boards, sends the player's bets, re-bets, doubles, clears and finishes,
// flies the chips, spins the wheel, settles the board, shows the jackpot of premium rooms and the
// strips of past numbers. The server decides everything; the client checks neither balance nor
// limits.
//
// A snapshot with an error code replaces nothing; a snapshot that no longer lists the local
// player keeps his last position for the seats. Bets, lines and payouts naming a gate outside
// 1..157 or a player without a seat are skipped.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "tables/casino_b/common/CasinoChipPool.h"
#include "tables/casino_b/common/CasinoTableDesign.h"
#include "tables/casino_b/roulette/RouletteGateElement.h"
#include "tables/casino_b/roulette/RouletteJackpotManager.h"
#include "tables/casino_b/roulette/RoulettePlayerManager.h"
#include "tables/casino_b/roulette/RouletteSpinManager.h"
#include "tables/casino_b/roulette/RouletteVileManager.h"
#include "tables/framework/CasinoChipManager.h"
#include "tables/framework/ICasinoChipTable.h"
#include "tables/framework/IRouletteTable.h"
#include "tables/framework/JackpotDTO.h"
#include "tables/framework/RouletteHub.h"
#include "tables/framework/TableControllers.h"

class RouletteCasinoManager : public CasinoTableDesign<RouletteCasinoManager, IRouletteTable, RouletteHub, RoulettePlayerManager>,
                              public IRouletteCasinoManager,
                              public ICasinoChipTable {
public:
    using EPhrase = Roulette::EPhrase;
    using BetCallback = std::function<void(const RouletteBet&)>;
    static constexpr int32_t SeatCount = 7;
    static constexpr const char* GuideKey = "RouletteAccount";
    static constexpr int SpinFrom = 13;        // Timeout from which the result spins the wheel
    static constexpr double SpinWait = 10.5;   // what the result waits for the wheel
    static constexpr int DealerChatAbove = 11; // Timeout above which the dealer chats
    static constexpr float FlightSeconds = 0.3f;

    // ---- scene widgets ----
    Platform::Handle<Platform::GameObject> PanelGuideText, PanelNormalBet, PanelMultiBet, ObjTotalBet, ObjNote, EffWinJackpot;
    Platform::Handle<Platform::Button> BtnReBet, BtnGuideText, BtnDetailJackpot, BtnMultiBet, BtnCloseMultiBet;
    Platform::Handle<Platform::Text> TxtTotalBet, TxtNote, TxtTotalJackpot, TxtPercentJackpot, TxtJackpot;
    std::vector<Platform::SpritePtr> SprVile;
    Platform::SpritePtr SprWinVip, SprWinXu;
    Platform::Handle<RouletteSpinManager> SpinManager;
    Platform::Handle<RouletteJackpotManager> JackpotManager;
    Platform::Handle<RouletteVileManager> VileManager;
    // The gates of the compact board; the full board's places are their twins.
    std::vector<Platform::Handle<RouletteGateElement>> BetGates;

    // ---- state ----
    std::optional<RoulettePlayerGameState> MyPlayer;
    EPhrase _curPhrase = EPhrase::None;
    std::optional<RouletteRoom> _roomData;
    int64_t CurRoom = 0;  // the room value
    int64_t CurChipValue_ = 0;
    ChipPictureMap LsChipValue_;
    std::vector<int64_t> _lstCommonChipValue;
    std::map<int32_t, int64_t> MyBetLogs;
    std::vector<RouletteGateInfo> GateConfig;
    CasinoChipPool PoolChipObj;
    int64_t _totalBet = 0;
    // Sends one "Bet"; false when it could not be sent (no hub or no connection). Tests replace it.
    std::function<bool(int64_t amount, int32_t gate, BetCallback)> SendBet;

    // ---- the hub's pushes and replies ----
    void EnterRoom(const CasinoResponse<RouletteRoom>& reply, int64_t roomValue, uint8_t currency) override;
    void UpdateRoom(const CasinoResponse<RouletteRoom>& envelope, bool isBegin) override;
    void PlayerJoin(const RoulettePlayerGameState& player) override;
    void ClearBetting(const CasinoPlayerClearBet& clear) override;
    void PlayerBet(const RouletteBet& bet) override;
    void Bet(const RouletteBet& bet);
    void OnUpdateHistory(const std::vector<int32_t>& numbers);
    void UpdateJackpot(const JackpotDTO& jackpot);
    void ShowJackpotWinner(const std::vector<JackpotPrizeDetailDTO>& list);

    // ---- buttons ----
    void ChooseChip(int64_t value) { CurChipValue_ = value; }
    void BetOnGate(int32_t gate);
    void Rebet();
    void BetX2();
    void FinishBet();
    void ShowMultiBet(bool full);
    void DetailJackpot();

    // ---- for gates, seats, the wheel and the strips ----
    // The Roulette hub has its own slot in the app.
    RouletteHub* Hub() const;
    RouletteGateElement* GateOf(int32_t gate) const;
    CasinoChipSplit::Split ConvertBetValue(int64_t total) const;
    Platform::SpritePtr ChipSprite(int64_t chip) const;
    Platform::GameObject* GetChipObj();
    Platform::Routine IeMoveChip(Platform::Vector3 from, Platform::Vector3 to, float duration, int64_t total,
                                 std::function<void()> callback);
    void MoveChip(Platform::Vector3 from, Platform::Vector3 to, int64_t total);
    void ShowInfoGate(bool show);
    void UpdateHistory();
    void RenderPlayer(const std::vector<RoulettePlayerGameState>& players);
    void HideAllResult();
    void ShowEffJackpot();
    static int32_t ConvertSpriteByValue(int32_t value);
    Platform::Routine IeShowResult(RouletteRoom room);
    void EnableBetting(bool on);
    void SaveMyBetLog(const std::vector<RouletteBetLog>& lines);

    // ---- the chip selector's face ----
    EGame ChipTableGame() const override { return EGame::NewRoulette; }
    ChipPictureMap& LsChipValue() override { return LsChipValue_; }
    int64_t CurChipValue() const override { return CurChipValue_; }

    std::string Describe() const override;
    std::string TypeName() const override { return "RouletteCasinoManager"; }

protected:
    void Start() override;

private:
    friend CasinoTableDesign;
    void FillSeat(RoulettePlayerManager* seat, const RoulettePlayerGameState& p, bool me);
    void SetUpGameByCurrency(ECurrencyQuery currency);
    void FakeGamePlaying(const RouletteRoom& room);
    void AskJackpot();
    void JackpotAnnouncement(const RouletteRoom& room);
    void SeatResults(const RouletteRoom& room);
    void ShowButton(bool on);
    void ShowTotalBet(bool grouped);
    // Flies a bet's chips from `seat` to its gate; the gate takes the bet when they land.
    void FlyBet(RoulettePlayerManager* seat, RouletteGateElement* gate, const RouletteBet& bet, bool mine);
};
