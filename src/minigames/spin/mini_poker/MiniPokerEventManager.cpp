/*
 * Shows the event panel of a slot game: golden tickets, a ticket chart, the player's own tickets
 * and a guide, for one chosen day. Start and the calendar set the day and go through
 * ChangeValueDropDown, while the tab buttons call their OnClick method directly; both ways lead to
 * BeginTab, which switches the panel before any request is sent. The requests carry _date, and
 * each answer compares its own copy with the current one, so a list for a day the player has left
 * is not drawn. Build creates the same layout in code.
 */
#include "minigames/spin/mini_poker/MiniPokerEventManager.h"

#include <ctime>
#include <cstdio>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/ui/Image.h"

using Platform::GameObject;
using Platform::Handle;

namespace {

// An unset handle is skipped, so a layout may leave out a text.
void SetText(const Handle<Platform::Text>& t, std::string text) {
    if (auto* x = t.Get()) x->SetText(std::move(text));
}

}  // namespace

// ---- rows ----

void GoldenTicketEntry::MapData(const MiniPokerEventTicket& ticket) {
    // Prize id 1 is the special prize; any other id gets the second label.
    SetText(TxtPrizeType, ticket.PrizeId == 1 ? "Đặc Biệt" : "Khuyến Khích");
    SetText(TxtAccount, ticket.Nickname);
    // The colour tag works only while this text has rich text on, which is why Build leaves it
    // alone here but switches it off for the account and the ticket.
    SetText(TxtPrize, "<color=#FFE200FF>" + Utils::NumberGroup(ticket.PrizeValue) + "</color>");
    SetText(TxtTicket, ticket.TicketName);
}
void GoldenTicketEntry::Init() {
    for (auto* h : {&TxtPrizeType, &TxtAccount, &TxtTicket, &TxtPrize}) SetText(*h, "");
}
void GoldenTicketEntry::OnCloned(const Platform::CloneMap& map) {
    for (auto* h : {&TxtPrizeType, &TxtAccount, &TxtTicket, &TxtPrize}) map.Remap(*h);
}

void EventSieuCayEntry::MapData(const MiniPokerEventTicketChart& entry) {
    SetText(TxtStt, std::to_string(entry.Position));
    SetText(TxtAccount, entry.Nickname);
    SetText(TxtSession, std::to_string(entry.SpinId));
    SetText(TxtTicket, std::to_string(entry.TicketCount));
}
void EventSieuCayEntry::Init() {
    // Blanking comes before a request, so a shorter list leaves no rows of the previous day below
    // it.
    for (auto* h : {&TxtStt, &TxtAccount, &TxtSession, &TxtTicket}) SetText(*h, "");
}
void EventSieuCayEntry::OnCloned(const Platform::CloneMap& map) {
    for (auto* h : {&TxtStt, &TxtAccount, &TxtSession, &TxtTicket}) map.Remap(*h);
}

// ---- dates ----

MiniPokerEventManager::Day MiniPokerEventManager::Today() {
    // Uses the device's local time zone, so the first day shown follows the player's clock.
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts from 0 and tm_year from 1900, so a tm_mon of 2 becomes month 3.
    return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}
namespace {
std::string TwoTwoYear(int a, int b, int year) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%d", a, b, year);
    return text;
}
}  // namespace

// Requests put the month first and the screen puts the day first: day 7 of month 3 starts with
// 03/07 in a request and with 07/03 on screen. Swapping the two would go unnoticed on days like
// 05/05.
std::string MiniPokerEventManager::RequestDate(Day d) { return TwoTwoYear(d.month, d.day, d.year); }
std::string MiniPokerEventManager::ShownDate(Day d) { return TwoTwoYear(d.day, d.month, d.year); }

// Keeps the numbers for display and the request string in step. _date also serves as the mark by
// which answers are matched, so changing one part alone would show one day and load another.
void MiniPokerEventManager::SetDay(Day d) {
    _day = d.day;
    _month = d.month;
    _year = d.year;
    _date = RequestDate(d);
}

// ---- panel ----

