/*
 * Draws two on/off switches whose state lives in AudioManager. Awake collects the scene objects of
 * each into a Switch, and Start draws both for the first time. A press asks the manager to flip
 * its flag and then redraws from the manager's value, so the popup holds no copy of the setting
 * that could drift from it.
 */
#include "fish_b/views/popups/SettingPopup.h"

#include "fish_b/views/popups/PopupPanel.h"
#include "fish_b/views/scene/AudioManager.h"
#include "fish_b/views/scene/PrefabManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"

namespace Vantora {

using Platform::GameObject;

// Both boxes get children with identical names; Awake tells them apart by the box name in the
// path.
void SettingPopup::AddLayout(GameObject* go) {
    LayoutKit::AddButton(go, "BtnClose", "Close");
    for (const char* icon : {"ImgIconSound", "ImgIconMusic"}) LayoutKit::Node(icon, go)->AddComponent<Platform::Image>();
    for (const char* box : {"ImgBoxOnOffSound", "ImgBoxOnOffMusic"}) {
        GameObject* node = LayoutKit::Node(box, go);
        LayoutKit::AddButton(node, "BtnOn", "On");
        LayoutKit::AddButton(node, "BtnOff", "Off");
        LayoutKit::Node("ImgOn", node)->AddComponent<Platform::Image>();
        LayoutKit::Node("ImgOff", node)->AddComponent<Platform::Image>();
    }
}

void SettingPopup::Awake() {
    GameObject* go = GetGameObject();
    BindButton(this, "BtnClose", &SettingPopup::Hide);
    // Both buttons of a box share one handler, since Draw leaves only one of them visible and a
    // press on either means a flip.
    BindButton(this, "ImgBoxOnOffSound/BtnOn", &SettingPopup::EventBtnSound);
    BindButton(this, "ImgBoxOnOffSound/BtnOff", &SettingPopup::EventBtnSound);
    BindButton(this, "ImgBoxOnOffMusic/BtnOn", &SettingPopup::EventBtnMusic);
    BindButton(this, "ImgBoxOnOffMusic/BtnOff", &SettingPopup::EventBtnMusic);
    // Fills one Switch. Objects that are not found stay null, which Draw tolerates.
    auto find = [go](Switch& s, const char* icon, const char* box, const char* on, const char* off) {
        s.icon = PelumoUtils::FindChildByName<Platform::Image>(go, icon);
        s.on = PrefabManager::LoadPopupSprite(on);
        s.off = PrefabManager::LoadPopupSprite(off);
        const std::string b = box;
        s.btnOn = go->Find(b + "/BtnOn");
        s.btnOff = go->Find(b + "/BtnOff");
        s.imgOn = go->Find(b + "/ImgOn");
        s.imgOff = go->Find(b + "/ImgOff");
    };
    find(sound, "ImgIconSound", "ImgBoxOnOffSound", "Popup_Setting_Icon_Sound_On", "Popup_Setting_Icon_Sound_Off");
    find(music, "ImgIconMusic", "ImgBoxOnOffMusic", "Popup_Setting_Icon_Music_On", "Popup_Setting_Icon_Music_Off");
}

// The "on" button is the one shown while the switch is on, so the visible button names the present
// state and not the one a press leads to.
void SettingPopup::Switch::Draw(bool isOn) const {
    for (auto [object, shown] : {std::pair{imgOn, isOn}, {btnOn, isOn}, {imgOff, !isOn}, {btnOff, !isOn}})
        if (object) object->SetActive(shown);
    if (icon) icon->SetSprite(isOn ? on : off);
}

// Without an AudioManager the faces stay as they were last drawn.
void SettingPopup::ChangeSoundUI() {
    if (auto* audio = AudioManager::Instance().Get()) sound.Draw(audio->GetBoolPlaySound());
}

void SettingPopup::ChangeMusicUI() {
    if (auto* audio = AudioManager::Instance().Get()) music.Draw(audio->GetBoolPlayMusic());
}

void SettingPopup::GetSetting() {
    ChangeSoundUI();
    ChangeMusicUI();
}

void SettingPopup::EventBtnSound() {
    // The flip comes first, because ChangeSoundUI reads the new value back from the manager.
    if (auto* audio = AudioManager::Instance().Get()) audio->ChangeStatusPlaySound();
    ChangeSoundUI();
}

void SettingPopup::EventBtnMusic() {
    if (auto* audio = AudioManager::Instance().Get()) audio->ChangeStatusPlayMusic();
    ChangeMusicUI();
}

void SettingPopup::Hide() {
    if (PopupPanel* panel = Panel()) panel->HideSettingPopup();
}

// Reports what is drawn, not what the manager holds: a switch counts as on when its "on" image is
// active, and as off when that image is missing.
std::string SettingPopup::Describe() const {
    auto on = [](const Switch& s) { return s.imgOn && s.imgOn->ActiveSelf() ? "on" : "off"; };
    return std::string("sound ") + on(sound) + " music " + on(music);
}

}  // namespace Vantora
