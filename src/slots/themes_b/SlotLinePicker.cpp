/*
 * Keeps the toggles, the chosen list and the line count in step while the player edits the pay
 * lines. OnEnable makes the toggles on the first showing and then loads the state to show. Taps
 * and shortcuts change the list behind listSelectedLines in place and pass the new count to the
 * theme. Only closing turns the list into text and hands it over.
 */
#include "slots/themes_b/SlotLinePicker.h"

#include <algorithm>

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/EventSystem.h"
#include "slots/themes_b/SlotViewContainer.h"

void SlotLinePicker::Awake() {
    LayoutKit::Bind(this, BtnAll, &SlotLinePicker::OnClickAll);
    LayoutKit::Bind(this, BtnChan, &SlotLinePicker::OnClickChan);
    LayoutKit::Bind(this, BtnLe, &SlotLinePicker::OnClickLe);
    LayoutKit::Bind(this, BtnCancel, &SlotLinePicker::OnClickCancel);
    LayoutKit::Bind(this, BtnClose, &SlotLinePicker::OnClickClose);
}

SlotLineObject* SlotLinePicker::Line(int32_t number) const {
    return number >= 1 && number <= SlotPayLines::Count ? listLineObject[static_cast<size_t>(number - 1)].Get() : nullptr;
}

void SlotLinePicker::AddLineItem() {
    SlotLineObject* prefab = PrefabBtn.Get();
    Platform::GameObject* parent = PanelContent.Get();
    // A filled first slot means the toggles were made by an earlier showing, so reopening adds no
    // second set.
    if (!prefab || !parent || listLineObject[0]) return;
    for (size_t i = 0; i < listLineObject.size(); ++i) {
        Platform::GameObject* copy = Platform::Instantiate(prefab->GetGameObject(), parent);
        copy->SetName("Line" + std::to_string(i + 1));
        copy->SetActive(true);
        auto* line = copy->GetComponent<SlotLineObject>();
        // The id is assigned only after Place and InActive, so a theme's Place must go by the
        // index it is given.
        Place(*line, i);
        line->InActive();
        line->id = static_cast<int32_t>(i + 1);
        if (auto* button = copy->GetComponent<Platform::Button>()) Utils::ClickListener(button, [this] { OnClickOneLine(); });
        listLineObject[i] = line;
    }
}

void SlotLinePicker::OnEnable() {
    AddLineItem();
    // Trial play sets only the count and the look of the toggles; listSelectedLines is left as it
    // was.
    if (!PlayReal()) {
        _numberLine = SlotPayLines::Count;
        for (auto& line : listLineObject)
            if (line) line->Active();
        return;
    }
    std::string text;
    std::vector<int32_t>* lines = TakeLines(text);
    // Without a list from the theme, the toggles, count and list stay as the last showing left
    // them.
    if (!lines) return;
    // From here on edits go straight into the theme's vector, so it must outlive its use by this
    // picker.
    listSelectedLines = lines;
    _numberLine = static_cast<int32_t>(listSelectedLines->size());
    strListSelectedLines = text;
    SetListLines(strListSelectedLines);
    // Toggles keep their look between showings, so all are cleared before the listed ones are lit.
    for (auto& line : listLineObject)
        if (line) line->InActive();
    // A stored number outside 1..20 names no toggle and is passed over.
    for (int32_t number : *listSelectedLines)
        if (SlotLineObject* line = Line(number)) line->Active();
}

void SlotLinePicker::OnClickOneLine() {
    PlaySelect();
    // The listener is the same for each toggle; the tapped one is found as the event system's
    // current selection. If that holds no line object, nothing but the sound happens.
    Platform::GameObject* selected = Platform::EventSystem::Current().CurrentSelectedGameObject();
    SlotLineObject* line = selected ? selected->GetComponent<SlotLineObject>() : nullptr;
    if (!line) return;
    std::vector<int32_t>& list = *listSelectedLines;
    if (line->isActive) {
        line->InActive();
        --_numberLine;
        // Removal keeps the order of the rest and a new choice goes to the end: with 1, 2, 3
        // chosen, switching 2 off and on again gives 1, 3, 2.
        if (auto it = std::find(list.begin(), list.end(), line->id); it != list.end()) list.erase(it);
    } else {
        line->Active();
        ++_numberLine;
        list.push_back(line->id);
    }
    SetNumberLine(_numberLine);
    SetShortcuts({});
}

void SlotLinePicker::SetShortcuts(const Button& except) {
    for (const Button* b : {&BtnAll, &BtnChan, &BtnLe, &BtnCancel})
        SlotViewContainer::Clickable(*b, b->Get() != except.Get() || !except);
}

void SlotLinePicker::Shortcut(const Button& used, bool (*pick)(int32_t line)) {
    PlaySelect();
    std::vector<int32_t>& list = *listSelectedLines;
    list.clear();
    for (int32_t n = 1; n <= SlotPayLines::Count; ++n) {
        SlotLineObject* line = Line(n);
        if (pick(n)) {
            // The number is listed even if its toggle is missing, so the count follows the rule
            // and not the layout. The even rule gives 2, 4, ... 20, ten lines.
            list.push_back(n);
            if (line) line->Active();
        } else if (line) {
            line->InActive();
        }
    }
    _numberLine = static_cast<int32_t>(list.size());
    SetNumberLine(_numberLine);
    SetShortcuts(used);
}

void SlotLinePicker::OnClickAll() { Shortcut(BtnAll, [](int32_t) { return true; }); }
void SlotLinePicker::OnClickChan() { Shortcut(BtnChan, [](int32_t n) { return n % 2 == 0; }); }
void SlotLinePicker::OnClickLe() { Shortcut(BtnLe, [](int32_t n) { return n % 2 == 1; }); }
void SlotLinePicker::OnClickCancel() { Shortcut(BtnCancel, [](int32_t) { return false; }); }

// The text is stored before OnClosed, so the theme's hook runs with the new choice in place. The
// shortcuts are enabled again for the next showing, and hiding the picker comes last.
void SlotLinePicker::OnClickClose() {
    strListSelectedLines = Utils::ConvertToString(*listSelectedLines);
    SetListLines(strListSelectedLines);
    OnClosed();
    SetShortcuts({});
    GetGameObject()->SetActive(false);
}

std::string SlotLinePicker::Describe() const {
    return "lines=" + std::to_string(_numberLine) + " chosen \"" + Utils::ConvertToString(*listSelectedLines) + "\"";
}
