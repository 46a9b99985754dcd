#pragma once
// Dizuzad::Managers::StatisticManager: the statistics panel: the player's own history and three
// tabs of all players' notable wins (jackpots, treasure payouts, other wins), ten rows a page.
// The menu sends the requests and hands the answers here. An empty page leaves the rows shown; a
// page of fewer than ten rows is the last (the next-page button goes off). Rows beyond the
// panel's row widgets are not drawn.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/records/SlotHistoryModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "slots/engine/SlotStatisticPanel.h"
#include "slots/themes_a/dizuzad/HistoryScript.h"
#include "slots/themes_a/dizuzad/StatisticScript.h"

namespace Dizuzad::Managers {

class MenuManager;

class StatisticManager : public SlotStatisticPanel<StatisticManager, HistoryScript, StatisticScript, MenuManager> {
public:
    // The view shown; the value is also the request's type.
    enum class Status : int32_t { history = 1, jackpot = 2, khobau = 3, khac = 4 };

    Platform::Handle<Platform::Button> BtnStatisticJackpot, BtnStatisticTichLuy, BtnStatisticKhac;
    Status stat_status = Status::jackpot;

    void CallHistory_One(const Rows& list);
    void CallStatistic_One(const Rows& list);
    void ShowHistoryPage(const Rows& list);
    void ShowStatisticPage(const Rows& list);
    void OnClickJackpot() { OnClickTab(Status::jackpot); }
    void OnClickKhoBau() { OnClickTab(Status::khobau); }
    void OnClickKhac() { OnClickTab(Status::khac); }
    void Reset();
    static std::string SetGameType(int32_t type);
    int32_t CaculatePageCount(int32_t count) const;
    // "HH:mm dd/MM/yyyy".
    static std::string FormatTime(const Platform::Json::DateTime& time);
    bool ShowsHistory() const { return stat_status == Status::history; }
    int32_t Type() const { return static_cast<int32_t>(stat_status); }

    std::string Describe() const override;
    std::string TypeName() const override { return "StatisticManager"; }

protected:
    void Start() override;

private:
    void OnClickTab(Status tab);
    // Steps shared by both tables: false (loading hidden, rows kept) for an empty page.
    bool BeginPage(const Rows& list);
};

}  // namespace Dizuzad::Managers
