/*
 * Turns a list of past results into six counters and a grid of cells. Init filters the list,
 * counts it, has Road group it into parity streaks and place them on a board, then draws one
 * pooled cell for each filled square. Streaks and Road are static and touch no component state, so
 * they can be called without a table. Cells go back to the pool by being made inactive, which is
 * also how Cell finds a free one.
 */
#include "tables/casino_a/sedie/SedieHistory.h"

#include <algorithm>

#include "lobby/LayoutKit.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/LookImage.h"

using Platform::GameObject;

namespace {

bool Known(int32_t value) { return value >= 0 && value <= 4; }
bool Odd(int32_t value) { return value % 2 != 0; }

std::vector<int32_t> KnownOnly(const std::vector<int32_t>& history) {
    std::vector<int32_t> known;
    for (int32_t v : history) {
        if (Known(v)) known.push_back(v);
        else Platform::Log::Warning("sedie road: result " + std::to_string(v) + " left out");
    }
    return known;
}

}  // namespace

// Groups neighbouring results of equal parity: {1, 3, 2, 7, 4, 1} becomes {1, 3}, {2, 4}, {1}. The
// unknown 7 is skipped and does not break the even streak.
std::vector<std::vector<int32_t>> SedieHistory::Streaks(const std::vector<int32_t>& history) {
    std::vector<std::vector<int32_t>> streaks;
    for (int32_t v : history) {
        if (!Known(v)) continue;
        // The empty check has to come first, as back() needs an element. A new streak gets its
        // first value on the next line, so the inner back() always finds one.
        if (streaks.empty() || Odd(streaks.back().back()) != Odd(v)) streaks.emplace_back();
        streaks.back().push_back(v);
    }
    return streaks;
}

SedieHistory::Board SedieHistory::Road(const std::vector<int32_t>& history) {
    const auto streaks = Streaks(history);
    Board board = CasinoRoad::EmptyBoard(Columns, Rows, -1);
    // Skips the oldest streaks: with 13 of them drawing starts at index 3, which leaves the last
    // 10. The comparison also keeps the unsigned subtraction from wrapping round when there are
    // fewer.
    const size_t first = streaks.size() > Columns ? streaks.size() - Columns : 0;
    for (size_t i = first; i < streaks.size(); ++i) CasinoRoad::Place(board, streaks[i], -1);
    return board;
}

// Returns a cell that is still inactive, either a free one from the pool or a new copy of the
// template. The caller must activate it before asking again, or the next call hands out the same
// cell. Null when the pool has no free cell and there is no template.
Platform::Image* SedieHistory::Cell() {
    for (const auto& cell : PoolingVileObj)
        if (auto* c = cell.Get(); c && !c->GetGameObject()->ActiveSelf()) return c;
    Platform::Image* sample = ImgTemp.Get();
    if (!sample) return nullptr;
    GameObject* parent = PanelHistory.Get() ? PanelHistory.Get() : GetGameObject();
    GameObject* copy = Platform::Instantiate(sample->GetGameObject(), parent);
    copy->SetActive(false);
    auto* cell = copy->GetComponent<Platform::Image>();
    PoolingVileObj.emplace_back(cell);
    return cell;
}

