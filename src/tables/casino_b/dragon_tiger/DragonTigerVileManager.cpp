/*
 * Turns the session history into the road window: win counters, a matrix of runs and a grid of
 * beads. Show and OnUpdateHistory pass the history to the static Build, which computes a Road
 * without touching a widget; OnUpdateHistory then draws it with cells taken from two pools. The
 * pools treat an inactive object as free, so a redraw first hides all the cells and then activates
 * each one it takes. The number toggle changes the cells in place, with no new computation.
 */
#include "tables/casino_b/dragon_tiger/DragonTigerVileManager.h"

#include <algorithm>

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/ui/LookImage.h"

using Platform::GameObject;
using DragonTiger::EGate;

namespace {
bool Has(const DragonTigerSessionResult& r, EGate g) { return std::find(r.WinGates.begin(), r.WinGates.end(), g) != r.WinGates.end(); }
constexpr Platform::Vector3 Parked{0, 480, 0};
// Open, the drawer hangs below the top buttons and the event panel (they stay reachable).
constexpr Platform::Vector3 Shown{0, 130, 0};
}  // namespace

// ---- the road, apart from the widgets ----

int32_t DragonTigerVileManager::GetGateType(const DragonTigerSessionResult& r) {
    // Tie is tested first and so wins over the side gates; a session with none of the three gates
    // also counts as a tie. The result doubles as the index into LsOeSpr when the beads are drawn.
    if (Has(r, EGate::Tie)) return Tie;
    if (Has(r, EGate::Dragon)) return Dragon;
    if (Has(r, EGate::Tiger)) return Tiger;
    return Tie;
}

// Types 1 to 4 are dragon odd, dragon even, tiger odd and tiger even, the order of LsSprTypeVile,
// which is read at type - 1. Type 0 means no icon: a tie, or a side that won without an odd or
// even gate beside it.
int32_t DragonTigerVileManager::GateWinType(const DragonTigerSessionResult& r) {
    if (Has(r, EGate::Tie)) return 0;
    if (Has(r, EGate::Dragon) && Has(r, EGate::DragonOdd)) return 1;
    if (Has(r, EGate::Dragon) && Has(r, EGate::DragonEven)) return 2;
    if (Has(r, EGate::Tiger) && Has(r, EGate::TigerOdd)) return 3;
    if (Has(r, EGate::Tiger) && Has(r, EGate::TigerEven)) return 4;
    return 0;
}

DragonTigerVileManager::DragonTigerVile DragonTigerVileManager::Record(const DragonTigerSessionResult& r) {
    // The score is the higher of the two sides' values: Dragon 9 against Tiger 4 gives 9.
    return {GetGateType(r), GateWinType(r), std::max(r.Dragon, r.Tiger)};
}

// Cuts the history into runs of one side, oldest first. Dragon, Tie, Dragon, Tiger gives two runs:
// the tie joins the dragon run, which closes when the next record is a Tiger, and the last Tiger
// closes at the end of the list.
std::vector<std::vector<DragonTigerVileManager::DragonTigerVile>> DragonTigerVileManager::Runs(
    const std::vector<DragonTigerSessionResult>& history) {
    std::vector<DragonTigerVile> records;
    records.reserve(history.size() + 1);
    for (const auto& h : history) records.push_back(Record(h));
    // It is only looked at as the next record, never put in a run: its Result of -1 closes the
    // last run. It also keeps an empty history simple, since the loop then has no pass and no runs
    // come out.
    records.push_back({});  // the closing record
    std::vector<std::vector<DragonTigerVile>> runs;
    std::vector<DragonTigerVile> rong, ho;
    int32_t mark = -1;
    for (size_t k = 0; k + 1 < records.size(); ++k) {
        const DragonTigerVile& rec = records[k];
        const int32_t next = records[k + 1].Result;
        // A tie takes the side of the record before it. With nothing before it, mark is -1 and the
        // tie goes to the Tiger side, so a leading tie followed by a Dragon becomes a run of its
        // own.
        const int32_t side = rec.Result == Tie ? (mark == Dragon ? Dragon : Tiger) : rec.Result;
        mark = side;
        auto& run = side == Dragon ? rong : ho;
        run.push_back(rec);
        const int32_t opposite = side == Dragon ? Tiger : Dragon;
        if (next == opposite || next == -1) {
            runs.push_back(std::move(run));
            // A moved-from vector has no guaranteed content, and this one is used again for the
            // side's next run.
            run.clear();
        }
    }
    // Only the latest Columns runs are kept; the oldest are dropped.
    if (runs.size() > static_cast<size_t>(Columns)) runs.erase(runs.begin(), runs.end() - Columns);
    return runs;
}

