#pragma once
// SlotReelCycle: the spin cycle of a second-family theme's reel window, five columns of three
// cells (cell k, 0..14, is row k / 5 and column k % 5). A spin turns the columns one by one 0.2 s
// apart, waits for the server's fifteen symbols, stops the columns on them 0.2 s apart and then
// reports the end of the spin:
//
//   the stop check runs 1.5 s after the start and then every 2 s (the result is drawn at a check,
//   the stop sequence starts 0.5 s later); the spin is done 0.2 s after the fifth column stops.
//
// Each spin has one time-out: a spin whose result has not come within the configuration's spin
// time-out (10 s when the configuration does not set it) ends in OnSpinTimedOut. Starting a spin
// stops the previous spin's time-out and routines, and a forced or immediate stop ends its own,
// so an old deadline never aborts a later spin. What a column looks like while it turns, which
// picture a cell shows and who hears of the end are the theme's.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"
#include "slots/engine/IMultiSlotScreen.h"

class SlotReelCycle : public Platform::Component {
public:
    static constexpr int Columns = 5;
    static constexpr int Cells = 15;
    using Layout = std::vector<int32_t>;
    using SpriteSet = std::vector<Platform::SpritePtr>;

    std::array<Platform::Handle<Platform::Image>, Columns> _listImageBlur;
    SpriteSet ListSprite, ListSpriteRoom1, ListSpriteRoom2, ListSpriteRoom3;
    SpriteSet ListSpriteBlur, ListSpriteBlurRoom1, ListSpriteBlurRoom2, ListSpriteBlurRoom3;
    Layout ListSlotItem;
    static const Layout DefaultList1, DefaultList2, DefaultList3;
    Layout DefaultList = DefaultList1;
    double timeOutSecond = 30;

    // Rooms 1..3 choose their pictures (other values keep the current ones); a resting grid at
    // random is shown with a new blur pattern.
    void InitSlotItems(int32_t roomID);
    void OnStartSpin();
    // The result's symbols; a list without fifteen never reaches the cells (the resting grid
    // stands in).
    void GetData(const std::vector<int32_t>& listSlot);
    // The running reels stop on the resting grid at their next check.
    void ForceStopSpin();
    // The resting grid at once, every column still.
    void StopSpinImediate();
    void StopTimeOut();
    void StopSpin();
    void RandomDefaultList();
    void SetRandomBlur();
    // Cell k shows picture id - 1 of the current set.
    void ShowLayout(const Layout& ids);

    bool IsGetData() const { return _isGetData; }
    bool IsSetItemDone() const { return _setItemDone; }
    bool IsSpinning() const { return spinning_; }
    std::string Describe() const override;

protected:
    // Column 1 starts at once (else 0.2 s after the start, like the others after it); the
    // time-out sums frame times (else one timed wait).
    SlotReelCycle(bool firstColumnAtOnce, bool timeOutByFrames)
        : firstColumnAtOnce_(firstColumnAtOnce), timeOutByFrames_(timeOutByFrames) {}

    // Reads the theme's spin time-out (SlotManagerBase::SpinSeconds); the theme's Start calls it.
    void ReadTimeOut(SlotGame game);
    virtual void SetColumnSpinning(int column, bool spinning) = 0;
    virtual Platform::Image* CellImage(int cell) const = 0;
    virtual void PlaySpinSound() = 0;
    virtual void OnReelsStopped() = 0;
    virtual void OnSpinTimedOut() = 0;

private:
    void ResetStatus();
    void StopRoutine(Platform::RoutineHandle& handle);
    Platform::Routine RunColumns();
    Platform::Routine CheckStop();
    Platform::Routine StopSequence();
    Platform::Routine TimeOutSpin();

    bool firstColumnAtOnce_;
    bool timeOutByFrames_;
    bool _isGetData = false;
    bool _setItemDone = false;
    bool spinning_ = false;
    Layout shown_;
    Platform::RoutineHandle runRoutine_, checkRoutine_, stopRoutine_, timeOutRoutine_;
};
