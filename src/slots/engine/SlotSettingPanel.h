#pragma once
// SlotSettingPanel: a first-family slot theme's settings panel: three switches, each a pair of
// buttons of which the shown one tells the state: sound (stored under the theme's key, mutes every
// sound of the theme), vibration (stored) and the honours ticker (shown or hidden for this visit
// only). The buttons are found by their child names when the panel first becomes active.

#include <functional>

#include "core/BSingleton.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"

class SlotSettingPanel : public Platform::Component {
public:
    Platform::Handle<Platform::Button> _btnClose, _btnSoundOn, _btnSoundOff, _btnNotifyOn, _btnNotifyOff, _btnVibrateOn,
        _btnVibrateOff;
    // The honours ticker the notify switch hides and shows.
    Platform::Handle<Platform::GameObject> PanelVinhdanh;

    void Init();
    void OnClickSound();
    void OnClickNotify();
    void OnClickVibrate();
    void OnClickClose();

protected:
    // The theme's stored keys and its mute-all.
    virtual const char* SoundKey() const = 0;
    virtual const char* VibrateKey() const = 0;
    virtual void MuteAll(bool muted) = 0;

    void OnEnable() override;

private:
    bool _initialised = false;
};

// A theme's settings panel: Self the panel class, Keys the theme's stored keys (SoundKey,
// VibrateKey), Sounds its sound bank (Instance, OffSound).
template <class Self, class Keys, class Sounds>
class SlotThemeSettingPanel : public BSingleton<Self, SlotSettingPanel> {
public:
    std::string TypeName() const override { return "Setting"; }

protected:
    const char* SoundKey() const override { return Keys::SoundKey; }
    const char* VibrateKey() const override { return Keys::VibrateKey; }
    void MuteAll(bool muted) override {
        if (Sounds* sounds = Sounds::Instance.Get()) sounds->OffSound(muted);
    }
};
