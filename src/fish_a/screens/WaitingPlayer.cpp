#include "fish_a/screens/WaitingPlayer.h"

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "fish_a/core/util/AppUtils.h"
#include "lobby/LayoutKit.h"

namespace Vurev {

namespace {
constexpr int32_t kSeatNameLength = 11, kVipIconFrom = 4;
}

WaitingPlayer* WaitingPlayer::Build(Platform::GameObject* parent, int32_t slot) {
    Platform::GameObject* node = LayoutKit::Node("Player" + std::to_string(slot + 1), parent);
    auto* card = node->AddComponent<WaitingPlayer>();
    card->usernameLbl = LayoutKit::AddText(node, "TxtName", "");
    card->moneyLbl = LayoutKit::AddText(node, "TxtMoney", "");
    card->levelLbl = LayoutKit::AddText(node, "TxtLevel", "");
    card->avatar = LayoutKit::Node("Avatar", node)->AddComponent<Platform::Image>();
    card->iconVip = LayoutKit::Node("IconVip", node, false);
    return card;
}

void WaitingPlayer::SetPlayerInfo(const std::string& /*id*/, const std::string& nickname, int64_t balance,
                                  int32_t vipLevel, int32_t avatarId) {
    if (Platform::Text* t = usernameLbl.Get()) t->SetText(AppUtils::ShownName(nickname, kSeatNameLength));
    if (Platform::Text* t = moneyLbl.Get()) t->SetText(AppUtils::FormatMoney4(balance));
    if (Platform::GameObject* icon = iconVip.Get()) icon->SetActive(vipLevel >= kVipIconFrom);
    if (Platform::Text* t = levelLbl.Get()) t->SetText(AppUtils::GetVipName(vipLevel));
    SetAvatar(avatarId);
}

void WaitingPlayer::SetAvatar(int32_t avatarId) {
    auto gm = GameManager::Instance();
    const size_t count = gm ? gm->AvatarSprites.size() : 0;
    avatarIndex = avatarId >= 0 && static_cast<size_t>(avatarId) < count ? avatarId : 0;
    if (Platform::Image* image = avatar.Get()) image->SetSprite(count > 0 ? gm->AvatarSprites[static_cast<size_t>(avatarIndex)] : nullptr);
}

}  // namespace Vurev
