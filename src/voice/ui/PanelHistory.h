#pragma once
// PanelHistory: the player's last communications (the first 20 of the answer), fetched each time
// the panel is shown.

#include <vector>

#include "platform/engine/core/Component.h"
#include "voice/chat/VChatRecords.h"
#include "voice/ui/HistoryElement.h"

class PanelHistory : public Platform::Component {
public:
    static constexpr size_t MaxRows = 20;
    static constexpr float RowHeight = 50;

    Platform::Handle<Platform::GameObject> HistorySample, Content;
    void MapInfo(const HistoryDataResponse& data);
    std::vector<HistoryElement*> ShownRows() const;
    std::string TypeName() const override { return "PanelHistory"; }

protected:
    void OnEnable() override;

private:
    std::vector<Platform::Handle<HistoryElement>> _listHistory;
};
