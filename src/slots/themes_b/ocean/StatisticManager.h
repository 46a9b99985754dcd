#pragma once
// StatisticManager: the Ocean statistics window: the history page (the player's spins) and the
// jackpot page (every player's room jackpots), each a server page of ten rows. Next shows exactly
// on a full page and from a short page asks the same page again; previous on page 1 hides itself
// and asks page 1 again. A jackpot row's detail lists its chosen lines (at most twenty) with what
// each won, sliding over the jackpot page.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "net/records/SlotHistoryModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "slots/themes_b/SlotStatisticWindow.h"
#include "slots/themes_b/ocean/Ocean_Statistic.h"
#include "slots/themes_b/ocean/JackPotEntry.h"
#include "slots/themes_b/ocean/OceanHistoryEntry.h"

class Ocean_Statistic;

namespace Ocean::Managers {

class StatisticManager : public SlotStatisticWindow<JackPotEntry, OceanHistoryEntry, JackpotDetailEntry, Ocean_Statistic, 10> {
public:
    using Rows = std::vector<SlotHistoryModel>;
    static constexpr float DetailRowHeight = 40;
    static inline Platform::Handle<StatisticManager> Instance;

    void CallHistory_One(const Rows& rows);
    void CallJackPot_One(const Rows& rows);
    void ShowHistoryPage(const Rows& rows);
    void ShowJackPotPage(const Rows& rows);
    static std::string SetRoomName(int32_t roomId);
    void OnClickJackpotDetail();
    void ShowJackpotDetail(const std::string& lineData, const std::string& prizeData, const std::string& session);
    // The pages for `count` rows at the last answer's rows a page (none without rows).
    int32_t CaculatePageCount(int32_t count) const;
    void Reset() override;
    void SetLineInPage();

protected:
    // Wired as the window first shows (it is built hidden), not a frame later: a tap in the frame
    // it opens acts.
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void PageButtons(size_t size);
};

}  // namespace Ocean::Managers
