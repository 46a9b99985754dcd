/*
 * Shows the outgoing, incoming and busy parts of a call and closes them by a single shared
 * countdown. Each Show method opens its part and sets the countdown, each Hide method closes it
 * and stops the countdown, and the button handlers tell the voice-chat manager before hiding.
 */
#include "voice/ui/PanelCalling.h"

#include "lobby/LayoutKit.h"
#include "voice/chat/VChatManager.h"
#include "voice/ui/ChatUi.h"

namespace {
VChatManager* VoiceChat() { return VChatManager::Instance.Get(); }
}  // namespace

void PanelCalling::Awake() {
    LayoutKit::Bind(this, BtnStopCall, &PanelCalling::OnClickStopCall);
    LayoutKit::Bind(this, BtnAnswerYes, &PanelCalling::OnClickAnswerYes);
    LayoutKit::Bind(this, BtnAnswerNo, &PanelCalling::OnClickAnswerNo);
}

void PanelCalling::ShowCallingTo(const std::string& toUser) {
    ChatUi::Show(PanelCallingTo.Get(), true);
    if (TxtCallTo) TxtCallTo->SetText(toUser);
    RunTimeOut(CallSeconds);
}

void PanelCalling::ShowCallingFrom(const std::string& fromUser, bool countDown) {
    ChatUi::Show(PanelCallingFrom.Get(), true);
    if (TxtCallFrom) TxtCallFrom->SetText(fromUser);
    // Without a countdown of its own, one still running from an earlier state has to stop, or it
    // would close this banner.
    if (countDown) RunTimeOut(CallSeconds);
    else StopCountdown();
}

void PanelCalling::ShowCallBusy() {
    ChatUi::Show(PanelCallingTo.Get(), false);
    ChatUi::Show(PanelBusy.Get(), true);
    RunTimeOut(BusySeconds);
}

void PanelCalling::HideCallingTo() {
    ChatUi::Show(PanelCallingTo.Get(), false);
    StopCountdown();
}

void PanelCalling::HideCallingFrom() {
    ChatUi::Show(PanelCallingFrom.Get(), false);
    StopCountdown();
}

void PanelCalling::HideCallingBusy() {
    ChatUi::Show(PanelBusy.Get(), false);
    StopCountdown();
}

void PanelCalling::OnClickStopCall() {
    if (auto* m = VoiceChat()) m->CallCancel();
    HideCallingTo();
}

void PanelCalling::OnClickAnswerYes() {
    // Copied first, so the callback still runs if the manager's handling replaces or clears the
    // member.
    auto answered = OnAnswered;
    if (auto* m = VoiceChat()) m->OnClickAnswerYes();
    HideCallingFrom();
    if (answered) answered();
}

void PanelCalling::OnClickAnswerNo() {
    if (auto* m = VoiceChat()) m->CallAnswerNo();
    HideCallingFrom();
}

void PanelCalling::RunTimeOut(float time) {
    StopCountdown();
    _callTimeWait = time;
    // No coroutine is started on an inactive object; the time set above is still what TimeLeft
    // reports.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    _countdown = StartCoroutine(Countdown(time));
    _running = true;
}

void PanelCalling::StopCountdown() {
    if (_running) StopCoroutine(_countdown);
    _running = false;
}

Platform::Routine PanelCalling::Countdown(float time) {
    _callTimeWait = time;
    // Counts in whole seconds: 3 takes three waits, and 2.5 would also take three.
    while (_callTimeWait > 0) {
        co_await Platform::WaitForSeconds(1);
        _callTimeWait -= 1;
    }
    // Cleared before the manager is told, so a Hide method called from there does not try to stop
    // the coroutine that is running it.
    _running = false;
    if (auto* m = VoiceChat()) m->CallStopTimeOut();
    for (auto* panel : {&PanelCallingTo, &PanelCallingFrom, &PanelBusy}) ChatUi::Show(panel->Get(), false);
}
