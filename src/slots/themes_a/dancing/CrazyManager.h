#pragma once
// Dancing::Managers::CrazyManager: the crazy game. Real-play spins collect up to five letters;
// when the server opens the game, a board of 24 closed boxes shows. The server fixes the steps
// and what each gives: a pick only says which box opens for the next step (it sends the step's
// number, whichever box). Each step adds its prize to a running total and its multiplier
// (truncated) to a running multiplier that starts at 1; the result line is total x multiplier
// (x 10 for a crazy game) = the server's prize. In auto spin the server plays the whole game when
// no box is picked within 15 s. A joined game under way is rebuilt from the record; entries the
// record lacks or that name no box or picture are skipped.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/BSingleton.h"
#include "core/MessageContext.h"
#include "core/TextNumberHelper.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/json/Raw.h"
#include "slots/themes_a/dancing/AccumulateGame.h"
#include "slots/themes_a/dancing/CrazyObject.h"

namespace Dancing::Managers {

class CrazyManager : public BSingleton<CrazyManager> {
public:
    static constexpr int Boxes = 24;
    static constexpr int Columns = 6;
    static constexpr int Letters = Model::AccumulateGame::MaxLetters;
    static constexpr int PlayAllSeconds = 15;
    static constexpr double ReEnableSeconds = 3;
    static constexpr double ResultSeconds = 2;
    static constexpr double ResultFillSeconds = 0.1;
    static constexpr double PlayAllCloseSeconds = 2;
    static constexpr double StepSeconds = 15;
    static constexpr int32_t ShareTier = 6;
    static constexpr int64_t ShareTimesBet = 500;

    std::array<Platform::Handle<Platform::Image>, Letters> ImagesTichLuy;
    int32_t _countLetter = 0;
    Platform::Handle<Platform::GameObject> PanelCrazy, PanelContent;
    // Makes one box under the given parent (the scene's box template).
    std::function<CrazyObject*(Platform::GameObject* parent)> BoxTemplate;
    std::array<Platform::Handle<CrazyObject>, Boxes> listCrazyObject;
    std::vector<Platform::SpritePtr> SprBox, SprItems;
    Model::AccumulateGame AccumulateData;
    int32_t _currentStep = 0;
    int32_t _totalStep = 0;
    int32_t _choseItem = 0;
    int64_t _totalPrize = 0;
    int32_t _totalMultiplier = 1;
    int32_t _isCrazy = 0;
    Platform::Handle<TextNumberHelper> TxtTotalPrize;
    Platform::Handle<Platform::Text> TxtMultiplier;
    Platform::Handle<Platform::GameObject> PanelResult;
    Platform::Handle<Platform::Text> TxtResult;
    Platform::Handle<Platform::Button> BtnClose;
    float _timer = 0;
    bool _isPlayAll = false;

    // Where box `index` (0 ... 23) sits: six columns, four rows.
    static Platform::Vector3 BoxPosition(int index);
    // The result line after picks: the running total and multiplier, then the server's prize.
    static std::string ResultLine(int64_t total, int32_t multiplier, bool crazy, int64_t prize);

    // The letters of a join or real-play spin record; an absent record leaves them.
    void CheckCrazyGame(const Platform::Json::Raw& accumulate);
    void CheckCrazyGame(const Model::AccumulateGame& game);
    void StartCrazyGame();
    void AddBoxItems();
    void ChoseCrazyItem(int index);
    // Asks the next step for a pick; false when there is none to ask (after the last, or no hub).
    bool PlayCrazyOneStep(int Id);
    // The server refused the step asked for the box at `picked`.
    void Refused(int picked);
    void PlayCrazyAll();
    // A step's answer, or the whole game when the server played it.
    void CheckResultAccumulate(const Platform::Json::Raw& data);
    void CheckResultAccumulate(const Model::AccumulateGame& data);
    void UpdateResultOneStep();
    void CloseGame();
    void Reset();
    void DisableAllCrazyButton();
    void EnableAllCrazyButton();

    Platform::Routine ShowResult();
    Platform::Routine IeEnableAllCrazyButton();
    Platform::Routine StartTimer();
    // Waits 5 s and starts the game; nothing starts it.
    Platform::Routine IEStartCrazyGame();

    std::string Describe() const override;
    std::string TypeName() const override { return "CrazyManager"; }

protected:
    void Start() override;

private:
    // A record that cannot be played ends the game and resumes the one before.
    void Abandon(const std::string& why);
    void StopTimer();
    Platform::Button* BoxButton(int index) const;

    Platform::RoutineHandle _timerRoutine, _resultRoutine;
    // A pick or the play-all sent: its answer is waited for until StepSeconds, then the board
    // closes with "me12" (the next join brings a game the server still holds).
    MessageContext _step{"Dancing crazy step"};
    void AwaitStep();
};

}  // namespace Dancing::Managers
