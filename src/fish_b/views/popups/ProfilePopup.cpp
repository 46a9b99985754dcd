/*
 * Shows the player's name, avatar, VIP name and two balances, and leads on to the shop. AddLayout
 * creates the children, and Awake finds them again by the same paths, so a renamed node has to
 * change in both places. Show returns to the info page and then fills it from the shared player
 * record. Closing goes through the panel, which checks that the popup is open.
 */
#include "fish_b/views/popups/ProfilePopup.h"

#include "core/TextCase.h"
#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "fish_b/logic/AppUtils.h"
#include "fish_b/logic/VantoraMainPlayerInfo.h"
#include "fish_b/views/popups/PopupPanel.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Vantora {

using Platform::GameObject;

void ProfilePopup::AddLayout(GameObject* go) {
    LayoutKit::AddButton(go, "BtnClose", "Close");
    LayoutKit::AddButton(go, "BtnAvatar", "");
    LayoutKit::AddText(LayoutKit::Node("ImgContentUserName", go), "TextUserName", "");
    GameObject* info = LayoutKit::Node("ContentInfo", go);
    LayoutKit::AddText(info, "TextVip", "");
    LayoutKit::AddText(LayoutKit::Node("ImgContentGem", info), "TextGem", "");
    LayoutKit::AddText(LayoutKit::Node("ImgContentMox", info), "TextMox", "");
    LayoutKit::AddButton(info, "BtnAddMox", "+");
    LayoutKit::AddButton(info, "BtnAddGem", "+");
    LayoutKit::AddButton(LayoutKit::Node("ContentAvatar", go, false), "BtnBack", "Back");
}

// Corrects the caller's id as well as choosing the sprite: with 12 sprites, 11 stays while 12 or
// -1 becomes 0. With no sprites or no game manager the id becomes 0 and the result is null.
Platform::SpritePtr ProfilePopup::AvatarSprite(int32_t& avatarId) {
    auto gm = GameManager::Instance();
    const size_t count = gm ? gm->AvatarSprites.size() : 0;
    // The negative test comes first, because the cast would turn -1 into a huge number.
    if (avatarId < 0 || static_cast<size_t>(avatarId) >= count) avatarId = 0;
    return count > 0 ? gm->AvatarSprites[static_cast<size_t>(avatarId)] : nullptr;
}

void ProfilePopup::Awake() {
    GameObject* go = GetGameObject();
    BindButton(this, "BtnClose", &ProfilePopup::CloseProfilePopup);
    BindButton(this, "ContentInfo/BtnAddMox", &ProfilePopup::ClickBtnAddMox);
    BindButton(this, "ContentInfo/BtnAddGem", &ProfilePopup::ClickBtnAddGem);
    BindButton(this, "ContentAvatar/BtnBack", &ProfilePopup::ClickBtnInfo);
    // Nodes that are not found leave null pointers, which is why each later use tests them.
    contentInfo = go->Find("ContentInfo");
    contentAvatar = go->Find("ContentAvatar");
    avatarBtn = go->Find("BtnAvatar");
    userNameText = PelumoUtils::FindChildByName<Platform::Text>(go, "ImgContentUserName/TextUserName");
    nameVipText = PelumoUtils::FindChildByName<Platform::Text>(go, "ContentInfo/TextVip");
    gemValueText = PelumoUtils::FindChildByName<Platform::Text>(go, "ContentInfo/ImgContentGem/TextGem");
    moxValueText = PelumoUtils::FindChildByName<Platform::Text>(go, "ContentInfo/ImgContentMox/TextMox");
}

void ProfilePopup::Show() {
    OnShow();
    // The popup is kept between openings, so the page left open last time has to be reset. The
    // Back button uses the same method.
    ClickBtnInfo();
    ShowUserInfo();
}

void ProfilePopup::ClickBtnInfo() {
    if (contentInfo) contentInfo->SetActive(true);
    if (contentAvatar) contentAvatar->SetActive(false);
}

void ProfilePopup::ShowUserInfo() {
    auto& player = VantoraMainPlayerInfo::Instance();
    if (gemValueText) gemValueText->SetText(AppUtils::FormatMoney4(player.InGameBalance));
    if (moxValueText) moxValueText->SetText(AppUtils::FormatMoney4(player.OutGameBalance));
    // Escaped so that markup in a nickname is shown as text instead of being applied.
    if (userNameText) userNameText->SetText(Utils::EscapeRichText(player.nickName));
    if (nameVipText) nameVipText->SetText(TextCase::ToLower(player.vipName));
    // Passes the record's own field, so an id out of range is corrected in the player record too.
    Platform::SpritePtr avatar = AvatarSprite(player.AvatarId);
    if (auto* image = avatarBtn ? avatarBtn->GetComponent<Platform::Image>() : nullptr) image->SetSprite(avatar);
}

void ProfilePopup::ClickBtnAddGem() {
    // The profile closes before the shop is asked for, so it stays closed even when the shop's
    // feature switch refuses to open.
    CloseProfilePopup();
    if (PopupPanel* panel = Panel()) panel->ShowShopPopup(SHOP_STATE::CHANGE_GEM);
}

void ProfilePopup::ClickBtnAddMox() {
    CloseProfilePopup();
    if (PopupPanel* panel = Panel()) panel->ShowShopPopup(SHOP_STATE::CHANGE_MOX);
}

void ProfilePopup::CloseProfilePopup() {
    if (PopupPanel* panel = Panel()) panel->HideProfilePopup();
}

}  // namespace Vantora
