/*
 * Draws a list of past numbers onto two rows of badges that are built once and reused. The
 * manager's MapData hides every badge, fills both rows from the same list through Fill, then has
 * Blink mark the newest one, while each badge sets its own text and colour. Build adds the cells
 * in order, so a cell's index in its vector is also its child index in the panel, and Blink
 * depends on that match. Opening or closing a strip only switches panels, since both are already
 * filled.
 */
#include "tables/casino_b/roulette/RouletteVileManager.h"

#include <algorithm>

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/json/Json.h"
#include "tables/casino_b/roulette/RouletteWheel.h"

using Platform::GameObject;
using Platform::Handle;

// Finds the text and image on first use and keeps them. The text alone tells whether this was
// done, so a cell without one is searched again on each call.
void RouletteVileObj::LookUp() {
    if (_txtScore.Get()) return;
    if (GameObject* text = GetGameObject()->Find("Text")) _txtScore = text->GetComponent<Platform::Text>();
    _imgType = GetGameObject()->GetComponent<Platform::Image>();
}

void RouletteVileObj::MapData(int32_t value, const std::vector<Platform::SpritePtr>& sprites) {
    GetGameObject()->SetActive(false);
    LookUp();
    if (auto* t = _txtScore.Get()) t->SetText(std::to_string(value));
    const auto colour = static_cast<size_t>(RouletteWheel::ConvertSpriteByValue(value));
    // A colour index beyond the sprite list leaves the earlier picture in place.
    if (auto* image = _imgType.Get(); image && colour < sprites.size()) image->SetSprite(sprites[colour]);
    GetGameObject()->SetActive(true);
}

void RouletteVileObj::Init() { GetGameObject()->SetActive(false); }

// Empty until MapData has run once, because only that looks the text up.
std::string RouletteVileObj::Number() const { return _txtScore.Get() ? _txtScore->GetText() : std::string(); }

namespace {
// Cells [0, min(count, n)) show the newest min(count, n) results, oldest first.
void Fill(const std::vector<Handle<RouletteVileObj>>& cells, size_t count, const std::vector<int32_t>& results,
          const std::vector<Platform::SpritePtr>& sprites) {
    const size_t n = results.size();
    const size_t shown = std::min({count, n, cells.size()});
    // When there are more results than places, the start moves up to skip the oldest: with count 8
    // and 10 results, cell 0 takes results[2] and cell 7 takes results[9]. With 5 results the
    // index is k itself, and cells 5 to 7 are not touched.
    for (size_t k = 0; k < shown; ++k)
        if (auto* cell = cells[k].Get()) cell->MapData(results[n > count ? n - count + k : k], sprites);
}
// Every cell back on its row and still; then the newest one blinks.
void Blink(const Handle<GameObject>& panel, size_t newest) {
    GameObject* p = panel.Get();
    if (!p) return;
    for (size_t i = 0; i < p->ChildCount(); ++i) {
        GameObject* child = p->GetChild(i);
        if (auto* a = child->GetComponent<Platform::Animator>()) a->SetEnabled(false);
        // Only the height is reset; x is the cell's slot in the row and has to be kept.
        const Platform::Vector3 at = child->GetTransform()->LocalPosition();
        child->GetTransform()->SetLocalPosition({at.x, 0, 0});
    }
    if (GameObject* child = p->GetChild(newest))
        if (auto* a = child->GetComponent<Platform::Animator>()) a->SetEnabled(true);
}
}  // namespace

void RouletteVileManager::Start() {
    // The listeners hold a handle instead of the bare pointer and check it on each click, so a
    // click does nothing once the handle gives null.
    Handle<RouletteVileManager> self(this);
    Utils::ClickListener(BtnShowFull.Get(), [self] {
        if (auto* v = self.Get()) v->ShowFullVile();
    });
    Utils::ClickListener(BtnShowShort.Get(), [self] {
        if (auto* v = self.Get()) v->ShowShortVile();
    });
}

void RouletteVileManager::Init() {
    for (const auto* cells : {&ShortViles, &FullViles})
        for (const auto& cell : *cells)
            if (auto* c = cell.Get()) c->Init();
}

