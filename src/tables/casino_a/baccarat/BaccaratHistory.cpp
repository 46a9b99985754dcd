/*
 * Reduces a list of past results to plain boards with static functions, then paints those boards
 * with reusable cell objects. Results become entries, entries become streaks, and the newest
 * streaks are placed on the big board, while the bead board is filled straight from the results. A
 * refill switches off all pooled cells first and then takes them back one at a time, so a cell's
 * active flag is also its "in use" mark. The one-time setup stores the resting position that the
 * show and close animation depends on.
 */
#include "tables/casino_a/baccarat/BaccaratHistory.h"

#include <algorithm>

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "tables/casino_a/CasinoRoad.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/LookImage.h"

using Platform::GameObject;
using R = Baccarat::EResult;

namespace {

constexpr int32_t kBanker = static_cast<int32_t>(R::Banker);
constexpr int32_t kPlayer = static_cast<int32_t>(R::Player);
constexpr int32_t kTie = static_cast<int32_t>(R::Tie);
// 21 columns of 6 rows give 126 cells, the most results the bead road can hold.
constexpr size_t kBeadCells = BaccaratHistory::BeadColumns * BaccaratHistory::Rows;

// The range test needs Banker, Player and Tie to stay consecutive in the enum, in that order. It
// also turns away the -1 of an empty cell, so drawing code can use it as its only filter.
bool Known(int32_t winner) { return winner >= kBanker && winner <= kTie; }

}  // namespace

// ---- the road's rules ----

std::vector<BaccaratHistory::HistoryBaccarat> BaccaratHistory::Entries(const std::vector<BaccaratSessionResult>& history) {
    // Keeps the order of the results and adds one default entry, Result -1, as the end mark; an
    // empty history therefore gives one entry, not none. Value is the higher of the two sums,
    // which on a tie is the total both hands share.
    std::vector<HistoryBaccarat> entries;
    entries.reserve(history.size() + 1);
    for (const auto& r : history)
        entries.push_back({std::max(r.BankerSum, r.PlayerSum), static_cast<int32_t>(r.Winner), static_cast<int32_t>(r.Pair)});
    entries.push_back({});
    return entries;
}

// Walks the entries with one look ahead: a streak is closed when the next entry is the opposite
// side or the end mark, so a following tie keeps it open. Banker, Tie, Player, Player gives
// {Banker, Tie} and {Player, Player}. Tie, Banker gives {Tie} and {Banker}, because a tie with no
// side before it goes to the Player streak.
std::vector<BaccaratHistory::Streak> BaccaratHistory::Streaks(const std::vector<HistoryBaccarat>& all) {
    // A result without a known winner joins no streak and leaves the others as if it were absent.
    std::vector<HistoryBaccarat> entries;
    for (const HistoryBaccarat& e : all)
        if (Known(e.Result)) entries.push_back(e);
    // The filter above also dropped the caller's end mark, since -1 is not a known winner. The
    // loop needs one to look ahead to and to close the last streak, so it is put back here. With
    // no known results only this mark is left and the loop does not run.
    entries.push_back({});
    std::vector<Streak> streaks;
    Streak banker, player;
    // The streak is moved out, and clear() then puts the moved-from vector back into a known empty
    // state for the side's next streak.
    auto close = [&](Streak& s) {
        streaks.push_back(std::move(s));
        s.clear();
    };
    // Remembers which streak is running, because a tie does not say by itself which side it
    // belongs to.
    enum class Side { None, Banker, Player } side = Side::None;
    for (size_t i = 0; i + 1 < entries.size(); ++i) {
        const HistoryBaccarat& e = entries[i];
        const HistoryBaccarat& next = entries[i + 1];
        const bool nextEnds = next.Result == -1;
        if (e.Result == kBanker || (e.Result == kTie && side == Side::Banker)) {
            banker.push_back(e);
            if (next.Result == kPlayer || nextEnds) close(banker);
            side = Side::Banker;
        } else if (e.Result == kPlayer || e.Result == kTie) {
            player.push_back(e);
            if (next.Result == kBanker || nextEnds) close(player);
            side = Side::Player;
        }
    }
    return streaks;
}

BaccaratHistory::Board BaccaratHistory::EmptyBoard(int columns) {
    return CasinoRoad::EmptyBoard(columns, Rows, HistoryBaccarat{});
}

// The blank passed here equals the one EmptyBoard fills with, so a cell still holding it can be
// told from a taken one; change both together.
void BaccaratHistory::Place(Board& board, const Streak& streak) { CasinoRoad::Place(board, streak, HistoryBaccarat{}); }

