#pragma once
// StatisticalDiceEvent: the dice chart of the Tai Xiu window: four small line charts of the last
// (at most 20) finished sessions, one for each die and one for the dice sum, each drawn as points
// joined by straight segments, with a toggle per chart and a caption naming the latest session
// and its result. Column c (session c of the pushed history, 0 the latest) sits at
// x = -32 (c + 1); a die value v at y = 32 v; a sum s at y = (s - 3) H / 15 with H the height of
// the sum area. A hidden chart keeps the list it is handed and draws it when shown. Points and
// segments are pooled (StatisticalPool).

#include <string>
#include <vector>

#include "minigames/frame/taixiu/GameHistory.h"
#include "minigames/frame/taixiu/StatisticalPool.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

class StatisticalDiceEvent : public Platform::Component {
public:
    static constexpr int MaxColumns = 20;
    static constexpr float Step = 32;
    static constexpr float LineThickness = 2.5f;

    Platform::Handle<Platform::Transform> StatisticalResult;  // the sum chart's area
    Platform::Handle<Platform::GameObject> panelDice1, panelDice2, panelDice3, panelDiceResult;
    Platform::Handle<Platform::Text> TxtSession, TxtResult;
    Platform::Handle<Platform::GameObject> PointDiceSample, PointResultSample, LineSample;
    Platform::Handle<Platform::Toggle> ToggleLineDice1, ToggleLineDice2, ToggleLineDice3, ToggleLineResult;

    StatisticalPool _lsPointDice, _lsPointResult, _lsLine;
    std::vector<Platform::Handle<Platform::Transform>> _lsRectPointDice1, _lsRectPointDice2, _lsRectPointDice3;
    std::vector<GameHistory> _lsHistory;

    void InitPoint(std::vector<GameHistory> gameHistory);
    void ActiveOrDeactiveStatisticalDice1(bool on) { Show(panelDice1, on); }
    void ActiveOrDeactiveStatisticalDice2(bool on) { Show(panelDice2, on); }
    void ActiveOrDeactiveStatisticalDice3(bool on) { Show(panelDice3, on); }
    void ActiveOrDeactiveStatisticalResult(bool on) { Show(panelDiceResult, on); }
    void SetDisable();
    Platform::GameObject* GetPointDice() { return _lsPointDice.Get(PointDiceSample.Get(), false); }
    Platform::GameObject* GetPointResult() { return _lsPointResult.Get(PointResultSample.Get(), false); }
    Platform::GameObject* GetLine() { return _lsLine.Get(LineSample.Get(), true); }
    void SetPositionPoint(int column, int value, Platform::Transform& point);
    void SetPositionPointResult(int column, int sum, Platform::Transform& point);
    void InitLine(int count);
    // 1, 2, 3 the dice, 4 the sum.
    void DrawLine(Platform::Transform& line, const Platform::Transform& a, const Platform::Transform& b, int dice);

    // The layout of the chart under `parent`, with its samples and toggles.
    static StatisticalDiceEvent* Build(Platform::GameObject* parent);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "StatisticalDiceEvent"; }

protected:
    void Start() override;
    void OnEnable() override { InitPoint(_lsHistory); }

private:
    static void Show(const Platform::Handle<Platform::GameObject>& h, bool on) {
        if (auto* g = h.Get()) g->SetActive(on);
    }
    void ApplyToggles();
    int _columns = 0;
};
