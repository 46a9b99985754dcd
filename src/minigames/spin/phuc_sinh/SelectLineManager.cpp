/*
 * Lets the player tick pay lines and passes the choice to the slot window. Awake loads the stored
 * line text into the ticks, clicks change only the ticks, and closing turns them into a list and a
 * text that go to the window. Ticks and ListSelectedLines are therefore separate states that agree
 * after a close but may differ while the panel is open. The window's markers are coloured from the
 * list, not from the ticks.
 */
#include "minigames/spin/phuc_sinh/SelectLineManager.h"

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "minigames/spin/phuc_sinh/PhucSinhManager.h"

namespace PhucSinh {

using Platform::Handle;

void LineEntry::Select() {
    if (isSelect) InActive();
    else Active();
}

// Pictures and flag change together, so isSelect matches what is shown. Without a picker the icons
// lose their sprite, yet the flag is still set.
void LineEntry::Active() {
    SelectLineManager* p = Picker.Get();
    if (auto* i = ImgIconSmall.Get()) i->SetSprite(p ? p->spriteSmallActive : nullptr);
    if (auto* i = ImgIconBig.Get()) i->SetSprite(p ? p->spriteBigActive : nullptr);
    isSelect = true;
}

void LineEntry::InActive() {
    SelectLineManager* p = Picker.Get();
    if (auto* i = ImgIconSmall.Get()) i->SetSprite(p ? p->spriteSmallInActive : nullptr);
    if (auto* i = ImgIconBig.Get()) i->SetSprite(p ? p->spriteBigInActive : nullptr);
    isSelect = false;
}

// Points the copied entry at its own icons and picker; otherwise clicks on a copy would repaint
// the original.
void LineEntry::OnCloned(const Platform::CloneMap& map) {
    map.Remap(ImgIconSmall);
    map.Remap(ImgIconBig);
    map.Remap(Picker);
}

void SelectLineManager::Awake() {
    PhucSinhManager* window = Window.Get();
    StrListSelectedLines = window ? window->AutoSlotConfig().DataLine : std::string("1");
    ListSelectedLines = Utils::ConvertLines(StrListSelectedLines).value_or(std::vector<int32_t>{});
    // IDs are the index plus one and must be set before the Even and Odd buttons work, as those
    // test the ID. Clearing every entry first means only the stored lines end up ticked.
    for (size_t i = 0; i < ListBtnLines.size(); ++i)
        if (auto* e = ListBtnLines[i].Get()) {
            e->ID = static_cast<int>(i) + 1;
            e->InActive();
        }
    // Stored numbers without an entry, such as 0 or 21 with twenty entries, are skipped, and a
    // repeated number just ticks the same entry again.
    for (int32_t line : ListSelectedLines)
        if (line >= 1 && static_cast<size_t>(line) <= ListBtnLines.size())
            if (auto* e = ListBtnLines[line - 1].Get()) e->Active();
    Handle<SelectLineManager> self(this);
    for (size_t i = 0; i < ListBtnLines.size(); ++i)
        if (auto* e = ListBtnLines[i].Get())
            if (auto* b = e->GetComponent<Platform::Button>()) b->OnClick().AddListener(this, [self, i] {
                if (auto* p = self.Get()) p->OnClickLine(static_cast<int>(i));
            });
    LayoutKit::Bind(this, BtnChan, &SelectLineManager::OnClickChan);
    LayoutKit::Bind(this, BtnLe, &SelectLineManager::OnClickLe);
    LayoutKit::Bind(this, BtnAll, &SelectLineManager::OnClickAll);
    LayoutKit::Bind(this, BtnCancel, &SelectLineManager::OnClickCancel);
    LayoutKit::Bind(this, BtnClose, &SelectLineManager::OnClickClose);
}

// Runs as the panel is switched off, after OnClickClose has rebuilt the list, so the markers take
// the new choice.
void SelectLineManager::OnDisable() { ChangeColorSlotLine(); }

// Takes the zero-based index, not the entry's ID, and only flips the tick; the window learns of it
// on close.
void SelectLineManager::OnClickLine(int index) {
    if (index < 0 || static_cast<size_t>(index) >= ListBtnLines.size()) return;
    if (auto* e = ListBtnLines[index].Get()) e->Select();
}

// Sets every entry outright instead of toggling it, so earlier ticks do not matter and pressing
// the same button twice changes nothing more.
template <class Pick>
void SelectLineManager::SetAll(Pick pick) {
    for (auto& h : ListBtnLines)
        if (auto* e = h.Get()) {
            if (pick(e->ID)) e->Active();
            else e->InActive();
        }
}

// Picks 2, 4 and so on up to 20, and unticks the odd lines.
void SelectLineManager::OnClickChan() { SetAll([](int id) { return id % 2 == 0; }); }
void SelectLineManager::OnClickLe() { SetAll([](int id) { return id % 2 == 1; }); }
void SelectLineManager::OnClickAll() { SetAll([](int) { return true; }); }
void SelectLineManager::OnClickCancel() { SetAll([](int) { return false; }); }

// Commits the ticks. The list is rebuilt in ascending order without duplicates: ticks on 5, 1 and
// 3 give 1, 3, 5 whatever the click order.
void SelectLineManager::OnClickClose() {
    ListSelectedLines.clear();
    for (size_t i = 0; i < ListBtnLines.size(); ++i)
        if (auto* e = ListBtnLines[i].Get(); e && e->isSelect) ListSelectedLines.push_back(static_cast<int32_t>(i) + 1);
    StrListSelectedLines = Utils::ConvertToString(ListSelectedLines);
    if (PhucSinhManager* window = Window.Get()) {
        // The text goes to two places: the auto-spin settings, which Awake reads back, and
        // LineData, which must be set before ShowLineCount since the label is made from it.
        window->AutoSlotConfig().DataLine = StrListSelectedLines;
        window->LineData = StrListSelectedLines;
        window->ShowLineCount();
    }
    GetGameObject()->SetActive(false);
}

void SelectLineManager::ChangeColorSlotLine() {
    PhucSinhManager* window = Window.Get();
    if (!window) return;
    // All markers return to the plain colour first, or lines dropped from the choice would stay
    // highlighted.
    for (auto& marker : window->ListCircleLine)
        if (auto* m = marker.Get()) m->SetColor(line_Color);
    for (int32_t line : ListSelectedLines)
        if (line >= 1 && static_cast<size_t>(line) <= window->ListCircleLine.size())
            if (auto* m = window->ListCircleLine[line - 1].Get()) m->SetColor(lineSelected_Color);
}

SelectLineManager* SelectLineManager::Build(Platform::GameObject* parent, PhucSinhManager* window) {
    using LayoutKit::AddButton;
    auto* go = LayoutKit::Node("PanelSelectLine", parent, false);
    go->AddComponent<Platform::Image>();
    auto* picker = go->AddComponent<SelectLineManager>();
    picker->Window = Handle<PhucSinhManager>(window);
    picker->spriteSmallActive = Platform::Sprite::Make("ps_line_small_on", {24, 24});
    picker->spriteSmallInActive = Platform::Sprite::Make("ps_line_small_off", {24, 24});
    picker->spriteBigActive = Platform::Sprite::Make("ps_line_big_on", {48, 48});
    picker->spriteBigInActive = Platform::Sprite::Make("ps_line_big_off", {48, 48});
    auto* lines = LayoutKit::Node("Lines", go);
    for (int i = 0; i < Lines; ++i) {
        Platform::Button* b = AddButton(lines, "Line" + std::to_string(i + 1), std::to_string(i + 1));
        auto* e = b->GetGameObject()->AddComponent<LineEntry>();
        // The entry needs its picker because the four on and off sprites are held there once and
        // shared by all entries.
        e->Picker = Handle<SelectLineManager>(picker);
        e->ImgIconSmall = LayoutKit::Node("ImgIconSmall", b->GetGameObject())->AddComponent<Platform::Image>();
        e->ImgIconBig = LayoutKit::Node("ImgIconBig", b->GetGameObject())->AddComponent<Platform::Image>();
        picker->ListBtnLines.emplace_back(e);
    }
    picker->BtnChan = AddButton(go, "BtnChan", "Even");
    picker->BtnLe = AddButton(go, "BtnLe", "Odd");
    picker->BtnAll = AddButton(go, "BtnAll", "All");
    picker->BtnCancel = AddButton(go, "BtnCancel", "None");
    picker->BtnClose = AddButton(go, "BtnClose", "OK");
    return picker;
}

// The sprites are not remapped: they are assets a copy can share, unlike the buttons, entries and
// window.
void SelectLineManager::OnCloned(const Platform::CloneMap& map) {
    for (auto& h : ListBtnLines) map.Remap(h);
    for (auto* h : {&BtnChan, &BtnLe, &BtnAll, &BtnCancel, &BtnClose}) map.Remap(*h);
    map.Remap(Window);
}

// Shows the live ticks beside the text of the last load or close, so a choice not yet committed
// appears as a difference between the two.
std::string SelectLineManager::Describe() const {
    std::string chosen;
    for (const auto& h : ListBtnLines)
        if (auto* e = h.Get(); e && e->isSelect) chosen += (chosen.empty() ? "" : ",") + std::to_string(e->ID);
    return "chosen " + (chosen.empty() ? std::string("none") : chosen) + ", stored \"" + StrListSelectedLines + "\"";
}

}  // namespace PhucSinh