void MiniPokerEventManager::Start() {
    _curType = ETypeRank::GoldenTicket;
    // The day must be set before the first tab opens, because opening it sends a request with
    // _date.
    SetDay(Today());
    ChangeValueDropDown(static_cast<int>(_curType));
    if (auto* c = calendar.Get()) {
        c->Init();
        Handle<MiniPokerEventManager> self(this);
        // The calendar holds this callback, so it goes through a handle and does nothing once the
        // panel is gone.
        c->CallWhenChooseDay = [self](int day, int month, int year) {
            if (auto* p = self.Get()) p->LoadWhenChooseDay(day, month, year);
        };
    }
    LayoutKit::Bind(this, BtnGodenTicket, &MiniPokerEventManager::OnClickGoldenTicket);
    LayoutKit::Bind(this, BtnSieucay, &MiniPokerEventManager::OnClickSieuCay);
    LayoutKit::Bind(this, BtnMyTicket, &MiniPokerEventManager::OnClickMyTicket);
    LayoutKit::Bind(this, BtnGuide, &MiniPokerEventManager::OnClickGuide);
    LayoutKit::Bind(this, BtnClose, &MiniPokerEventManager::Close);
}

void MiniPokerEventManager::OnDisable() {
    if (auto* c = calendar.Get()) c->Close();
}

// Opens the tab and refreshes the day text. Clicks on the tab buttons skip this method, which is
// enough for them since they do not change the day. An unknown number opens no tab but still
// writes the day.
void MiniPokerEventManager::ChangeValueDropDown(int type) {
    switch (static_cast<ETypeRank>(type)) {
    case ETypeRank::GoldenTicket: OnClickGoldenTicket(); break;
    case ETypeRank::SieuCay: OnClickSieuCay(); break;
    case ETypeRank::MyTicket: OnClickMyTicket(); break;
    case ETypeRank::Guide: OnClickGuide(); break;
    default: break;
    }
    SetText(TxtDay, ShownDate({_day, _month, _year}));
}

// The day is stored first, then the current tab is opened again, which sends its requests anew for
// that day.
void MiniPokerEventManager::LoadWhenChooseDay(int day, int month, int year) {
    SetDay({day, month, year});
    ChangeValueDropDown(static_cast<int>(_curType));
}

void MiniPokerEventManager::ShowFeature(ETypeRank type) {
    const std::pair<Platform::Button*, Platform::GameObject*> tabs[] = {
        {BtnGodenTicket.Get(), PanelGodenTicket.Get()},
        {BtnSieucay.Get(), PanelSieuCay.Get()},
        {BtnMyTicket.Get(), PanelMyTicket.Get()},
        {BtnGuide.Get(), PanelGuide.Get()}};
    for (int i = 0; i < 4; ++i) {
        // Depends on the enum numbering the tabs 1 to 4 in the order of the table above: type 2
        // matches i = 1, the chart. A new tab needs its enum value, its table row and the loop
        // bound changed together.
        const bool current = static_cast<int>(type) == i + 1;
        if (tabs[i].first) tabs[i].first->SetInteractable(!current);
        if (tabs[i].second) tabs[i].second->SetActive(current);
    }
    // The guide does not depend on a day, so the date picker is hidden on that tab.
    if (auto* c = calendar.Get()) c->GetGameObject()->SetActive(type != ETypeRank::Guide);
}

// Shared first step of the four tabs. It also closes the calendar, so an open day list does not
// stay over the new tab.
void MiniPokerEventManager::BeginTab(ETypeRank type, const char* label) {
    _curType = type;
    ShowFeature(type);
    SetText(TxtLabel, VerrinLocalization::GetTranslationText(label));
    if (auto* c = calendar.Get()) c->Close();
}

