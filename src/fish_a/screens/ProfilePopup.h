#pragma once
// Vurev::ProfilePopup: the local player's profile: gem and portal balances, short name, VIP rank
// and badge, and how many fish of each listed type the player killed today, asked of the fish
// REST service each time it opens (the counters keep their values until the answer comes). The
// avatar page stays hidden: the fish game makes no avatar choice of its own.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "fish_a/core/model/ResponseData.h"
#include "fish_a/screens/BasePopup.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class ProfilePopup : public BasePopup {
public:
    using Callback = std::function<void(const ResponseData&)>;
    // Counted when the game data names no types of its own.
    static constexpr int32_t kDefaultFishTypes = 11;

    // Adds the profile page, its counters, the hidden avatar page and the buttons to the node.
    static ProfilePopup* Build(Platform::GameObject* node);

    void OnShow() override;
    void ClickBack();
    void Hide();
    // Every counter "0", then each listed type's count at every position that lists it.
    void UpdateListKillFish(const std::map<int32_t, int32_t>& fishStore);

    Platform::Handle<Platform::Text> lbGem, lbMox, lbName, lbVip;
    std::vector<Platform::Handle<Platform::Text>> listKillFish;
    Platform::Handle<Platform::Text> lbId;
    Platform::Handle<Platform::GameObject> btnBack, profileContent, avatarContent, iconVip;
    int32_t selectAvatarId = 0;
    std::vector<int32_t> listFishType;
    // Today's kills request (the fish game's REST call unless replaced).
    std::function<void(Callback)> request;

    std::string Describe() const override;
};

}  // namespace Vurev
