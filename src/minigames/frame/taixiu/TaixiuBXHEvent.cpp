/*
 * Shows the ranking board of the Tai Xiu event: top wins or top losses, for one day or for the
 * whole event, with a guide page and a date picker. The buttons and the picker change _isDay,
 * _isTopWin or the date and then call LoadBXH, which clears the board and sends a ticketed
 * request. An answer whose ticket is still current goes to MappingDS, which fills pooled rows and
 * shows the matching reward panel; other answers are dropped. Build makes the layout, including
 * the hidden sample row that the pool works from.
 */
#include "minigames/frame/taixiu/TaixiuBXHEvent.h"

#include <cstdio>
#include <ctime>

#include "minigames/frame/Cells.h"
#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/taixiu/ScrollList.h"
#include "minigames/frame/taixiu/TopEventTaiXiuLine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutGroup.h"

using Platform::Button;
using Platform::GameObject;
using Platform::Handle;

namespace {

using Cells::SetShown;

// Also serves as the mark of the current choice: the button of the chosen tab or kind is the one
// that cannot be pressed. An unset or dead handle is ignored.
void SetUsable(const Handle<Button>& h, bool on) {
    if (auto* b = h.Get()) b->SetInteractable(on);
}

using Cells::SetText;

}  // namespace

// Joins the two switches into one digit: day wins "1", day losses "2", event wins "3", event
// losses "4". GetReward and the reward panels made in Build depend on the same numbering.
std::string TaixiuBXHEvent::EventType(bool isDay, bool isTopWin) {
    if (isDay) return isTopWin ? "1" : "2";
    return isTopWin ? "3" : "4";
}

// The month comes first although the parameters start with the day: day 7 of month 3 gives text
// beginning "03/07". Both are padded to two digits.
std::string TaixiuBXHEvent::QueryDate(int day, int month, int year) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%d", month, day, year);
    return text;
}

// ---- showing, set-up, hiding ----

void TaixiuBXHEvent::OnEnable() { LoadBXH(); }

void TaixiuBXHEvent::Start() {
    Handle<TaixiuBXHEvent> self(this);
    // The listener holds a Handle and not the bare pointer, so a click that arrives after the
    // board is gone does nothing. The action gets the live board as its argument and needs no
    // captures; a button missing from the layout is skipped.
    auto bind = [&](const Handle<Button>& button, auto action) {
        if (auto* b = button.Get()) b->OnClick().AddListener(this, [self, action] {
            if (auto* p = self.Get()) action(*p);
        });
    };
    // The arguments of ShowTab say which buttons stay usable, so the false one is the tab being
    // opened. _isDay must change before LoadBXH, which works out the kind from it.
    bind(btnDay, [](TaixiuBXHEvent& p) {
        p.ShowTab(false, true, true);
        p._isDay = true;
        p.CloseCalendar();
        p.LoadBXH();
    });
    bind(btntotal, [](TaixiuBXHEvent& p) {
        p.ShowTab(true, false, true);
        p._isDay = false;
        p.CloseCalendar();
        p.LoadBXH();
    });
    // Neither _isDay nor the list is touched. Both other tabs become usable, and pressing one of
    // them loads the ranking afresh.
    bind(btnGuide, [](TaixiuBXHEvent& p) {
        p.ShowTab(true, true, false);
        p.CloseCalendar();
    });
    // Changes only the win or loss half of the kind; whether the day or the whole event is ranked
    // stays as it was.
    bind(btnTopWin, [](TaixiuBXHEvent& p) {
        SetUsable(p.btnTopWin, false);
        SetUsable(p.btnTopLose, true);
        p._isTopWin = true;
        p.CloseCalendar();
        SetText(p.txtKindEvent, "Total Win");
        p.LoadBXH();
    });
    bind(btnTopLose, [](TaixiuBXHEvent& p) {
        SetUsable(p.btnTopWin, true);
        SetUsable(p.btnTopLose, false);
        p._isTopWin = false;
        SetText(p.txtKindEvent, "Total Lose");
        p.CloseCalendar();
        p.LoadBXH();
    });

    const std::time_t now = std::chrono::system_clock::to_time_t(Now());
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts months from 0 and years from 1900, hence the + 1 and + 1900; QueryDate and
    // the calendar both take ordinary calendar numbers.
    _day = local.tm_mday, _month = local.tm_mon + 1, _year = local.tm_year + 1900;
    date = QueryDate(_day, _month, _year);
    if (Calendar* c = calendar.Get()) {
        c->Init();
        c->SetDay(_day, _month, _year);  // the picker shows the board's today
        // Attached after SetDay, so setting the opening day cannot cause a load through this
        // callback; the single load at the end of Start covers it.
        c->CallWhenChooseDay = [self](int day, int month, int year) {
            if (auto* p = self.Get()) p->LoadWhenChooseDay(day, month, year);
        };
    }
    // Loads with the date just set. If OnEnable has already sent a request, this one takes a newer
    // ticket and the earlier answer is not shown.
    LoadBXH();
}

