#pragma once
// SedieHistory: the Sedie table's road, drawn from the room's past results (oldest first, each
// the number of discs face up): six counters over the whole list (even, odd, no disc up, all four
// up, one up, three up) and a road of parity streaks, the last 10 placed on a 10 x 6 board by the
// big-road rule the Baccarat road uses (CasinoRoad). Cells are pooled and never destroyed. A value
// outside 0..4 is logged and left out of counters and road.
//
// Which label each counter sits under is the scene's: Txt1Odd counts three-up results and Txt3Odd
// one-up results.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tables/casino_a/CasinoRoad.h"

class SedieHistory : public Platform::Component {
public:
    static constexpr int Columns = 10;
    static constexpr int Rows = 6;
    using Board = CasinoRoad::Board<int32_t>;  // -1 an empty cell

    // The road's pure parts: the parity streaks of the known results, and the board of the last
    // 10 streaks.
    static std::vector<std::vector<int32_t>> Streaks(const std::vector<int32_t>& history);
    static Board Road(const std::vector<int32_t>& history);

    Platform::Handle<Platform::Text> TxtEven, TxtOdd, Txt0Even, Txt4Even, Txt1Odd, Txt3Odd;
    std::vector<Platform::SpritePtr> HisSprites;  // odd, even
    Platform::Handle<Platform::Image> ImgTemp;     // a cell, with its child "Text"
    Platform::Handle<Platform::GameObject> PanelHistory;

    void Init(const std::vector<int32_t>& history);
    void ClearInformation();

    const Board& Matrix() const { return _matrix; }
    size_t ShownCells() const;

    // The road under `parent` ("History"), shown, with its counters and cell template.
    static SedieHistory* Build(Platform::GameObject* parent);

    std::string Describe() const override;
    std::string TypeName() const override { return "SedieHistory"; }

private:
    Platform::Image* Cell();

    std::vector<int32_t> _history;
    Board _matrix;
    std::vector<Platform::Handle<Platform::Image>> PoolingVileObj;
};
