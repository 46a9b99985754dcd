/*
 * Copies the main player's name and VIP level into the labels and icon once, at Start; a later
 * change to the player's record is not picked up here.
 */
#include "fish_a/screens/SimpleProfilePlayer.h"

#include "core/Utils.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/util/AppUtils.h"

namespace Vurev {

void SimpleProfilePlayer::Start() {
    const MainPlayerInfo& player = MainPlayerInfo::Instance();
    if (Platform::GameObject* icon = iconVip.Get()) icon->SetActive(player.levelVip > 3);
    if (Platform::Text* name = lbName.Get()) name->SetText(AppUtils::ShownName(player.nickname, 11));
    if (Platform::Text* level = lbLevel.Get()) level->SetText(AppUtils::GetVipName(player.levelVip));
}

}  // namespace Vurev
