#pragma once
// KingdomManager: the Gold Kingdom theme's root; its hub is a KingdomHub on "KingdomHubUrl".
// RoomId is the room last chosen on its room screen; GamePlayer the last join or spin record and
// BonusData the last bonus result, as the theme's view manager received them.

#include "slots/engine/KingdomHub.h"
#include "slots/engine/SlotThemeRoot.h"

class KingdomManager : public SlotThemeRoot<KingdomManager, IKingdomViewManager, KingdomHub> {
public:
    int32_t RoomId = 1;
    RoruDozadodOvo::Model::GamePlayer GamePlayer;
    Platform::Json::Raw BonusData;
    // The stored settings of the theme's sound and vibration switches.
    static constexpr const char* SOUND_SAVE = "SoundKingdom";
    static constexpr const char* VIBRATE_SAVE = "VibrateKingdom";

    // The start panel of the theme's view manager.
    void StartPlay() {
        if (IKingdomViewManager* view = View.Get()) view->StartPlay();
    }
    std::optional<std::string> HubUrl(const DomainConfig& domain) const override { return domain.KingdomHubUrl; }
    std::string TypeName() const override { return "KingdomManager"; }
};
