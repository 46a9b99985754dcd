/*
 * A picture registers itself with the shared manager as it starts, then draws the player's current
 * avatar. Later changes go through the manager, which passes the id to each picture still alive.
 */
#include "fish_a/screens/AvatarRadio.h"

#include "core/appcore/GameManager.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/screens/AvatarManager.h"
#include "lobby/LobbyRules.h"

namespace Vurev {

AvatarManager& AvatarManager::Instance() {
    static AvatarManager manager;
    return manager;
}

void AvatarManager::AddRadio(AvatarRadio* radio) { listRadio.emplace_back(radio); }

void AvatarManager::SetAvatar(int32_t id) {
    // Walks backwards because an erase shifts only the entries behind it, which were already
    // visited.
    for (size_t i = listRadio.size(); i-- > 0;) {
        if (AvatarRadio* radio = listRadio[i].Get()) radio->SetAvatar(id);
        else listRadio.erase(listRadio.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void AvatarRadio::Start() {
    if (!avatar) avatar = GetGameObject()->GetComponent<Platform::Image>();
    AvatarManager::Instance().AddRadio(this);
    SetAvatar(::MainPlayerInfo::Instance().avatarId);
}

void AvatarRadio::SetAvatar(int32_t avatarId) {
    Platform::Image* image = avatar.Get();
    if (!image) return;
    auto gm = GameManager::Instance();
    // Without a game manager or pictures the count is 0, so AvatarPicture is not asked and the
    // sprite is cleared.
    const size_t count = gm ? gm->AvatarSprites.size() : 0;
    image->SetSprite(count ? gm->AvatarSprites[LobbyRules::AvatarPicture(avatarId, count)] : nullptr);
}

}  // namespace Vurev
