#pragma once
// TextValueUpDown: a text with an up and a down arrow that cycles through a fixed list of values
// (the slot themes' bet, total-bet and auto-spin pickers). Every shown value is written after the
// fixed prefix; stepping past either end wraps; a custom value outside the list leaves the index
// where it was, so the arrows go on from there; an index outside the list changes nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class TextValueUpDown : public Platform::Component {
public:
    std::string baseContent;
    std::vector<std::string> values;
    int32_t curIndex = 0;
    Platform::Handle<Platform::Text> content;
    Platform::Handle<Platform::Button> btnUp, btnDown;

    void setValueUp();
    void setValueDown();
    void setValue(int32_t index);
    void setValueMax();
    void setValueMin();
    void setCustomValue(const std::string& value);
    void setToCurIndex();
    void disableBtn();
    void enableBtn();

    std::string TypeName() const override { return "TextValueUpDown"; }
    std::string Describe() const override { return "index=" + std::to_string(curIndex); }

protected:
    void Awake() override;

private:
    void Write(const std::string& value);
};
