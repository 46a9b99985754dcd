#pragma once
// BlackjackManager: the Blackjack table scene's controller (game 45). It connects the table's
// hub, shows the room picker, enters a room (rebuilding a round already running), runs every
// pushed room snapshot through the six phases (betting, dealing, insurance, players' actions,
// dealer's actions, result), shows whose hand is in turn and offers the local player the actions
// the server allows, keeps five seats with one box each, sends and shows bets and hands every
// action record to the acting box. It deals each round in the dealer's order, grows the dealer's
// hand as it arrives, flies early payouts and a round's results between dealer, boxes and seats,
// pays the table event and clears the table for the next round. The server decides everything;
// the client checks neither balance nor limits.
//
// A snapshot with an error code changes nothing; a snapshot that no longer lists the local player
// keeps his last position for the seats and skips his own seat's work.

#include <cstdint>
#include <functional>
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
#include "tables/casino_b/blackjack/BlackjackGateCardElement.h"
#include "tables/casino_b/blackjack/BlackjackPlayerManager.h"
#include "tables/casino_b/common/CasinoChipPool.h"
#include "tables/casino_b/common/CasinoTableDesign.h"
#include "tables/framework/BlackjackHub.h"
#include "tables/framework/CasinoChipManager.h"
#include "tables/framework/IBlackjackTable.h"
#include "tables/framework/ICasinoChipTable.h"
#include "tables/framework/TableControllers.h"

