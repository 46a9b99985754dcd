/*
 * Builds a leaderboard row and writes a player's values into it, skipping any text or picture
 * whose handle is empty.
 */
#include "lobby/LeaderBoardItem.h"

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"

void LeaderBoardItem::SetValue(const std::string& /*level*/, const std::string& name, int64_t value, int avatar,
                               bool isVerify) {
    // The name is the player's own text, so it is escaped to keep markup in it from being read as
    // formatting.
    if (auto* t = TxtName.Get()) t->SetText(Utils::EscapeRichText(name));
    if (auto* t = TxtValue.Get()) t->SetText(Utils::NumberShortToFloat(value));
    if (auto* badge = ImgVerify.Get()) badge->SetSprite(isVerify ? SprVerify : SprNotVerify);
    auto gm = GameManager::Instance();
    auto* picture = ImgAvatar.Get();
    // With ten pictures, 0 to 9 are accepted; -1 or 10 keeps the earlier picture, which matters
    // when a row is filled again.
    if (gm && picture && avatar >= 0 && static_cast<size_t>(avatar) < gm->AvatarSprites.size())
        picture->SetSprite(gm->AvatarSprites[static_cast<size_t>(avatar)]);
}

LeaderBoardItem* LeaderBoardItem::Build(Platform::GameObject* parent, const std::string& name) {
    // The row starts inactive and SetValue does not activate it, so the caller has to.
    auto* row = LayoutKit::Node(name, parent, false);
    auto* item = row->AddComponent<LeaderBoardItem>();
    item->ImgAvatar = LayoutKit::Node("ImgAvatar", row)->AddComponent<Platform::Image>();
    item->TxtName = LayoutKit::AddText(row, "TxtName", "");
    item->TxtValue = LayoutKit::AddText(row, "TxtValue", "");
    item->ImgVerify = LayoutKit::Node("ImgVerify", row)->AddComponent<Platform::Image>();
    item->SprVerify = Platform::Sprite::Make("verified", {24, 24});
    item->SprNotVerify = Platform::Sprite::Make("not_verified", {24, 24});
    return item;
}
