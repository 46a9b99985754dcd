#pragma once
// InputFielFormat: keeps a number input grouped as the player types: dots are dropped, the text
// is cut at its first non-digit and the digits are shown with "." between thousands. Digits past
// the 64-bit range are dropped (the longest prefix that fits is kept).

#include <optional>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/InputField.h"

class InputFielFormat : public Platform::Component {
public:
    Platform::Handle<Platform::InputField> input;

    // What the field shows for a typed `text` (none: leave it as typed, for an empty text).
    static std::optional<std::string> Format(const std::string& text);

    void OnCloned(const Platform::CloneMap& map) override { map.Remap(input); }
    std::string TypeName() const override { return "InputFielFormat"; }

protected:
    void Start() override;
};
