/*
 * Steps an index through a list of strings and writes the chosen entry to a label. The arrow steps
 * and the jumps set the index, then setToCurIndex passes the entry to Write.
 */
#include "slots/engine/TextValueUpDown.h"

#include "platform/engine/core/GameObject.h"

void TextValueUpDown::Awake() {
    if (!content) content = GetGameObject()->GetComponent<Platform::Text>();
}

void TextValueUpDown::setValueUp() {
    if (values.empty()) return;
    // With three values, index 2 steps up to 0, because 2 + 1 reaches the size.
    curIndex = curIndex + 1 >= static_cast<int32_t>(values.size()) ? 0 : curIndex + 1;
    setToCurIndex();
}

void TextValueUpDown::setValueDown() {
    if (values.empty()) return;
    curIndex = curIndex - 1 < 0 ? static_cast<int32_t>(values.size()) - 1 : curIndex - 1;
    setToCurIndex();
}

void TextValueUpDown::setValue(int32_t index) {
    // An index outside the list shows nothing new rather than reading past it.
    if (index < 0 || index >= static_cast<int32_t>(values.size())) return;
    curIndex = index;
    setToCurIndex();
}

// On an empty list this asks for index -1, which setValue refuses, so the label keeps its text.
void TextValueUpDown::setValueMax() { setValue(static_cast<int32_t>(values.size()) - 1); }
void TextValueUpDown::setValueMin() { setValue(0); }
void TextValueUpDown::setCustomValue(const std::string& value) { Write(value); }

void TextValueUpDown::setToCurIndex() {
    // curIndex is a public field, so its range is checked again before the read.
    if (curIndex >= 0 && curIndex < static_cast<int32_t>(values.size())) Write(values[curIndex]);
}

void TextValueUpDown::disableBtn() {
    if (auto* b = btnUp.Get()) b->SetInteractable(false);
    if (auto* b = btnDown.Get()) b->SetInteractable(false);
}

void TextValueUpDown::enableBtn() {
    if (auto* b = btnUp.Get()) b->SetInteractable(true);
    if (auto* b = btnDown.Get()) b->SetInteractable(true);
}

void TextValueUpDown::Write(const std::string& value) {
    if (auto* t = content.Get()) t->SetText(baseContent + value);
}
