#pragma once
// Toggle: an on/off control. Its value-changed event fires whenever the value changes, also when
// code sets it (SetIsOnWithoutNotify does not fire). A click flips it. In a group, turning it on
// turns the others off. Its graphic (the check mark) is enabled only while it is on.

#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/core/UIEvent.h"

namespace Platform {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    UIEvent<bool>& OnValueChanged() { return onValueChanged_; }

    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* CheckGraphic() const { return graphic_.Get(); }
    void SetCheckGraphic(Graphic* g) { graphic_ = Handle<Graphic>(g); ShowGraphic(); }

    void OnPointerClick(PointerEventData& e) override;
    void OnCloned(const CloneMap& map) override;
    std::string Describe() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool sendCallback);
    void ShowGraphic();

    bool isOn_ = false;
    Handle<ToggleGroup> group_;
    Handle<Graphic> graphic_;
    UIEvent<bool> onValueChanged_;
};

}  // namespace Platform
