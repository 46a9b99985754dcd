#pragma once
// OanTuTiEndBattleManager: the end of a match: the win and lose banners over the two sides, the
// prize of a solo match (credited locally when the player won), leave and play again; and auto
// play, which joins the same solo room again when the server lets the player out of a finished
// match (LEAVE) while its toggle is on.

#include "minigames/session/oantuti/OttRecords.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

class OanTuTiEndBattleManager : public Platform::Component {
public:
    Platform::Handle<Platform::Button> btnEnd, btnContinues;
    Platform::Handle<Platform::GameObject> WinEffect, LoseEffect;
    Platform::Handle<Platform::Toggle> togAutoPlay;
    Platform::Handle<Platform::Text> txtEnd, txtCountinues;
    Platform::Vector2 MyEffectPosition{}, EnemyEffectPosition{};
    Platform::Handle<Platform::GameObject> holder;  // the object that holds the panel, when another

    void LoadResultEndGame(const Model::OanTuTi::OttMatch& match);
    void IsPlayContinues(const Model::OanTuTi::OttMatch& match);
    void EndGameEvent();
    void Continues();
    void ExitGame();
    void SetAutoPlay(bool on);
    bool AutoPlay() const { return togAutoPlay && togAutoPlay->IsOn(); }

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "OanTuTiEndBattleManager"; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    Platform::Handle<Platform::Text> txtText;  // the prize on the win banner
    bool _won = false;
};
