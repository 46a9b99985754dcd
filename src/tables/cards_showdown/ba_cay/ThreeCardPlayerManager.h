#pragma once
// ThreeCardPlayerManager: one seat of the Ba Cay table (index 0 the own seat): avatar, name and
// balance; dealer, chicken and leave marks; turn timer and bet chips; the three-card view; the
// side-bet widget and badge (other seats only); win and lose effects; chat; and a queue of
// floating amounts that shows every balance change as a rising signed figure, 0.5 s apart.
//
// The seat finds its children by path when it wakes (Build lays them out); a missing optional
// child makes the steps that use it do nothing.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/AnimationControl.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tables/cards_showdown/ba_cay/Card.h"
#include "tables/cards_showdown/ba_cay/ThreeCardBetOtherManager.h"
#include "tables/cards_showdown/ba_cay/ThreeCardBetOtherView.h"
#include "tables/cards_showdown/ba_cay/ThreeCardCardManager.h"
#include "tables/cards_showdown/ba_cay/ThreeCardResult.h"
#include "tables/framework/CardGameChip.h"
#include "tables/framework/CardGameTimer.h"
#include "tables/framework/SeatPrizeAxis.h"

class ThreeCardPlayerManager : public Platform::Component {
public:
    static constexpr float PrizeInterval = 0.5f;  // between two floating amounts
    static constexpr float PrizeRise = 50, PrizeSeconds = 1;
    static constexpr float Dimmed = 0.4f;
    static constexpr const char* EmotionPath = "Textures/ChatInGame/emotion/";

    std::string AccountId;  // empty for an empty seat
    int64_t Coin = 0;
    bool IsFlipCard = false;
    std::vector<Platform::Handle<Platform::Text>> PoolTxtPrize;

    // A seat under `parent` with its children at their paths; `sideBets` adds the side-bet
    // widget and badge (every seat but the own one).
    static ThreeCardPlayerManager* Build(Platform::GameObject* parent, const std::string& name, bool sideBets);
    // An emoticon name a chat line may show: a registered picture under EmotionPath.
    static bool IsKnownEmotion(const std::string& name);

    void Init();
    void HideEffect();
    void SetPlayerInfo(const std::string& accountId, const std::string& username, int64_t coin,
                       const std::string& avatar, bool isDealer, bool isFeedChicken);
    void UpdateCoin(int64_t coinValue);
    void UpdateBetted(int64_t betValue);
    void FlyPrize(int64_t prize);
    void ShowPlayerBet(int64_t betValue);
    void FlipCard(const std::vector<BaCay::Card>& cards);
    void BlearPlayer(bool isBlear);
    Platform::Text* GetTxtPrize();
    void ShowLeaveRoom(bool isLeave);
    void ShowDealer(bool isDealer);
    void ShowFeedChicken(bool isFeedChicken);
    void ShowCardHide();
    void ShowResult(const BaCay::ResultPrize& result);
    void ShowTimer(int32_t timer);
    void HideTimer();
    void ShowLose();
    void ShowLoseAll();
    void ShowWin();
    void ShowWinChicken();
    void ShowUtilmateWin();
    void ShowMessage(const std::string& message, float timer);
    void ShowEmotion(const std::string& message, float timer);
    void HideChat();

    // Side bets; MinBet and MaxBet are the table's.
    void ShowBetOther();
    void ShowBettedBetOther(int32_t amount);
    void ShowConfirmedBetOther(int32_t amount);
    void ShowAcceptedBetOther(int32_t amount);
    void HideBetOther();
    void HideBetOtherView();

    // What the seat shows, for tables and tests.
    int64_t TotalBetted() const { return _totalBetted; }
    size_t QueuedPrizes() const { return _listPrize.size(); }
    bool ShowsDealer() const { return Shown(_imgDealer.Get()); }
    bool ShowsChicken() const { return Shown(_imgChicken.Get()); }
    bool ShowsLeave() const { return Shown(_imgLeaveRoom.Get()); }
    bool ShowsCardHide() const { return Shown(_playerCardHide.Get()); }
    const std::string& Effect() const { return effect_; }
    std::string ChatText() const;
    std::string EmotionName() const;
    float AvatarAlpha() const { return _imgAvatar.Get() ? _imgAvatar->GetColor().a : 1.f; }
    std::string AvatarName() const { return _imgAvatar.Get() ? _imgAvatar->SpriteName() : std::string(); }
    // The floating amounts now rising, oldest made first ("+3.200", "-1.000").
    std::vector<std::string> FloatingTexts() const;
    ThreeCardCardManager* CardView() const { return _playerCard.Get(); }
    ThreeCardBetOtherManager* BetOtherWidget() const { return _playerBetOther.Get(); }
    ThreeCardBetOtherView* BetOtherBadge() const { return _playerBetOtherView.Get(); }
    CardGameChip* BetChips() const { return _playerChip.Get(); }
    CardGameTimer* Timer() const { return _playerTimer.Get(); }

    // The seat as a line: player, balance, marks, paid, bet, cards, effect.
    std::string Describe() const override;
    std::string TypeName() const override { return "ThreeCardPlayerManager"; }

protected:
    void Awake() override;
    void Update() override;

private:
    static bool Shown(const Platform::Component* c) { return c && c->GetGameObject()->ActiveSelf(); }
    static bool Shown(const Platform::GameObject* o) { return o && o->ActiveSelf(); }
    Platform::Routine MessageRoutine(std::string message, float timer);
    Platform::Routine EmotionRoutine(std::string name, float timer);

    Platform::Handle<Platform::Image> _imgAvatar, _imgLeaveRoom, _imgChicken, _imgDealer;
    Platform::Handle<Platform::GameObject> _bgInfo, _rotationEffect, _emptyPlayer, _playerCardHide, _ultimateWinEffect;
    Platform::Handle<ThreeCardCardManager> _playerCard;
    Platform::Handle<ThreeCardBetOtherManager> _playerBetOther;
    Platform::Handle<ThreeCardBetOtherView> _playerBetOtherView;
    Platform::Handle<CardGameTimer> _playerTimer;
    Platform::Handle<CardGameChip> _playerChip;
    Platform::Handle<AnimationControl> _effectController;
    Platform::Handle<Platform::Text> _txtUsername, _txtCoin, _txtWin, _txtChatMessage;
    Platform::Handle<Platform::GameObject> _txtCoinFly;
    Platform::Handle<Platform::Image> _chatBg, _chatEmotion;
    Platform::RoutineHandle _coShowMessage{}, _coShowEmotion{};
    SeatPrizeAxis _prizeAxis;
    int64_t _totalBetted = 0;
    std::deque<int64_t> _listPrize;
    float _timedelay = 0;
    std::string effect_;
};
