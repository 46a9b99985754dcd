#pragma once
// TopHeaderManager: the Ocean header (SlotTopHeader) with the room's jackpot; its buttons open the
// statistics window's jackpot and history pages and the settings.

#include <cstdint>

#include "slots/themes_b/SlotTopHeader.h"

class Ocean_Statistic;

namespace Ocean {
namespace View {
class ViewContainer;
}
namespace Managers {

class TopHeaderManager : public SlotTopHeader {
public:
    static inline Platform::Handle<TopHeaderManager> Instance;

    Platform::Handle<View::ViewContainer> Container;
    Platform::Handle<Ocean_Statistic> Statistic;

    // The theme root's account at once.
    void Show();
    // Counts the jackpot up to `jackpot`.
    void ShowJackpot(int64_t jackpot);
    void OnClickSetting() override;
    void OnClickJackpot() override;
    void OnClickHistory() override;

    std::string TypeName() const override { return "TopHeaderManager"; }

protected:
    void Awake() override { Instance = Platform::Handle<TopHeaderManager>(this); }
};

}  // namespace Managers
}  // namespace Ocean