// Draws one run into the matrix: down from the top of the first free column, then to the right
// once the way down is blocked. On an empty matrix, a run of Rows + 2 entries fills column 0 and
// puts the last two in the bottom row of columns 1 and 2. The next run starts in column 1, finds
// that bottom cell taken and turns one row higher. Runs must therefore be drawn in order.
void DragonTigerVileManager::InitMatrix(Matrix& matrix, const std::vector<DragonTigerVile>& run) {
    auto firstTaken = [&](int c) {
        for (int j = 0; j < Rows; ++j)
            if (!matrix[c][j].Empty()) return j;
        return Rows;
    };
    int c = 0;
    while (c < Columns && !matrix[c][0].Empty()) ++c;
    // With the top of every column taken, column 0 gives d = 0, and the first entry then clears
    // the matrix.
    if (c == Columns) c = 0;
    int d = firstTaken(c);
    // c is the column the run started in, t the column being written, r the next row and d the
    // first row it may not use.
    int t = c, r = 0;
    for (const DragonTigerVile& entry : run) {
        for (;;) {
            // No room is left, so the matrix is wiped and this entry starts again at the top left;
            // the runs drawn before are gone. Past this point d is at least 1, which keeps the d -
            // 1 below in range.
            if (c > Columns - 1 || d == 0) {
                for (auto& column : matrix)
                    for (auto& cell : column) cell.Result = -1;
                c = t = r = 0;
                d = Rows;
            }
            if (r < d) {
                if (matrix[t][r].Empty()) matrix[t][r] = entry;
                ++r;
                break;
            }
            // The sideways part stays in row d - 1. r is left equal to d, so each later entry of
            // the run also moves right. A cell already taken keeps its entry.
            if (t <= Columns - 2) {
                ++t;
                if (matrix[t][d - 1].Empty()) matrix[t][d - 1] = entry;
                break;
            }
            // The right edge is reached: the run goes on in the column after its starting one, and
            // the same entry is tried again in the next pass.
            ++c;
            if (c <= Columns - 1) {
                t = c;
                r = 0;
                if (const int taken = firstTaken(c); taken < Rows) d = taken;
            }
        }
    }
}

// The three parts cover different spans: the counters take the whole history, the matrix the
// latest runs and the beads the latest 126 sessions.
DragonTigerVileManager::Road DragonTigerVileManager::Build(const std::vector<DragonTigerSessionResult>& history) {
    Road road;
    for (auto& column : road.beads) column.fill(-1);
    for (const auto& h : history)
        for (int g = 1; g <= 7; ++g)
            if (Has(h, static_cast<EGate>(g))) ++road.counts[g - 1];
    for (const auto& run : Runs(history)) InitMatrix(road.matrix, run);
    // With 130 sessions, first is 4 and session 4 lands in the first bead. The beads fill each
    // column from the top before the next, and the index is not range-checked, so the grid must
    // hold 126 cells.
    const size_t first = history.size() > 126 ? history.size() - 126 : 0;
    for (size_t k = first; k < history.size(); ++k) {
        const size_t i = k - first;
        road.beads[i / Rows][i % Rows] = GetGateType(history[k]);
    }
    return road;
}

// ---- the cells ----

