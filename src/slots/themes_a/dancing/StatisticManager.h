#pragma once
// Dancing::Managers::StatisticManager: the Dancing statistics panel: the player's own history and
// three tabs of all players' notable wins (jackpots; free spins and crazy games, which the server
// lists under one type; other wins), ten rows a page. The menu sends the requests and hands the
// answers here. Every answer is drawn, an empty one as an empty page; the next-page button shows
// only after a full page of ten and the previous-page button only past page 1. Rows beyond the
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
#include "slots/themes_a/dancing/HistoryScript.h"
#include "slots/themes_a/dancing/StatisticScript.h"

namespace Dancing::Managers {

class MenuManager;

class StatisticManager : public SlotStatisticPanel<StatisticManager, HistoryScript, StatisticScript, MenuManager> {
public:
    // The view shown; the value is also the request's type (free spins and crazy games share 3).
    enum class Status : int32_t { history = 1, jackpot = 2, free = 3, crazy = 3, khac = 4 };

    Platform::Handle<Platform::Button> BtnStatisticJackpot, BtnStatisticFreespin, BtnStatisticCrazy, BtnStatisticKhac;
    Status stat_status = Status::jackpot;

    void CallHistory_One(const Rows& list);
    void CallStatistic_One(const Rows& list);
    void ShowHistoryPage(const Rows& list);
    void ShowStatisticPage(const Rows& list);
    void OnClickJackpot();
    void OnClickFreespin();
    void OnClickCrazy();
    void OnClickKhac();
    void Reset();
    static std::string SetGameType(int32_t type);
    // Pages of ten for `count` rows, rounded up.
    static int32_t CaculatePageCount(int32_t count);
    void ResetListText() { ResetTextStatistic(); }
    // The jackpot tab's bet: 10 to the power (room + 1), so room 1 is 100; empty past what a
    // whole number holds.
    static std::string RoomBet(int32_t roomId);

    bool ShowsHistory() const { return stat_status == Status::history; }
    int32_t Type() const { return static_cast<int32_t>(stat_status); }
    // The history view also empties its rows before asking the next page.
    void RequestPage();

    std::string Describe() const override;
    std::string TypeName() const override { return "StatisticManager"; }

protected:
    void Start() override;

private:
    void OnClickTab(Status tab, const Platform::Handle<Platform::Button>& clicked, bool loadingFirst);
    // The paging buttons and the row count of an answer.
    size_t BeginPage(const Rows& list);
};

}  // namespace Dancing::Managers
