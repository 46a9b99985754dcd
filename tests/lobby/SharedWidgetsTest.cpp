// The shared form widgets: the dropdown list (built-in entries, selection, sizes, pooled rows, a
// template's copy), the pager (visibility and page windows) and the calendar (month moves, leap
// years, labels).

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "lobby/Calendar.h"
#include "lobby/LayoutKit.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/PagesManager.h"
#include "lobby/ShowListObject.h"
#include "net/config/GameConfig.h"
#include "net/config/LoadedConfig.h"
#include "support/Phrases.h"
#include "platform/engine/core/Transform.h"
#include "support/EngineTest.h"

using Platform::Button;
using Platform::GameObject;
using Entry = ShowListObject::ListKindObject;
using Kind = ShowListObject::KindShowList;

namespace {

// A row that only keeps its entry (the payment screens' row is tested with the payment screens).
class RecordingRow : public Platform::Component, public ShowListObject::IRow {
public:
    // The list hands over the entry through IRow, so the tests can see what a row was given
    // without any payment screen.
    void SetEntry(const Entry& e) override { entry = e; }
    std::string TypeName() const override { return "RecordingRow"; }
    Entry entry{"", ""};
};

class WidgetsTest : public Platform::Testing::EngineTest {
protected:
    WidgetsTest() {
        // The hooks are shared by the whole program, so each test starts by emptying them. The row
        // hook must be in place before a dropdown is built: ShownRows reads the RecordingRow it
        // adds and dereferences it unchecked.
        LobbyNeighbours::Clear();
        LobbyNeighbours::AddDropdownRow = [](GameObject* row, Platform::Text*, Button*) {
            row->AddComponent<RecordingRow>();
        };
        canvas = GameObject::Create("Canvas");
    }
    ~WidgetsTest() override {
        // Hooks and configuration outlive the fixture, so whatever stayed set would reach the next
        // test.
        LobbyNeighbours::Clear();
        LoadedConfig::Reset();
    }
    // Call this before Dropdown: the built-in entries are in the list once its Start has run, and
    // they follow this flag.
    void UseAppOtp(bool on) {
        auto config = std::make_shared<GameConfig>();
        config->UseAppOTP = on;
        LoadedConfig::Set(config);
    }
    // `before` runs between building and Start, the one moment to add entries or to subscribe in
    // time for the first choice. The list returned belongs to the canvas.
    ShowListObject* Dropdown(Kind kind, std::function<void(ShowListObject&)> before = {}) {
        ShowListObject* list = LayoutKit::AddDropdown(canvas, "Dropdown", kind);
        if (before) before(*list);
        Step();  // Start
        return list;
    }
    // The rows in use: shown copies of the template, in order.
    static std::vector<Entry> ShownRows(const ShowListObject& list) {
        std::vector<Entry> rows;
        // ActiveSelf and not ActiveInHierarchy, because the rows are also read while the list is
        // closed and its container hidden. Pooled rows not in use are inactive themselves and are
        // skipped.
        for (auto& row : list.listSubKindOfObject)
            if (row && row->ActiveSelf()) rows.push_back(row->GetComponent<RecordingRow>()->entry);
        return rows;
    }
    // The container is what opens and closes. The content panel inside it can be taller, as the
    // heights test shows.
    static GameObject* Container(const ShowListObject& list) { return list.PanelListKindObjects->Parent(); }

    GameObject* canvas = nullptr;
};

}  // namespace

// ---- dropdown ----

