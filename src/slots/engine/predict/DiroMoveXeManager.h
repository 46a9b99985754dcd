#pragma once
// DiroMoveXeManager: the three carts on the track (entry point, first slot for the current
// number, second slot for the previous one, exit point). Each step rolls a new cart in with the
// new number and pushes the older ones along, the roles rotating by the move counter; a dump
// empties the first cart and reloads it once its dump clip has ended; the end of a turn dumps the
// two front carts and sends them off together, then resets the table. Moves take 2 s, positions
// snapped to whole units; the table maps a step's data when its move ends.

#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "slots/engine/predict/PredictRecords.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform
class DiroXeManager;

class DiroMoveXeManager : public Platform::Component {
public:
    static constexpr double MoveSeconds = 2;
    static constexpr float LostMessageSeconds = 5;

    std::array<Platform::Handle<DiroXeManager>, 3> lsXe;
    Platform::Handle<Platform::GameObject> startPosition, firstPosition, secondPosition, endPosition;

    void MoveXeInStartGame(const Predict::GamePlayer& data);
    void MoveXeInStepgame(const Predict::GamePlayer& data, bool isLose);
    void StartMoveXeInStepgame(const Predict::GamePlayer& data, bool isLose);
    void StartDumpCart(int32_t numberInDumpCart);
    void StartEndGame(bool islose);
    void CheckDoThung();
    void StopMove();

    int32_t StepCounter() const { return _step; }
    DiroXeManager* First() const;
    DiroXeManager* Second() const;
    DiroXeManager* Third() const;

    std::string Describe() const override;
    std::string TypeName() const override { return "DiroMoveXeManager"; }

protected:
    void Start() override;

private:
    void RollIn(DiroXeManager* cart, int32_t number);
    void MoveTo(DiroXeManager* cart, const Platform::Handle<Platform::GameObject>& point);
    void AfterMove(std::function<void()> then);

    Platform::Handle<DiroXeManager> _firstXe, _secondXe, _thirdXe;
    int32_t _step = 0;
    bool _isDumpCart = false;
    bool _ending = false;  // the end-of-turn dump is under way
    int32_t _numberInDumpCart = 0;
};