// Hiding the board also ends its pending request. The chosen date and kind are kept, and OnEnable
// loads with them the next time.
void TaixiuBXHEvent::OnDisable() {
    CloseCalendar();
    ask_.Close();
}

void TaixiuBXHEvent::CloseCalendar() {
    if (Calendar* c = calendar.Get()) c->Close();
}

// Exactly one of the two pages shows: the guide when its button is disabled, the ranking
// otherwise.
void TaixiuBXHEvent::ShowTab(bool day, bool total, bool guide) {
    SetUsable(btnDay, day);
    SetUsable(btntotal, total);
    SetUsable(btnGuide, guide);
    SetShown(panelGuide, !guide);
    SetShown(panelContend, guide);
}

// ---- the ranking ----

void TaixiuBXHEvent::LoadWhenChooseDay(int day, int month, int year) {
    _day = day, _month = month, _year = year;
    date = QueryDate(day, month, year);
    LoadBXH();
}

// The kind is fixed and the old rows are cleared before the connector is looked up, so without a
// connection the board is empty and does not show the rows of another date or kind.
void TaixiuBXHEvent::LoadBXH() {
    eventType = EventType(_isDay, _isTopWin);
    Clear();
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    if (!connector) return;
    // Taken before the request goes out, so both callbacks carry it. If the player switches from
    // wins to losses while waiting, the second Send makes the first ticket stale and the late list
    // of wins is ignored.
    const auto ticket = ask_.Send(*this);
    Handle<TaixiuBXHEvent> self(this);
    connector->GetTopEventTaiXiu(
        eventType, date.value_or(""), TopCount,
        [self, ticket](const std::optional<std::vector<TopEventTaiXiuModel>>& list) {
            TaixiuBXHEvent* p = self.Get();
            if (!BoardAsk::Takes(p ? &p->ask_ : nullptr, ticket)) return;  // an earlier date or kind
            // A missing list differs from an empty one: an empty list still reaches MappingDS,
            // which also brings the scroll height down to zero.
            if (list) p->MappingDS(*list);  // without a list the board stays cleared
        },
        [self, ticket](const std::string& text) {
            TaixiuBXHEvent* p = self.Get();
            BoardAsk::Failed(p ? &p->ask_ : nullptr, ticket, text);  // the board stays cleared
        });
}

// Rows are hidden and kept for reuse, not destroyed. The scroll height is left alone until the
// next list arrives.
void TaixiuBXHEvent::Clear() {
    _lsLineBXHDay.HideAll();
    for (auto* panel : {&eventType1, &eventType2, &eventType3, &eventType4}) SetShown(*panel, false);
}

void TaixiuBXHEvent::GetReward() {
    const Handle<GameObject>* panels[] = {&eventType1, &eventType2, &eventType3, &eventType4};
    // Turns the digit into an index, so kind "3" gives '3' - '1' = 2 and shows eventType3. The
    // range check keeps any other text from indexing outside the array. eventType still belongs to
    // the list being shown, because answers to earlier kinds are dropped.
    if (eventType.size() == 1 && eventType[0] >= '1' && eventType[0] <= '4') SetShown(*panels[eventType[0] - '1'], true);
}

GameObject* TaixiuBXHEvent::GetDaiLyObject() { return _lsLineBXHDay.Get(lineDaySample.Get(), false); }

void TaixiuBXHEvent::MappingDS(const std::vector<TopEventTaiXiuModel>& ds) {
    Clear();
    // With nobody ranked, the reward panel stays hidden along with the rows.
    if (!ds.empty()) GetReward();
    // The height is set from the full list before the rows are made, so ten entries reserve ten
    // RowHeights; the sample row in Build uses the same constant.
    TaiXiuLists::SetListHeight(contentDay.Get(), RowHeight * static_cast<float>(ds.size()));
    for (const TopEventTaiXiuModel& r : ds) {
        GameObject* row = GetDaiLyObject();
        // Without a row the sample is unusable, and further entries would fare no better, so
        // filling stops. A row that merely lacks its line component is skipped, and the next entry
        // is tried.
        if (!row) return;
        row->SetActive(true);
        auto* line = row->GetComponent<TopEventTaiXiuLine>();
        if (!line) continue;
        SetText(line->txtSTT, std::to_string(r.Rank));
        // Nicknames are chosen by players, so markup in them is escaped to appear as plain
        // characters and not restyle the row.
        SetText(line->txtAccount, Utils::EscapeRichText(r.Nickname));
        SetText(line->txtWinCount, std::to_string(r.ContinuousCount));
        SetText(line->txtWinValue, Utils::NumberShortK(r.TotalBet));
        SetText(line->txtSessionID, "#" + Utils::NumberGroup(r.GameSessionID));
    }
}

// ---- layout ----