TEST_F(WidgetsTest, BuiltInEntriesByKindAndConfiguration) {
    Platform::Testing::UseShippedPhrases("Vietnamese");  // the top-up captions are phrases
    const struct {
        Kind kind;
        bool appOtp;
        std::vector<Entry> entries;
    } cases[] = {
        {Kind::OTP, false, {{"OTP SMS", "1"}, {"Tavlo", "3"}}},
        {Kind::OTP, true, {{"OTP SMS", "1"}, {"OTP APP", "2"}, {"Tavlo", "3"}}},
        {Kind::TraTruoc, false,
         {{"Nạp Viettel", "VlRFTA=="}, {"Nạp VinaPhone", "VklOQQ=="}, {"Nạp Mobifone", "TU9CSQ=="}}},
        {Kind::MenhGia, true, {}},
        {Kind::LoaiThe, true, {}},
        {Kind::MuaThe, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        UseAppOtp(c.appOtp);
        ShowListObject* list = Dropdown(c.kind);
        EXPECT_EQ(list->listKindObject, c.entries);
        EXPECT_EQ(ShownRows(*list), c.entries);
        if (!c.entries.empty()) {
            // Start chooses entry 0 without any press, which fills both caption and value; an
            // empty list leaves the value empty.
            EXPECT_EQ(list->nameObject->GetText(), c.entries[0].name);
            EXPECT_EQ(list->ValueObject(), c.entries[0].value);
        } else {
            EXPECT_EQ(list->ValueObject(), "");
        }
        EXPECT_FALSE(list->isShowList);
        EXPECT_FALSE(Container(*list)->ActiveSelf());
        // The built-in entries come once: a later Init does not add them again.
        list->Init();
        // For OTP without the app that means two entries again, not four.
        EXPECT_EQ(list->listKindObject.size(), c.entries.size());
        Platform::Destroy(list->GetGameObject());
        // The step lets the destruction finish before the next case builds another object of the
        // same name.
        Step();
    }
}

TEST_F(WidgetsTest, ChoiceIsRaisedAtStartAndOnEverySet) {
    UseAppOtp(false);
    int raised = 0;
    // Subscribed before Start, or the first choice, made during Start, would be missed.
    ShowListObject* list = Dropdown(Kind::OTP, [&](ShowListObject& l) { l.OnChooseItem.Subscribe([&] { ++raised; }); });
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(list->nameObject->GetText(), "OTP SMS");

    // Entry 0 only when both texts are empty; one empty text still takes the pair given.
    const std::tuple<std::string, std::string, std::string, std::string> picks[] = {
        {"", "", "OTP SMS", "1"}, {"Tavlo", "3", "Tavlo", "3"}, {"", "9", "", "9"}, {"Named", "", "Named", ""}};
    for (const auto& [name, value, caption, chosen] : picks) {
        list->InitlistKindObject(name, value);
        EXPECT_EQ(list->nameObject->GetText(), caption);
        EXPECT_EQ(list->ValueObject(), chosen);
    }
    // One at Start and one for each of the four pairs, even where the caption did not come from
    // the list: {"", "9"} counts too.
    EXPECT_EQ(raised, 5);
    list->SetValueObject("3");
    EXPECT_EQ(raised, 6);

    // With no entries nothing happens: caption kept, no event.
    list->listKindObject.clear();
    list->InitlistKindObject("", "");
    EXPECT_EQ(list->nameObject->GetText(), "Named");
    EXPECT_EQ(raised, 6);
}

TEST_F(WidgetsTest, ButtonTogglesTheListAndHidingClosesIt) {
    ShowListObject* list = Dropdown(Kind::OTP);
    Button* button = list->GetComponent<Button>();
    ASSERT_TRUE(button);
    // Two listeners would toggle the list twice for one press and leave it as it was.
    EXPECT_EQ(button->OnClick().ListenerCount(), 1u);
    button->Press();
    EXPECT_TRUE(list->isShowList);
    EXPECT_TRUE(Container(*list)->ActiveSelf());
    button->Press();
    EXPECT_FALSE(list->isShowList);
    button->Press();
    // Hidden while open. Both the flag and the container have to be reset, or the list would come
    // back open, or need an extra press, when shown again.
    list->GetGameObject()->SetActive(false);
    EXPECT_FALSE(list->isShowList);
    EXPECT_FALSE(Container(*list)->ActiveSelf());
    // The chosen value survives hiding.
    list->GetGameObject()->SetActive(true);
    // "1" is entry 0 with or without the app entry, so this test needs no configuration.
    EXPECT_EQ(list->ValueObject(), "1");
}

// A window built once as a template and copied when it opens: the copy's dropdown shows its own
// caption and opens its own list, the template's stays as it was.
TEST_F(WidgetsTest, ACopiedDropdownWorksItsOwnListAndCaption) {
    UseAppOtp(false);
    GameObject* templ = GameObject::Create("Window");
    // Inactive, so the template's dropdown never starts: it chooses no entry and its caption stays
    // empty, as the end of the test checks.
    templ->SetActive(false);
    LayoutKit::AddDropdown(templ, "Dropdown", Kind::OTP);
    GameObject* copy = Platform::Instantiate(templ, canvas);
    // The copy takes over the template's inactive state and would not start without this.
    copy->SetActive(true);
    Step();  // Start
    auto* list = copy->GetChild(0)->GetComponent<ShowListObject>();
    ASSERT_TRUE(list);
    // The copied handles must lead into the copy. If they still pointed at the template, the
    // caption and the list of the hidden window would change instead.
    EXPECT_EQ(list->nameObject->GetGameObject()->Parent(), list->GetGameObject());
    EXPECT_EQ(list->nameObject->GetText(), "OTP SMS");
    ASSERT_TRUE(list->GetComponent<Button>());
    // The stored button handle must be the copy's own button too, since that is the one pressed
    // next.
    EXPECT_EQ(list->btnShowListObject.Get(), list->GetComponent<Button>());
    list->GetComponent<Button>()->Press();
    EXPECT_TRUE(list->isShowList);
    EXPECT_EQ(Container(*list)->Parent(), list->GetGameObject());
    EXPECT_TRUE(Container(*list)->ActiveInHierarchy());
    EXPECT_EQ(ShownRows(*list), (std::vector<Entry>{{"OTP SMS", "1"}, {"Tavlo", "3"}}));
    // The rows are made under the copy's own content panel, not under the template's.
    EXPECT_EQ(list->listSubKindOfObject[0]->Parent(), list->PanelListKindObjects.Get());
    auto* original = templ->GetChild(0)->GetComponent<ShowListObject>();
    EXPECT_EQ(original->nameObject->GetText(), "");
    EXPECT_FALSE(Container(*original)->ActiveSelf());
}

TEST_F(WidgetsTest, HeightsFollowTheEntryCount) {
    const struct {
        size_t entries;
        float content, container;
    } cases[] = {{3, 219, 219}, {4, 292, 292}, {6, 438, 4 * ShowListObject::RowHeight}};
    // A row is 73 high, so the content grows as 3 * 73 = 219, 4 * 73 = 292 and 6 * 73 = 438. The
    // container stops at four rows, 292, and is smaller than its content from the fifth entry on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        // This kind has no built-in entries, so the count is exactly what the callback adds.
        ShowListObject* list = Dropdown(Kind::MenhGia, [&](ShowListObject& l) {
            for (size_t i = 0; i < c.entries; ++i) l.listKindObject.emplace_back("V" + std::to_string(i), std::to_string(i));
        });
        EXPECT_FLOAT_EQ(list->PanelListKindObjects->GetTransform()->Size().y, c.content);
        // The width does not depend on the number of entries.
        EXPECT_FLOAT_EQ(list->PanelListKindObjects->GetTransform()->Size().x, 300);
        EXPECT_FLOAT_EQ(Container(*list)->GetTransform()->Size().y, c.container);
        Platform::Destroy(list->GetGameObject());
        Step();
    }
}

