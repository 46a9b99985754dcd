#pragma once
// Dizuzad::Managers::BonusManager: the bonus pick game. Stage 1 is TotalTurn - 1 hits on twelve
// attack points, each a step the server answers with its prize; stage 2 is one pick of three coins
// that reveals the multiplier of the award from the step's group (prize id 30, 29, 28 give 1-3,
// 2-4, 3-5). The game's total and multiplier are the server's, taken from the record's last item
// when the game starts; a pick only decides where the mark or the multiplier is drawn. In auto
// spin a 15 s countdown without a pick plays the whole game in one request; trial play runs on the
// steps the canned record carries.

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/AnimationControl.h"
#include "core/BSingleton.h"
#include "core/MessageContext.h"
#include "core/TextNumberHelper.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/json/Raw.h"
#include "slots/themes_a/dizuzad/BonusObject.h"
#include "slots/themes_a/dizuzad/GamePlayer.h"

namespace Dizuzad::Managers {

class BonusManager : public BSingleton<BonusManager> {
public:
    enum class BonusType { PlayOne = 0, PlayAll = 1, PlayMultiSlot = 2 };
    static constexpr int AttackPoints = 12;
    static constexpr int Coins = 3;
    static constexpr float CountdownStart = 16;
    // The sharing hook's tier of a bonus total from 500 x the bet per line.
    static constexpr int32_t ShareTier = 4;

    Platform::Handle<Platform::GameObject> _panelMinigame1, _panelMinigame2, _objBocap, _panelAttackPoints,
        _panelMini2Content, _imgTimer, _panelResult;
    Platform::Handle<AnimationControl> _animBocap;
    std::vector<Platform::Handle<BonusObject>> _listBonusObject;
    Platform::Handle<TextNumberHelper> _txtAwardedPrize;
    Platform::Handle<Platform::Text> _txtHitPrize, _txtMini2Prize, _txtTimer, _txtResult;
    Platform::Handle<Platform::Text> _txtMultiplier[Coins];
    Platform::Handle<Platform::Button> _btnCoin[Coins];
    Platform::Handle<Platform::GameObject> _coinEffect[Coins];
    Platform::Handle<Platform::Button> _btnClose, _btnLobby;

    Model::BonusGameData _bonusData;
    int32_t _prizeValue = 0;
    int64_t _awardedPrizeValue = 0;
    int64_t _finalAwardedPrizeValue = 0;
    int32_t _multiplier = 0;
    float _timer = 0;
    int32_t _choseItem = 0;
    int32_t _currentTurn = 0;
    int32_t _totalTurn = 0;
    int32_t _multi0 = 0, _multi1 = 0, _multi2 = 0;
    Platform::Color _colorTextDefault{0, 0, 0, 1};
    Platform::Color _colorTextChosed{1, 0.11764706f, 0.11764706f, 1};
    BonusType _bonusType = BonusType::PlayOne;
    bool _isPlayMinigame1 = false;
    std::vector<int64_t> _listPrizeTrial;

    // The first value of a prize id's group of multipliers (0: not a group).
    static int32_t GroupStart(int32_t prizeId, bool real);
    // The values the two other coins show for a pick: coin index and value, twice.
    static std::array<std::pair<int, int32_t>, 2> OtherCoins(int picked, int32_t multiplier, const std::array<int32_t, 3>& group);

    void StartGame();
    void CheckResultBonusGame(const Platform::Json::Raw& data);
    void ChoseBonusItem(int index);
    void Minigame_2_ChoseItem(int itemId);
    void PlayBonusOneStep();
    void PlayBonusAll();
    void CheckResultTrial();
    void StopBonusgame();
    void ReturnLobby();
    void Init();
    void Reset();
    void SetMultiplier(int32_t prizeId);
    void SetMultiplier_Minigame2();
    void EnableAllItems();
    void DisableAllItems();
    void ResetBocap();
    void ResetAnimBocap();

    Platform::Routine BoCapJumpUp();
    Platform::Routine BocapHitted();
    Platform::Routine BocapAttackAndHide();
    Platform::Routine IEEnableAllItems();
    Platform::Routine SetText(int64_t prize);
    Platform::Routine PlayMinigame_2(int64_t awarded);
    Platform::Routine HideCoin(int coin);
    Platform::Routine ShowPopUpResult();
    Platform::Routine ShowPopUpResultAll();
    Platform::Routine CheckResultPlayAll();
    Platform::Routine RunTime();

    std::string Describe() const override;
    std::string TypeName() const override { return "BonusManager"; }

protected:
    void OnDisable() override { ResetAnimBocap(); }

private:
    // A pick or the play-all sent: its answer is waited for until PickSeconds, then the game
    // closes with "me12" (the next join brings a game the server still holds).
    static constexpr double PickSeconds = 15;
    MessageContext _pick{"Dizuzad bonus pick"};
    // Takes in one step's answer (from the server or the canned record).
    void TakeStep(int32_t prize, int32_t turn, int32_t groupId);
    void SetItemsInteractable(bool on);
    void Animate(const char* state);
    void CountBalanceUp();
    void Send(std::optional<int32_t> itemId);

    bool _found = false;
    Platform::RoutineHandle _enableRoutine;
};

}  // namespace Dizuzad::Managers