void DragonTigerVileObj::MapData(int32_t gate, int32_t type, int32_t score, bool showNumber) {
    Gate = gate;
    if (auto* t = TxtScore.Get()) t->SetText(std::to_string(score));
    _isTie = false;
    if (auto* g = ImgGate.Get()) {
        if (gate == 2) g->SetSprite(SprHo);
        else if (gate == 1) g->SetSprite(SprRong);
        else if (gate == 0) {
            g->SetSprite(SprTie);
            _isTie = true;
        }
    }
    auto icon = [&](size_t index, const char* colour) {
        if (auto* i = ImgType.Get(); i && index < TypeSprites.size()) i->SetSprite(TypeSprites[index]);
        // A colour string that cannot be parsed falls back to white.
        if (auto* t = TxtScore.Get()) t->SetColor(Utils::HexToColor(colour).value_or(Platform::Color{1, 1, 1, 1}));
    };
    if (type == 1 || type == 2) icon(type - 1, DragonTigerVileManager::ColorRong);
    else if (type == 3 || type == 4) icon(type - 1, DragonTigerVileManager::ColorHo);
    else if (type == 0) _isTie = true;
    ShowNumber(showNumber);
}

// A cell shows either its score or its type icon; a tie shows neither.
void DragonTigerVileObj::ShowNumber(bool isShow) {
    if (auto* t = TxtScore.Get()) t->GetGameObject()->SetActive(!_isTie && isShow);
    if (auto* i = ImgType.Get()) i->GetGameObject()->SetActive(!_isTie && !isShow);
}

// Points the copy's handles at its own widgets; otherwise they would still refer to those of the
// sample.
void DragonTigerVileObj::OnCloned(const Platform::CloneMap& map) {
    map.Remap(ImgGate);
    map.Remap(ImgType);
    map.Remap(TxtScore);
}

std::string DragonTigerVileObj::Describe() const {
    static const char* const sides[] = {"tie", "dragon", "tiger"};
    return Gate >= 0 && Gate <= 2 ? sides[Gate] : "cell";
}

// ---- the window ----

void DragonTigerVileManager::Awake() {
    // The listeners must be added only once, or one click would run its action twice. They hold a
    // handle, so a call after the window is gone does nothing.
    if (_wired) return;
    _wired = true;
    Platform::Handle<DragonTigerVileManager> self(this);
    Utils::ClickListener(BtnClose.Get(), [self] {
        if (auto* w = self.Get()) w->Close();
    });
    if (auto* t = TgShowNumber.Get()) {
        // Set before the listener is added, so this first value does not call back into the
        // window.
        t->SetIsOn(false);
        t->OnValueChanged().AddListener([self](bool on) {
            if (auto* w = self.Get()) w->ShowNumber(on);
        });
    }
    if (auto* t = TgAutoShow.Get()) {
        t->SetIsOn(false);
        t->OnValueChanged().AddListener([self](bool on) {
            if (auto* w = self.Get()) w->AutoShow(on);
        });
    }
    ShowNumber(false);
    IsAutoShow = false;
}

void DragonTigerVileManager::OnDisable() { GetTransform()->SetLocalPosition(Parked); }

// Shown by anything but Show (the table's own switch), the drawer stands open in place.
void DragonTigerVileManager::OnEnable() { GetTransform()->SetLocalPosition(Shown); }

void DragonTigerVileManager::Show(const std::vector<DragonTigerSessionResult>& histories, int64_t sessionId) {
    // Read before SetActive, which changes the answer. Activation runs OnEnable and puts the
    // drawer at Shown, so an opening drawer has to be parked again for the slide. One already open
    // only gets the new history.
    const bool opening = !GetGameObject()->ActiveSelf();
    GetGameObject()->SetActive(true);
    OnUpdateHistory(histories, sessionId);
    if (opening) GetTransform()->SetLocalPosition(Parked);  // it slides in from above
    Platform::Tweens::LocalMove(GetTransform(), Shown, 0.3f);
}

void DragonTigerVileManager::Close() {
    GetGameObject()->SetActive(false);
    GetTransform()->SetLocalPosition(Parked);
}

void DragonTigerVileManager::ShowNumber(bool isShow) {
    IsShowNumber = isShow;
    for (const auto& cell : PoolDetailViles)
        if (auto* c = cell.Get()) c->ShowNumber(isShow);
}

