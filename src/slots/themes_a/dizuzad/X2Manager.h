#pragma once
// Dizuzad::X2Manager: the double-up game. The player breaks one of four shields: a won step makes
// the stake trunc(stake x 1.99), a lost one loses it, at most three steps a turn, and after each
// win the player goes on or stops and collects. In real play the server decides each step; in
// trial play the client draws it at even odds and sends nothing. The numbers shown are display
// only: the money is the server's.

#include <array>
#include <cstdint>
#include <vector>

#include "core/MessageContext.h"
#include "core/TextNumberHelper.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "slots/themes_a/dizuzad/X2ItemObject.h"

namespace Dizuzad {

class X2Manager : public Platform::Component {
public:
    static constexpr int Items = 4;
    static constexpr int MaxSteps = 3;
    static constexpr double AnswerDelay = 0.1, StepShowDelay = 2, LoseCloseDelay = 4, FinishDelay = 2, PopupSeconds = 5;
    // A real pick's answer is waited for this long; then the player is told and the panel
    // closes (the server keeps the turn, which a join resumes).
    static constexpr double StepAnswerSeconds = 10;

    static inline Platform::Handle<X2Manager> Instance;

    std::vector<Platform::Handle<Platform::GameObject>> listBtn;
    std::vector<Platform::Handle<X2ItemObject>> listX2Object;
    std::vector<Platform::Handle<Platform::GameObject>> listObject;
    Platform::Handle<Platform::GameObject> ItemTemplate, PanelContent, PanelPopUpResult;
    Platform::Handle<Platform::Button> BtnX2, BtnStop;
    Platform::Handle<Platform::Text> TxtNotify, TxtResult;
    Platform::Handle<TextNumberHelper> TxtstartBetValue, TxtX2Value;
    Platform::SpritePtr SprMiniItem1, SprMiniItem2;

    // The next stake of a won step: at a turn's start in double precision, after a step's answer
    // in single precision (which rounds large stakes), truncated toward zero either way.
    static int64_t NextStakeAtStart(int64_t stake);
    static int64_t NextStakeAfterStep(int64_t stake);
    // The shields that show the win image for a pick (the other two show the lose image).
    static std::array<int, 2> WinShields(bool win, int picked);

    void StartGame();
    void ResetItem();
    void AddItem();
    void ChoseX2Item(int id);
    void CheckResultTrial();
    Platform::Routine CheckResult();
    void ResultWin();
    void ResultLose();
    Platform::Routine ShowResultOneStep(bool win);
    void Set_ItemImage(bool win, int itemID);
    void SetItem_Win(X2ItemObject* item);
    void SetItem_Lose(X2ItemObject* item);
    Platform::Routine StopX2Game();
    void OnClick_X2_Next();
    void OnClick_StopX2Game(bool isCallhub);
    Platform::Routine ShowResultPopUp();
    Platform::Routine FinishX2Game();
    void Close_PopUp();

    int64_t StartValue() const { return _startX2Value; }
    int64_t X2Value() const { return _x2Value; }
    int32_t CurStep() const { return _curStep; }

    std::string Describe() const override;
    std::string TypeName() const override { return "X2Manager"; }

protected:
    void OnEnable() override {
        if (!Instance) Instance = Platform::Handle<X2Manager>(this);
    }
    // Hidden (the theme left or minimised), nothing waits for an answer here any more.
    void OnDisable() override { _step.End(); }

private:
    void SetShieldsInteractable(bool on);
    void Abandon();

    int64_t _startX2Value = 0;
    int64_t _x2Value = 0;
    int32_t _tmpId = 0;
    bool _isWin = false;
    int32_t _curStep = 0;
    // The real pick whose answer the shields wait for: an answer with no pick awaited (again,
    // or after the deadline) changes nothing here.
    MessageContext _step{"Dizuzad double-up step"};
    MessageKey _asked = 0;
};

}  // namespace Dizuzad
