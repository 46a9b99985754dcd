/*
 * Runs the meter's remaining time down on screen. OnEnable reads the time from the player record,
 * parses it, shows the texts as sent and starts RunTime, which calls Tick after each wait. Tick
 * changes the three counters first and the texts second; when the hours run out it hides the
 * object, which also ends the RunTime loop.
 */
#include "slots/themes_a/dizuzad/CountDownTimer.h"

#include <charconv>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "slots/themes_a/dizuzad/DizuzadManager.h"
#include "slots/themes_a/dizuzad/TichLuyManager.h"
#include "slots/themes_a/dizuzad/Ui.h"

namespace Dizuzad {

using Ui::SetText;

std::optional<CountDownTimer::Hms> CountDownTimer::ParseTimeSpan(const std::string& text) {
    Hms out{};
    int32_t* values[3] = {&out.hours, &out.minutes, &out.seconds};
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const size_t end = i < 2 ? text.find(':', start) : text.size();
        // Refuses a missing or empty part, as in "1:2" or "1::5". The last part runs to the end of
        // the text, so "1:2:3:4" leaves "3:4" and fails below, where the number must use up its
        // whole part.
        if (end == std::string::npos || end == start) return std::nullopt;
        const std::string part = text.substr(start, end - start);
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), *values[i]);
        if (ec != std::errc() || ptr != part.data() + part.size() || *values[i] < 0) return std::nullopt;
        out.texts[i] = part;
        start = end + 1;
    }
    return out;
}

void CountDownTimer::OnEnable() {
    if (!Instance) Instance = Platform::Handle<CountDownTimer>(this);
    if (!_found) {
        _found = true;
        auto find = [this](const char* name) {
            Platform::GameObject* go = GetGameObject()->Find(name);
            return Platform::Handle<Platform::Text>(go ? go->GetComponent<Platform::Text>() : nullptr);
        };
        _textHour = find("TextHour");
        _textMin = find("TextMin");
        _textSec = find("TextSec");
    }
    DizuzadManager* root = DizuzadManager::Current();
    const std::string span = root && root->GamePlayer ? root->GamePlayer->AccumulateGame.TimeSpan : std::string();
    const auto hms = ParseTimeSpan(span);
    if (!hms) {
        Platform::Log::Warning("Dizuzad: accumulate time left \"" + span + "\" is not h:m:s; count-down hidden");
        GetGameObject()->SetActive(false);
        return;
    }
    SetText(_textHour, hms->texts[0]);
    SetText(_textMin, hms->texts[1]);
    SetText(_textSec, hms->texts[2]);
    _hourLeft = hms->hours;
    _minLeft = hms->minutes;
    _secondsLeft = hms->seconds;
    StartCoroutine(RunTime());
}

Platform::Routine CountDownTimer::RunTime() {
    // The component can be destroyed during the wait, so it is reached through a handle that is
    // tested again before Tick.
    Platform::Handle<CountDownTimer> self(this);
    while (self && self->GetGameObject()->ActiveInHierarchy()) {
        co_await Platform::WaitForSeconds(TickSeconds);
        if (!self) co_return;
        self->Tick();
    }
}

void CountDownTimer::Tick() {
    _secondsLeft -= 1;
    if (_secondsLeft < 0) {
        // From 1:05:00 this tick gives 1:04:60. The seconds text stays as it was, and the next
        // tick writes 59.
        _secondsLeft = 60;
        _minLeft -= 1;
        if (_minLeft < 0) {
            _minLeft = 59;
            _hourLeft -= 1;
        }
    } else {
        SetText(_textSec, std::to_string(_secondsLeft));
        SetText(_textMin, std::to_string(_minLeft));
        SetText(_textHour, "0" + std::to_string(_hourLeft));
    }
    if (_hourLeft < 0) {
        // Puts the counters back to 4:00:00 before hiding; the next OnEnable replaces them with
        // the record's time.
        Reset();
        GetGameObject()->SetActive(false);
        if (TichLuyManager* meter = TichLuyManager::Instance().Get()) meter->Reset();
        return;
    }
    // Runs after the plain texts above and overwrites them with a leading zero, so 7 reads "07".
    if (_minLeft <= 9) SetText(_textMin, "0" + std::to_string(_minLeft));
    if (_secondsLeft <= 9) SetText(_textSec, "0" + std::to_string(_secondsLeft));
}

void CountDownTimer::Reset() {
    _secondsLeft = 0;
    _minLeft = 0;
    _hourLeft = 4;
}

std::string CountDownTimer::Describe() const {
    return std::to_string(_hourLeft) + ":" + std::to_string(_minLeft) + ":" + std::to_string(_secondsLeft);
}

}  // namespace Dizuzad
