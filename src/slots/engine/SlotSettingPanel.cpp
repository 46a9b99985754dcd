/*
 * Finds the panel's buttons by name on first activation, wires them to member functions and flips
 * a switch on each click. No separate flag holds a switch's state: it is read back from whether
 * its ON button is active, so ShowPair both draws the state and records it.
 */
#include "slots/engine/SlotSettingPanel.h"

#include "core/Utils.h"
#include "slots/engine/SlotThemeEffects.h"

namespace {
using ButtonRef = Platform::Handle<Platform::Button>;

bool Shown(const ButtonRef& b) { return b.Get() && b->GetGameObject()->ActiveSelf(); }

void ShowPair(const ButtonRef& on, const ButtonRef& off, bool isOn) {
    if (auto* b = on.Get()) b->GetGameObject()->SetActive(isOn);
    if (auto* b = off.Get()) b->GetGameObject()->SetActive(!isOn);
}
}  // namespace

void SlotSettingPanel::OnEnable() {
    // Later activations return here, so the lookup and the wiring happen once.
    if (_initialised) return;
    _initialised = true;
    Init();
}

void SlotSettingPanel::Init() {
    Platform::GameObject* panel = GetGameObject();
    auto find = [panel](const char* name) {
        Platform::GameObject* go = panel->Find(name);
        return ButtonRef(go ? go->GetComponent<Platform::Button>() : nullptr);
    };
    _btnClose = find("BtnClose");
    _btnSoundOn = find("ButtonSoundON");
    _btnSoundOff = find("ButtonSoundOFF");
    _btnNotifyOn = find("ButtonNotifyON");
    _btnNotifyOff = find("ButtonNotifyOFF");
    _btnVibrateOn = find("ButtonRungON");
    _btnVibrateOff = find("ButtonRungOFF");
    ShowPair(_btnSoundOn, _btnSoundOff, SlotThemeEffects::SoundOn(SoundKey()));
    // The click handlers hold a handle instead of a bare pointer, so a click that arrives after
    // the panel is gone does nothing.
    Platform::Handle<SlotSettingPanel> self(this);
    auto bind = [self](const ButtonRef& button, void (SlotSettingPanel::*action)()) {
        Utils::ClickListener(button.Get(), [self, action] {
            if (SlotSettingPanel* p = self.Get()) (p->*action)();
        });
    };
    // Both buttons of a pair get the same toggle, since whichever one is showing takes the click.
    for (const ButtonRef* b : {&_btnSoundOn, &_btnSoundOff}) bind(*b, &SlotSettingPanel::OnClickSound);
    for (const ButtonRef* b : {&_btnNotifyOn, &_btnNotifyOff}) bind(*b, &SlotSettingPanel::OnClickNotify);
    for (const ButtonRef* b : {&_btnVibrateOn, &_btnVibrateOff}) bind(*b, &SlotSettingPanel::OnClickVibrate);
    bind(_btnClose, &SlotSettingPanel::OnClickClose);
}

void SlotSettingPanel::OnClickSound() {
    // With the ON button showing, on becomes false: the OFF button appears, MuteAll gets true and
    // false is stored.
    const bool on = !Shown(_btnSoundOn);
    ShowPair(_btnSoundOn, _btnSoundOff, on);
    MuteAll(!on);
    SlotThemeEffects::Store(SoundKey(), on);
}

void SlotSettingPanel::OnClickNotify() {
    const bool on = !Shown(_btnNotifyOn);
    ShowPair(_btnNotifyOn, _btnNotifyOff, on);
    if (Platform::GameObject* ticker = PanelVinhdanh.Get()) ticker->SetActive(on);
}

void SlotSettingPanel::OnClickVibrate() {
    const bool on = !Shown(_btnVibrateOn);
    ShowPair(_btnVibrateOn, _btnVibrateOff, on);
    SlotThemeEffects::Store(VibrateKey(), on);
}

void SlotSettingPanel::OnClickClose() { GetGameObject()->SetActive(false); }
