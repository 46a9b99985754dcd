#pragma once
// AnimationDiceBauCuaManager: the dice of the Bau Cua window. A dice push rolls the three dice;
// the roll's end event (not a timer) marks the board's won and lost gates, sets the badges and
// shows the three faces. A roll cut short by hiding the window replays when it is shown again.
// A dice text that is not exactly three faces 1 to 6 rolls nothing (logged).

#include <optional>
#include <string>
#include <vector>

#include "core/AnimationControl.h"
#include "minigames/frame/CurrentResultBauCua.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"

class BetGateBauCuaManager;

class AnimationDiceBauCuaManager : public Platform::Component {
public:
    static constexpr const char* RollState = "Roll";
    static constexpr float RollSeconds = 2;

    Platform::Handle<BetGateBauCuaManager> betGateBauCuaManager;
    Platform::Handle<Platform::GameObject> animationDice, panelDiceResult;
    Platform::Handle<AnimationControl> animationControl;
    std::vector<Platform::Handle<Platform::Image>> lsImgDice;
    std::vector<Platform::SpritePtr> lsSprite;  // index = face - 1
    std::optional<CurrentResultBauCua> currentResult;
    bool isPlay = false;

    void ShowAnimationDice(const CurrentResultBauCua& r);
    void DisableAnimation();
    void FinishDice(const std::string& name);

    // The dice object of the window under `parent`, inactive, with its roll and result panel.
    static AnimationDiceBauCuaManager* Build(Platform::GameObject* parent, BetGateBauCuaManager* board);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "AnimationDiceBauCuaManager"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { isPlay = false; }
};
