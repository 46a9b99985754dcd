#pragma once
// Dancing::Managers::BonusManager: the Dancing bonus pick game. Stage 1 is TotalTurn - 1 picks
// among twelve balls, each pick sending the ball's own id and showing the server's prize on it;
// stage 2 is one pick of three hats that reveals the multiplier from the game's group (prize id
// 25, 26, 27 give 3-5, 2-4, 1-3). The game's total and multiplier are the server's, taken from the
// record's last item when the game starts. In auto spin an unseen 16 s timer on frame time plays
// the whole game in one request. The end credits nothing: the server already has.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/MessageContext.h"
#include "core/TextNumberHelper.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/json/Raw.h"
#include "slots/themes_a/dancing/BonusObject.h"
#include "slots/themes_a/dancing/GamePlayer.h"

namespace Dancing::Managers {

class BonusManager : public Platform::Component {
public:
    enum class BonusType { PlayOne = 0, PlayAll = 1 };
    static constexpr int Balls = 12;
    static constexpr int Columns = 4;
    static constexpr int Hats = 3;
    static constexpr float PlayAllSeconds = 16;
    static constexpr double ReEnableSeconds = 3;
    static constexpr int32_t ShareTier = 4;

    static inline Platform::Handle<BonusManager> Instance;

    Platform::Handle<Platform::GameObject> PanelContent;
    // Makes one ball under the given parent (the scene's ball template).
    std::function<BonusObject*(Platform::GameObject* parent)> BallTemplate;
    std::array<Platform::Handle<BonusObject>, Balls> ListBonusObject;
    std::vector<Platform::SpritePtr> BallSprites;
    Model::BonusGameData BonusData;
    int32_t _prizeValue = 0;
    int64_t _awardedPrizeValue = 0;
    int64_t _finalAwardedPrizeValue = 0;
    int32_t _multiplier = 0;
    Platform::Handle<TextNumberHelper> TxtawardedPrize;
    Platform::Handle<Platform::Text> TxtMini2Prize;
    float _timer = 0;
    int32_t _choseItem = 0;
    int32_t _currentTurn = 0;
    int32_t _totalTurn = 0;
    int32_t _multi0 = 0, _multi1 = 0, _multi2 = 0;
    Platform::Color _colorTextDefault{0.5882353f, 0.5882353f, 0.54901963f, 1};
    Platform::Color _colorTextChosed{1, 0.972549f, 0, 1};
    Platform::Handle<Platform::GameObject> PanelMinigame1, PanelMinigame2, PopUpResult;
    std::array<Platform::Handle<Platform::Text>, Hats> TxtMultiplier;
    std::array<Platform::Handle<Platform::Button>, Hats> BtnHat;
    Platform::Handle<Platform::Button> BtnClose;
    Platform::Handle<Platform::Text> TxtResult;
    BonusType _bonusType = BonusType::PlayOne;
    bool _isPlayMinigame1 = false;
    std::vector<int64_t> _listPrizeTrial;

    // Where ball `index` (0 ... 11) sits: rows of four, the middle row shifted right.
    static Platform::Vector3 BallPosition(int index);
    // The first value of a group of three multipliers (0: not a group, the group stays).
    static int32_t GroupStart(int32_t prizeId, bool real);

    void StartGame();
    void AddItem();
    void Chose_BonusItem(BonusObject* ball);
    void Minigame_2_ChoseItem(int hat);
    void PlayBonusOneStep(int32_t itemID);
    void PlayBonusAll();
    void CheckResultBonusGame(const Platform::Json::Raw& data);
    void CheckResultTrial();
    void SetText(int64_t prize);
    void SetMultiplier(int32_t prizeId);
    void SetMultiplier_Minigame2();
    void Enable_All_Bonus_Button();
    void Disable_All_Bonus_Button();
    void ResetObject();
    void StopBonusgame();
    void Reset();
    // The lowest id 1 ... TotalTurn - 1 not yet picked, 0 when none.
    int32_t GetNextSelectID() const;

    Platform::Routine PlayMinigame_2(int64_t awarded);
    Platform::Routine HideItemMini2(int hat);
    Platform::Routine EnableBonusButton();
    Platform::Routine ShowPopUpResult();
    Platform::Routine ShowPopUpResultAll();
    Platform::Routine CheckResultPlayAll();

    std::string Describe() const override;
    std::string TypeName() const override { return "BonusManager"; }

protected:
    void Start() override;
    void Update() override;

private:
    // A pick or the play-all sent: its answer is waited for until PickSeconds, then the game
    // closes with "me12" (the next join brings a game the server still holds).
    static constexpr double PickSeconds = 15;
    MessageContext _pick{"Dancing bonus pick"};
    void AwaitPick();
    void TakeStep(const Model::BonusGameData& step);
    void CountBalanceUp(int64_t goldBalance);
    // A record that cannot be played ends the game and resumes the one before.
    void Abandon(const std::string& why);
};

}  // namespace Dancing::Managers
