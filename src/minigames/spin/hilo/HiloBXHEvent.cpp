/*
 * Shows the Hi-Lo event ranking by asking the server for a list and writing it into pooled rows.
 * Opening the panel, choosing a tab and picking a date all end in LoadBXH, which empties the
 * board, takes a ticket from ask_ and sends the request. An accepted answer goes to MappingDS,
 * which sizes the content and takes a row from GetDaiLyObject for each entry. The requests are
 * shaped by _isDay and date, so both must be set before LoadBXH is called.
 */
#include "minigames/spin/hilo/HiloBXHEvent.h"

#include <cstdio>
#include <ctime>

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"

using Platform::GameObject;
using Platform::Handle;

namespace {

// An unset handle is skipped, so a row that lacks one of its texts still shows the others.
void SetRankText(const Handle<Platform::Text>& t, std::string text) {
    if (auto* x = t.Get()) x->SetText(std::move(text));
}

void Show(const Handle<GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

std::string Clock(const Platform::Json::DateTime& t) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.Hour(), t.Minute(), t.Second());
    return text;
}

}  // namespace

// The arguments come day first but the text is month first: day 5, month 3, year 2024 gives
// "03/05/2024".
std::string HiloBXHEvent::DateText(int day, int month, int year) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%d", month, day, year);
    return text;
}

void HiloBXHEvent::Start() {
    LayoutKit::Bind(this, btnDay, &HiloBXHEvent::OnClickDay);
    LayoutKit::Bind(this, btntotal, &HiloBXHEvent::OnClickTotal);
    LayoutKit::Bind(this, btnGuide, &HiloBXHEvent::OnClickGuide);
    Handle<GameObject> self(GetGameObject());
    // Hiding the panel is enough to close it: OnDisable then closes the calendar and the pending
    // request.
    if (auto* b = btnClose.Get()) b->OnClick().AddListener(this, [self] {
        if (auto* g = self.Get()) g->SetActive(false);
    });
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // localtime_r counts months from 0 and years from 1900, hence the two additions. The date is
    // the device's local day.
    _day = local.tm_mday;
    _month = local.tm_mon + 1;
    _year = local.tm_year + 1900;
    date = DateText(_day, _month, _year);
    // Init comes before the callback is set, and the other methods test IsInit before they call
    // Close.
    if (auto* c = calendar.Get()) {
        c->Init();
        Handle<HiloBXHEvent> me(this);
        c->CallWhenChooseDay = [me](int day, int month, int year) {
            if (auto* p = me.Get()) p->LoadWhenChooseDay(day, month, year);
        };
    }
    LoadBXH();
}

void HiloBXHEvent::OnEnable() { LoadBXH(); }

void HiloBXHEvent::OnDisable() {
    // A calendar that was never initialised is left alone. Closing ask_ goes with the hiding, as
    // OnEnable sends a fresh request at the next showing.
    if (auto* c = calendar.Get(); c && c->IsInit()) c->Close();
    ask_.Close();
}

void HiloBXHEvent::LoadBXH() {
    // eventType is "1" for the day list and "2" for the total. GetReward reads it again when the
    // answer arrives, so the reward panel follows the type last asked for.
    eventType = _isDay ? "1" : "2";
    // The old rows go before the request is sent, so they never stand under a newly chosen tab or
    // date. Without a connector the board simply stays empty.
    Clear();
    auto gm = GameManager::Instance();
    if (!gm || !gm->Connector) return;
    const auto ticket = ask_.Send(*this);
    Handle<HiloBXHEvent> self(this);
    gm->Connector->GetTopEventHiLo(
        eventType, date, "10",
        [self, ticket](const std::optional<std::vector<TopEventHiLoModel>>& list) {
            auto* p = self.Get();
            // The panel may be gone when the answer comes, so p can be null here. Takes has to
            // refuse a null board, because p is used right after it.
            if (!BoardAsk::Takes(p ? &p->ask_ : nullptr, ticket)) return;
            // An answer without a list counts as an empty one: the reward panel shows with no
            // rows.
            p->MappingDS(list.value_or(std::vector<TopEventHiLoModel>{}));
        },
        [self, ticket](const std::string& text) {
            auto* p = self.Get();
            BoardAsk::Failed(p ? &p->ask_ : nullptr, ticket, text);
        });
}

void HiloBXHEvent::LoadWhenChooseDay(int day, int month, int year) {
    _day = day;
    _month = month;
    _year = year;
    date = DateText(day, month, year);
    LoadBXH();
}

void HiloBXHEvent::Clear() {
    for (auto& row : _lsLineBXHDay)
        if (auto* r = row.Get()) r->GetGameObject()->SetActive(false);
    Show(typeReward1, false);
    Show(typeReward2, false);
}

void HiloBXHEvent::GetReward() {
    Show(typeReward1, eventType == "1");
    Show(typeReward2, eventType == "2");
}

void HiloBXHEvent::MappingDS(const std::vector<TopEventHiLoModel>& list) {
    Clear();
    GetReward();
    if (auto* content = contentBXH.Get()) {
        const Platform::Vector2 size = content->SizeDelta();
        // The height follows the number of entries and the width is kept: 10 entries give 33 * 10
        // = 330, an empty list gives 0.
        content->SetSizeDelta({size.x, RowHeight * static_cast<float>(list.size())});
    }
    for (const TopEventHiLoModel& entry : list) {
        TopEventHiLoLine* row = GetDaiLyObject();
        if (!row) return;
        // Showing the row also marks it as taken. Without this the next GetDaiLyObject call would
        // return the same row and overwrite it.
        row->GetGameObject()->SetActive(true);
        SetRankText(row->txtSTT, std::to_string(entry.Position));
        SetRankText(row->txtAccount, entry.Nickname);
        SetRankText(row->txtCard, entry.CardWinData);
        SetRankText(row->txtWinValue, Utils::NumberGroup(entry.PrizeValue));
        SetRankText(row->txtTime, Clock(entry.FinishedTime));
    }
}

