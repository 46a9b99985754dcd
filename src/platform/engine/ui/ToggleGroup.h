#pragma once
// ToggleGroup: makes its toggles exclusive. Turning one on turns the others off, each with its own
// value-changed event, before the new one reports itself on. Unless switching off is allowed, the
// last toggle that is on stays on, and a group that starts with none on turns its first one on.

#include <vector>

#include "platform/engine/core/Component.h"

namespace Platform {

class Toggle;

class ToggleGroup final : public Component {
public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Turns every other toggle off.
    void NotifyToggleOn(Toggle* t, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    std::vector<Toggle*> Toggles() const;

    void OnCloned(const CloneMap& map) override;

protected:
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    void EnsureValidState();

    bool allowSwitchOff_ = false;
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace Platform
