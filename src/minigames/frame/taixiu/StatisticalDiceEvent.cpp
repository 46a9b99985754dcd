/*
 * Turns a list of finished sessions, latest first, into four line charts made of pooled points and
 * segments. InitPoint is the entry: it keeps the list, resets the charts, places three die points
 * and one sum point per session, writes the caption, joins neighbours through InitLine and last
 * applies the toggles. Points must be placed before the segments, as DrawLine reads its ends from
 * them. Die points are remembered in one list per die, while sum points are found by their index
 * in the pool, which relies on every pooled element being hidden when a drawing starts.
 */
#include "minigames/frame/taixiu/StatisticalDiceEvent.h"

#include <algorithm>
#include <cmath>

#include "core/VerrinLocalization.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/taixiu/StatisticalResultTaiXiu.h"
#include "platform/engine/ui/Image.h"

using Platform::GameObject;
using Platform::Handle;
using Platform::Transform;

namespace {

// Entries 0 to 2 belong to the three dice and entry 3 to the sum's segments, so DrawLine takes one
// off its 1 to 4.
constexpr Platform::Color kDieColors[] = {{1, 1, 0, 1}, {1, 0, 1, 1}, {0, 1, 1, 1}, {0, 1, 0, 1}};
// 180 / pi: atan2 gives radians, while the Euler angles are in degrees.
constexpr float kDegrees = 57.29578f;

void Paint(GameObject* g, Platform::Color c) {
    if (auto* image = g->GetComponent<Platform::Image>()) image->SetColor(c);
}

std::string Point(const Transform* t) {
    if (!t) return "-";
    const Platform::Vector2 p = t->AnchoredPosition();
    return "(" + std::to_string(std::lround(p.x)) + ", " + std::to_string(std::lround(p.y)) + ")";
}

}  // namespace

void StatisticalDiceEvent::Start() {
    Handle<StatisticalDiceEvent> self(this);
    auto bind = [&](const Handle<Platform::Toggle>& toggle, void (StatisticalDiceEvent::*action)(bool)) {
        if (auto* t = toggle.Get()) t->OnValueChanged().AddListener(this, [self, action](bool on) {
            if (auto* v = self.Get()) (v->*action)(on);
        });
    };
    bind(ToggleLineDice1, &StatisticalDiceEvent::ActiveOrDeactiveStatisticalDice1);
    bind(ToggleLineDice2, &StatisticalDiceEvent::ActiveOrDeactiveStatisticalDice2);
    bind(ToggleLineDice3, &StatisticalDiceEvent::ActiveOrDeactiveStatisticalDice3);
    bind(ToggleLineResult, &StatisticalDiceEvent::ActiveOrDeactiveStatisticalResult);
}

// Clearing the lists matters as much as hiding: InitPoint appends to them, and leftover entries
// would make InitLine join points by the columns of the previous drawing.
void StatisticalDiceEvent::SetDisable() {
    for (auto* h : {&panelDice1, &panelDice2, &panelDice3, &panelDiceResult}) Show(*h, true);
    _lsLine.HideAll();
    _lsPointDice.HideAll();
    _lsPointResult.HideAll();
    _lsRectPointDice1.clear();
    _lsRectPointDice2.clear();
    _lsRectPointDice3.clear();
}

// Column 1 with value 4 lands at (-64, 128): the latest session is rightmost and older ones go
// left.
void StatisticalDiceEvent::SetPositionPoint(int column, int value, Transform& point) {
    point.SetAnchoredPosition({-Step * static_cast<float>(column + 1), Step * static_cast<float>(value)});
}

// Sums run from 3 to 18, which is 15 steps: with a height of 150, sum 3 sits at 0, sum 10 at 70
// and sum 18 at 150. Without an area every sum lies at y 0.
void StatisticalDiceEvent::SetPositionPointResult(int column, int sum, Transform& point) {
    const float height = StatisticalResult ? StatisticalResult->Size().y : 0;
    point.SetAnchoredPosition({-Step * static_cast<float>(column + 1), static_cast<float>(sum - 3) * height / 15});
}