std::vector<std::vector<int32_t>> BaccaratHistory::BeadRoad(const std::vector<BaccaratSessionResult>& history) {
    std::vector<std::vector<int32_t>> beads(BeadColumns, std::vector<int32_t>(Rows, -1));
    // Skips the oldest results when there are more than fit. With 130 results first is 4, so
    // history[4] lands in column 0, row 0, and k = 7 lands in column 1, row 1.
    const size_t first = history.size() > kBeadCells ? history.size() - kBeadCells : 0;
    for (size_t k = 0; first + k < history.size(); ++k)
        beads[k / Rows][k % Rows] = static_cast<int32_t>(history[first + k].Winner);
    // Unlike in Streaks, a result with an unknown winner keeps its place here with its raw value,
    // so the panel shows a gap for it and later beads do not move up.
    return beads;
}

// ---- the panel ----

void BaccaratObjectHistory::Init(Baccarat::EResult result, int32_t value, EPairResult pair, bool showNumber) {
    const int32_t winner = static_cast<int32_t>(result);
    if (auto* text = txtValue.Get()) {
        text->SetText(result == R::Tie ? std::string() : std::to_string(value));
        if (result == R::Player) text->SetColor(Utils::HexToColor("57518B").value_or(text->GetColor()));
        if (result == R::Banker) text->SetColor(Utils::HexToColor("FF2570").value_or(text->GetColor()));
    }
    // Sprites are indexed by winner - 1. Known keeps the index from going below the list and the
    // size test keeps it from running past the end; if either fails, the cell keeps its former
    // sprite.
    if (auto* image = ImgResult.Get(); image && Known(winner) && static_cast<size_t>(winner) <= lsSprite.size())
        image->SetSprite(lsSprite[static_cast<size_t>(winner - 1)]);
    if (auto* b = BankerPair.Get()) b->SetActive(pair == EPairResult::BankerPair || pair == EPairResult::Both);
    if (auto* p = PlayerPair.Get()) p->SetActive(pair == EPairResult::PlayerPair || pair == EPairResult::Both);
    IsShowNumber(showNumber);
}

void BaccaratObjectHistory::IsShowNumber(bool isShow) {
    if (auto* text = txtValue.Get()) text->GetGameObject()->SetActive(isShow);
}

// Points the copy's handles at its own image, text and pair marks. Without this, filling a cloned
// cell would change the sample's children instead. The sprite list needs no remap, as it refers to
// no child objects.
void BaccaratObjectHistory::OnCloned(const Platform::CloneMap& map) {
    map.Remap(ImgResult);
    map.Remap(txtValue);
    map.Remap(BankerPair);
    map.Remap(PlayerPair);
}

// Runs its body once: a second run would add the listeners again, and after a Close it would take
// the hidden height as the resting position. It must therefore run before the first Close.
void BaccaratHistory::Init() {
    if (_isInit) return;
    _isInit = true;
    startPosition = GetTransform()->LocalPosition();
    // The listeners hold a handle and look it up on each call, so one that fires after the panel
    // is gone does nothing.
    Platform::Handle<BaccaratHistory> self(this);
    Utils::ClickListener(BtnClose.Get(), [self] {
        if (auto* h = self.Get()) h->Close();
    });
    if (auto* toggle = IsShowNumberToggle.Get())
        toggle->OnValueChanged().AddListener([self](bool on) {
            if (auto* h = self.Get()) h->ShowNumber(on);
        });
}

// Slides the panel to its resting height in 0.4 seconds. The slide is visible after Close, which
// parks the panel at HiddenY; when the object was only deactivated, it is already in place.
void BaccaratHistory::Show() {
    Init();
    GetGameObject()->SetActive(true);
    Platform::Tweens::LocalMoveY(GetTransform(), startPosition.y, 0.4f);
}

void BaccaratHistory::Close() {
    GetGameObject()->SetActive(false);
    if (auto* button = BtnShowHistory.Get()) button->SetActive(true);
    GetTransform()->SetLocalPosition({0, HiddenY, 0});
}

bool BaccaratHistory::IsAutoShow() const { return IsAutoShowToggle.Get() && IsAutoShowToggle->IsOn(); }

// Returns an inactive cell, cloning the sample only when the pool has none free. The caller must
// activate the cell before asking for another, or it gets the same one again. Returns null when
// there is no sample to clone.
BaccaratObjectHistory* BaccaratHistory::BigCell() {
    for (const auto& cell : PoolVileObj)
        if (auto* c = cell.Get(); c && !c->GetGameObject()->ActiveSelf()) return c;
    BaccaratObjectHistory* sample = sampleObj.Get();
    if (!sample) return nullptr;
    GameObject* copy = Platform::Instantiate(sample->GetGameObject(), GetGameObject());
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    copy->SetActive(false);
    auto* cell = copy->GetComponent<BaccaratObjectHistory>();
    PoolVileObj.emplace_back(cell);
    return cell;
}

