/*
 * Runs the clock of a call in progress. SetInfo notes the start time and starts a coroutine that
 * wakes at each full second, and ShowElapsed works out the time from that start, so hiding the row
 * or waking late loses nothing. The calling flag says whether the call goes on, the running flag
 * whether a coroutine exists.
 */
#include "voice/ui/CallingElement.h"

#include <cstdio>

#include "core/Utils.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "voice/chat/VChatManager.h"
#include "voice/ui/VChatUIManager.h"

std::string CallingElement::FormatTime(int64_t second) {
    if (second < 0) second = 0;
    char text[40];
    // 3725 seconds give 1, 2 and 5, so "01:02:05"; 360000 give "100:00:00".
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(second / 3600),
                  static_cast<long long>(second % 3600 / 60), static_cast<long long>(second % 60));
    return text;
}

void CallingElement::FindOwn() {
    _txtRunTime = Child<Platform::Text>("Content/TxtTime");
    _btnStopCall = Child<Platform::Button>("Content/BtnStop");
    _btnPause = Child<Platform::Button>("Content/BtnPause");
    _btnPlay = Child<Platform::Button>("Content/BtnPlay");
}

void CallingElement::SetInfo(const std::string& name) {
    SetAvatarAndTitle(nullptr, Utils::FormatPhrase("vc33", {name}));
    OnPress(_btnStopCall, static_cast<void (CallRow::*)()>(&CallingElement::OnClickStopCall));
    _isCalling = true;
    _runTime = 0;
    _startTime = Platform::Time::time();
    if (_txtRunTime) _txtRunTime->SetText("00:00:00");
    // Showing a reused row may already have started a clock through OnEnable; it is dropped so
    // that only one runs.
    StopClock();
    StartClock();
}

void CallingElement::StartClock() {
    // OnEnable and SetInfo both come here, so the running flag prevents a second coroutine.
    if (!_isCalling || _clockRunning || !GetGameObject()->ActiveInHierarchy()) return;
    _clock = StartCoroutine(Clock());
    _clockRunning = true;
}

// The clock counts from the start of the call, so the time the row spent hidden is counted too.
void CallingElement::ShowElapsed() {
    // The small addition keeps a wake-up just short of a second from losing it: 5.9999995 counts
    // as 6.
    const auto seconds = static_cast<int32_t>(Platform::Time::time() - _startTime + 1e-6);
    if (seconds == _runTime) return;
    _runTime = seconds;
    const std::string text = FormatTime(_runTime);
    if (_txtRunTime) _txtRunTime->SetText(text);
    if (auto* m = Manager()) m->TimeCall = text;
}

Platform::Routine CallingElement::Clock() {
    ShowElapsed();
    for (;;) {
        // Waits only for the rest of the current second: at 5.3 seconds, with 5 shown, that is
        // 0.7, so delays do not add up.
        co_await Platform::WaitForSeconds(static_cast<float>(_runTime + 1 - (Platform::Time::time() - _startTime)));
        if (!_isCalling) break;
        ShowElapsed();
    }
    _clockRunning = false;
}

void CallingElement::StopClock() {
    if (_clockRunning) StopCoroutine(_clock);
    _clockRunning = false;
}

void CallingElement::OnEnable() { StartClock(); }
void CallingElement::OnDisable() { _clockRunning = false; }  // a hidden row's routines end with it; shown again, it resumes

void CallingElement::OnClickStopCall() {
    // Cleared first, so showing the row again cannot restart the clock.
    _isCalling = false;
    StopClock();
    if (auto* window = Window()) window->OnClickCallStop();
}
