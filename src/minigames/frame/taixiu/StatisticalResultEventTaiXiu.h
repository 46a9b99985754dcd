#pragma once
// StatisticalResultEventTaiXiu: the two result grids of the Tai Xiu statistics panel, read from
// the raw statistics answer: the simple grid (one cell a session, white for Xiu, black for Tai;
// it stops at the first session numbered 0) and the detailed grid (one cell a session with its
// dice sum; a session numbered 0 leaves its cell empty), six rows a column, each with its Xiu and
// Tai counts. A hidden panel keeps the text it is handed and draws it when shown; cells are pooled.

#include <optional>
#include <string>

#include "minigames/frame/taixiu/StatisticalLuckyDice.h"
#include "minigames/frame/taixiu/StatisticalPool.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Text.h"

class StatisticalResultEventTaiXiu : public Platform::Component {
public:
    static constexpr int RowsPerColumn = 6;
    static constexpr float Cell = 32;

    std::optional<std::string> Reponse;
    StatisticalLuckyDice lsHistory;
    Platform::Handle<Platform::GameObject> ResultSimpleSample, ResultDetailSample;
    StatisticalPool _listResultSimple, _listResultDetail;
    Platform::Handle<Platform::Text> TxtTotalXiuSimple, TxtTotalTaiSimple, TxtTotalXiuDetail, TxtTotalTaiDetail;

    void InitStatistical(const std::string& response);
    void DisablePoint();
    void InitStatisticalSimple();
    void InitStatisticalDetail();
    Platform::GameObject* GetResultSimple() { return _listResultSimple.Get(ResultSimpleSample.Get(), false); }
    Platform::GameObject* GetResultDetail() { return _listResultDetail.Get(ResultDetailSample.Get(), false); }
    // The centre of a cell from the grid's top-left corner.
    static Platform::Vector2 ConvertToPosition(int column, int row) {
        return {Cell * static_cast<float>(column) + Cell / 2, -Cell * static_cast<float>(row) - Cell / 2};
    }

    // The two grids and their counts under `parent`.
    static StatisticalResultEventTaiXiu* Build(Platform::GameObject* parent);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "StatisticalResultEventTaiXiu"; }

protected:
    void OnEnable() override {
        if (Reponse) InitStatistical(std::string(*Reponse));
    }
};
