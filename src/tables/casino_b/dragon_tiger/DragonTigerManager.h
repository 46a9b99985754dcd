#pragma once
// DragonTigerManager: the Dragon Tiger table scene's controller (game 53). It connects the
// table's hub, shows the room picker, enters a room (rebuilding a session already running), runs
// every pushed room snapshot through the phase machine (betting, dealing, result), keeps the
// seven seats and gates, sends the player's bets, re-bets, doubles, clears and finishes, flies
// the chips, shows the cards, the result and its payouts, the table event and the road. The
// server decides everything; the client checks neither balance nor limits.
//
// A snapshot with an error code replaces nothing; a snapshot that no longer lists the local
// player keeps his last position for the seats and skips his own seat's work.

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
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tables/casino_b/common/CasinoChipPool.h"
#include "tables/casino_b/common/CasinoTableDesign.h"
#include "tables/casino_b/dragon_tiger/DragonTigerCard.h"
#include "tables/casino_b/dragon_tiger/DragonTigerGateElement.h"
#include "tables/casino_b/dragon_tiger/DragonTigerPlayerManager.h"
#include "tables/casino_b/dragon_tiger/DragonTigerVileManager.h"
#include "tables/framework/CasinoChipManager.h"
#include "tables/framework/DragonTigerHub.h"
#include "tables/framework/ICasinoChipTable.h"
#include "tables/framework/IDragonTigerTable.h"
#include "tables/framework/TableControllers.h"

class DragonTigerManager : public CasinoTableDesign<DragonTigerManager, IDragonTigerTable, DragonTigerHub, DragonTigerPlayerManager>,
                           public CasinoEventWidgets,
                           public IDragonTigerManager,
                           public ICasinoChipTable {
public:
    using EPhrase = DragonTiger::EPhrase;
    using EGate = DragonTiger::EGate;
    static constexpr int32_t SeatCount = 7;
    static constexpr int32_t GateCount = 7;
    static constexpr const char* GuideKey = "DragonTigerAccount";
    static constexpr float ResultFullShow = 5;   // Timeout from which the result is shown in full
    static constexpr int DealerChatFrom = 12;    // Timeout from which the dealer chats
    static constexpr float FlightSeconds = 0.3f;

    // ---- scene widgets ----
    Platform::Handle<Platform::GameObject> PanelCard;
    std::vector<Platform::SpritePtr> CardSprites;
    Platform::SpritePtr CardHide, SprVip, SprXu;
    Platform::Handle<Platform::Button> BtnReBet, BtnShowVile;
    Platform::Handle<Platform::Text> TxtCardDeck, TxtRong, TxtHo;
    Platform::Handle<DragonTigerCard> TigerCard, DragonCard;
    Platform::Handle<DragonTigerVileManager> VileManager;
    std::vector<Platform::Handle<DragonTigerGateElement>> GateManagers;

    // ---- state ----
    std::optional<DragonTigerPlayerGameState> MyPlayer;
    EPhrase _curPhrase = EPhrase::None;
    std::optional<DragonTigerRoom> _roomData;
    int64_t CurRoom = 0;
    int64_t CurChipValue_ = 0;
    ChipPictureMap LsChipValue_;
    std::vector<int64_t> _lstCommonChipValue;
    std::map<int32_t, int64_t> MyBetLogs;
    CasinoChipPool PoolChipObj;
    std::vector<DragonTigerSessionResult> GameHistories;

    // ---- the hub's pushes and replies ----
    void EnterRoom(const CasinoResponse<DragonTigerRoom>& reply, int64_t roomValue, uint8_t currency) override;
    void UpdateRoom(const CasinoResponse<DragonTigerRoom>& envelope, bool isBegin) override;
    void PlayerJoin(const DragonTigerPlayerGameState& player) override;
    void ClearBetting(const CasinoPlayerClearBet& clear) override;
    void PlayerBet(const DragonTigerBet& bet) override;
    void Bet(const DragonTigerBet& bet);
    void UpdateGameHistory(const std::vector<DragonTigerSessionResult>& list);

    // ---- buttons ----
    void ChooseChip(int64_t value) { CurChipValue_ = value; }
    void BetOnGate(int32_t gate);
    void ReBet();
    void BetX2();
    void FinishBet();
    void ShowVile();

    // ---- for gates, seats and the result ----
    DragonTigerGateElement* GateOf(int32_t gate) const;
    CasinoChipSplit::Split ConvertBetValue(int64_t total) const;
    Platform::GameObject* GetChipObj();
    static Platform::Vector3 RandomPos();
    Platform::SpritePtr ChipSprite(int64_t chip) const;
    Platform::Routine IeMoveChip(Platform::Handle<Platform::GameObject> parentFrom, Platform::Handle<Platform::GameObject> parentTo,
                                 float duration, int64_t total, bool isRandom, std::function<void()> callBack);
    Platform::Routine IeMoveChipOne(Platform::Handle<Platform::GameObject> parentFrom, Platform::Handle<Platform::GameObject> parentTo,
                                    float duration, std::function<void()> action);

    void EnableBetting(bool on);
    void SaveMyBetLog(const DragonTigerRoom& room);
    void HideAllResult();
    void ShowEvent(bool on);
    Platform::Routine UpdateEvent(DragonTigerRoom room);
    Platform::Routine IeShowResult(DragonTigerRoom room);
    Platform::Routine ShowEventResult(DragonTigerRoom room, float timer);

    // ---- the chip selector's face ----
    EGame ChipTableGame() const override { return EGame::DragonTiger; }
    ChipPictureMap& LsChipValue() override { return LsChipValue_; }
    int64_t CurChipValue() const override { return CurChipValue_; }

    std::string Describe() const override;
    std::string TypeName() const override { return "DragonTigerManager"; }

protected:
    void Start() override;

private:
    friend CasinoTableDesign;
    void RenderPlayer(const std::vector<DragonTigerPlayerGameState>& players);
    void FillSeat(DragonTigerPlayerManager* seat, const DragonTigerPlayerGameState& p, bool me);
    void SetUpGameByCurrency(ECurrencyQuery currency);
    void FakeGamePlaying(const DragonTigerRoom& room);
    void ShowCards(const DragonTigerSession& session);
    void SeatResults(const DragonTigerRoom& room);
    void ShowButton(bool on);
    // One "Bet" per remembered gate, of its stake `times` over (re-bet and double).
    void SendMyBetLogs(int64_t times);
};
