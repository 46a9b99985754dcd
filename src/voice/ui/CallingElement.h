#pragma once
// CallingElement: the call-in-progress row with its running clock: once a second while the row
// is calling and shown, the clock text shows the time since the call started and is copied into
// the manager's TimeCall (the duration the finished row shows); a row hidden meanwhile (the
// window minimised) catches up when shown again. The pause and play buttons have no action.

#include <cstdint>
#include <string>

#include "platform/engine/core/Routine.h"
#include "voice/ui/CallRow.h"

class CallingElement : public CallRow {
public:
    static constexpr float Height = 100;
    CallingElement() : CallRow(Height) {}
    void SetInfo(const std::string& name);
    void OnClickStopCall();
    // Brings the clock (and the manager's TimeCall) up to now, shown or not.
    void CatchUp() {
        if (_isCalling) ShowElapsed();
    }
    // "HH:MM:SS", the hours at least two digits and unbounded.
    static std::string FormatTime(int64_t second);

    int32_t RunTime() const { return _runTime; }
    std::string TimeText() const { return _txtRunTime ? _txtRunTime->GetText() : std::string(); }
    std::string TypeName() const override { return "CallingElement"; }

protected:
    void FindOwn() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Routine Clock();
    void StartClock();
    void StopClock();
    void ShowElapsed();

    int32_t _runTime = 0;
    double _startTime = 0;  // engine time at the start of the call
    bool _isCalling = false;
    bool _clockRunning = false;
    Platform::Handle<Platform::Text> _txtRunTime;
    Platform::Handle<Platform::Button> _btnStopCall, _btnPause, _btnPlay;
    Platform::RoutineHandle _clock;
};