TEST_F(WidgetsTest, RefillReusesRowsAndHidesTheRest) {
    ShowListObject* list = Dropdown(Kind::MenhGia, [](ShowListObject& l) {
        for (int i = 0; i < 5; ++i) l.listKindObject.emplace_back("Card " + std::to_string(i), std::to_string(i), "id" + std::to_string(i));
    });
    ASSERT_EQ(list->listSubKindOfObject.size(), 5u);
    // Raw pointers, to tell the same row objects from new ones made in their place.
    std::vector<GameObject*> rows;
    for (auto& r : list->listSubKindOfObject) rows.push_back(r.Get());

    list->listKindObject = {{"Bank A", "A"}, {"Bank B", "B", "b"}};
    // Changing the entries alone does not touch the rows; this call fills them again, and with two
    // empty texts it also chooses entry 0.
    list->InitlistKindObject("", "");
    ASSERT_EQ(list->listSubKindOfObject.size(), 5u);  // none made, none destroyed
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(list->listSubKindOfObject[i].Get(), rows[i]);
    EXPECT_EQ(ShownRows(*list), (std::vector<Entry>{{"Bank A", "A"}, {"Bank B", "B", "b"}}));
    // Rows 2 to 4 still exist but are hidden, ready for a longer list.
    for (size_t i = 2; i < 5; ++i) EXPECT_FALSE(rows[i]->ActiveSelf()) << i;
    // The template carries entry 0 and stays hidden; rows sit under the content panel at scale 1.
    EXPECT_EQ(list->kindObjects->GetComponent<RecordingRow>()->entry, (Entry{"Bank A", "A"}));
    EXPECT_FALSE(list->kindObjects->ActiveSelf());
    EXPECT_EQ(rows[0]->Parent(), list->PanelListKindObjects.Get());
    EXPECT_EQ(rows[0]->GetTransform()->LocalScale().x, 1);
    // Row names count from 0, so the second row is Row1.
    EXPECT_EQ(rows[1]->Name(), "Row1");
}

