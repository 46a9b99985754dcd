#pragma once
// SheddingPlayerManager: one seat of a shedding table (index 0 the own seat). It shows who sits
// there (avatar, name, grouped balance) or the empty-seat look, the card-count badge, the turn
// timer, the fold and leave marks, chat bubbles and emoticons, flying amounts and the win, loss
// and special effects, and it owns the seat's hand view, to which it forwards the hand
// operations. It decides nothing: the controller calls it with what the server pushed. Each game
// derives its seat, naming the children that differ and showing its own result families.
//
// Its parts are found by child path when the seat is created; a missing part is reported once
// then and simply not drawn. Avatar numbers outside the app's avatar list show avatar 0; only
// emoticons of the catalogue are loaded, so a chat text never names an arbitrary resource.

#include <cstdint>
#include <string>
#include <vector>

#include "core/AnimationControl.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tables/cards_shedding/common/SheddingCard.h"
#include "tables/cards_shedding/common/TLMNCardManager.h"
#include "tables/framework/CardGameTimer.h"
#include "tables/framework/SeatPrizeAxis.h"

class SheddingPlayerManager : public Platform::Component {
public:
    static constexpr float BlearAlpha = 0.4f, PrizeRise = 50, PrizeSeconds = 2, UltimateMoneyDelay = 1;
    static constexpr const char* EmotionPath = "Textures/ChatInGame/emotion/";
    // Effect states.
    static constexpr const char* FoldEffect = "FoldEffect";
    static constexpr const char* WinEff = "WinEff";
    static constexpr const char* LoseEffect = "TlmnLoseEffect";  // the shedding tables share these three
    static constexpr const char* CongEffect = "TlmnCongEffect";
    static constexpr const char* UngEffect = "TlmnUngEffect";

    std::string AccountId;     // the seated player's key; empty when the seat is empty
    bool IsAllowChan = false;  // an offered play is preselected in the own hand
    bool IsFolded = false;     // the seat shows its pass
    std::vector<int32_t> BaiThoi;  // penalty cards of the seat's result

    // The child paths that differ between the games.
    struct PartNames {
        const char* hand;         // the hand view
        const char* effect;       // the effect player (fold, win, loss)
        const char* specialLose;  // the special-loss player
    };

    // The emoticon names the table knows (each a picture under EmotionPath).
    static const std::vector<std::string>& EmotionCatalogue();

    // Seat set-up and information.
    virtual void Init();
    virtual void SetPlayerInfo(const std::string& accountId, const std::string& nickname, int64_t balance,
                               const std::string& avatar);
    virtual void MappingCardCount(int32_t count);
    virtual void BlearPlayer(bool dimmed);
    virtual void ShowLeaveRoom(bool leaving);
    virtual void UpdateCoin(int64_t amount);
    // The turn countdown of `seconds`; HideTimer hides it.
    virtual void ShowTimer(int32_t seconds);
    virtual void HideTimer();

    // The hand.
    virtual void ShowCard(const std::vector<Shedding::Card>& cards, bool isMyPlayer, int pos);
    virtual void ShowCardResult(const std::vector<Shedding::Card>& cards);
    virtual void SortingCard(const std::vector<Shedding::Card>& cards);
    virtual void ShowMyCardHide();
    virtual void FightCard(const std::vector<int32_t>& cards);
    virtual void OtherFightCard(const std::vector<int32_t>& cards, int pos);
    virtual void AllowChanNgay(const std::vector<Shedding::Card>& cards);
    virtual void CancelSelectedCard();

    // Fold and result.
    virtual void ShowFold(bool end);
    virtual void ShowWin(int64_t winValue);
    void ShowLose(int64_t loseValue);
    void FlyPrize(int64_t prize);
    virtual void HideAllEffect() = 0;

    // Chat.
    virtual void ShowMessage(const std::string& text, float seconds);
    virtual void ShowEmotion(const std::string& name, float seconds);
    virtual void HideChat();

    // The seat's hand view (found by its path also before the seat first wakes).
    TLMNCardManager* Hand() const;
    int64_t Balance() const { return _balance; }
    // What was missing when the seat was created ("BasicPlayer/Avatar, ChatMessage/Text").
    const std::string& MissingParts() const { return missing_; }

    // "seat <key> <name> <balance>, <n> cards, passed, leaving, turn, <effect>" or "empty seat".
    std::string Describe() const override;

protected:
    explicit SheddingPlayerManager(PartNames names) : names_(names) {}
    void Awake() override;

    // A part by child path; a missing one is noted for the report of Awake.
    template <class T>
    Platform::Handle<T> Part(const char* path);
    Platform::Handle<Platform::GameObject> Node(const char* path);
    // What every game's HideAllEffect does: the offer dropped, both effect players stopped, the
    // rotating light, the type label, the instant-win effect with its flying money and the plain
    // instant-win mark hidden, and every slot of the hand hidden.
    void HideEffects();
    // The instant-win effect named by localisation key `key` (none: an empty name); at another
    // player's seat an instant win without a type (`none`) shows the plain mark instead.
    void ShowUltimateWinNamed(const std::string& key, bool none);
    // The flying money of the instant-win effect: 1 s later at the own seat, hidden elsewhere.
    Platform::Routine IeShowFlyMoney(bool isMyPlayer);
    // The loser's type label: its first child shows the text of `key` (empty for none); the label
    // itself is shown when `show`.
    void ShowTypeLabel(const std::string& key, bool show);
    void StartFlyMoney(bool isMyPlayer);
    static std::string Translate(const std::string& key);
    static void Show(const Platform::Handle<Platform::GameObject>& node, bool on);
    template <class T>
    static void Show(const Platform::Handle<T>& part, bool on) {
        if (auto* p = part.Get()) p->GetGameObject()->SetActive(on);
    }
    static std::string MyKey();

    Platform::Handle<Platform::GameObject> _imgLeaveRoom, _rotationEffect, _ultimateWinEffect, _ultimateWinNoneEffect,
        _emptyPlayer, _cardCount, _toitrangTypeObj;
    Platform::Handle<AnimationControl> _effectController, _effectLoseController;

private:
    void SetBalanceText();
    Platform::Routine ChatRoutine(std::string text, float seconds);
    Platform::Routine EmotionRoutine(Platform::SpritePtr picture, float seconds);

    int64_t _balance = 0;
    int32_t cardCount_ = 0;
    bool leaving_ = false;
    SeatPrizeAxis _prizeAxis;
    Platform::RoutineHandle _coShowMessage{}, _coShowEmotion{};
    std::string missing_;

    PartNames names_;
    Platform::Handle<Platform::Image> _imgAvatar, _bgInfo, _chatBg, _chatEmotion;
    Platform::Handle<CardGameTimer> _playerTimer;
    Platform::Handle<Platform::Text> _txtUsername, _txtCoin, _txtCardCount, _txtCoinFly, _txtUltimateWinType,
        _txtChatMessage;
    Platform::Handle<TLMNCardManager> _playerCardManager;
};

template <class T>
Platform::Handle<T> SheddingPlayerManager::Part(const char* path) {
    Platform::GameObject* node = GetGameObject()->Find(path);
    T* part = node ? node->GetComponent<T>() : nullptr;
    if (!part) missing_ += (missing_.empty() ? "" : ", ") + std::string(path);
    return Platform::Handle<T>(part);
}
