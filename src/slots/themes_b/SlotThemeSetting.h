#pragma once
// SlotThemeSetting<T, Root, Sounds>: a second-family theme's settings window (T the window class,
// Root the theme root with its SOUND_SAVE and VIBRATE_SAVE keys, Sounds its sound bank). Three
// switches, each a pair of buttons of which one shows: sound (stored, mutes the bank), vibration
// (stored) and notifications (shows or hides the big-win ticker for this visit only). Stored
// switches are saved to disk at once.

#include <string>

#include "core/BSingleton.h"
#include "core/Utils.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Settings.h"
#include "platform/engine/ui/Button.h"
#include "slots/themes_b/SlotSoundBank.h"

template <class T, class Root, class Sounds>
class SlotThemeSetting : public BSingleton<T> {
public:
    Platform::Handle<Platform::Button> _btnClose, _btnSoundOn, _btnSoundOff, _btnNotifyOn, _btnNotifyOff, _btnVibrateOn,
        _btnVibrateOff;
    // The big-win ticker the notification switch shows and hides.
    Platform::Handle<Platform::GameObject> PanelVinhdanh;

    void Init() {
        Platform::GameObject* window = this->GetGameObject();
        auto find = [window](const char* name) {
            Platform::GameObject* go = window->Find(name);
            return Platform::Handle<Platform::Button>(go ? go->GetComponent<Platform::Button>() : nullptr);
        };
        _btnClose = find("BtnClose");
        _btnSoundOn = find("ButtonSoundON");
        _btnSoundOff = find("ButtonSoundOFF");
        _btnNotifyOn = find("ButtonNotifyON");
        _btnNotifyOff = find("ButtonNotifyOFF");
        _btnVibrateOn = find("ButtonRungON");
        _btnVibrateOff = find("ButtonRungOFF");
        ShowPair(_btnSoundOn, _btnSoundOff, SlotSoundBank::StoredSoundOn(Root::SOUND_SAVE));
    }
    // The switches' taps, wired once.
    void Bind() {
        for (auto* b : {&_btnSoundOn, &_btnSoundOff}) Utils::ClickListener(b->Get(), [this] { OnClickSound(); });
        for (auto* b : {&_btnNotifyOn, &_btnNotifyOff}) Utils::ClickListener(b->Get(), [this] { OnClickNotify(); });
        for (auto* b : {&_btnVibrateOn, &_btnVibrateOff}) Utils::ClickListener(b->Get(), [this] { OnClickVibrate(); });
        Utils::ClickListener(_btnClose.Get(), [this] { OnClickClose(); });
    }

    void OnClickSound() {
        const bool on = !Shown(_btnSoundOn);
        ShowPair(_btnSoundOn, _btnSoundOff, on);
        if (auto sounds = Sounds::Instance(); Sounds* bank = sounds.Get()) {
            if (on) bank->TurnOnSound();
            else bank->TurnOffSound();
        }
        Store(Root::SOUND_SAVE, on);
    }
    void OnClickVibrate() {
        const bool on = !Shown(_btnVibrateOn);
        ShowPair(_btnVibrateOn, _btnVibrateOff, on);
        Store(Root::VIBRATE_SAVE, on);
    }
    void OnClickNotify() {
        const bool on = !Shown(_btnNotifyOn);
        ShowPair(_btnNotifyOn, _btnNotifyOff, on);
        if (auto* ticker = PanelVinhdanh.Get()) ticker->SetActive(on);
    }
    void OnClickClose() { this->GetGameObject()->SetActive(false); }

protected:
    // Wired as the window first shows (it is built hidden), not a frame later: a tap in the frame
    // it opens acts.
    void Awake() override {
        BSingleton<T>::Awake();
        Init();
        Bind();
    }

private:
    static bool Shown(const Platform::Handle<Platform::Button>& b) {
        return b.Get() && b->GetGameObject()->ActiveSelf();
    }
    static void ShowPair(const Platform::Handle<Platform::Button>& on, const Platform::Handle<Platform::Button>& off, bool isOn) {
        if (auto* b = on.Get()) b->GetGameObject()->SetActive(isOn);
        if (auto* b = off.Get()) b->GetGameObject()->SetActive(!isOn);
    }
    static void Store(const char* key, bool on) {
        auto& settings = Platform::Settings::Shared();
        settings.SetString(key, on ? "true" : "false");
        settings.Save();
    }
};