// ---- pager ----

namespace {

// All that a user can see of the pager at one moment, so that a single comparison covers
// visibility, numbers and colour. Numbers are compared for hidden buttons as well.
struct PagerView {
    bool start, prev, first, second, third, next, end;
    std::vector<std::string> numbers;
    int active;  // which of the three texts has the active colour (0 none)
    bool operator==(const PagerView&) const = default;
};

// Lets the test library print both views when they differ. It stands in the same namespace as
// PagerView, which is how the library finds it.
std::ostream& operator<<(std::ostream& out, const PagerView& v) {
    out << v.start << v.prev << " [" << v.first << v.second << v.third << "] " << v.next << v.end << " ";
    for (auto& n : v.numbers) out << n << ",";
    return out << " active " << v.active;
}

class PagerTest : public Platform::Testing::EngineTest {
protected:
    PagerTest() {
        GameObject* go = GameObject::Create("Pager");
        pager = go->AddComponent<PagesManager>();
        auto button = [&](const char* name) { return GameObject::Create(name, go)->AddComponent<Button>(); };
        pager->BtnStart = button("BtnStart");
        pager->BtnPrev = button("BtnPrev");
        // Pointers to the pager's handles, so the loop fills the real fields and not copies.
        for (auto [b, t, name] : {std::tuple{&pager->BtnFirst, &pager->TxtFirst, "BtnFirst"},
                                  std::tuple{&pager->BtnSecond, &pager->TxtSecond, "BtnSecond"},
                                  std::tuple{&pager->BtnThird, &pager->TxtThird, "BtnThird"}}) {
            *b = button(name);
            *t = GameObject::Create("Text", (*b)->GetGameObject())->AddComponent<Platform::Text>();
        }
        pager->BtnNext = button("BtnNext");
        pager->BtnEnd = button("BtnEnd");
        pager->NorColor = {0.5f, 0.5f, 0.5f};
        // Has to differ from NorColor, as View finds the current page's button by this colour.
        pager->ActiveColor = {1, 0.8f, 0};
        // Records the page instead of loading one, so the tests can check which pages were asked
        // for and in what order.
        pager->CallLoadPage = [this](int page) { loads.push_back(page); };
        // The first frame comes only after every button, text and colour is in place.
        Step();
    }
    // Reads what is shown from the objects themselves and not from the pager's own page fields.
    PagerView View() const {
        auto shown = [](const Platform::Handle<Button>& b) { return b->GetGameObject()->ActiveSelf(); };
        int active = 0;
        const Platform::Handle<Platform::Text>* texts[] = {&pager->TxtFirst, &pager->TxtSecond, &pager->TxtThird};
        // A second text in the active colour turns the result into -1, which matches no expected
        // view; without that, a mark left on the previous page would go unnoticed.
        for (int i = 0; i < 3; ++i)
            if ((*texts[i])->GetColor() == pager->ActiveColor) active = active ? -1 : i + 1;
        return {shown(pager->BtnStart), shown(pager->BtnPrev), shown(pager->BtnFirst), shown(pager->BtnSecond),
                shown(pager->BtnThird), shown(pager->BtnNext), shown(pager->BtnEnd),
                {pager->TxtFirst->GetText(), pager->TxtSecond->GetText(), pager->TxtThird->GetText()}, active};
    }
    PagesManager* pager = nullptr;
    std::vector<int> loads;
};

}  // namespace

