/*
 * Fills the finished-call row with the duration kept by the manager and the present local time as
 * the end of the call.
 */
#include "voice/ui/CallStopedElement.h"

#include <cstdio>
#include <ctime>

#include "core/VerrinLocalization.h"
#include "voice/chat/VChatManager.h"

void CallStopedElement::FindOwn() {
    _txtCreateTime = Child<Platform::Text>("Content/TxtCreateTime");
    _txtTimeCall = Child<Platform::Text>("Content/TxtTime");
}

void CallStopedElement::SetInfo() {
    SetAvatarAndTitle(nullptr, VerrinLocalization::GetTranslationText("vc28"));
    VChatManager* m = Manager();
    // Read before the reset below, which keeps this duration from showing in a later row; without
    // a manager it is zero.
    if (_txtTimeCall) _txtTimeCall->SetText(m ? m->TimeCall : std::string("00:00:00"));
    if (m) m->TimeCall = "00:00:00";
    // The end of the call in local time, on a 24-hour clock.
    const std::time_t now = std::chrono::system_clock::to_time_t(m ? m->Clock() : std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // Gives for example "14:05 09/03/2024", 16 characters, well within the buffer.
    std::strftime(text, sizeof text, "%H:%M %d/%m/%Y", &local);
    if (_txtCreateTime) _txtCreateTime->SetText(text);
}
