#pragma once
// OanTuTiStartRoundManager: the start-of-round panel. Round 1 of a solo match takes the stake from
// the local balance and shows it; later rounds show the round number. Its animation lasts the
// phase's TimeElapse + 1 seconds: T = a quarter of it in round 1 (the start banner first), a third
// later; the round information slides in over T, stays T, slides out over T and hides.

#include "minigames/session/oantuti/OttRecords.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class OanTuTiStartRoundManager : public Platform::Component {
public:
    Platform::Handle<Platform::GameObject> txtStart, objInformationRound;
    Platform::Handle<Platform::Text> txtRound, txtRoundArena;
    Platform::Handle<Platform::Image> imgMode;

    void LoadStartBattle(const Model::OanTuTi::OttMatch& match);
    // The animation's step time for `timeElapse` in `round`.
    static float StepTime(int timeElapse, int round);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "OanTuTiStartRoundManager"; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    Platform::Routine IEPlayAnimationLoadBattle(bool solo, int round, float step);

    Platform::Handle<Platform::Transform> _rectUp, _rectDown;
    Platform::Vector2 _startPositionTextRound{}, _startPositionMode{};
    bool _positionsTaken = false;
    Platform::RoutineHandle _IEPlayAnimationLoadBattle;
};
