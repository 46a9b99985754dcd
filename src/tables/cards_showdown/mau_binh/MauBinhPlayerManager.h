#pragma once
// MauBinhPlayerManager: one seat of the Mau Binh table (seat 0 the own one): avatar, name,
// balance, turn timer, leave mark, chat bubble and emotion, the win, lose, pair, mis-set and scoop
// effects with the flying amount, the instant-hand panel and label, and the three card rows. It
// holds no game logic; the controller fills and drives it and the seat reads the controller's
// session and faces. Its parts are found by path under the seat when it wakes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/AnimationControl.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tables/cards_showdown/mau_binh/IMauBinhNewManager.h"
#include "tables/cards_showdown/mau_binh/MauBinhPlayerCardManager.h"
#include "tables/framework/CardGameTimer.h"
#include "tables/framework/SeatPrizeAxis.h"

class MauBinhPlayerManager : public Platform::Component, public IMauBinhPlayerManager {
public:
    static constexpr float PrizeRise = 50, PrizeSeconds = 2, InstantChildDelay = 1;
    static constexpr const char* PremiumBalanceColor = "FFF200FF";
    static constexpr const char* CoinBalanceColor = "FFFFFFFF";

    std::string AccountId;  // the seated player's key; empty when the seat is empty

    void Init();
    void SetPlayerInfo(const std::string& accountId, const std::string& name, int64_t balance,
                       const std::string& avatar);
    void BlearPlayer(bool dim);
    void ShowTimer(int32_t seconds);
    void HideTimer();
    void ShowLeaveRoom(bool leaving);
    void HideChat();
    void ShowMessage(const std::string& text, float seconds);
    void ShowEmotion(const std::string& name, float seconds);
    // Rebuilding a running hand at `step` (only for a PLAYING record).
    void ShowCard(int step);
    void ShowCardHide();
    void HideHandCard();
    void MapHandCard(const std::vector<MauBinh::Card>& cards);
    void FlipHandCard(const std::vector<MauBinh::Card>& cards);
    void HaBai();
    void ShowSorting();
    void ShowReady();
    void ShowEffectSortCard(bool on);
    void HideAllEffect();
    void SortFinish(const std::vector<int32_t>& cardValues) override;

    // The compare sequence.
    void PlayerSoChi(int step, const std::vector<MauBinh::MauBinhResult>& entries);
    void ShowResult();
    void ShowWin(int64_t amount);
    void ShowWin3Chi(int64_t amount);
    void ShowLose(int64_t amount);
    void ShowLose3Chi(int64_t amount);
    void ShowPair();
    void ShowBinhLung(int64_t amount);
    void ShowMauBinhEffect(MauBinh::ResultType type);
    void ShowTypeMbWhenLose(MauBinh::ResultType type);
    void FlyPrize(int64_t amount);
    void UpdateCoin(int64_t amount);

    // What the seat shows, for the table and tests.
    int64_t Balance() const { return _balance; }
    bool IsDimmed() const { return _dimmed; }
    MauBinhPlayerCardManager* Cards() const { return _playerCardManager.Get(); }
    std::string MainEffect() const;
    std::string OtherEffect() const;
    std::string FlyText() const;  // "" while the amount does not fly
    std::string WinText() const;
    std::string InstantText() const;  // the instant-hand panel's text, "" while hidden
    std::string InstantLoseText() const;
    bool InstantChildShown() const;
    bool RotationShown() const;
    std::string ChatText() const;  // "" while the bubble is hidden
    std::string EmotionName() const;  // "" while hidden

    // A seat with every part under `parent`.
    static MauBinhPlayerManager* Build(Platform::GameObject* parent, const std::string& name);

    std::string Describe() const override;
    std::string TypeName() const override { return "MauBinhPlayerManager"; }

protected:
    void Awake() override { GetUi(); }

private:
    void GetUi();
    void HideEffectsAndTimer();
    void ApplyBalanceColor();
    const MauBinh::PlayerModel* Record() const;
    bool IsOwnSeat() const;
    Platform::Routine ChatRoutine(std::string text, float seconds);
    Platform::Routine EmotionRoutine(float seconds);
    Platform::Routine InstantChildRoutine();

    Platform::Handle<Platform::Image> _imgAvatar, _imgLeaveRoom, _chatBg, _chatEmotion;
    Platform::Handle<Platform::GameObject> _bgInfo, _rotationEffect, _maubinhEffect, _typeMbObject, _emptyPlayer;
    Platform::Handle<MauBinhPlayerCardManager> _playerCardManager;
    Platform::Handle<CardGameTimer> _playerTimer;
    Platform::Handle<AnimationControl> _effectController, _otherEffectController;
    Platform::Handle<Platform::Text> _txtUsername, _txtCoin, _txtWinType, _txtTypeMbLose, _txtMbTypeWin, _txtCoinFly,
        _txtChatMessage;
    Platform::RoutineHandle _coShowMessage{}, _coShowEmotion{}, _coFly{}, _coInstant{};
    int64_t _balance = 0;
    SeatPrizeAxis _prizeAxis;
    bool _dimmed = false;
    int32_t _timer = 0;
};
