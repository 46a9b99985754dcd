/*
 * Pages through records that a derived panel holds, drawing one page of rows at a time and keeping
 * the page bar in step. An answer goes through ReadAnswer, CountPages, LoadMoney and LoadAllTable
 * in that order, since the bar is laid out from tableCount. LoadAllTable ends by opening page 1
 * with LoadOneTable, which the number and arrow buttons also call. NewTable has to run before
 * LoadAllTable, because with two pages or fewer nothing else hides the arrows.
 */
#include "minigames/frame/MiniGamePagedPanel.h"

#include <algorithm>
#include <cstdio>

#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/ui/Image.h"

using Platform::Button;
using Platform::GameObject;
using Platform::Handle;
using Platform::Text;

namespace {

void ShowPanelPart(const Handle<Button>& b, bool on) {
    if (auto* button = b.Get()) button->GetGameObject()->SetActive(on);
}

void SetPanelText(const Handle<Text>& h, const std::string& text) {
    if (auto* t = h.Get()) t->SetText(text);
}

void SetImageColor(const Handle<Button>& b, Platform::Color color) {
    if (auto* button = b.Get())
        if (auto* image = button->GetComponent<Platform::Image>()) image->SetColor(color);
}

}  // namespace

std::string MiniGamePagedPanel::FormatTime(const Platform::Json::DateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", t.Day(), t.Month(), t.Year(), t.Hour(), t.Minute(),
                  t.Second());
    return text;
}

// ---- life ----

void MiniGamePagedPanel::Awake() {
    // The colour the second button has now becomes that of every unselected number, so this must
    // run before LoadOneTable paints the current page.
    if (auto* b = btnSecond.Get())
        if (auto* image = b->GetComponent<Platform::Image>()) norColor = image->GetColor();
}

void MiniGamePagedPanel::Start() {
    Handle<MiniGamePagedPanel> self(this);
    auto bind = [&](const Handle<Button>& button, auto action) {
        // The listener holds a handle and not a bare pointer, so a click after the panel is gone
        // does nothing. Unset buttons are skipped.
        if (auto* b = button.Get()) b->OnClick().AddListener(this, [self, action] {
            if (auto* p = self.Get()) action(*p);
        });
    };
    // The page number is read at the click, not here. Once the bar shows 3, 4, 5, this button
    // opens page 3.
    bind(btnFirst, [](MiniGamePagedPanel& p) { p.LoadOneTable(p.first); });
    bind(btnSecond, [](MiniGamePagedPanel& p) { p.LoadOneTable(p.second); });
    bind(btnThird, [](MiniGamePagedPanel& p) { p.LoadOneTable(p.third); });
    bind(btnStart, [](MiniGamePagedPanel& p) { p.LoadOneTable(1); });
    bind(btnEnd, [](MiniGamePagedPanel& p) { p.LoadOneTable(p.tableCount); });
    bind(btnBack, [](MiniGamePagedPanel& p) { p.Back(); });
    bind(btnFoward, [](MiniGamePagedPanel& p) { p.Foward(); });
    bind(btnClose, [](MiniGamePagedPanel& p) { p.Close(); });
    bind(btnXu, [](MiniGamePagedPanel& p) { p.LoadHistoryEvent(2); });
    bind(btnMox, [](MiniGamePagedPanel& p) { p.LoadHistoryEvent(1); });
}

void MiniGamePagedPanel::Close() { GetGameObject()->SetActive(false); }

void MiniGamePagedPanel::CountPages() {
    const int count = static_cast<int>(Count());
    // A part page counts as one: 25 records give 3 pages, 20 give 2 and none give 0.
    tableCount = count / RowsPerPage + (count % RowsPerPage > 0 ? 1 : 0);
}

void MiniGamePagedPanel::ShowMoneyKind() {
    if (auto* b = btnMox.Get()) b->SetInteractable(!isMox);
    if (auto* b = btnXu.Get()) b->SetInteractable(isMox);
}

std::function<void(const std::string&)> MiniGamePagedPanel::RefetchAnswer() {
    // Taking a new tag makes all earlier callbacks stale at once, so call this once for each
    // request, when it is sent.
    const uint64_t request = ++_request;
    Handle<MiniGamePagedPanel> self(this);
    return [self, request](const std::string& text) {
        MiniGamePagedPanel* p = self.Get();
        if (!p || request != p->_request) return;  // not the latest money kind asked for
        p->NewTable();
        if (text.empty()) return;
        if (p->ReadAnswer(text)) {
            p->CountPages();
            p->LoadMoney();
            p->LoadAllTable();
        } else {
            p->ClearTable();  // nothing to list: an empty table rather than the other kind's rows
        }
        if (auto gm = GameManager::Instance()) gm->HideLoading();
    };
}

// ---- the page bar and the rows ----

void MiniGamePagedPanel::NewTable() {
    // Only visibility changes here; the page numbers and the rows stay as they are.
    for (auto* b : {&btnStart, &btnBack, &btnFoward, &btnEnd}) ShowPanelPart(*b, false);
    for (auto* b : {&btnFirst, &btnSecond, &btnThird}) ShowPanelPart(*b, keepTwoNumbers);
}

void MiniGamePagedPanel::ClearTable() {
    for (auto& row : Rows())
        if (auto* r = row.Get()) r->SetActive(false);
}

