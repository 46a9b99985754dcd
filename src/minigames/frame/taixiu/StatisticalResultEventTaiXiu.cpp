/*
 * Draws two grids of past sessions from one JSON answer: a simple one coloured by winning side and
 * a detailed one labelled with dice sums. InitStatistical stores the raw text, and only while the
 * object is active in the hierarchy does it hide the old cells, parse, write the four counts and
 * fill both grids. Each grid takes its cells from its own pool, which must be hidden first so that
 * cells are handed out from the start again.
 */
#include "minigames/frame/taixiu/StatisticalResultEventTaiXiu.h"

#include <cmath>

#include "lobby/LayoutKit.h"
#include "minigames/frame/taixiu/StatisticalResultTaiXiu.h"
#include "net/rest/ClientMessage.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"

using Platform::GameObject;
using Platform::Handle;

namespace {

// Fills one column before the next: were RowsPerColumn 6, index 8 would be column 1, row 2. The
// index is the entry's place in the list, not the cell's place in the pool, so a skipped entry
// leaves a gap.
void Place(GameObject* cell, size_t index) {
    const int i = static_cast<int>(index);
    cell->GetTransform()->SetAnchoredPosition(StatisticalResultEventTaiXiu::ConvertToPosition(
        i / StatisticalResultEventTaiXiu::RowsPerColumn, i % StatisticalResultEventTaiXiu::RowsPerColumn));
}

void SetCount(const Handle<Platform::Text>& h, int32_t n) {
    if (auto* t = h.Get()) t->SetText(std::to_string(n));
}

}  // namespace

void StatisticalResultEventTaiXiu::InitStatistical(const std::string& response) {
    if (response.empty()) return;
    Reponse = response;
    if (!GetGameObject()->ActiveInHierarchy()) return;  // drawn when shown
    // Runs before parsing, so an answer that cannot be read leaves no cells of the previous one on
    // show.
    DisablePoint();
    auto answer = Platform::Json::Read<ClientMessage<StatisticalLuckyDice>>(response);
    if (!answer || !answer->Data) return;  // empty grids, the counts as they were
    lsHistory = std::move(*answer->Data);
    // Type2 feeds the simple grid and Type1 the detailed one; in both, Location1 counts Xiu and
    // Location2 counts Tai.
    SetCount(TxtTotalXiuSimple, lsHistory.Type2Location1);
    SetCount(TxtTotalTaiSimple, lsHistory.Type2Location2);
    SetCount(TxtTotalXiuDetail, lsHistory.Type1Location1);
    SetCount(TxtTotalTaiDetail, lsHistory.Type1Location2);
    InitStatisticalSimple();
    InitStatisticalDetail();
}

void StatisticalResultEventTaiXiu::DisablePoint() {
    _listResultSimple.HideAll();
    _listResultDetail.HideAll();
}

void StatisticalResultEventTaiXiu::InitStatisticalSimple() {
    for (size_t i = 0; i < lsHistory.Type2.size(); ++i) {
        const GameHistory& r = lsHistory.Type2[i];
        // Here a session numbered 0 ends the drawing, whereas the detailed grid only skips such an
        // entry.
        if (r.GameSessionID == 0) break;
        GameObject* cell = GetResultSimple();
        if (!cell) return;
        cell->SetActive(true);
        Place(cell, i);
        if (auto* image = cell->GetComponent<Platform::Image>())
            image->SetColor(r.LocationIDWin == 1 ? Platform::Color{1, 1, 1, 1} : Platform::Color{0, 0, 0, 1});
    }
}

void StatisticalResultEventTaiXiu::InitStatisticalDetail() {
    for (size_t i = 0; i < lsHistory.Type1.size(); ++i) {
        const GameHistory& r = lsHistory.Type1[i];
        GameObject* cell = GetResultDetail();
        if (!cell) return;
        // A session numbered 0 keeps its place empty; the same pooled cell serves the next one.
        if (r.GameSessionID != 0) {
            cell->SetActive(true);
            // The received dice sum serves as both arguments, while the dice chart passes the
            // three dice added up as the second.
            if (auto* label = cell->GetComponent<StatisticalResultTaiXiu>()) label->Show(r.DiceSum, r.DiceSum);
        }
        Place(cell, i);
    }
}

StatisticalResultEventTaiXiu* StatisticalResultEventTaiXiu::Build(GameObject* parent) {
    using LayoutKit::AddText;
    using LayoutKit::Node;
    GameObject* go = Node("Grids", parent);
    auto* grids = go->AddComponent<StatisticalResultEventTaiXiu>();
    // Makes one grid, sets its two count texts through the references and returns the cell sample
    // that its pool copies.
    auto grid = [&](const char* name, Handle<Platform::Text>& xiu, Handle<Platform::Text>& tai) {
        GameObject* g = Node(name, go);
        xiu = AddText(g, "TxtTotalXiu", "0");
        tai = AddText(g, "TxtTotalTai", "0");
        GameObject* cells = Node("Cells", g);
        cells->GetTransform()->SetPivot({0, 1});
        GameObject* sample = Node("Cell", cells, false);
        sample->AddComponent<Platform::Image>();
        sample->GetTransform()->SetSizeDelta({Cell - 2, Cell - 2});
        return sample;
    };
    grids->ResultSimpleSample = grid("Simple", grids->TxtTotalXiuSimple, grids->TxtTotalTaiSimple);
    GameObject* detail = grid("Detail", grids->TxtTotalXiuDetail, grids->TxtTotalTaiDetail);
    // Only the detailed sample gets a label, which InitStatisticalDetail looks for on each copy;
    // simple cells show just a colour.
    detail->AddComponent<StatisticalResultTaiXiu>()->txtResult = AddText(detail, "Text", "");
    grids->ResultDetailSample = detail;
    return grids;
}

void StatisticalResultEventTaiXiu::OnCloned(const Platform::CloneMap& map) {
    for (auto* h : {&ResultSimpleSample, &ResultDetailSample}) map.Remap(*h);
    for (auto* h : {&TxtTotalXiuSimple, &TxtTotalTaiSimple, &TxtTotalXiuDetail, &TxtTotalTaiDetail}) map.Remap(*h);
}

std::string StatisticalResultEventTaiXiu::Describe() const {
    // Overwrites the position at each active cell, so the last active one in pool order remains;
    // "-" means none is shown.
    auto last = [](const StatisticalPool& pool) {
        std::string at = "-";
        for (auto& h : pool.items)
            if (const GameObject* g = h.Get(); g && g->ActiveSelf()) {
                const Platform::Vector2 p = g->GetTransform()->AnchoredPosition();
                at = "(" + std::to_string(std::lround(p.x)) + ", " + std::to_string(std::lround(p.y)) + ")";
            }
        return at;
    };
    return "simple " + std::to_string(_listResultSimple.Shown()) + " cells, last at " + last(_listResultSimple) + "; detailed " +
           std::to_string(_listResultDetail.Shown()) + " cells, last at " + last(_listResultDetail);
}