void MiniPokerEventManager::OnClickGoldenTicket() {
    BeginTab(ETypeRank::GoldenTicket, "ev1");
    for (auto& row : GoldenTicketEntries)
        if (auto* r = row.Get()) r->Init();
    // Stands in until the result request brings a ticket; an empty or refused answer leaves it in
    // place.
    SetText(TxtSpecialPrize, VerrinLocalization::GetTranslationText("sl76"));
    auto gm = GameManager::Instance();
    if (!gm || !gm->Connector) return;
    Handle<MiniPokerEventManager> self(this);
    // Copied for the callbacks, as _date may have moved on by the time they run.
    const std::string date = _date;
    gm->Connector->GetEventGoldenTicket(date, [self, date](const std::optional<std::vector<MiniPokerEventTicket>>& list) {
        auto* p = self.Get();
        if (!p || !list || p->_date != date) return;
        // Stops at the shorter of the list and the rows, so surplus tickets are not shown and
        // surplus rows stay blank.
        for (size_t i = 0; i < list->size() && i < p->GoldenTicketEntries.size(); ++i)
            if (auto* r = p->GoldenTicketEntries[i].Get()) r->MapData((*list)[i]);
    });
    // Independent of the request above: the two write to different texts, so their answers may
    // arrive in either order.
    gm->Connector->GetEventResultTicket(date, [self, date](const std::optional<std::vector<MiniPokerEventTicket>>& list) {
        auto* p = self.Get();
        if (!p || !list || list->empty() || p->_date != date) return;
        SetText(p->TxtSpecialPrize, list->front().TicketName);
    });
}

void MiniPokerEventManager::OnClickSieuCay() {
    BeginTab(ETypeRank::SieuCay, "ev2");
    for (auto& row : EventSieuCayEntries)
        if (auto* r = row.Get()) r->Init();
    auto gm = GameManager::Instance();
    if (!gm || !gm->Connector) return;
    Handle<MiniPokerEventManager> self(this);
    const std::string date = _date;
    gm->Connector->GetEventTicketChart(date, [self, date](const std::optional<std::vector<MiniPokerEventTicketChart>>& list) {
        auto* p = self.Get();
        // No check of the current tab is needed: the rows belong to the chart's own panel, so a
        // late answer for the same day fills them unseen.
        if (!p || !list || p->_date != date) return;
        for (size_t i = 0; i < list->size() && i < p->EventSieuCayEntries.size(); ++i)
            if (auto* r = p->EventSieuCayEntries[i].Get()) r->MapData((*list)[i]);
    });
}

void MiniPokerEventManager::OnClickMyTicket() {
    BeginTab(ETypeRank::MyTicket, "ev3");
    auto gm = GameManager::Instance();
    if (!gm || !gm->Connector) return;
    Handle<MiniPokerEventManager> self(this);
    const std::string date = _date;
    gm->Connector->GetEventAccountTicket(date, [self, date](const std::optional<MyTicketModel>& answer) {
        auto* p = self.Get();
        if (!p || p->_date != date) return;
        std::string won, mine;
        // Unlike the other tabs, a refused answer is not ignored here: both strings stay empty and
        // clear the texts. Otherwise names are joined with a trailing separator, so A and B read
        // "A; B; ".
        if (answer) {
            for (const auto& t : answer->Win) won += t.TicketName + "; ";
            for (const auto& t : answer->MyTicket) mine += t.TicketName + "; ";
        }
        SetText(p->TxtMyPrizeTicket, won);
        SetText(p->TxtMyTicket, mine);
    });
}

void MiniPokerEventManager::OnClickGuide() { BeginTab(ETypeRank::Guide, "ev4"); }

// ---- layout ----

