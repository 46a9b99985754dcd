#pragma once
// SettingPopup: the sound and music switches. The switches are the sound manager's, kept in the
// stored settings ("soundVTR", "musicVTR"); the popup only draws them (one face and one button
// of each box visible, the icon on or off) and flips them.

#include "fish_b/views/popups/BasePopup.h"
#include "platform/engine/assets/Sprite.h"

namespace Platform {
class Image;
}

namespace Vantora {

class SettingPopup : public BasePopup {
public:
    static void AddLayout(Platform::GameObject* go);

    void Show() { OnShow(); }
    void Hide();
    void EventBtnSound();
    void EventBtnMusic();
    void ChangeSoundUI();
    void ChangeMusicUI();
    void GetSetting();

    std::string TypeName() const override { return "SettingPopup"; }
    std::string Describe() const override;

protected:
    void Awake() override;
    void Start() override { GetSetting(); }

private:
    struct Switch {
        Platform::Image* icon = nullptr;
        Platform::SpritePtr on, off;
        Platform::GameObject *btnOn = nullptr, *btnOff = nullptr, *imgOn = nullptr, *imgOff = nullptr;
        void Draw(bool isOn) const;
    };
    Switch sound, music;
};

}  // namespace Vantora
