#pragma once
// TopHeaderManager: the Gold Kingdom header (SlotTopHeader) with the jackpot of room 3; its
// buttons open the statistics window's tabs and the settings.

#include <optional>

#include "net/records/KingdomJackpotData.h"
#include "slots/themes_b/SlotTopHeader.h"
#include "slots/themes_b/kingdom/KingdomFaces.h"
#include "slots/themes_b/kingdom/ViewContainer.h"

namespace RoruDozadodOvo {

class KMXNew_Statistic;

class TopHeaderManager : public SlotTopHeader, public ITopHeader {
public:
    static inline Platform::Handle<TopHeaderManager> Instance;

    Platform::Handle<View::ViewContainer> Container;
    Platform::Handle<KMXNew_Statistic> Statistic;

    // When signed in, the theme root's account at once.
    void Show() override;
    void ShowUpdateAccountInfo() override;
    using SlotTopHeader::ShowUpdateAccountInfo;
    void ShowJackpot(const Model::JackpotData* jackpot);
    void OnClickJackpot() override;
    void OnClickHistory() override;
    void OnClickSetting() override;

    std::string TypeName() const override { return "TopHeaderManager"; }

protected:
    void Awake() override { Instance = Platform::Handle<TopHeaderManager>(this); }
};

}  // namespace RoruDozadodOvo
