#pragma once
// CasinoPlayerManager: the seat of every casino table: one seated player or an empty place, with
// name, grouped balance, avatar, the local player's highlight, the ready and leave marks, the win
// effect, amounts that float up over the seat ("+" in, "-" out, one every 0.3 s, each rising 50
// units over 2 s, an older one lifted to clear the next of a burst), a chat bubble and an emoticon. It holds no game logic: the tables call it.
//
// The parts are found by path below the seat on its first showing (or the first operation that
// needs them); a part the layout lacks is logged once and skipped by every operation. Amounts of
// 0 never float. The money-type overloads of SetBalance and UpdateBetted also write the balance
// into the signed-in account and refresh the header, but only for the local player's own seat.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/engine/animation/Tween.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class CasinoPlayerManager : public Platform::Component {
public:
    static constexpr float FloatInterval = 0.3f;
    static constexpr float FloatRise = 50;
    static constexpr float FloatSeconds = 2;
    static constexpr const char* EmotionPath = "Textures/ChatInGame/emotion/";

    // The seat index of the player at server position `p` seen from the local player's `m` on
    // `n` seats: the local player is seat 0, the others follow in server order. Positions come from
    // the server, so the sum is taken wide: one past the int range is no seat (-1).
    static int32_t SeatIndex(int32_t p, int32_t m, int32_t n) {
        const int64_t d = int64_t{p} - m;
        const int64_t seat = p > m ? d : p < m ? d + n : 0;
        return seat < INT32_MIN || seat > INT32_MAX ? -1 : static_cast<int32_t>(seat);
    }
    // The avatar picture of `avatar` (decimal text) among `count` pictures: 0 for text that does
    // not read as a number or a number out of range.
    static size_t AvatarIndex(const std::string& avatar, size_t count);

    std::string AccountId;
    int64_t Balance = 0;

    void Init() { Bind(); }
    void SetInfo(const std::string& accountId, const std::string& username, int64_t balance, const std::string& avatar,
                 bool isRegLeaveRoom, bool isReady, bool isMyPlayer);
    void RemovePlayer();
    void SetBalance(int64_t balance);
    void SetBalance(int64_t balance, int32_t moneyType);
    void UpdateBetted(int64_t betValue, int64_t balance);
    void UpdateBetted(int64_t betValue, int64_t balance, int32_t moneyType);
    void ShowWin(int64_t prize, bool showEffect, int64_t balance);
    void ShowWin(int64_t prize, int32_t /*moneyType*/, bool showEffect, int64_t balance) { ShowWin(prize, showEffect, balance); }
    void AddPrizeFly(int64_t prize);
    void ShowGateReady(bool isShow);
    void HideEffect();
    void ShowPlayerLeave(bool isLeave);
    void ShowMessage(const std::string& message, float timer);
    void ShowEmotion(const std::string& message, float timer);
    void HideChat();
    void ClearAllPrize();

    // For tables and tests: what the seat shows.
    bool IsEmpty() const { return AccountId.empty(); }
    size_t QueuedPrizes() const { return _listPrize.size(); }
    const std::vector<Platform::Handle<Platform::Text>>& PrizeTexts() const { return _poolTxtPrize; }
    Platform::Text* TxtBalance() const { return _txtCurrentBalance.Get(); }
    Platform::Image* ImgAvatar() const { return _imgAvatar.Get(); }
    Platform::Image* ChatBubble() const { return _chatBg.Get(); }
    Platform::Text* ChatText() const { return _txtChatMessage.Get(); }
    Platform::Image* ChatEmotion() const { return _imgChatEmotion.Get(); }
    bool ShowsReady() const;
    bool ShowsLeave() const;
    bool ShowsWin() const;
    bool ShowsHighlight() const;
    // The floating texts now rising, oldest made first ("+100", "-50").
    std::vector<std::string> FloatingTexts() const;

    // A seat with every part under `parent`, hidden until the table shows it.
    static CasinoPlayerManager* Build(Platform::GameObject* parent, const std::string& name);
    // The seat's parts without its component (for a table's own seat class).
    static Platform::GameObject* BuildLayout(Platform::GameObject* parent, const std::string& name);

    std::string Describe() const override;
    std::string TypeName() const override { return "CasinoPlayerManager"; }

protected:
    void OnEnable() override { Bind(); }
    void OnDisable() override { ClearAllPrize(); }
    void Update() override;

private:
    void Bind();
    void WriteAccount(int64_t balance, int32_t moneyType) const;
    Platform::Text* TakePrizeText();
    void RisePrizes(float seconds);
    void StackPrizes();
    Platform::Routine ChatRoutine(float timer);
    Platform::Routine EmotionRoutine(float timer);

    bool _isInit = false;
    float _timedelay = FloatInterval;
    Platform::Vector3 _posPrize{};
    std::deque<int64_t> _listPrize;
    std::vector<Platform::Handle<Platform::Text>> _poolTxtPrize;
    // The amounts now rising, oldest first: how long each has risen and how far a later one
    // lifted it.
    struct RisingPrize {
        Platform::Handle<Platform::Text> text;
        float age = 0, lift = 0;
    };
    std::vector<RisingPrize> _rising;
    Platform::RoutineHandle _coShowMessage, _coShowEmotion;
    Platform::Tween _chatTextFade;

    Platform::Handle<Platform::GameObject> _emptyPlayer, _activePlayer, _objReady, _imgLeave, _winEffect,
        _playerHighLight;
    Platform::Handle<Platform::Text> _txtPlayerName, _txtCurrentBalance, _txtPrize, _txtChatMessage;
    Platform::Handle<Platform::Image> _imgAvatar, _imgChatEmotion, _chatBg;
};
