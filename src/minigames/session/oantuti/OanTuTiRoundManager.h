#pragma once
// OanTuTiRoundManager: the hand-round panel. While a round is played the player picks rock, paper
// or scissors (and may change it until the round ends: every pick goes to the server, the pick
// shown pressed is the one the server acknowledged last); the countdown runs with its clock. At
// the round's result both hands shake for half the phase's seconds, then both hands, the round
// marks of each side (auto-played rounds marked) and the round's outcome are shown. The quick-chat
// bubbles of both sides show emoticons or texts.
//
// A pick made before the panel was hidden (a mode switch, the window closed, a repeated phase) is
// sent again when the same match's round is loaded again, per mode; a new match forgets it.

#include <cstdint>
#include <string>
#include <vector>

#include "minigames/frame/OanTuTiTypes.h"
#include "minigames/session/oantuti/OttRecords.h"
#include "minigames/session/oantuti/TimerCount.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class OanTuTiRoundManager : public Platform::Component {
public:
    Platform::Handle<Platform::Button> BtnRock, BtnPaper, BtnScissors, btnChat;
    Platform::Handle<Platform::Image> imgMyResult, imgEnemyResult;
    Platform::Handle<Platform::GameObject> animationShakeMyHand, animationShakeEnemyHand;
    Platform::Handle<TimerCount> timerCount;
    std::vector<Platform::SpritePtr> lsMyResultSprite, lsEnemySprite;  // by choice - 1
    std::vector<Platform::Handle<Platform::Image>> lsMyStatus, lsEnemyStatus;  // a mark a round
    Platform::Handle<Platform::GameObject> panelChat;
    Platform::Handle<Platform::Image> imgMyEmoChat, imgEnemyEmoChat;
    Platform::Handle<Platform::GameObject> myTextChat, enemyTextChat;
    std::vector<Platform::SpritePtr> lsEmoSprite;  // "_ie-1" to "_ie-5"
    Platform::Handle<Platform::Text> txtMyChat, txtEnemyChat, txtResult;

    void LoadBattle(const Model::OanTuTi::OttMatch& match);
    void ShowResultRound(const Model::OanTuTi::OttMatch& match);
    void ResultPlay(int32_t code);
    void ShowChat(const Model::OanTuTi::OttMessenger& message);
    void ChosseResult(OTT_PLAY_RESULT value);
    // The outcome text of a round for the player's and the opponent's hands.
    static std::string ConvertResult(OTT_PLAY_RESULT my, OTT_PLAY_RESULT enemy);
    // Its colour: a win green, a loss red, a draw (or hands that are no round's) white.
    static Platform::Color ResultColor(OTT_PLAY_RESULT my, OTT_PLAY_RESULT enemy);
    Platform::Button* ConvertButtonPlay(OTT_PLAY_RESULT value) const;
    void ToggleChat();

    OTT_PLAY_RESULT LastChoose() const { return _lastChoose; }
    OTT_PLAY_RESULT SavedChoose(OTT_MODE mode) const { return mode == OTT_MODE::ARENA ? _lastChooseArena : _lastChooseSolo; }

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "OanTuTiRoundManager"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Routine IEShowResult(Model::OanTuTi::OttMatch match);
    void TakeStatusSprites();
    void SetButtonsUsable();
    OTT_MODE WindowMode() const;

    Platform::SpritePtr _autoStatusSprite, _norStatusSprite;
    bool _statusTaken = false;
    Platform::Handle<Platform::Image> _imgAuto;
    Platform::RoutineHandle _IEShowResult;
    int64_t _gameSessionIDSolo = 0, _gameSessionIDArena = 0;
    OTT_PLAY_RESULT _lastChoose = OTT_PLAY_RESULT::NONE;
    OTT_PLAY_RESULT _lastChooseSolo = OTT_PLAY_RESULT::NONE, _lastChooseArena = OTT_PLAY_RESULT::NONE;
};
