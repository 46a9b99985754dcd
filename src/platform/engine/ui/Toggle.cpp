/*
 * Keeps a toggle's value, its check graphic and its group in step. Code and clicks both end in
 * Set, which stores the new value, lets the group switch the others off or refuse, and then
 * reports the change. The group link is a handle that is looked up again at each use, so a toggle
 * without a group takes the same path.
 */
#include "platform/engine/ui/Toggle.h"

#include <algorithm>

#include "platform/engine/ui/ToggleGroup.h"

namespace Platform {

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = Handle<ToggleGroup>(group);
    // A toggle that is not active only remembers the group; OnEnable registers it later.
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.Get()) {
        g->RegisterToggle(this);
        if (isOn_ && g->IsActiveAndEnabled()) g->NotifyToggleOn(this);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::Set(bool on, bool sendCallback) {
    if (isOn_ == on) return;
    // Stored before the group is asked, so that AnyTogglesOn no longer counts this toggle when it
    // is being switched off.
    isOn_ = on;
    ToggleGroup* g = group_.Get();
    if (g && g->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        if (isOn_) {
            g->NotifyToggleOn(this, sendCallback);
        } else if (!g->AllowSwitchOff() && !g->AnyTogglesOn()) {
            isOn_ = true;  // the last one on stays on; nothing changed, so nothing is reported
            ShowGraphic();
            return;
        }
    }
    ShowGraphic();
    if (sendCallback) onValueChanged_.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* gr = graphic_.Get()) gr->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    map.Remap(group_);
    map.Remap(graphic_);
}

std::string Toggle::Describe() const {
    return std::string(isOn_ ? "on" : "off") + (IsInteractable() ? "" : " not interactable");
}

}  // namespace Platform