MiniPokerEventManager* MiniPokerEventManager::Build(GameObject* parent, const std::string& name) {
    using LayoutKit::AddButton;
    using LayoutKit::AddText;
    using LayoutKit::Node;
    // Only lays out the objects and fills the handles; the buttons get their actions in Start.
    GameObject* go = Node(name, parent, false);
    go->AddComponent<Platform::Image>();
    auto* panel = go->AddComponent<MiniPokerEventManager>();
    panel->TxtLabel = AddText(go, "TxtLabel", "");
    panel->TxtDay = AddText(go, "TxtDay", "");
    panel->BtnGodenTicket = AddButton(go, "BtnGodenTicket", "Golden tickets");
    panel->BtnSieucay = AddButton(go, "BtnSieucay", "Chart");
    panel->BtnMyTicket = AddButton(go, "BtnMyTicket", "My tickets");
    panel->BtnGuide = AddButton(go, "BtnGuide", "Guide");
    panel->BtnClose = AddButton(go, "BtnClose", "X");
    GameObject* golden = Node("PanelGodenTicket", go, false);
    panel->PanelGodenTicket = golden;
    panel->TxtSpecialPrize = AddText(golden, "TxtSpecialPrize", "");
    // Texts that show names from the server have rich text off here, so a tag inside a name
    // appears as plain characters instead of styling the text.
    panel->TxtSpecialPrize->SetSupportRichText(false);
    for (int i = 0; i < Rows; ++i) {
        GameObject* rowObj = Node("Row" + std::to_string(i), golden);
        auto* row = rowObj->AddComponent<GoldenTicketEntry>();
        row->TxtPrizeType = AddText(rowObj, "TxtPrizeType", "");
        row->TxtAccount = AddText(rowObj, "TxtAccount", "");
        row->TxtAccount->SetSupportRichText(false);
        row->TxtTicket = AddText(rowObj, "TxtTicket", "");
        row->TxtTicket->SetSupportRichText(false);
        row->TxtPrize = AddText(rowObj, "TxtPrize", "");
        // Rows are added from top to bottom, and the answers rely on that: list item i goes to
        // entry i.
        panel->GoldenTicketEntries.emplace_back(row);
    }
    GameObject* chart = Node("PanelSieuCay", go, false);
    panel->PanelSieuCay = chart;
    for (int i = 0; i < Rows; ++i) {
        GameObject* rowObj = Node("Row" + std::to_string(i), chart);
        auto* row = rowObj->AddComponent<EventSieuCayEntry>();
        row->TxtStt = AddText(rowObj, "TxtStt", "");
        row->TxtAccount = AddText(rowObj, "TxtAccount", "");
        row->TxtAccount->SetSupportRichText(false);
        row->TxtSession = AddText(rowObj, "TxtSession", "");
        row->TxtTicket = AddText(rowObj, "TxtTicket", "");
        panel->EventSieuCayEntries.emplace_back(row);
    }
    GameObject* mine = Node("PanelMyTicket", go, false);
    panel->PanelMyTicket = mine;
    panel->TxtMyTicket = AddText(mine, "TxtMyTicket", "");
    panel->TxtMyTicket->SetSupportRichText(false);
    panel->TxtMyPrizeTicket = AddText(mine, "TxtMyPrizeTicket", "");
    panel->TxtMyPrizeTicket->SetSupportRichText(false);
    GameObject* guide = Node("PanelGuide", go, false);
    panel->PanelGuide = guide;
    AddText(guide, "TxtGuide", "Spins may earn event tickets; each day's tickets take part in that day's draw.");
    GameObject* pickerObj = Node("Calendar", go);
    auto* picker = pickerObj->AddComponent<Calendar>();
    picker->txtCurrentDay = AddText(pickerObj, "TxtCurrentDay", "");
    picker->ChooseDate = AddButton(pickerObj, "ChooseDate", "Date");
    GameObject* choose = Node("PanelChooseDate", pickerObj, false);
    picker->panelChooseDate = choose;
    picker->txtCurrentMonthYear = AddText(choose, "TxtMonth", "");
    picker->LastMonth = AddButton(choose, "LastMonth", "<");
    picker->NextMonth = AddButton(choose, "NextMonth", ">");
    picker->sampleDay = AddButton(Node("Days", choose), "Day", "00", false);
    panel->calendar = picker;
    return panel;
}

// Points the copy's handles at its own children; left alone they would still refer to the source
// panel. The row components remap their own texts in their own OnCloned.
void MiniPokerEventManager::OnCloned(const Platform::CloneMap& map) {
    for (auto* h : {&TxtLabel, &TxtMyTicket, &TxtMyPrizeTicket, &TxtDay, &TxtSpecialPrize}) map.Remap(*h);
    for (auto* h : {&BtnGodenTicket, &BtnSieucay, &BtnMyTicket, &BtnGuide, &BtnClose}) map.Remap(*h);
    for (auto* h : {&PanelGodenTicket, &PanelSieuCay, &PanelMyTicket, &PanelGuide}) map.Remap(*h);
    map.Remap(calendar);
    for (auto& h : GoldenTicketEntries) map.Remap(h);
    for (auto& h : EventSieuCayEntries) map.Remap(h);
}

// Gives the tab as its enum number and the day in request order, month first.
std::string MiniPokerEventManager::Describe() const {
    return "tab " + std::to_string(static_cast<int>(_curType)) + ", day " + _date;
}
