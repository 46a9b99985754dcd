#pragma once
// PanelCalling: a calling overlay: calling out or in (20 s each to be answered) and a busy state
// that closes itself after 3 s; when its countdown runs out it reports the time-out to the
// voice-chat manager and hides. The chat window shows its incoming part as a banner when a call
// comes while another conversation is open; there the manager's own wait ends the call.

#include <functional>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class PanelCalling : public Platform::Component {
public:
    static constexpr float CallSeconds = 20, BusySeconds = 3;

    Platform::Handle<Platform::GameObject> PanelCallingTo, PanelCallingFrom, PanelBusy;
    Platform::Handle<Platform::Text> TxtCallTo, TxtCallFrom;
    Platform::Handle<Platform::Button> BtnStopCall, BtnAnswerYes, BtnAnswerNo;
    // Runs after the player accepted here (the window opens the caller's conversation).
    std::function<void()> OnAnswered;

    void ShowCallingTo(const std::string& toUser);
    // Without `countDown` (the window's banner) the voice-chat manager's own wait ends the call.
    void ShowCallingFrom(const std::string& fromUser, bool countDown = true);
    void ShowCallBusy();
    void HideCallingTo();
    void HideCallingFrom();
    void HideCallingBusy();
    void OnClickStopCall();
    void OnClickAnswerYes();
    void OnClickAnswerNo();
    // Restarts the countdown from `time` seconds.
    void RunTimeOut(float time);

    float TimeLeft() const { return _callTimeWait; }
    std::string TypeName() const override { return "PanelCalling"; }

protected:
    // The buttons answer from the frame the banner first shows in.
    void Awake() override;

private:
    Platform::Routine Countdown(float time);
    void StopCountdown();

    float _callTimeWait = CallSeconds;
    bool _running = false;
    Platform::RoutineHandle _countdown;
};