class BlackjackManager : public CasinoTableDesign<BlackjackManager, IBlackjackTable, BlackjackHub, BlackjackPlayerManager>,
                         public CasinoEventWidgets,
                         public IBlackjackManager,
                         public ICasinoChipTable {
public:
    using EPhrase = BlackJack::EPhrase;
    static constexpr int32_t SeatCount = 5;
    static constexpr const char* GuideKey = "BlackjackAccount";
    static constexpr const char* SHOWCOLOR = "FFFFFF";
    static constexpr const char* HIDECOLOR = "6B6B6BFF";
    static constexpr const char* LuckyKey = "ca_lucky21";  // the toast of an own hand of 21
    static constexpr int DealerChatFrom = 12;  // Timeout from which the dealer chats
    static constexpr float ToastSeconds = 3;
    static constexpr float BetFlight = 0.3f;
    static constexpr Platform::Vector3 CardStart{241, 359, 0};
    static constexpr double DealPause = 0.3;       // between two boxes' deals, and before the dealer's
    static constexpr float PayFlight = 0.3f;       // a result's or payout's ten-chip stream
    static constexpr int32_t PayChips = 10;
    static constexpr double EarlyPayShow = 1.8;    // an early payout on its box before it flies
    static constexpr double WinShow = 1;           // a winner's payout on its box before it flies
    static constexpr double SeatResultPause = 0.5; // after each paid seat's outcome
    static constexpr float ResultEventDelay = 3;   // the event popup after a pushed result

    // ---- scene widgets ----
    Platform::Handle<Platform::GameObject> PanelButtonBet, PanelButtonAction, CardObj;
    Platform::Handle<BlackjackGateCardElement> DealerCard;
    std::vector<Platform::SpritePtr> TempCardSprites, CardSprites;
    Platform::SpritePtr CardHide, SprBackMox, SprBackXu, SprGateMox, SprGateXu, SprGateHighMox, SprGateHighXu, SprArrowMox,
        SprArrowXu, SprBorderMox, SprBorderXu;
    Platform::Handle<Platform::Button> BtnRebet, BtnHit, BtnStand, BtnSplit, BtnDoubleDown;
    Platform::Handle<Platform::Text> TxtNumCardDeck;
    // The seats in the dealer's dealing order.
    std::vector<Platform::Handle<BlackjackPlayerManager>> TempPlayerManagers;

    // ---- state ----
    std::optional<BlackjackPlayerGameState> MyPlayer;
    EPhrase _curPhrase = EPhrase::None;
    int64_t CurRoom = 0;
    int64_t CurChipValue_ = 0;
    ChipPictureMap LsChipValue_;
    int64_t MyBetLogs = 0;
    CasinoChipPool PoolCardObj, PoolChipObj;
    int _siblingIndexCard = 0;

    // ---- the hub's pushes and replies ----
    void EnterRoom(const CasinoResponse<BlackjackRoom>& reply, int64_t roomValue, uint8_t currency) override;
    void UpdateRoom(const CasinoResponse<BlackjackRoom>& envelope, bool isBegin) override;
    void PlayerJoin(const BlackjackPlayerGameState& player) override;
    void ClearBetting(const CasinoPlayerClearBet& clear) override;
    void PlayerBet(const BlackjackBet& bet) override;
    // As every table, and a leaving player's box is cleared.
    void PlayerLeave(const std::vector<CasinoPlayerLeave>& leavers) override;
    void UpdateDealerHand(const BlackjackHand& hand) override;
    // Early payouts, seat by seat, 1.8 s on the box each, while their round lasts; safe to run on
    // an object outliving the table. Outside the round's dealing and turns they pay nothing.
    Platform::Routine UpdatePrizes(std::vector<BlackjackPrize> prizes) override;
    void PlayerRequest(const BlackjackPlayerAction& action) override;
    void Bet(const BlackjackBet& bet);

    // ---- buttons ----
    void ChooseChip(int64_t value) { CurChipValue_ = value; }
    void BetOnMyBox();
    void ReBet();
    void BetX2();
    void FinishBet();
    void Request(EAction action);

    // ---- the turn and the buttons ----
    void DisableAllButton();
    void ShowButtonAction(bool show);
    void ShowButtonByAction(const std::vector<EAction>& actions);

    // ---- for boxes, hands and seats ----
    int32_t GetMyPos() const { return seating_.MyPosition(); }
    Platform::SpritePtr CardFace(int32_t code) const;
    // The picture of the chip chosen in the selector (every flying chip shows it).
    Platform::SpritePtr ChipSpriteNow() const {
        const Platform::SpritePtr* sprite = LsChipValue_.Find(CurChipValue_);
        return sprite ? *sprite : nullptr;
    }
    Platform::GameObject* GetCardObj() { return PoolCardObj.Get(); }
    Platform::GameObject* GetChipObj() { return PoolChipObj.Get(); }
    Platform::Routine IeMoveCard(Platform::Vector3 target, float duration, std::function<void()> callback);
    Platform::Routine IeMoveChip(Platform::Handle<Platform::GameObject> from, Platform::Handle<Platform::GameObject> to,
                                 float duration, int32_t count, std::function<void()> callback);
    Platform::Routine IeMoveChipOne(Platform::Handle<Platform::GameObject> from, Platform::Handle<Platform::GameObject> to,
                                    float duration, std::function<void()> callback);
    void ShowToast(const std::string& text, float seconds = ToastSeconds);

    // ---- the round's routines ----
    // The first hand of every box in the dealer's seat order, 0.3 s apart, then the dealer's cards.
    Platform::Routine IeDealing(BlackjackRoom room);
    Platform::Routine IeAfterInsurance(float time);
    // After `delay` (0: the next frame) every box, pooled card and chip, the dealer's hand and the
    // event popup are cleared; flights still in the air end on their own.
    Platform::Routine HideResult(float delay);
    // Leaving the table: the table cleared on the next frame, every button off.
    void HideAllResult();
    // Entering during a result: each seat's outcome at once, then the event payout.
    void ShowResult(const BlackjackRoom& room);
    // A pushed result, seat 0 to 4 (0.5 s after each paid seat), then the unpaid boxes lose.
    Platform::Routine IeShowResult(BlackjackRoom room);
    // One winner: the payout flies from the dealer to the box, 1 s later on to the seat.
    Platform::Routine IeShowWinResult(Platform::Handle<BlackjackPlayerManager> seat, int64_t win, int64_t balance);
    Platform::Routine ShowEventResult(BlackjackRoom room, float timer);
    Platform::Routine UpdateEvent(BlackjackRoom room);
    void SaveMyBetLog();

    // ---- the chip selector's face ----
    EGame ChipTableGame() const override { return EGame::Blackjack; }
    ChipPictureMap& LsChipValue() override { return LsChipValue_; }
    int64_t CurChipValue() const override { return CurChipValue_; }

    std::string Describe() const override;
    std::string TypeName() const override { return "BlackjackManager"; }

protected:
    void Start() override;

private:
    friend CasinoTableDesign;
    void RenderPlayer(const std::vector<BlackjackPlayerGameState>& players);
    void FillSeat(BlackjackPlayerManager* seat, const BlackjackPlayerGameState& p, bool me);
    void SetUpGameByCurrency(ECurrencyQuery currency);
    void FakeGamePlaying(const BlackjackRoom& room);
    void ShowTurn(const BlackjackSession& session);
    // Whether the current round is being dealt or played (its dealing to the dealer's actions).
    bool InPlay() const;
    Platform::Routine PayEarly(std::vector<BlackjackPrize> prizes, int64_t round);
    static Platform::Routine NoPayout();
    void LoseUnpaidBoxes(bool fly);
    void LoseBoxesWithoutPrize(const BlackjackSession& session);
    // Ten chips from `from` to `to` in a stream of the table's.
    void FlyChips(Platform::GameObject* from, Platform::GameObject* to, std::function<void()> landed = {});
    void SendBet(int64_t amount);
};