// Redraws everything from the given history. An empty one hides the cells and returns, leaving the
// session text, the counters and _road as they were.
void DragonTigerVileManager::OnUpdateHistory(const std::vector<DragonTigerSessionResult>& history, int64_t sessionId) {
    for (const auto& cell : PoolViles)
        if (auto* c = cell.Get()) c->GetGameObject()->SetActive(false);
    for (const auto& cell : PoolDetailViles)
        if (auto* c = cell.Get()) c->GetGameObject()->SetActive(false);
    if (history.empty()) return;
    if (auto* t = TxtSession.Get()) t->SetText("#" + std::to_string(sessionId));
    _road = Build(history);
    const std::pair<Platform::Handle<Platform::Text>*, EGate> counters[] = {
        {&TxtHo, EGate::Tiger},        {&TxtRong, EGate::Dragon},    {&TxtHoa, EGate::Tie},
        {&TxtChanHo, EGate::TigerEven}, {&TxtLeHo, EGate::TigerOdd}, {&TxtChanRong, EGate::DragonEven},
        {&TxtLeRong, EGate::DragonOdd}};
    for (auto [text, gate] : counters)
        if (auto* t = text->Get()) t->SetText(std::to_string(_road.counts[static_cast<int>(gate) - 1]));
    for (int i = 0; i < Columns; ++i)
        for (int j = 0; j < Rows; ++j) {
            const DragonTigerVile& v = _road.matrix[i][j];
            if (v.Empty()) continue;
            DragonTigerVileObj* cell = GetDetailVileObj();
            if (!cell) return;
            // Activated before the next request, or the pool would hand out this same cell again.
            // A missing sample gives null and ends the redraw, beads included.
            cell->GetGameObject()->SetActive(true);
            cell->MapData(v.Result, v.Type, v.Score, IsShowNumber);
            cell->GetTransform()->SetLocalPosition(ConvertToPosition1(i, j));
        }
    for (int i = 0; i < BeadColumns; ++i)
        for (int j = 0; j < Rows; ++j) {
            const int32_t code = _road.beads[i][j];
            if (code == -1) continue;
            Platform::Image* bead = GetVileObj();
            if (!bead) return;
            bead->GetGameObject()->SetActive(true);
            // A code with no sprite keeps the image the bead already has.
            if (static_cast<size_t>(code) < LsOeSpr.size()) bead->SetSprite(LsOeSpr[code]);
            bead->GetTransform()->SetLocalPosition(ConvertToPosition2(i, j));
        }
}

// Returns an inactive cell from the pool or adds a clone of the sample. A new cell is inactive
// too, so the caller activates it in both cases. ActiveSelf reads the cell's own flag, which lets
// the pool work while the window is hidden.
DragonTigerVileObj* DragonTigerVileManager::GetDetailVileObj() {
    for (const auto& cell : PoolDetailViles)
        if (auto* c = cell.Get(); c && !c->GetGameObject()->ActiveSelf()) return c;
    GameObject* sample = ObjDetailVile.Get();
    if (!sample) return nullptr;
    GameObject* copy = Platform::Instantiate(sample, GetGameObject());
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    copy->SetActive(false);
    // The sample must carry this component, as the result is used unchecked. The sprites are set
    // once here and stay with the cell when it is reused.
    auto* cell = copy->GetComponent<DragonTigerVileObj>();
    cell->SprRong = SprVileRong;
    cell->SprHo = SprVileHo;
    cell->SprTie = LsOeSpr.empty() ? nullptr : LsOeSpr[0];
    cell->TypeSprites = LsSprTypeVile;
    PoolDetailViles.emplace_back(cell);
    return cell;
}

Platform::Image* DragonTigerVileManager::GetVileObj() {
    for (const auto& cell : PoolViles)
        if (auto* c = cell.Get(); c && !c->GetGameObject()->ActiveSelf()) return c;
    GameObject* sample = ObjVile.Get();
    if (!sample) return nullptr;
    GameObject* copy = Platform::Instantiate(sample, GetGameObject());
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    copy->SetActive(false);
    auto* image = copy->GetComponent<Platform::Image>();
    PoolViles.emplace_back(image);
    return image;
}

// Counts the cells of the run matrix only, not the beads.
size_t DragonTigerVileManager::ShownCells() const {
    size_t n = 0;
    for (const auto& c : PoolDetailViles)
        if (c.Get() && c.Get()->GetGameObject()->ActiveSelf()) ++n;
    return n;
}