void RouletteVileManager::MapData(const std::vector<int32_t>& results) {
    // Fill touches only the cells it has numbers for, so badges left from a longer list would stay
    // visible without this.
    Init();
    Platform::Log::Debug("roulette history " + Platform::Json::Write(results));
    Fill(ShortViles, ShortCount, results, SprVile);
    Fill(FullViles, FullCount, results, SprVile);
    // Has to come before the index sums below: with no results, 0 - 1 would wrap round to a huge
    // unsigned value.
    if (results.empty()) return;
    // The newest result is in the last filled cell: 5 results give index 4 on both strips, 12 give
    // index 7 here and 11 on the full one.
    Blink(PanelShortVile, std::min(ShortCount, results.size()) - 1);
    Blink(PanelFullVile, std::min(FullCount, results.size()) - 1);
}

void RouletteVileManager::ShowFullVile() {
    if (auto* p = PanelShortVile.Get()) p->SetActive(false);
    if (auto* p = PanelFullVile.Get()) p->SetActive(true);
    // The "Less" button is shown just while the full strip is open; neither switch touches the
    // "All" button.
    if (auto* b = BtnShowShort.Get()) b->GetGameObject()->SetActive(true);
}

void RouletteVileManager::ShowShortVile() {
    if (auto* p = PanelShortVile.Get()) p->SetActive(true);
    if (auto* p = PanelFullVile.Get()) p->SetActive(false);
    if (auto* b = BtnShowShort.Get()) b->GetGameObject()->SetActive(false);
}

// Tests each cell's own active flag, not its panel's, so a closed strip still reports its numbers.
std::string RouletteVileManager::Cells(const std::vector<Handle<RouletteVileObj>>& cells) {
    std::string text;
    for (const auto& cell : cells)
        if (auto* c = cell.Get(); c && c->GetGameObject()->ActiveSelf()) text += (text.empty() ? "" : " ") + c->Number();
    return text;
}

// Returns the first child with an enabled animator; Blink turns the others off, so there is at
// most one after it runs. A null panel also gives -1.
int32_t RouletteVileManager::Blinking(const Handle<GameObject>& panel) {
    GameObject* p = panel.Get();
    if (!p) return -1;
    for (size_t i = 0; i < p->ChildCount(); ++i)
        if (auto* a = p->GetChild(i)->GetComponent<Platform::Animator>(); a && a->Enabled()) return static_cast<int32_t>(i);
    return -1;
}

RouletteVileManager* RouletteVileManager::Build(GameObject* parent) {
    auto* root = GameObject::Create("VileManager", parent);
    auto* v = root->AddComponent<RouletteVileManager>();
    auto strip = [&](const char* name, size_t count, bool shown, std::vector<Handle<RouletteVileObj>>& cells) {
        auto* panel = GameObject::Create(name, root, shown);
        for (size_t k = 0; k < count; ++k) {
            auto* cell = GameObject::Create("Vile" + std::to_string(k), panel, false);
            // Slots are 40 units apart, so cell 7 sits at x = 280.
            cell->GetTransform()->SetLocalPosition({40.f * static_cast<float>(k), 0, 0});
            cell->AddComponent<Platform::Image>();
            // Starts still, so that nothing blinks before the first non-empty list is drawn.
            cell->AddComponent<Platform::Animator>()->SetEnabled(false);
            GameObject::Create("Text", cell)->AddComponent<Platform::Text>();
            cells.emplace_back(cell->AddComponent<RouletteVileObj>());
        }
        return panel;
    };
    v->PanelShortVile = strip("PanelShortVile", ShortCount, true, v->ShortViles);
    v->PanelFullVile = strip("PanelFullVile", FullCount, false, v->FullViles);
    v->BtnShowFull = LayoutKit::AddButton(root, "BtnShowFull", "All");
    v->BtnShowShort = LayoutKit::AddButton(root, "BtnShowShort", "Less");
    v->BtnShowShort->GetGameObject()->SetActive(false);
    return v;
}

std::string RouletteVileManager::Describe() const {
    const bool full = PanelFullVile.Get() && PanelFullVile->ActiveSelf();
    return std::string(full ? "full" : "short") + " strip: " + Cells(full ? FullViles : ShortViles);
}