// Taken by value because OnEnable passes _lsHistory itself: the copy exists before the member is
// overwritten.
void StatisticalDiceEvent::InitPoint(std::vector<GameHistory> gameHistory) {
    _lsHistory = std::move(gameHistory);
    // The list is already stored here, so a hidden chart can draw it from OnEnable. An empty list
    // also stops before SetDisable and leaves the current drawing as it is.
    if (!GetGameObject()->ActiveInHierarchy() || _lsHistory.empty()) return;
    SetDisable();
    const int n = std::min(static_cast<int>(_lsHistory.size()), MaxColumns);
    const Handle<GameObject>* panels[] = {&panelDice1, &panelDice2, &panelDice3};
    std::vector<Handle<Transform>>* rects[] = {&_lsRectPointDice1, &_lsRectPointDice2, &_lsRectPointDice3};
    for (int c = 0; c < n; ++c) {
        const GameHistory& r = _lsHistory[static_cast<size_t>(c)];
        const int dice[] = {r.Dice1, r.Dice2, r.Dice3};
        for (int d = 0; d < 3; ++d) {
            GameObject* point = GetPointDice();
            if (!point) break;
            // Must come before the next GetPointDice, which returns the first inactive element and
            // would otherwise hand out this same point again.
            point->SetActive(true);
            point->SetParent(panels[d]->Get(), false);
            SetPositionPoint(c, dice[d], *point->GetTransform());
            Paint(point, kDieColors[d]);
            rects[d]->emplace_back(point->GetTransform());
            point->SetAsLastSibling();
        }
        GameObject* sum = GetPointResult();
        if (!sum) continue;
        // The point's height follows the dice added up here, while the caption prints DiceSum as
        // received.
        const int s = r.Dice1 + r.Dice2 + r.Dice3;
        if (auto* label = sum->GetComponent<StatisticalResultTaiXiu>()) label->Show(r.DiceSum, s);
        sum->SetActive(true);
        sum->SetParent(panelDiceResult.Get(), false);
        sum->SetAsLastSibling();
        SetPositionPointResult(c, s, *sum->GetTransform());
    }
    const GameHistory& latest = _lsHistory.front();
    if (auto* t = TxtSession.Get()) t->SetText("(#" + std::to_string(latest.GameSessionID) + ")");
    if (auto* t = TxtResult.Get()) {
        const bool xiu = latest.LocationIDWin == 1;
        t->SetColor(xiu ? Platform::Color{1, 1, 1, 1} : Platform::Color{0, 0, 0, 1});
        t->SetText(VerrinLocalization::GetTranslationText(xiu ? "tx38" : "tx37") + std::to_string(latest.DiceSum) + "(" +
                   std::to_string(latest.Dice1) + "-" + std::to_string(latest.Dice2) + "-" + std::to_string(latest.Dice3) + ")");
    }
    _columns = n;
    InitLine(n);
    // Comes last because SetDisable showed all four panels for the drawing; charts that are
    // switched off are hidden again here.
    ApplyToggles();
}

void StatisticalDiceEvent::ApplyToggles() {
    auto on = [](const Handle<Platform::Toggle>& t) { return !t || t->IsOn(); };
    Show(panelDice1, on(ToggleLineDice1));
    Show(panelDice2, on(ToggleLineDice2));
    Show(panelDice3, on(ToggleLineDice3));
    Show(panelDiceResult, on(ToggleLineResult));
}

// Each chart gets one segment fewer than it has columns, so a full 20 columns take 76 in all. The
// bound on count also keeps out pooled sum points left hidden from a longer drawing.
void StatisticalDiceEvent::InitLine(int count) {
    if (count < 2) return;
    const Handle<GameObject>* panels[] = {&panelDice1, &panelDice2, &panelDice3, &panelDiceResult};
    const std::vector<Handle<Transform>>* rects[] = {&_lsRectPointDice1, &_lsRectPointDice2, &_lsRectPointDice3};
    auto segment = [&](int chart, const Transform* a, const Transform* b) {
        if (!a || !b) return;
        GameObject* line = GetLine();
        if (!line) return;
        line->SetActive(true);
        // All four charts share one segment pool, so a reused segment may still sit in another
        // chart's panel.
        line->SetParent(panels[chart]->Get(), false);
        line->SetAsFirstSibling();
        DrawLine(*line->GetTransform(), *a, *b, chart + 1);
    };
    for (size_t k = 0; k + 1 < static_cast<size_t>(count); ++k) {
        for (int d = 0; d < 3; ++d)
            if (k + 1 < rects[d]->size()) segment(d, (*rects[d])[k].Get(), (*rects[d])[k + 1].Get());
        if (k + 1 < _lsPointResult.items.size()) {
            GameObject *a = _lsPointResult.items[k].Get(), *b = _lsPointResult.items[k + 1].Get();
            segment(3, a ? a->GetTransform() : nullptr, b ? b->GetTransform() : nullptr);
        }
    }
}