// Returns the first hidden pooled row, or copies the template and adds the copy to the pool. The
// row comes back hidden, and the caller has to show it before asking for another. Returns null
// when the template or the content node is missing, which ends the filling in MappingDS.
TopEventHiLoLine* HiloBXHEvent::GetDaiLyObject() {
    for (auto& row : _lsLineBXHDay)
        if (auto* r = row.Get(); r && !r->GetGameObject()->ActiveSelf()) return r;
    GameObject* sample = lineDaySample.Get();
    Platform::Transform* content = contentBXH.Get();
    if (!sample || !content) return nullptr;
    GameObject* copy = Platform::Instantiate(sample, content->GetGameObject());
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    copy->GetTransform()->SetLocalPosition({0, 0, 0});
    copy->SetActive(false);
    auto* row = copy->GetComponent<TopEventHiLoLine>();
    if (row) _lsLineBXHDay.emplace_back(row);
    return row;
}

void HiloBXHEvent::ShowTab(bool day, bool total, bool guide) {
    // The button of the open tab is disabled, so a tab cannot be chosen again while it is showing.
    if (auto* b = btnDay.Get()) b->SetInteractable(!day);
    if (auto* b = btntotal.Get()) b->SetInteractable(!total);
    if (auto* b = btnGuide.Get()) b->SetInteractable(!guide);
    Show(panelGuide, guide);
    Show(panelContend, !guide);
    if (auto* c = calendar.Get(); c && c->IsInit()) c->Close();
}

void HiloBXHEvent::OnClickDay() {
    ShowTab(true, false, false);
    // Set before LoadBXH, which derives the event type from it; the chosen date is kept when the
    // tab changes.
    _isDay = true;
    LoadBXH();
}

void HiloBXHEvent::OnClickTotal() {
    ShowTab(false, true, false);
    _isDay = false;
    LoadBXH();
}

// Sends no request and leaves _isDay as it was, so the list behind the rules stays that of the
// last chosen tab.
void HiloBXHEvent::OnClickGuide() { ShowTab(false, false, true); }

HiloBXHEvent* HiloBXHEvent::Build(GameObject* parent, const std::string& name) {
    using LayoutKit::AddButton;
    using LayoutKit::AddText;
    using LayoutKit::Node;
    GameObject* go = Node(name, parent, false);
    go->AddComponent<Platform::Image>();
    auto* panel = go->AddComponent<HiloBXHEvent>();
    panel->btnDay = AddButton(go, "btnDay", "Day");
    // Matches the initial _isDay of true: the day tab is open from the start.
    panel->btnDay->SetInteractable(false);
    panel->btntotal = AddButton(go, "btntotal", "Total");
    panel->btnGuide = AddButton(go, "btnGuide", "Rules");
    panel->btnClose = AddButton(go, "btnClose", "X");
    GameObject* contend = Node("panelContend", go);
    panel->panelContend = contend;
    panel->typeReward1 = Node("typeReward1", contend, false);
    panel->typeReward2 = Node("typeReward2", contend, false);
    GameObject* content = Node("contentBXH", contend);
    panel->contentBXH = Handle<Platform::Transform>(content->GetTransform());
    // The template sits beside the content node, not in it, so it takes no place among the rows.
    GameObject* sample = Node("lineDaySample", contend, false);
    auto* line = sample->AddComponent<TopEventHiLoLine>();
    line->txtSTT = AddText(sample, "txtSTT", "");
    line->txtAccount = AddText(sample, "txtAccount", "");
    // Nicknames are shown literally; markup inside one is not interpreted.
    line->txtAccount->SetSupportRichText(false);
    line->txtCard = AddText(sample, "txtCard", "");
    line->txtWinValue = AddText(sample, "txtWinValue", "");
    line->txtTime = AddText(sample, "txtTime", "");
    line->txtReward = AddText(sample, "txtReward", "");
    panel->lineDaySample = sample;
    GameObject* guide = Node("panelGuide", go, false);
    AddText(guide, "TxtGuide", "The best Hi-Lo turns of the day and of the whole event win the rewards shown.");
    panel->panelGuide = guide;
    auto* picker = Calendar::Build(go);
    panel->calendar = picker;
    return panel;
}

void HiloBXHEvent::OnCloned(const Platform::CloneMap& map) {
    for (auto* h : {&btnDay, &btntotal, &btnGuide, &btnClose}) map.Remap(*h);
    map.Remap(contentBXH);
    for (auto* h : {&lineDaySample, &panelGuide, &panelContend, &typeReward1, &typeReward2}) map.Remap(*h);
    map.Remap(calendar);
    // Pooled rows need remapping too, or the copy would write its ranking into the rows of the
    // panel it was copied from.
    for (auto& h : _lsLineBXHDay) map.Remap(h);
}

std::string HiloBXHEvent::Describe() const {
    size_t shown = 0;
    for (const auto& row : _lsLineBXHDay)
        if (auto* r = row.Get(); r && r->GetGameObject()->ActiveSelf()) ++shown;
    return std::string(_isDay ? "day" : "total") + ", date " + (date.empty() ? "unset" : date) + ", " +
           std::to_string(shown) + " rows";
}