DragonTigerVileManager* DragonTigerVileManager::Build(GameObject* parent) {
    auto* object = Platform::LookImage::On(GameObject::Create("PanelVile", parent, false));
    object->GetTransform()->SetLocalPosition(Parked);
    // The widgets are filled in after the component is added, so Awake must not run before this
    // method ends: it wires once and passes over a toggle that is still null.
    auto* w = object->AddComponent<DragonTigerVileManager>();
    w->BtnClose = LayoutKit::AddButton(object, "BtnClose", "Close");
    w->TgShowNumber = LayoutKit::AddToggle(object, "TgShowNumber", "Numbers");
    w->TgAutoShow = LayoutKit::AddToggle(object, "TgAutoShow", "Auto");
    auto* counters = GameObject::Create("Counters", object);
    w->TxtRong = LayoutKit::AddText(counters, "TxtRong", "");
    w->TxtHo = LayoutKit::AddText(counters, "TxtHo", "");
    w->TxtHoa = LayoutKit::AddText(counters, "TxtHoa", "");
    w->TxtChanRong = LayoutKit::AddText(counters, "TxtChanRong", "");
    w->TxtLeRong = LayoutKit::AddText(counters, "TxtLeRong", "");
    w->TxtChanHo = LayoutKit::AddText(counters, "TxtChanHo", "");
    w->TxtLeHo = LayoutKit::AddText(counters, "TxtLeHo", "");
    // Each counter's caption: the gate it counts.
    const std::pair<Platform::Text*, EGate> captions[] = {
        {w->TxtRong.Get(), EGate::Dragon},        {w->TxtHo.Get(), EGate::Tiger},        {w->TxtHoa.Get(), EGate::Tie},
        {w->TxtChanRong.Get(), EGate::DragonEven}, {w->TxtLeRong.Get(), EGate::DragonOdd}, {w->TxtChanHo.Get(), EGate::TigerEven},
        {w->TxtLeHo.Get(), EGate::TigerOdd}};
    for (auto [counter, gate] : captions)
        LayoutKit::AddPhraseText(counter->GetGameObject(), "Caption", "dtgate" + std::to_string(static_cast<int>(gate)));
    w->TxtSession = LayoutKit::AddText(object, "TxtSession", "");
    auto* detail = GameObject::Create("DetailVile", object, false);
    auto* cell = detail->AddComponent<DragonTigerVileObj>();
    cell->ImgGate = detail->AddComponent<Platform::Image>();
    auto* type = GameObject::Create("ImgType", detail);
    cell->ImgType = type->AddComponent<Platform::Image>();
    cell->TxtScore = LayoutKit::AddText(detail, "TxtScore", "");
    w->ObjDetailVile = detail;
    auto* bead = GameObject::Create("Vile", object, false);
    bead->AddComponent<Platform::Image>();
    w->ObjVile = bead;
    // The order is fixed by the lookups: beads by GetGateType (tie, dragon, tiger), type icons by
    // GateWinType - 1.
    for (const char* name : {"dt_bead_tie", "dt_bead_dragon", "dt_bead_tiger"}) w->LsOeSpr.push_back(Platform::Sprite::Make(name, {20, 20}));
    for (const char* name : {"dt_dragon_odd", "dt_dragon_even", "dt_tiger_odd", "dt_tiger_even"})
        w->LsSprTypeVile.push_back(Platform::Sprite::Make(name, {20, 20}));
    w->SprVileRong = Platform::Sprite::Make("dt_road_dragon", {20, 20});
    w->SprVileHo = Platform::Sprite::Make("dt_road_tiger", {20, 20});
    return w;
}

std::string DragonTigerVileManager::Describe() const {
    // The counts come from the last road built, in gate order, while the cell count is taken from
    // the widgets at the time of the call.
    const auto& c = _road.counts;
    return "road: dragon " + std::to_string(c[0]) + " tiger " + std::to_string(c[1]) + " tie " + std::to_string(c[2]) +
           " dragon even " + std::to_string(c[3]) + " dragon odd " + std::to_string(c[4]) + " tiger even " +
           std::to_string(c[5]) + " tiger odd " + std::to_string(c[6]) + ", " + std::to_string(ShownCells()) + " cells";
}
