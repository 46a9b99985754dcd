/*
 * Declares the bet history screen, which keeps the full reply apart from the two filter values and
 * the reused rows.
 */
#pragma once
// LotteryHistoryManager: the player's own lottery bets, filtered by area and by whether they won a
// prize; at most 50 rows are shown.

#include <cstdint>
#include <vector>

#include "minigames/session/lottery/LotteryRows.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/ScrollRect.h"

class LotteryHistoryManager : public Platform::Component {
public:
    static constexpr size_t MaxRows = 50;
    // ShowHistory multiplies this by the row count to size the content, so a template of another
    // height needs it changed too.
    static constexpr float RowHeight = 55;

    Platform::Handle<Platform::GameObject> HistoryPrefab;
    Platform::Handle<Platform::Transform> PanelContent;
    Platform::Handle<Platform::ScrollRect> PanelMask;
    Platform::Handle<Platform::Dropdown> DrArea, DrResult;
    // Grows when GetContentObj finds no hidden row to reuse.
    std::vector<Platform::Handle<LotteryHistoryEntry>> HistoryContentPools;
    // The unfiltered reply; the filters copy from it and leave it unchanged, so going back to a
    // wider filter needs no new request.
    std::vector<LotteryBetOfAccount> ListHistory;
    // 0 stands for every area; other values are compared with AreaID.
    int32_t _curArea = 0;
    bool _isPrize = false;

    void GetBetOfAccount();
    void ShowHistory(const std::vector<LotteryBetOfAccount>& list);
    void ShowHistoryBySearch(int32_t area, bool isPrize);
    void ChangeArea(int32_t index);
    void ChangeDrResult(int32_t index);
    void InitContent(const LotteryBetOfAccount& bet);
    LotteryHistoryEntry* GetContentObj();

    std::string Describe() const override;
    std::string TypeName() const override { return "LotteryHistoryManager"; }

protected:
    void Start() override;
    void OnEnable() override;
};
