#pragma once
// DiroHistory: the player's Predict step history, ten rows a page of SlotHistoryModel entries;
// its pager keeps the page count of the layout (the answer carries none).

#include <optional>
#include <string>
#include <vector>

#include "platform/json/DateTime.h"

#include "slots/engine/predict/DiroLineHistory.h"
#include "slots/engine/predict/DiroListPanel.h"

struct SlotHistoryModel;

class DiroHistory : public DiroListPanel<DiroLineHistory> {
public:
    void LoadPage(int32_t page) override;
    // Fills the rows from an answer (none: every row hidden).
    void ShowPage(const std::optional<std::vector<SlotHistoryModel>>& list);

    static std::string ConvertGate(int32_t locationID);
    static std::string ConvertBetType(int32_t betType);
    // "hh:mm dd/MM/yyyy" with a 12-hour hour.
    static std::string FormatTime(const Platform::Json::DateTime& time);

    std::string TypeName() const override { return "DiroHistory"; }
};
