#pragma once
// OanTuTiBXH: the Oan Tu Ti ranking board: the top 100 players of the window's mode (the daily
// top in the solo mode, the arena top in the arena) for gold or coin, 40 units a row, rows
// alternating dark blue and black. Rows are pooled and reused.

#include <cstdint>
#include <vector>

#include "minigames/frame/OanTuTiTypes.h"
#include "minigames/session/oantuti/OanTuTiLineRank.h"
#include "net/records/TopAccountModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class OanTuTiBXH : public Platform::Component {
public:
    static constexpr int32_t TopCount = 100;
    static constexpr float RowHeight = 40;
    static constexpr Platform::Color EvenRow{14.f / 255, 18.f / 255, 47.f / 255, 1};
    static constexpr Platform::Color OddRow{0, 0, 0, 1};

    Platform::Handle<Platform::Transform> Historycontent;
    Platform::Handle<Platform::GameObject> lineHistorySample;
    Platform::Handle<Platform::Button> btnGold, btnCoin;
    Platform::Handle<Platform::Text> txtHeaderTotalWin;

    void LoadHistory(BET_TYPE betType);
    void MappingDS(const std::vector<TopAccountModel>& rows);
    // A pooled row, shown under the container.
    OanTuTiLineRank* GetDaiLyObject();
    size_t ShownRows() const;

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "OanTuTiBXH"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HideRows();
    std::vector<Platform::Handle<OanTuTiLineRank>> _pool;
};