// Lays a thin bar from a to b. Ends (-32, 96) and (-64, 160) give dx -32 and dy 64: length about
// 71.6, angle about 116.6 degrees. Both points must share a parent, since their anchored positions
// are subtracted.
void StatisticalDiceEvent::DrawLine(Transform& line, const Transform& a, const Transform& b, int dice) {
    const Platform::Vector2 pa = a.AnchoredPosition(), pb = b.AnchoredPosition();
    const float dx = pb.x - pa.x, dy = pb.y - pa.y;
    line.SetSizeDelta({std::sqrt(dx * dx + dy * dy), LineThickness});
    line.SetLocalScale({1, 1, 1});
    // With the pivot at the middle of the left edge, the position is the start point and the
    // rotation swings the bar around it.
    line.SetPivot({0, 0.5f});
    line.SetPosition(a.Position());
    line.SetLocalEulerAngles({0, 0, std::atan2(dy, dx) * kDegrees});
    if (dice >= 1 && dice <= 4)
        if (auto* image = line.GetComponent<Platform::Image>()) image->SetColor(kDieColors[dice - 1]);
}

StatisticalDiceEvent* StatisticalDiceEvent::Build(GameObject* parent) {
    using LayoutKit::Node;
    GameObject* go = Node("StatisticalDice", parent);
    auto* chart = go->AddComponent<StatisticalDiceEvent>();
    GameObject* area = Node("SumArea", go);
    area->GetTransform()->SetSizeDelta({640, 150});
    chart->StatisticalResult = area->GetTransform();
    chart->panelDice1 = Node("PanelDice1", go);
    chart->panelDice2 = Node("PanelDice2", go);
    chart->panelDice3 = Node("PanelDice3", go);
    chart->panelDiceResult = Node("PanelDiceResult", area);
    chart->TxtSession = LayoutKit::AddText(go, "TxtSession", "");
    chart->TxtResult = LayoutKit::AddText(go, "TxtResult", "");
    GameObject* samples = Node("Samples", go);
    auto sample = [&](const char* name) {
        GameObject* s = Node(name, samples, false);
        s->AddComponent<Platform::Image>();
        s->GetTransform()->SetSizeDelta({12, 12});
        return s;
    };
    chart->PointDiceSample = sample("PointDice");
    GameObject* sumPoint = sample("PointResult");
    sumPoint->GetTransform()->SetSizeDelta({20, 20});
    // InitPoint looks for this component on each copy to show the sum; the text is a child of the
    // sample, so it is copied along.
    sumPoint->AddComponent<StatisticalResultTaiXiu>()->txtResult = LayoutKit::AddText(sumPoint, "Text", "");
    chart->PointResultSample = sumPoint;
    chart->LineSample = sample("Line");
    chart->ToggleLineDice1 = LayoutKit::AddToggle(go, "ToggleDice1", "Die 1");
    chart->ToggleLineDice2 = LayoutKit::AddToggle(go, "ToggleDice2", "Die 2");
    chart->ToggleLineDice3 = LayoutKit::AddToggle(go, "ToggleDice3", "Die 3");
    chart->ToggleLineResult = LayoutKit::AddToggle(go, "ToggleResult", "Sum");
    for (auto* t : {&chart->ToggleLineDice1, &chart->ToggleLineDice2, &chart->ToggleLineDice3, &chart->ToggleLineResult})
        (*t)->SetIsOnWithoutNotify(true);
    return chart;
}

void StatisticalDiceEvent::OnCloned(const Platform::CloneMap& map) {
    map.Remap(StatisticalResult);
    for (auto* h : {&panelDice1, &panelDice2, &panelDice3, &panelDiceResult, &PointDiceSample, &PointResultSample, &LineSample})
        map.Remap(*h);
    for (auto* h : {&TxtSession, &TxtResult}) map.Remap(*h);
    for (auto* h : {&ToggleLineDice1, &ToggleLineDice2, &ToggleLineDice3, &ToggleLineResult}) map.Remap(*h);
}

// Reports only the first and the last column. Die 1's list sets the range, and the other lists are
// length-checked because a column may lack some points.
std::string StatisticalDiceEvent::Describe() const {
    if (_lsRectPointDice1.empty()) return "no sessions";
    auto column = [&](size_t c) {
        const GameObject* sum = c < _lsPointResult.items.size() ? _lsPointResult.items[c].Get() : nullptr;
        return "column " + std::to_string(c) + " die1 " + Point(_lsRectPointDice1[c].Get()) + " die2 " +
               Point(c < _lsRectPointDice2.size() ? _lsRectPointDice2[c].Get() : nullptr) + " die3 " +
               Point(c < _lsRectPointDice3.size() ? _lsRectPointDice3[c].Get() : nullptr) + " sum " +
               Point(sum ? sum->GetTransform() : nullptr);
    };
    std::string d = std::to_string(_columns) + " columns, " + std::to_string(_lsLine.Shown()) + " segments; " + column(0);
    if (_lsRectPointDice1.size() > 1) d += "; " + column(_lsRectPointDice1.size() - 1);
    return d;
}
