/*
 * Fills a fixed set of row objects from the round list: Init hides the rows, picks the newest
 * rounds that fit and lets each row element write its own dice, sum and mark. Rows are reused
 * rather than created per round, and a row's active flag is what marks it as used.
 */
#include "tables/casino_a/sicbo/SicboCasinoHistory.h"

#include <numeric>

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/LookImage.h"

using Platform::GameObject;

void SicboCasinoHistoryElement::LoadInformation(const std::vector<int32_t>& dice, const std::vector<Platform::SpritePtr>& marks) {
    for (size_t k = 0; k < lsDice.size(); ++k)
        if (auto* t = lsDice[k].Get()) t->SetText(k < dice.size() ? std::to_string(dice[k]) : std::string());
    // Adds up the dice passed in, whatever the number of text slots; slots beyond the roll were
    // blanked above.
    const int32_t sum = std::accumulate(dice.begin(), dice.end(), 0);
    if (auto* t = txtSum.Get()) t->SetText(std::to_string(sum));
    bool triple = !dice.empty();
    for (size_t k = 1; k < dice.size(); ++k) triple = triple && dice[k] == dice[k - 1];
    // The index follows the order of lsSprite set in Build. The triple is tested first: 2 2 2 adds
    // up to 6 but takes mark 2, not small. 4 4 2 makes 10 and is small, 4 4 3 makes 11 and is big.
    const size_t mark = triple ? 2 : sum < 11 ? 1 : 0;
    if (auto* image = imgSum.Get(); image && mark < marks.size()) image->SetSprite(marks[mark]);
}

std::string SicboCasinoHistoryElement::Describe() const {
    std::string text;
    for (const auto& die : lsDice) text += (die.Get() ? die->GetText() : std::string()) + " ";
    return text + "= " + (txtSum.Get() ? txtSum->GetText() : std::string()) + " " + (imgSum.Get() ? imgSum->SpriteName() : std::string());
}

void SicboCasinoHistory::Awake() {
    // A handle is captured so that a click arriving after the panel is gone does nothing.
    Platform::Handle<SicboCasinoHistory> self(this);
    Utils::ClickListener(btnClose.Get(), [self] {
        if (auto* h = self.Get()) h->Close();
    });
}

void SicboCasinoHistory::ClearInformation() {
    for (const auto& row : lsHistory)
        if (auto* r = row.Get()) r->GetGameObject()->SetActive(false);
}

// Refills the list but does not open the panel. Clearing first matters when the new history is
// shorter, as rows left over would still show old rounds.
void SicboCasinoHistory::Init(const std::vector<std::vector<int32_t>>& history, int64_t sessionId) {
    ClearInformation();
    const size_t rows = lsHistory.size(), rounds = history.size();
    // The comparison comes before the subtraction because these are unsigned and would wrap. With
    // 20 rows, 25 rounds start at index 5 and fill the list; 8 rounds start at 0 and leave 12 rows
    // hidden.
    const size_t first = rounds < rows ? 0 : rounds - rows;
    for (size_t k = 0; first + k < rounds && k < rows; ++k)
        if (auto* row = lsHistory[k].Get()) {
            row->GetGameObject()->SetActive(true);
            row->LoadInformation(history[first + k], lsSprite);
        }
    if (auto* t = txtSession.Get()) t->SetText("#" + std::to_string(sessionId));
}

// Counts the rows' own flags, so the number also holds while the panel is closed.
size_t SicboCasinoHistory::ShownRows() const {
    size_t shown = 0;
    for (const auto& row : lsHistory)
        if (auto* r = row.Get(); r && r->GetGameObject()->ActiveSelf()) ++shown;
    return shown;
}

SicboCasinoHistory* SicboCasinoHistory::Build(GameObject* parent) {
    auto* panel = Platform::LookImage::On(GameObject::Create("PanelHistory", parent, false));
    auto* road = panel->AddComponent<SicboCasinoHistory>();
    // The dim over the table while the list is open: it takes the taps meant for the gates and
    // buttons the list covers; the list's own close button lies over it.
    GameObject::Create("Veil", panel)->AddComponent<Platform::Image>();
    road->lsSprite = {Platform::Sprite::Make("sicbo_mark_big", {20, 20}), Platform::Sprite::Make("sicbo_mark_small", {20, 20}),
                      Platform::Sprite::Make("sicbo_mark_triple", {20, 20})};
    road->txtSession = LayoutKit::AddText(panel, "TxtSession", "");
    road->btnClose = LayoutKit::AddButton(panel, "BtnClose", "Close");
    for (int i = 0; i < Rows; ++i) {
        auto* object = GameObject::Create("Row" + std::to_string(i), panel, false);
        // Rows run downward in steps of 20, from y 200 for the first to -180 for the twentieth; a
        // larger Rows extends the list further down.
        object->GetTransform()->SetLocalPosition({0, 200.f - 20.f * static_cast<float>(i), 0});
        auto* row = object->AddComponent<SicboCasinoHistoryElement>();
        row->history = object;
        for (int k = 0; k < 3; ++k) row->lsDice.emplace_back(LayoutKit::AddText(object, "Dice" + std::to_string(k), ""));
        row->txtSum = LayoutKit::AddText(object, "TxtSum", "");
        row->imgSum = GameObject::Create("ImgSum", object)->AddComponent<Platform::Image>();
        road->lsHistory.emplace_back(row);
    }
    return road;
}

std::string SicboCasinoHistory::Describe() const {
    return "history " + std::to_string(ShownRows()) + " rows " + (txtSession.Get() ? txtSession->GetText() : std::string());
}
