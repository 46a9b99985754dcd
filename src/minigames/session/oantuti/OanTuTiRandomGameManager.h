#pragma once
// OanTuTiRandomGameManager: the coin round after the hand rounds. While it is played the coin
// tosses; at its result each side shows its coin face (face up gold, face down silver) and the
// side whose coin the server drew (the entry marked IsRandom) has it shown as the result, with the
// win effect moved onto it.

#include "minigames/session/oantuti/OttRecords.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class OanTuTiRandomGameManager : public Platform::Component {
public:
    Platform::Handle<Platform::Image> imgMyCoin, imgEnemyCoin, imgResult;
    Platform::Handle<Platform::Text> txtMyName, txtEnemyName;
    Platform::Handle<Platform::GameObject> animationCoin, effectWin;
    Platform::SpritePtr goldSprite, silverSprite;

    void ShowRandomGame(const Model::OanTuTi::OttMatch& match);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "OanTuTiRandomGameManager"; }

protected:
    void Start() override;

private:
    bool _spritesTaken = false;
};
