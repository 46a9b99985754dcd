#pragma once
// BaccaratHistory: the Baccarat road panel, drawn from the list of past results (oldest first):
// five counters over the whole list, a bead road of the last 126 results column by column (21 x 6),
// and a big road (24 x 6) of streaks, where ties join the running streak and leading ties open a
// Player streak; the last 24 streaks are placed by the big-road rule (a streak that meets the
// bottom or a taken cell turns right into a tail along the row above it). The placement rule is
// shared with the Sedie road (10 columns). Cells are pooled and never destroyed. A result whose
// winner is not Banker, Player or Tie draws no cell.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "tables/framework/BaccaratRecords.h"

// One cell of the big road.
class BaccaratObjectHistory : public Platform::Component {
public:
    Platform::Handle<Platform::Image> ImgResult;
    Platform::Handle<Platform::Text> txtValue;
    Platform::Handle<Platform::GameObject> BankerPair, PlayerPair;
    std::vector<Platform::SpritePtr> lsSprite;  // Banker, Player, Tie

    void Init(Baccarat::EResult result, int32_t value, EPairResult pair, bool showNumber);
    void IsShowNumber(bool isShow);

    std::string TypeName() const override { return "BaccaratObjectHistory"; }
    void OnCloned(const Platform::CloneMap& map) override;
};

class BaccaratHistory : public Platform::Component {
public:
    static constexpr int BigColumns = 24;
    static constexpr int BeadColumns = 21;
    static constexpr int Rows = 6;
    static constexpr float HiddenY = 481;

    // One road entry; Result -1 is an empty cell (and the end of the list).
    struct HistoryBaccarat {
        int32_t Value = -1;
        int32_t Result = -1;
        int32_t Pair = -1;
        bool operator==(const HistoryBaccarat&) const = default;
    };
    using Streak = std::vector<HistoryBaccarat>;
    // A board of columns of `Rows` cells.
    using Board = std::vector<std::vector<HistoryBaccarat>>;

    // The road's pure parts, for the panel and the Sedie road.
    static std::vector<HistoryBaccarat> Entries(const std::vector<BaccaratSessionResult>& history);
    static std::vector<Streak> Streaks(const std::vector<HistoryBaccarat>& entries);
    static Board EmptyBoard(int columns);
    // Places one streak on `board` by the big-road rule.
    static void Place(Board& board, const Streak& streak);
    // The bead road's winners (-1 empty), column by column.
    static std::vector<std::vector<int32_t>> BeadRoad(const std::vector<BaccaratSessionResult>& history);

    Platform::Handle<Platform::Text> TxtBanker, TxtPlayer, TxtTie, TxtPBanker, TxtPPlayer, TxtSession;
    Platform::Handle<Platform::Toggle> IsShowNumberToggle, IsAutoShowToggle;
    Platform::Handle<Platform::Button> BtnClose;
    Platform::Handle<BaccaratObjectHistory> sampleObj;
    Platform::Handle<Platform::Image> sampleObj2;
    std::vector<Platform::SpritePtr> OeSprites;  // Banker, Player, Tie
    // Shown again when the panel is closed (the table's history button).
    Platform::Handle<Platform::GameObject> BtnShowHistory;

    void Init();
    void Show();
    void Init(const std::vector<BaccaratSessionResult>& history, int64_t sessionId);
    void ClearInformation();
    void ShowNumber(bool isShow);
    void Close();
    bool IsAutoShow() const;

    const Board& BigRoad() const { return _matrix; }
    const std::vector<std::vector<int32_t>>& Beads() const { return _oeMatrix; }
    size_t ShownCells() const;

    // The panel under `parent` ("History"), hidden, with its counters, toggles and cell templates.
    static BaccaratHistory* Build(Platform::GameObject* parent);

    std::string Describe() const override;
    std::string TypeName() const override { return "BaccaratHistory"; }

private:
    BaccaratObjectHistory* BigCell();
    Platform::Image* BeadCell();

    std::vector<HistoryBaccarat> _history;
    Board _matrix;
    std::vector<std::vector<int32_t>> _oeMatrix;
    std::vector<Platform::Handle<BaccaratObjectHistory>> PoolVileObj;
    std::vector<Platform::Handle<Platform::Image>> PoolVileObj2;
    Platform::Vector3 startPosition{};
    bool _isInit = false;
};
