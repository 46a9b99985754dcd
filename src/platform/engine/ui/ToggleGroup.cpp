/*
 * Holds the registered toggles as handles and keeps at most one of them on. Changes start in
 * Toggle::Set, which calls NotifyToggleOn here; EnsureValidState goes the other way and calls
 * SetIsOn when none is on. Loops that run handlers walk the snapshot from Toggles, so registering
 * or unregistering a toggle in a handler does not disturb them.
 */
#include "platform/engine/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/engine/ui/Toggle.h"

namespace Platform {

void ToggleGroup::RegisterToggle(Toggle* t) {
    Handle<Toggle> h(t);
    if (std::find(toggles_.begin(), toggles_.end(), h) == toggles_.end()) toggles_.push_back(h);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase_if(toggles_, [&](const Handle<Toggle>& h) { return h.Identity() == t || !h; });
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (auto& h : toggles_)
        if (Toggle* t = h.Get()) out.push_back(t);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* t, bool sendCallback) {
    for (Toggle* other : Toggles())
        if (other != t && other->isOn_) {
            // Written directly, not through Set, which would consult the group again.
            other->isOn_ = false;
            other->ShowGraphic();
            if (sendCallback) other->onValueChanged_.Invoke(false);
        }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : Toggles())
        if (t->isOn_) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Toggles())
        if (t->isOn_) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = allowSwitchOff_;
    // Without this, Set would turn the last toggle back on.
    allowSwitchOff_ = true;
    for (Toggle* t : Toggles()) t->Set(false, sendCallback);
    allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
    auto toggles = Toggles();
    if (toggles.empty()) return;
    if (!allowSwitchOff_ && !AnyTogglesOn()) {
        toggles.front()->SetIsOn(true);
        return;
    }
    auto on = ActiveToggles();
    // With several on, the earliest registered one stays on.
    if (on.size() > 1) NotifyToggleOn(on.front());
}

// Toggles register again from their own OnEnable, so nothing is remapped here.
void ToggleGroup::OnCloned(const CloneMap&) { toggles_.clear(); }

}  // namespace Platform