void SedieHistory::Init(const std::vector<int32_t>& history) {
    // An empty list leaves the counters and cells as they are; ClearInformation is what blanks
    // them.
    if (history.empty()) return;
    // Frees the whole pool first, so the cells of the last drawing are reused before new ones are
    // copied.
    for (const auto& cell : PoolingVileObj)
        if (auto* c = cell.Get()) c->GetGameObject()->SetActive(false);
    _history = KnownOnly(history);
    // Added after the filter, so it is not logged; the counting loop and Streaks both skip it as
    // unknown.
    _history.push_back(-1);
    // The counters overlap: {0, 2, 3, 4} gives even 3, odd 1, none 1, four 1, three 1. A result of
    // 2 shows only in the even count.
    int even = 0, odd = 0, none = 0, four = 0, one = 0, three = 0;
    for (int32_t v : _history) {
        if (!Known(v)) continue;
        (Odd(v) ? odd : even)++;
        none += v == 0;
        four += v == 4;
        one += v == 1;
        three += v == 3;
    }
    for (auto [text, count] : {std::pair{&TxtEven, even}, {&TxtOdd, odd}, {&Txt0Even, none}, {&Txt4Even, four},
                               {&Txt3Odd, one}, {&Txt1Odd, three}})
        if (auto* t = text->Get()) t->SetText(std::to_string(count));
    _matrix = Road(_history);
    for (int i = 0; i < Columns; ++i)
        for (int j = 0; j < Rows; ++j) {
            const int32_t v = _matrix[static_cast<size_t>(i)][static_cast<size_t>(j)];
            if (!Known(v)) continue;
            Platform::Image* cell = Cell();
            if (!cell) continue;
            cell->GetGameObject()->SetActive(true);
            // Index 0 is the odd picture and 1 the even one, the order Build fills them in. With
            // fewer than two sprites the cell keeps the picture it has.
            if (HisSprites.size() >= 2) cell->SetSprite(HisSprites[Odd(v) ? 0 : 1]);
            if (auto* label = cell->GetGameObject()->Find("Text"))
                if (auto* text = label->GetComponent<Platform::Text>()) text->SetText(std::to_string(v));
            // Columns and rows are 17 apart, and y falls as the row grows: column 0, row 0 sits at
            // (-29.2, 43.8) and column 2, row 1 at (4.8, 26.8).
            cell->GetTransform()->SetLocalPosition({17.f * i - 29.2f, 43.8f - 17.f * j, 0});
            cell->GetTransform()->SetLocalScale({1, 1, 1});
        }
}

// Clears only what is on screen; Matrix() still returns the last board drawn.
void SedieHistory::ClearInformation() {
    for (const auto* text : {&TxtEven, &TxtOdd, &Txt0Even, &Txt4Even, &Txt1Odd, &Txt3Odd})
        if (auto* t = text->Get()) t->SetText("0");
    for (const auto& cell : PoolingVileObj)
        if (auto* c = cell.Get()) c->GetGameObject()->SetActive(false);
}

size_t SedieHistory::ShownCells() const {
    return static_cast<size_t>(std::count_if(PoolingVileObj.begin(), PoolingVileObj.end(), [](const auto& cell) {
        return cell.Get() && cell.Get()->GetGameObject()->ActiveSelf();
    }));
}

SedieHistory* SedieHistory::Build(GameObject* parent) {
    auto* object = Platform::LookImage::On(GameObject::Create("History", parent, false));
    object->GetTransform()->SetLocalPosition({420, 200, 0});
    auto* history = object->AddComponent<SedieHistory>();
    history->TxtEven = LayoutKit::AddText(object, "TxtEven", "0");
    history->TxtOdd = LayoutKit::AddText(object, "TxtOdd", "0");
    history->Txt0Even = LayoutKit::AddText(object, "Txt0Even", "0");
    history->Txt4Even = LayoutKit::AddText(object, "Txt4Even", "0");
    history->Txt1Odd = LayoutKit::AddText(object, "Txt1Odd", "0");
    history->Txt3Odd = LayoutKit::AddText(object, "Txt3Odd", "0");
    // Each counter's caption: what it counts (a result is the number of red faces up).
    for (auto [counter, key] : {std::pair{history->TxtEven.Get(), "sdgate1"}, {history->TxtOdd.Get(), "sdgate2"},
                                {history->Txt4Even.Get(), "cscap10"}, {history->Txt0Even.Get(), "cscap11"},
                                {history->Txt1Odd.Get(), "cscap12"}, {history->Txt3Odd.Get(), "cscap13"}})
        LayoutKit::AddPhraseText(counter->GetGameObject(), "Caption", key);
    history->HisSprites = {Platform::Sprite::Make("sedie_road_odd", {16, 16}), Platform::Sprite::Make("sedie_road_even", {16, 16})};
    history->PanelHistory = GameObject::Create("PanelHistory", object);
    // The template stays inactive and outside PanelHistory, so it is neither shown nor counted as
    // a cell. Its child must be called "Text", the name Init looks up in each copy.
    auto* cell = GameObject::Create("ImgTemp", object, false);
    history->ImgTemp = cell->AddComponent<Platform::Image>();
    LayoutKit::AddText(cell, "Text", "");
    // Shown last, once the counters, panel and template are in place.
    object->SetActive(true);
    return history;
}

std::string SedieHistory::Describe() const { return "road " + std::to_string(ShownCells()) + " cells"; }
