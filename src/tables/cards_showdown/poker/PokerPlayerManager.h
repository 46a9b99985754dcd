#pragma once
// PokerPlayerManager: one seat of the Poker table (seat 0 the local player's): avatar, nickname
// and chips, the bet stack, the dealer button, the leaving mark, the turn countdown, the effect of
// the last action, the amounts flying up from the seat, the two hole cards, and the table chat
// bubble and emoticons. It keeps the chips and the round's bet as the controller reports them and
// runs the chip flights between the seat and the pot.

#include <cstdint>
#include <string>
#include <vector>

#include "core/AnimationControl.h"
#include "core/MessageContext.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tables/cards_showdown/poker/Card.h"
#include "tables/cards_showdown/poker/PokerCardPlayer.h"
#include "tables/cards_showdown/poker/PokerRoundDetail.h"
#include "tables/framework/CardGameChip.h"
#include "tables/framework/CardGameTimer.h"
#include "tables/framework/SeatPrizeAxis.h"

class PokerPlayerManager : public Platform::Component {
public:
    static constexpr const char* CheckEffect = "CheckEffect";
    static constexpr const char* CallEffect = "CallEffect";
    static constexpr const char* RaiseEffect = "RaiseEffect";
    static constexpr const char* FoldEffect = "FoldEffect";
    static constexpr const char* AllInEffect = "AllInEffect";
    static constexpr const char* WinEffect = "WinEff";
    static constexpr const char* EmotionFolder = "Textures/ChatInGame/emotion/";
    static constexpr float DimmedAlpha = 0.4f, PrizeRise = 50, PrizeSeconds = 1, FlightSeconds = 0.5f;
    static constexpr float OwnChipScale = 1, OtherChipScale = 1.25f;
    static constexpr Platform::Vector3 SeatPoint{0, -10, 0};  // where flights from and to the seat end

    std::string AccountId;  // empty while the seat is free
    int64_t Chip = 0;
    int64_t BetInRound = 0;
    bool IsAllin = false;
    bool IsMyPlayer = false;

    // Set in the scene.
    Platform::Handle<Platform::GameObject> ChipPot;  // the pot's place, where bet flights end
    Platform::Handle<Platform::Image> ImgAvatar, ImgLeaveRoom, ImgDealer;
    Platform::Handle<Platform::GameObject> BgInfo, RotationEffect, EmptyPlayer;
    Platform::Handle<Platform::Text> TxtUsername, TxtCoin, TxtCoinFly, TxtRaise;
    Platform::Handle<CardGameTimer> PlayerTimer;
    Platform::Handle<AnimationControl> EffectController;
    Platform::Handle<CardGameChip> PlayerChip;
    Platform::Handle<PokerCardPlayer> PlayerCard;
    Platform::Handle<Platform::Image> ChatBg;
    Platform::Handle<Platform::Text> TxtChatMessage;
    Platform::Handle<Platform::Image> ChatEmotion;

    void Init();
    void SetPlayerInfo(const std::string& accountId, const std::string& username, int64_t coin,
                       const std::string& avatar, bool isDealer, bool isMyPlayer, int64_t betInRound);
    void UpdateCoin(int64_t coinValue);
    void ShowAction(const Poker::PokerRoundDetail& roundDetail);
    void Refund(int64_t amount, int64_t chips);
    void FlyPrize(int64_t prize);

    void ShowWin(int64_t winValue);
    void ShowLose();
    void BlearPlayer(bool isBlear);
    void HideEffect();

    void ShowDealer(bool isDealer);
    void ShowLeaveRoom(bool isLeave);
    void ShowTimer(int32_t timer);
    void HideTimer();

    void ShowCard(const std::vector<Poker::Card>& cards);
    void ShowOtherPlayerCard();
    void FlipCard(const std::vector<Poker::Card>& cards);
    void ShowCardResult(const std::vector<int32_t>& myCardsBest);
    void RemoveOtherPlayerCard(int32_t pos);

    Platform::Routine MoveChipToBet(int64_t amount, int64_t totalChip);
    Platform::Routine MoveChipToPot();
    // The betting round ends (a new phase or a new hand): a bet flight still in the air lands
    // without leaving its stack on the seat.
    void EndBetRound() { betRound_.Begin(betRound_.Id() + 1); }

    void ShowMessage(const std::string& message, float timer);
    void ShowEmotion(const std::string& message, float timer);
    void HideChat();

    // The emoticon sprite `name` names, when it is one the resources hold; none otherwise.
    static Platform::SpritePtr FindEmotion(const std::string& name);

    // What the seat shows, for tests and dumps.
    const std::string& Effect() const { return effect_; }
    bool IsDimmed() const { return dimmed_; }
    std::string ChatText() const;
    std::string FlyText() const;

    // A seat under `parent` with every part; `withBacks` for another player's seat.
    static PokerPlayerManager* Build(Platform::GameObject* parent, const std::string& name, bool withBacks);

    std::string Describe() const override;
    std::string TypeName() const override { return "PokerPlayerManager"; }

protected:
    void Awake() override;

private:
    void Play(const char* effect);
    void ApplyMoneyColour();
    float ChipScale() const { return IsMyPlayer ? OwnChipScale : OtherChipScale; }
    Platform::Routine IeShowMessage(std::string message, float timer);
    Platform::Routine IeShowEmotion(Platform::SpritePtr sprite, float timer);

    SeatPrizeAxis _prizeAxis;
    Platform::RoutineHandle _coShowMessage{}, _coShowEmotion{};
    std::string username_, effect_;
    bool dimmed_ = false, dealer_ = false, leaving_ = false;
    int32_t avatarIndex_ = 0;
    MessageContext betRound_{"Poker betting round"};  // a bet flight belongs to the round it started in
};