// Follows the same rule as BigCell, on the separate bead pool: the cell comes back inactive and
// stays free until the caller activates it.
Platform::Image* BaccaratHistory::BeadCell() {
    for (const auto& cell : PoolVileObj2)
        if (auto* c = cell.Get(); c && !c->GetGameObject()->ActiveSelf()) return c;
    Platform::Image* sample = sampleObj2.Get();
    if (!sample) return nullptr;
    GameObject* copy = Platform::Instantiate(sample->GetGameObject(), GetGameObject());
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    copy->SetActive(false);
    auto* cell = copy->GetComponent<Platform::Image>();
    PoolVileObj2.emplace_back(cell);
    return cell;
}

void BaccaratHistory::Init(const std::vector<BaccaratSessionResult>& history, int64_t sessionId) {
    // An empty list changes nothing, so whatever the panel showed before stays; ClearInformation
    // is the way to blank it.
    if (history.empty()) return;
    Init();
    if (auto* t = TxtSession.Get()) t->SetText("#" + std::to_string(sessionId));
    _history = Entries(history);
    int banker = 0, player = 0, tie = 0, bankerPair = 0, playerPair = 0;
    for (const auto& r : history) {
        // Each comparison adds 0 or 1. A result with Both pairs raises both pair counters, and an
        // unknown winner raises none of the three winner counters.
        banker += r.Winner == R::Banker;
        player += r.Winner == R::Player;
        tie += r.Winner == R::Tie;
        bankerPair += r.Pair == EPairResult::BankerPair || r.Pair == EPairResult::Both;
        playerPair += r.Pair == EPairResult::PlayerPair || r.Pair == EPairResult::Both;
    }
    for (auto [text, count] : {std::pair{&TxtBanker, banker}, {&TxtPlayer, player}, {&TxtTie, tie},
                               {&TxtPBanker, bankerPair}, {&TxtPPlayer, playerPair}})
        if (auto* t = text->Get()) t->SetText(std::to_string(count));
    _oeMatrix = BeadRoad(history);
    _matrix = EmptyBoard(BigColumns);
    std::vector<Streak> streaks = Streaks(_history);
    // Keeps the newest 24 streaks, one for each column of the board. With 30 streaks the first 6
    // are skipped, and the rest are placed oldest first because each placement depends on the
    // cells already taken.
    const size_t first = streaks.size() > BigColumns ? streaks.size() - BigColumns : 0;
    for (size_t i = first; i < streaks.size(); ++i) Place(_matrix, streaks[i]);

    // Frees the cells of the last drawing. This must come before the loops below, which would
    // otherwise clone new cells beside the old ones.
    for (const auto& cell : PoolVileObj)
        if (auto* c = cell.Get()) c->GetGameObject()->SetActive(false);
    for (const auto& cell : PoolVileObj2)
        if (auto* c = cell.Get()) c->GetGameObject()->SetActive(false);
    const bool numbers = IsShowNumberToggle.Get() && IsShowNumberToggle->IsOn();
    for (int i = 0; i < BigColumns; ++i)
        for (int j = 0; j < Rows; ++j) {
            const HistoryBaccarat& e = _matrix[static_cast<size_t>(i)][static_cast<size_t>(j)];
            if (!Known(e.Result)) continue;
            BaccaratObjectHistory* cell = BigCell();
            if (!cell) continue;
            cell->GetGameObject()->SetActive(true);
            // Columns are 21 apart, from x = -473 for column 0 to x = 10 for column 23; rows go
            // down from y = 43 to y = -62. The beads below use the same rows but start at x = 42,
            // just right of this board.
            cell->GetTransform()->SetLocalPosition({21.f * i - 473, 43.f - 21.f * j, 0});
            cell->Init(static_cast<R>(e.Result), e.Value, static_cast<EPairResult>(e.Pair), numbers);
        }
    for (int i = 0; i < BeadColumns; ++i)
        for (int j = 0; j < Rows; ++j) {
            const int32_t winner = _oeMatrix[static_cast<size_t>(i)][static_cast<size_t>(j)];
            if (!Known(winner) || static_cast<size_t>(winner) > OeSprites.size()) continue;
            Platform::Image* cell = BeadCell();
            if (!cell) continue;
            cell->GetGameObject()->SetActive(true);
            cell->GetTransform()->SetLocalPosition({21.f * i + 42, 43.f - 21.f * j, 0});
            cell->SetSprite(OeSprites[static_cast<size_t>(winner - 1)]);
        }
}

