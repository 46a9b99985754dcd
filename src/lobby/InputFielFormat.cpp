#include "lobby/InputFielFormat.h"

#include <cstdint>
#include <limits>

#include "core/Utils.h"

std::optional<std::string> InputFielFormat::Format(const std::string& text) {
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    bool any = false;
    bool full = false;
    for (char c : text) {
        if (c == '.') continue;
        if (c < '0' || c > '9') break;
        any = true;
        const int digit = c - '0';
        if (full || value > (std::numeric_limits<int64_t>::max() - digit) / 10) {
            full = true;  // later digits no longer fit; they are dropped
            continue;
        }
        value = value * 10 + digit;
    }
    if (!any) return std::string();
    return Utils::NumberGroup(value);
}

void InputFielFormat::Start() {
    Platform::InputField* field = input.Get();
    if (!field) return;
    field->OnValueChanged().RemoveAllListeners();
    Platform::Handle<Platform::InputField> target = input;
    field->OnValueChanged().AddListener(this, [target](const std::string& text) {
        Platform::InputField* f = target.Get();
        if (!f) return;
        if (auto shown = Format(text); shown && *shown != text) f->SetTextWithoutNotify(*shown);
    });
}