TEST_F(PagerTest, PageCountSetsTheButtonsAndLoadsNothing) {
    const struct {
        int pages;
        PagerView view;
    } cases[] = {
        {0, {false, false, false, false, false, false, false, {"1", "2", "3"}, 1}},
        {1, {false, false, false, false, false, false, false, {"1", "2", "3"}, 1}},
        {2, {false, false, true, true, false, false, false, {"1", "2", "3"}, 1}},
        {3, {false, false, true, true, true, false, false, {"1", "2", "3"}, 1}},
        {10, {false, false, true, true, true, true, true, {"1", "2", "3"}, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pages);
        // Page 2 moves both the mark and the current page, so the checks below show that a new
        // count goes back to page 1.
        pager->LoadPage(2);  // some other state first
        loads.clear();
        pager->LoadTotalPage(c.pages);
        // With no more than one page nothing is shown. Two or three pages show only their number
        // buttons, and ten add next and end, while start and prev stay hidden on page 1.
        EXPECT_EQ(View(), c.view);
        EXPECT_EQ(pager->CurrentPage, 1);
        EXPECT_EQ(pager->TotalPage, c.pages);
        // A new page count only lays out the buttons; loading the first page is left to the owner.
        EXPECT_TRUE(loads.empty());
    }
}

TEST_F(PagerTest, PageWindowsOfALongList) {
    pager->LoadTotalPage(10);
    const struct {
        int page;
        PagerView view;
    } cases[] = {
        {5, {true, true, true, true, true, true, true, {"4", "5", "6"}, 2}},
        {10, {true, true, true, true, true, false, false, {"8", "9", "10"}, 3}},
        {1, {false, false, true, true, true, true, true, {"1", "2", "3"}, 1}},
        {2, {true, true, true, true, true, true, true, {"1", "2", "3"}, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // The window puts the page in the middle but stays within the list: page 5 gives 4, 5, 6,
        // page 10 stops at 8, 9, 10 and page 1 at 1, 2, 3. The mark moves to the second, third and
        // first button accordingly.
        pager->LoadPage(c.page);
        EXPECT_EQ(View(), c.view);
        EXPECT_EQ(pager->CurrentPage, c.page);
    }
    // Each LoadPage asks for its page exactly once, also when jumping backwards.
    EXPECT_EQ(loads, (std::vector<int>{5, 10, 1, 2}));
}

TEST_F(PagerTest, ButtonsAskForTheirPages) {
    pager->LoadTotalPage(10);
    pager->LoadPage(5);
    // Forgets the load of page 5, so the list below holds only what the presses asked for.
    loads.clear();
    // The order matters, because each number button asks for the page it shows at that moment: the
    // third asks for 7 only after next has moved the window to 5, 6, 7.
    for (auto* b : {&pager->BtnNext, &pager->BtnThird, &pager->BtnPrev, &pager->BtnFirst, &pager->BtnEnd, &pager->BtnStart,
                    &pager->BtnSecond})
        (*b)->Press();
    // 5 → next 6 → third (7) → prev 6 → first (5) → end 10 → start 1 → second (2).
    EXPECT_EQ(loads, (std::vector<int>{6, 7, 6, 5, 10, 1, 2}));

    // Three pages or fewer: the buttons keep 1, 2, 3 and their visibility.
    pager->LoadTotalPage(2);
    loads.clear();
    pager->BtnSecond->Press();
    // On page 2 of a short list start and prev stay hidden, whereas on page 2 of ten pages they
    // are shown.
    EXPECT_EQ(View(), (PagerView{false, false, true, true, false, false, false, {"1", "2", "3"}, 2}));
    EXPECT_EQ(loads, (std::vector<int>{2}));
}

TEST_F(PagerTest, AMarkingPagerTakesNoTapOnTheCurrentPagesButton) {
    // Which of the three number buttons take taps, after each step.
    auto tappable = [&] {
        // One character for each button from left to right, o for tappable and - for not: "o-o"
        // means only the middle one is blocked.
        std::string out;
        for (auto* b : {&pager->BtnFirst, &pager->BtnSecond, &pager->BtnThird}) out += (*b)->IsInteractable() ? "o" : "-";
        return out;
    };
    pager->LoadTotalPage(10);
    EXPECT_EQ(tappable(), "ooo");  // a pager that does not mark leaves every button as it was
    // Setting the flag changes no button by itself; the cases below lay the pager out again after
    // it.
    pager->MarkCurrent = true;
    const struct {
        int pages, page;  // page 0: only the page count
        const char* tappable;
    } cases[] = {{10, 0, "-oo"}, {10, 5, "o-o"}, {10, 10, "oo-"}, {10, 2, "o-o"}, {3, 0, "-oo"}, {3, 3, "oo-"}, {2, 2, "o-o"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pages) + " pages, page " + std::to_string(c.page));
        // Goes back to page 1 each time, so a case also checks that the button blocked by the one
        // before is free again. In the last case the third button is hidden and still counts as
        // tappable.
        pager->LoadTotalPage(c.pages);
        if (c.page) pager->LoadPage(c.page);
        EXPECT_EQ(tappable(), c.tappable);
    }
}

// ---- calendar ----

namespace {

class CalendarTest : public Platform::Testing::EngineTest {
protected:
    CalendarTest() {
        GameObject* go = GameObject::Create("Calendar");
        calendar = go->AddComponent<Calendar>();
        calendar->txtCurrentDay = LayoutKit::AddText(go, "TxtCurrentDay", "");
        calendar->txtCurrentMonthYear = LayoutKit::AddText(go, "TxtMonth", "");
        calendar->ChooseDate = LayoutKit::AddButton(go, "ChooseDate", "Date");
        calendar->NextMonth = LayoutKit::AddButton(go, "NextMonth", ">");
        calendar->LastMonth = LayoutKit::AddButton(go, "LastMonth", "<");
        GameObject* panel = LayoutKit::Node("PanelChooseDate", go);
        calendar->panelChooseDate = panel;
        GameObject* grid = LayoutKit::Node("Days", panel);
        calendar->sampleDay = LayoutKit::AddButton(grid, "Day", "00", false);
        // Keeps the label as it is during the call, which shows whether the owner is told before
        // or after the label changes.
        calendar->CallWhenChooseDay = [this](int d, int m, int y) {
            chosen.emplace_back(d, m, y);
            labelAtCallback = calendar->txtCurrentDay->GetText();
        };
        // Called directly, after all parts are set, so these tests need no step for Start.
        calendar->Init();
    }
    // The pool in lsDays can hold more buttons than the month has days, and the extra ones are
    // hidden. ActiveSelf is used because the panel around them is closed in most tests.
    std::vector<std::string> ShownDays() const {
        std::vector<std::string> days;
        for (auto& b : calendar->lsDays)
            if (b->GetGameObject()->ActiveSelf())
                days.push_back(b->GetGameObject()->GetComponentInChildren<Platform::Text>(true)->GetText());
        return days;
    }
    // Labels have two digits, "05" and not "5". A day not on show gives null, which the tests
    // dereference at once, so ask only for days of the current month.
    Button* DayButton(const std::string& label) const {
        for (auto& b : calendar->lsDays)
            if (b->GetGameObject()->ActiveSelf() &&
                b->GetGameObject()->GetComponentInChildren<Platform::Text>(true)->GetText() == label)
                return b.Get();
        return nullptr;
    }
    std::string DateLabel() const { return calendar->txtCurrentDay->GetText(); }
    std::string MonthLabel() const { return calendar->txtCurrentMonthYear->GetText(); }

    Calendar* calendar = nullptr;
    std::vector<std::tuple<int, int, int>> chosen;
    std::string labelAtCallback;
};

}  // namespace

TEST_F(CalendarTest, DaysOfTheMonthByTheGregorianCalendar) {
    const std::tuple<int, int, int> cases[] = {{2024, 2, 29}, {2023, 2, 28}, {1900, 2, 28}, {2000, 2, 29},
                                               {2024, 1, 31}, {2024, 4, 30}, {2024, 12, 31}, {2024, 13, 0},
                                               {2024, 0, 0}};
    // Years divisible by 100 are leap years only when divisible by 400 too: 1900 has 28 days in
    // February and 2000 has 29. A month outside 1 to 12 has 0 days.
    for (auto [year, month, days] : cases) EXPECT_EQ(Calendar::DaysInMonth(year, month), days) << year << "-" << month;
    EXPECT_TRUE(calendar->IsInit());
    EXPECT_FALSE(calendar->isShow);
    EXPECT_FALSE(calendar->panelChooseDate->ActiveSelf());
}

TEST_F(CalendarTest, SetDayWritesItsLabelsAndMarksTheDay) {
    calendar->SetDay(5, 3, 2024);
    // SetDay pads the day but not the month in this label, while the month heading is padded. The
    // other ways to choose a date pad both.
    EXPECT_EQ(DateLabel(), "05/3/2024");
    EXPECT_EQ(MonthLabel(), "03/2024");
    EXPECT_TRUE(chosen.empty());  // the owner is not told
    EXPECT_EQ(ShownDays().size(), 31u);
    EXPECT_EQ(ShownDays().front(), "01");  // day 1 first: no weekday offset
    // The chosen day is marked by making its button unpressable.
    EXPECT_FALSE(DayButton("05")->Interactable());
    EXPECT_TRUE(DayButton("06")->Interactable());

    // A day outside its month or a month outside the year is ignored.
    for (auto [d, m] : {std::pair{30, 2}, std::pair{0, 3}, std::pair{1, 13}, std::pair{1, 0}}) {
        calendar->SetDay(d, m, 2024);
        // 30 February, day 0 and months 13 and 0 each leave the label and the month of the earlier
        // date as they were.
        EXPECT_EQ(DateLabel(), "05/3/2024");
        EXPECT_EQ(calendar->currentMonth, 3);
    }
}

TEST_F(CalendarTest, NextMonthFromTheLastDayOfJanuary) {
    calendar->SetDay(31, 1, 2024);
    // January needs 31 buttons, more than any later month could ask for, so the pool should not
    // grow from here.
    const size_t pooled = calendar->lsDays.size();
    calendar->GoNextMonth();
    // Changing the month counts as choosing a day: the owner is told of the 1st, whatever day was
    // chosen before. Keeping 31 would give a date February does not have.
    EXPECT_EQ(chosen, (std::vector<std::tuple<int, int, int>>{{1, 2, 2024}}));
    EXPECT_EQ(labelAtCallback, "31/1/2024");  // the owner runs before the label is written
    EXPECT_EQ(DateLabel(), "01/02/2024");
    EXPECT_EQ(MonthLabel(), "02/2024");
    EXPECT_EQ(ShownDays().size(), 29u);  // 2024 is a leap year
    EXPECT_EQ(calendar->lsDays.size(), pooled);  // the pool is reused
    EXPECT_FALSE(DayButton("01")->Interactable());

    // December has to carry into the next year and go back to month 1.
    calendar->SetDay(15, 12, 2024);
    calendar->GoNextMonth();
    EXPECT_EQ(DateLabel(), "01/01/2025");
}

TEST_F(CalendarTest, PreviousMonthFromJanuaryChoosesTheLastDay) {
    calendar->SetDay(10, 1, 2024);
    calendar->GoLastMonth();
    // Going back chooses the last day of the month before: from 10 January that is 31 December,
    // with the year one lower.
    EXPECT_EQ(chosen, (std::vector<std::tuple<int, int, int>>{{31, 12, 2023}}));
    EXPECT_EQ(labelAtCallback, "10/1/2024");
    EXPECT_EQ(DateLabel(), "31/12/2023");
    EXPECT_EQ(MonthLabel(), "12/2023");
    calendar->SetDay(1, 3, 2023);
    calendar->GoLastMonth();
    // The last day comes from that month's own length, 28 in February 2023, and not from a fixed
    // number.
    EXPECT_EQ(DateLabel(), "28/02/2023");
    EXPECT_EQ(ShownDays().size(), 28u);
}

TEST_F(CalendarTest, ChoosingADayInTheGrid) {
    calendar->SetDay(20, 3, 2024);
    // Opens the grid, which stays closed after Init and SetDay.
    calendar->ChooseDate->Press();
    EXPECT_TRUE(calendar->isShow);
    EXPECT_TRUE(calendar->panelChooseDate->ActiveSelf());
    DayButton("05")->Press();
    // The grid supplies only the day; month and year come from the date set before.
    EXPECT_EQ(chosen, (std::vector<std::tuple<int, int, int>>{{5, 3, 2024}}));
    EXPECT_EQ(labelAtCallback, "20/3/2024");
    EXPECT_EQ(DateLabel(), "05/03/2024");  // the grid's form, with the month's leading zero
    EXPECT_FALSE(calendar->isShow);
    EXPECT_FALSE(calendar->panelChooseDate->ActiveSelf());
    // The mark moves with the choice: the new day is blocked and the 20th can be pressed again.
    EXPECT_FALSE(DayButton("05")->Interactable());
    EXPECT_TRUE(DayButton("20")->Interactable());
}
