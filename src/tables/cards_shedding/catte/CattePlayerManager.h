#pragma once
// CattePlayerManager: one seat of the Catte table (index 0 the own seat): avatar, nickname and
// balance, the turn timer, the card-count badge, the leaving mark, the win, lose, knock-out,
// win-over-all and instant-win effects with the flying amount, and the chat bubble and emoticon.
// It owns the seat's two card rows: the hand row "CatteMyCards" (the own hand; at another seat
// the cards that player has played) and the played row "CatteFightCards" (the own played cards).
// The controller finds a seat by the player key it holds.

#include <cstdint>
#include <string>
#include <vector>

#include "core/AnimationControl.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tables/cards_shedding/catte/CatteCardManager.h"
#include "tables/cards_shedding/catte/CatteEnums.h"
#include "tables/cards_shedding/catte/HandModel.h"
#include "tables/framework/CardGameTimer.h"
#include "tables/framework/SeatPrizeAxis.h"

class CattePlayerManager : public Platform::Component {
public:
    // Where emoticon pictures live; a chat emoticon shows only when its name is one of them.
    static constexpr const char* EmotionFolder = "Textures/ChatInGame/emotion";
    static constexpr float PrizeRise = 50;
    static constexpr float PrizeSeconds = 2;

    int Position = 0;  // the seat's index at the table (0 the own seat)

    // A seat under `parent` with every part it looks up; `own` gives the hand touchable slots.
    static CattePlayerManager* Build(Platform::GameObject* parent, const std::string& name, int position, bool own);

    // The seated player's key; empty for an empty seat.
    const std::string& AccountId() const { return accountId_; }

    void GetUi();
    void Init();
    void SetPlayerInfo(const std::string& accountId, const std::string& username, int64_t coin, const std::string& avatar);
    void ActivePlayer(bool isActive);
    void ShowTimer(int32_t timer);
    void HideTimer();
    void MappingCardCount(int32_t numCard);
    void ShowLeaveRoom(bool isLeave);
    void ShowResult(int64_t money, const Catte::HandModel& hand, bool thangTung, Catte::ToiTrangType type);
    void ShowUltimateWin(Catte::ToiTrangType type);
    Platform::Routine IeShowFlyMoney(bool isMyPlayer);
    void GucTung(Catte::HandStatus handStatus);
    void ShowGucTung();
    void ShowWin(int64_t winValue, bool iswinTung);
    void ShowLose(int64_t loseValue, bool isGucTung);
    void ShowWinAdvantage();
    void FlyPrize(int64_t prize);
    void ShowMessage(const std::string& message, float timer);
    void ShowEmotion(const std::string& name, float timer);
    void HideChat();
    void HideAllEffect();
    void ResetData(bool myPlayer);

    // ---- card operations, routed to the rows ----
    void ShowCard(const Catte::HandModel& hand, bool myPlayer);
    void RenderMyHand(const Catte::HandModel& hand, bool currentPlayer) { ShowCard(hand, currentPlayer); }
    void ShowAllCard(const std::vector<Catte::CardModel>& cards, bool isShowHand, bool toitrang);
    void ShowAllCard(int32_t cardValue, int32_t position, bool faceDown, bool current);
    void FightCard(int32_t card, bool faceDown, bool isCurrent, int32_t position);
    void SortingCard(const std::vector<int32_t>& cards);
    void CancelSelectedCard(int32_t cardValue);
    void DisableCard(int32_t position);
    void ShowMyCardHide();
    void DisableAllHand();
    void EndRound(bool isCurrent, const Catte::CardModel& card, int32_t position, bool lastRound);

    CatteCardManager* HandRow() const { return _playerCardManager.Get(); }
    CatteCardManager* FightRow() const { return _FightCardManager.Get(); }
    Platform::Text* CoinFly() const { return _txtCoinFly.Get(); }
    Platform::Image* Emotion() const { return _chatEmotion.Get(); }
    Platform::Image* ChatBubble() const { return _chatBg.Get(); }
    Platform::Image* Avatar() const { return _imgAvatar.Get(); }
    // The shown card-count badge's number, 0 while hidden.
    int32_t CardCount() const;

    // The seat as a line: player, balance, badge, turn, marks and result.
    std::string Describe() const override;
    std::string TypeName() const override { return "CattePlayerManager"; }

protected:
    void Awake() override { GetUi(); }

private:
    Platform::Routine ShowMessageRoutine(std::string message, float timer);
    Platform::Routine ShowEmotionRoutine(Platform::SpritePtr sprite, float timer);
    Platform::Routine AdvantageCoins();
    static void SetShown(const Platform::Handle<Platform::GameObject>& object, bool shown);
    static void SetShown(Platform::GameObject* object, bool shown);
    Platform::GameObject* ThirdChild(const Platform::Handle<Platform::GameObject>& object) const;

    std::string accountId_;
    SeatPrizeAxis _prizeAxis;
    Platform::RoutineHandle _coShowMessage, _coShowEmotion;
    Platform::Handle<Platform::Image> _imgAvatar, _bgInfo, _chatBg, _chatEmotion;
    Platform::Handle<Platform::GameObject> _imgLeaveRoom, _emptyPlayer, _rotationEffect, _ultimateWinEffect,
        _winAdvantageEffect, _ultimateWinNoneEffect, _toitrangTypeObj, _cardCount;
    Platform::Handle<Platform::Text> _txtUsername, _txtCoin, _txtUltimateWinType, _txtCardCount, _txtWinType, _txtCoinFly,
        _txtChatMessage;
    Platform::Handle<CardGameTimer> _playerTimer;
    Platform::Handle<AnimationControl> _effectController, _SpecialEffectController;
    Platform::Handle<CatteCardManager> _playerCardManager, _FightCardManager;
    // What the seat shows, for its line.
    bool active_ = false, leaving_ = false, knockedOut_ = false, ultimateWin_ = false, advantage_ = false;
    std::string result_;
    int32_t turn_ = 0;
};