// Blanks what is on screen only: the boards behind BigRoad and Beads keep their last content until
// the next fill.
void BaccaratHistory::ClearInformation() {
    for (const auto* text : {&TxtBanker, &TxtPlayer, &TxtTie, &TxtPBanker, &TxtPPlayer, &TxtSession})
        if (auto* t = text->Get()) t->SetText("0");
    for (const auto& cell : PoolVileObj)
        if (auto* c = cell.Get()) c->GetGameObject()->SetActive(false);
    for (const auto& cell : PoolVileObj2)
        if (auto* c = cell.Get()) c->GetGameObject()->SetActive(false);
}

// Covers the free cells too, which does no harm because Init sets the number's visibility again
// when a cell is reused.
void BaccaratHistory::ShowNumber(bool isShow) {
    for (const auto& cell : PoolVileObj)
        if (auto* c = cell.Get()) c->IsShowNumber(isShow);
}

// Counts by each cell's own active flag, so the cells still count while the panel itself is
// hidden.
size_t BaccaratHistory::ShownCells() const {
    size_t shown = 0;
    for (const auto& cell : PoolVileObj) shown += cell.Get() && cell.Get()->GetGameObject()->ActiveSelf();
    for (const auto& cell : PoolVileObj2) shown += cell.Get() && cell.Get()->GetGameObject()->ActiveSelf();
    return shown;
}

// BtnShowHistory is left unset here; until the caller assigns it, Close brings no button back.
BaccaratHistory* BaccaratHistory::Build(GameObject* parent) {
    auto* object = Platform::LookImage::On(GameObject::Create("History", parent, false));
    auto* history = object->AddComponent<BaccaratHistory>();
    history->TxtBanker = LayoutKit::AddText(object, "TxtBanker", "0");
    history->TxtPlayer = LayoutKit::AddText(object, "TxtPlayer", "0");
    history->TxtTie = LayoutKit::AddText(object, "TxtTie", "0");
    history->TxtPBanker = LayoutKit::AddText(object, "TxtPBanker", "0");
    history->TxtPPlayer = LayoutKit::AddText(object, "TxtPPlayer", "0");
    history->TxtSession = LayoutKit::AddText(object, "TxtSession", "0");
    // Each counter's caption: what it counts.
    int caption = 0;
    // The pre-increment gives the captions the keys cscap1 to cscap5, so the order of this list
    // decides which phrase each counter gets. The session text gets no caption.
    for (Platform::Text* counter : {history->TxtBanker.Get(), history->TxtPlayer.Get(), history->TxtTie.Get(),
                                    history->TxtPBanker.Get(), history->TxtPPlayer.Get()})
        LayoutKit::AddPhraseText(counter->GetGameObject(), "Caption", "cscap" + std::to_string(++caption));
    history->IsShowNumberToggle = LayoutKit::AddToggle(object, "IsShowNumber", "Numbers");
    history->IsAutoShowToggle = LayoutKit::AddToggle(object, "IsAutoShow", "Auto show");
    history->BtnClose = LayoutKit::AddButton(object, "BtnClose", "Close");
    // Both roads share this list, and its order must match the winner values, as it is indexed by
    // winner - 1.
    const std::vector<Platform::SpritePtr> sprites = {Platform::Sprite::Make("road_banker", {20, 20}),
                                                      Platform::Sprite::Make("road_player", {20, 20}),
                                                      Platform::Sprite::Make("road_tie", {20, 20})};
    // The two templates stay inactive and outside the pools, so they are cloned but not drawn or
    // counted themselves.
    auto* cellObject = GameObject::Create("BigRoadCell", object, false);
    auto* cell = cellObject->AddComponent<BaccaratObjectHistory>();
    cell->ImgResult = cellObject->AddComponent<Platform::Image>();
    cell->txtValue = LayoutKit::AddText(cellObject, "TxtValue", "");
    cell->BankerPair = GameObject::Create("BankerPair", cellObject, false);
    cell->PlayerPair = GameObject::Create("PlayerPair", cellObject, false);
    cell->lsSprite = sprites;
    history->sampleObj = cell;
    history->sampleObj2 = GameObject::Create("BeadCell", object, false)->AddComponent<Platform::Image>();
    history->OeSprites = sprites;
    return history;
}

std::string BaccaratHistory::Describe() const {
    size_t big = 0, beads = 0;
    for (const auto& cell : PoolVileObj) big += cell.Get() && cell.Get()->GetGameObject()->ActiveSelf();
    for (const auto& cell : PoolVileObj2) beads += cell.Get() && cell.Get()->GetGameObject()->ActiveSelf();
    return "road " + std::to_string(big) + " big-road cells, " + std::to_string(beads) + " beads";
}