void MiniGamePagedPanel::LoadAllTable() {
    for (auto* b : {&btnFirst, &btnSecond, &btnThird}) ShowPanelPart(*b, true);
    // More than two pages need the full bar. The back arrows are left to LoadOneTable, which knows
    // the position.
    if (tableCount > 2) {
        ShowPanelPart(btnFoward, true);
        ShowPanelPart(btnEnd, true);
        first = 1, second = 2, third = 3;
        SetPanelText(txtButtonThird, "3");
    } else {
        // With one page the history bar shows just "1", and with none it shows no number.
        if (!keepTwoNumbers && tableCount == 1) ShowPanelPart(btnSecond, false);
        if (!keepTwoNumbers && tableCount == 0) {
            ShowPanelPart(btnFirst, false);
            ShowPanelPart(btnSecond, false);
        }
        ShowPanelPart(btnThird, false);
        // The third number keeps its old value, which does no harm while its button is hidden.
        first = 1, second = 2;
    }
    SetPanelText(txtButtonFirst, "1");
    SetPanelText(txtButtonSecond, "2");
    LoadOneTable(1);
}

void MiniGamePagedPanel::LoadOneTable(int position) {
    // With two pages or fewer the bar stays as LoadAllTable left it.
    if (tableCount > 2) {
        const bool atFirst = position <= 1, atLast = position >= tableCount;
        ShowPanelPart(btnEnd, !atLast);
        ShowPanelPart(btnFoward, !atLast);
        ShowPanelPart(btnStart, !atFirst);
        ShowPanelPart(btnBack, !atFirst);
        // The current page sits in the middle except at the ends. With 7 pages, page 1 shows 1, 2,
        // 3, page 4 shows 3, 4, 5 and page 7 shows 5, 6, 7.
        if (atFirst) first = 1, second = 2, third = 3;
        else if (atLast) first = tableCount - 2, second = tableCount - 1, third = tableCount;
        else first = position - 1, second = position, third = position + 1;
        SetPanelText(txtButtonFirst, std::to_string(first));
        SetPanelText(txtButtonSecond, std::to_string(second));
        SetPanelText(txtButtonThird, std::to_string(third));
    }
    // All rows are hidden first, so a short page leaves none of the previous page's rows in view.
    ClearTable();
    const auto& rows = Rows();
    const size_t count = Count();
    // Page 3 starts at record 20. A position of 0 or less starts at the end and draws nothing,
    // which also keeps a negative number out of the unsigned arithmetic.
    const size_t from = position > 0 ? static_cast<size_t>(position - 1) * RowsPerPage : count;
    // With 25 records, page 3 runs from 20 to 25. A page past the end gets an end at or before its
    // start, so the loop does not run.
    const size_t to = std::min({from + RowsPerPage, count, from + rows.size()});
    int drawn = 0;
    // A record counts as drawn even if its row handle is empty or FillRow leaves the row hidden.
    for (size_t i = from; i < to; ++i, ++drawn)
        if (GameObject* row = rows[i - from].Get()) FillRow(row, i);
    if (auto* rect = Content()) {
        const Platform::Vector2 size = rect->SizeDelta();
        // The content shrinks by one row height for each missing row, so 5 rows give 355.3 - 175 =
        // 180.3. The width is kept.
        rect->SetSizeDelta({size.x, FullHeight - RowHeight * (RowsPerPage - drawn)});
    }
    // currentPosition still holds the previous page during this call, so an override must not take
    // it for the new one.
    PageDrawn(drawn);
    currentPosition = position;
    SetImageColor(btnFirst, first == currentPosition ? activeColor : norColor);
    SetImageColor(btnSecond, second == currentPosition ? activeColor : norColor);
    SetImageColor(btnThird, third == currentPosition ? activeColor : norColor);
}

// ---- layout ----

void MiniGamePagedPanel::BuildPageBar(GameObject* go) {
    using LayoutKit::AddButton;
    using LayoutKit::AddText;
    GameObject* bar = LayoutKit::Node("PageBar", go);
    // The button's own caption is empty; the number goes in a separate label, which LoadAllTable
    // and LoadOneTable fill.
    auto number = [&](const char* button, Handle<Button>& b, Handle<Text>& label) {
        b = AddButton(bar, button, "");
        label = AddText(b->GetGameObject(), "Text", "");
    };
    btnStart = AddButton(bar, "BtnStart", "<<");
    btnBack = AddButton(bar, "BtnBack", "<");
    number("BtnFirst", btnFirst, txtButtonFirst);
    number("BtnSecond", btnSecond, txtButtonSecond);
    number("BtnThird", btnThird, txtButtonThird);
    btnFoward = AddButton(bar, "BtnFoward", ">");
    btnEnd = AddButton(bar, "BtnEnd", ">>");
    // Awake reads the normal colour back from this very button, so it has to be painted here.
    btnSecond->GetComponent<Platform::Image>()->SetColor(norColor);
    activeColor = {1, 0.92941177f, 0, 1};
    // These three hang under the panel itself and not the bar.
    btnMox = AddButton(go, "BtnMox", "Gold");
    btnXu = AddButton(go, "BtnXu", "Coin");
    btnClose = AddButton(go, "BtnClose", "X");
}

void MiniGamePagedPanel::RemapPageBar(const Platform::CloneMap& map) {
    // Each handle that BuildPageBar fills is listed in these two loops; a new button or label must
    // be added, or it is left out of the remap.
    for (auto* h : {&txtButtonFirst, &txtButtonSecond, &txtButtonThird}) map.Remap(*h);
    for (auto* h : {&btnFirst, &btnSecond, &btnThird, &btnStart, &btnBack, &btnFoward, &btnEnd, &btnXu, &btnMox, &btnClose})
        map.Remap(*h);
}