namespace {

Calendar* DatePicker(GameObject* parent) {
    using LayoutKit::AddButton;
    GameObject* go = LayoutKit::Node("Calendar", parent);
    auto* calendar = go->AddComponent<Calendar>();
    calendar->txtCurrentDay = LayoutKit::AddText(go, "TxtCurrentDay", "");
    calendar->ChooseDate = AddButton(go, "ChooseDate", "Date");
    GameObject* panel = LayoutKit::Node("PanelChooseDate", go, false);
    calendar->panelChooseDate = panel;
    calendar->txtCurrentMonthYear = LayoutKit::AddText(panel, "TxtMonth", "");
    calendar->LastMonth = AddButton(panel, "LastMonth", "<");
    calendar->NextMonth = AddButton(panel, "NextMonth", ">");
    GameObject* grid = LayoutKit::Node("Days", panel);
    // Created inactive because it is a pattern for the day buttons and not a day itself.
    calendar->sampleDay = AddButton(grid, "Day", "00", false);
    return calendar;
}

}  // namespace

// The starting look must match the starting values of _isDay and _isTopWin: "Day" and "Top wins"
// are disabled as the current choices, and the caption reads "Total Win".
TaixiuBXHEvent* TaixiuBXHEvent::Build(GameObject* parent, const std::string& name) {
    using LayoutKit::AddButton;
    using LayoutKit::AddText;
    using LayoutKit::Node;
    GameObject* go = Node(name, parent, false);
    go->AddComponent<Platform::Image>();
    auto* board = go->AddComponent<TaixiuBXHEvent>();
    board->btnDay = AddButton(go, "BtnDay", "Day");
    board->btntotal = AddButton(go, "BtnTotal", "Whole event");
    board->btnGuide = AddButton(go, "BtnGuide", "Guide");
    board->btnDay->SetInteractable(false);
    board->btnTopWin = AddButton(go, "BtnTopWin", "Top wins");
    board->btnTopLose = AddButton(go, "BtnTopLose", "Top losses");
    board->btnTopWin->SetInteractable(false);
    board->txtKindEvent = AddText(go, "TxtKindEvent", "Total Win");
    board->calendar = DatePicker(go);
    // Closing only deactivates the board, so the same object can be shown again later.
    AddButton(go, "BtnClose", "X")->OnClick().AddListener(board, [self = Handle<GameObject>(go)] {
        if (auto* g = self.Get()) g->SetActive(false);
    });
    GameObject* guide = Node("PanelGuide", go, false);
    AddText(guide, "Text", "Play gold sessions in a row to climb the day's and the event's rankings.");
    board->panelGuide = guide;
    GameObject* ranking = Node("PanelContend", go);
    board->panelContend = ranking;
    // The columns' headings over the list (their captions are the layout's).
    GameObject* heading = Node("Heading", ranking);
    // The headings carry the same names, in the same order, as the first five texts of the sample
    // row, so a column changed in one place should be changed in the other.
    for (const char* column : {"TxtSTT", "TxtAccount", "TxtWinCount", "TxtWinValue", "TxtSessionID"}) Node(column, heading);
    GameObject* content = TaiXiuLists::ScrollColumn(ranking, 0);
    board->contentDay = content->GetTransform();
    GameObject* sample = Node("LineDay", content, false);
    sample->GetTransform()->SetSizeDelta({700, RowHeight});
    auto* line = sample->AddComponent<TopEventTaiXiuLine>();
    line->txtSTT = AddText(sample, "TxtSTT", "");
    line->txtAccount = AddText(sample, "TxtAccount", "");
    line->txtWinCount = AddText(sample, "TxtWinCount", "");
    line->txtWinValue = AddText(sample, "TxtWinValue", "");
    line->txtSessionID = AddText(sample, "TxtSessionID", "");
    line->txtReward = AddText(sample, "TxtReward", "");
    board->lineDaySample = sample;
    const char* rewards[] = {"Rewards of the day's top wins", "Rewards of the day's top losses",
                             "Rewards of the event's top wins", "Rewards of the event's top losses"};
    Handle<GameObject>* panels[] = {&board->eventType1, &board->eventType2, &board->eventType3, &board->eventType4};
    // Captions and panels follow the order of EventType: k = 2 makes "EventType3" with the event's
    // top wins, which is kind "3". Reordering either array would show the wrong rewards.
    for (int k = 0; k < 4; ++k) {
        GameObject* reward = Node("EventType" + std::to_string(k + 1), ranking, false);
        AddText(reward, "Text", rewards[k]);
        *panels[k] = reward;
    }
    return board;
}

// A clone's handles still point at the original's widgets until they are remapped, pooled rows
// included. A handle field added to the board has to be added here too, or a copy would drive the
// original.
void TaixiuBXHEvent::OnCloned(const Platform::CloneMap& map) {
    for (auto* h : {&btnDay, &btntotal, &btnGuide, &btnTopWin, &btnTopLose}) map.Remap(*h);
    map.Remap(contentDay);
    for (auto* h : {&lineDaySample, &panelGuide, &panelContend, &eventType1, &eventType2, &eventType3, &eventType4}) map.Remap(*h);
    map.Remap(txtKindEvent);
    map.Remap(calendar);
    for (auto& h : _lsLineBXHDay.items) map.Remap(h);
}

std::string TaixiuBXHEvent::Describe() const {
    return "kind " + eventType + ", date " + date.value_or("none") + ", " + std::to_string(_lsLineBXHDay.Shown()) + " rows";
}
