#pragma once
// Vantora::ProfilePopup: the own player's nick name, VIP name, avatar and both balances, with
// buttons that open the shop on either tab. It always opens on its information page; its avatar
// page has no way in.

#include "fish_b/views/popups/BasePopup.h"
#include "platform/engine/assets/Sprite.h"

namespace Platform {
class Text;
}

namespace Vantora {

class ProfilePopup : public BasePopup {
public:
    static void AddLayout(Platform::GameObject* go);
    // The portal's avatar picture of `avatarId`; an id outside the pictures becomes 0 (and the
    // picture is none when there are none).
    static Platform::SpritePtr AvatarSprite(int32_t& avatarId);

    void Show();
    void ClickBtnInfo();
    void ShowUserInfo();
    void ClickBtnAddGem();
    void ClickBtnAddMox();
    void CloseProfilePopup();

    std::string TypeName() const override { return "Vantora.ProfilePopup"; }

protected:
    void Awake() override;

private:
    Platform::GameObject *contentInfo = nullptr, *contentAvatar = nullptr, *avatarBtn = nullptr;
    Platform::Text *userNameText = nullptr, *nameVipText = nullptr, *gemValueText = nullptr, *moxValueText = nullptr;
};

}  // namespace Vantora
