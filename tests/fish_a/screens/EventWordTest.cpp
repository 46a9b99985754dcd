// The letter event in the screen layer on the manual clock: the letter's pop and flight, the
// event clock's tick and its one new request when a window ends, the count-down board, the
// calendars' layouts, the pages' caches by date and tier, the ranking table and the statistics
// elements with long and short answers, the rules fetched once, a list answered after the
// loading panel's deadline dropped, and the player's place readable as the layout draws it.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "ScreenFixture.h"
#include "fish_a/screens/EWCalendarDayUI.h"
#include "fish_a/screens/EWCalendarMonthUI.h"
#include "fish_a/screens/EWCountTimeInGame.h"
#include "fish_a/screens/EWCountTimeUI.h"
#include "fish_a/screens/EWRankPage.h"
#include "fish_a/screens/EWRuleUI.h"
#include "fish_a/screens/EWStatisticUI.h"
#include "fish_a/screens/EWTable.h"
#include "fish_a/screens/EventWordKit.h"
#include "fish_a/screens/EventWordPopup.h"
#include "fish_a/screens/ItemEvenScript.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/LookImage.h"
#include "platform/look/LayoutApplier.h"
#include "platform/look/LayoutBook.h"
#include "platform/look/LayoutLook.h"

namespace {

using Vurev::EventWordKit;
using Call = EventWordKit::Call;
using Platform::Json::DateTime;

DateTime Day(int y, int m, int d) { return EventWordKit::Date(y, m, d); }

// The event's calls recorded instead of sent; each answer is given by the test.
struct EventCalls {
    struct Asked {
        Call call;
        std::string body;
        EventWordKit::Callback answer;
    };
    std::vector<Asked> asked;

    size_t Count(Call call) const {
        size_t n = 0;
        for (const auto& a : asked) n += a.call == call;
        return n;
    }
    const Asked& Last(Call call) const {
        for (auto it = asked.rbegin(); it != asked.rend(); ++it)
            if (it->call == call) return *it;
        throw std::runtime_error("no such call");
    }
    // Answers the `index`-th call of its kind (counted from 0).
    void Answer(Call call, size_t index, const std::string& body, int32_t status = 200) {
        for (auto& a : asked)
            if (a.call == call && index-- == 0) {
                Vurev::ResponseData r;
                r.data = body;
                r.statusCodeSardane = status;
                a.answer(r);
                return;
            }
        throw std::runtime_error("no such call");
    }
};

class EventWordTest : public ScreenTesting::ScreenFixture {
protected:
    EventWordTest() {
        EventWordKit::request = [this](Call call, const std::string& body, EventWordKit::Callback answer) {
            calls.asked.push_back({call, body, std::move(answer)});
        };
        EventWordKit::today = [this] { return today; };
        auto& config = RivuDazaruApiConfig::Instance();
        config.gameData->LockFunction.IsOpenEventChar = true;
        config.gameData->CharacterCodes = Platform::Json::Raw::FromValidText(
            R"([{"CharId":1,"CharName":"A"},{"CharId":1,"CharName":"C"},{"CharId":2,"CharName":"Z"},{"CharId":3,"CharName":"P"}])");
        config.apiUrlConfig.emplace();
        config.apiUrlConfig->GET_EVENT_CHARACTER_TIME_CONFIG = "http://127.0.0.1:1/time";
        clock = Vurev::EWCountTimeUI::Instance();
        board = Vurev::EWCountTimeInGame::Instance();
        popup = screens->FindEventWordPopup();
    }
    ~EventWordTest() override {
        EventWordKit::request = nullptr;
        EventWordKit::today = nullptr;
    }

    void Open() {
        screens->ShowEventWordPopup();
        Step();
    }
    void Close() {
        popup->Hide();
        Step();
    }
    void SelectTab(int tab) {
        popup->headerControl->SelectTab(tab);
        Step();
    }
    template <class T>
    T* Page(const char* name) const {
        return popup->GetGameObject()->Find(std::string("Pages/") + name)->GetComponent<T>();
    }
    Vurev::EWTable* Table() const { return popup->GetGameObject()->GetComponentsInChildren<Vurev::EWTable>(true).at(0); }
    Vurev::EWShowTimeUI* Bar() const { return popup->GetGameObject()->Find("TimeBar")->GetComponent<Vurev::EWShowTimeUI>(); }
    static std::string Text(const Platform::Handle<Platform::Text>& text) { return text->GetText(); }
    static std::string TopBody(const DateTime& date, int period, int room) {
        return "{\"Day\":" + std::to_string(date.Day()) + ",\"Month\":" + std::to_string(date.Month()) +
               ",\"Year\":" + std::to_string(date.Year()) + ",\"EEventTimeType\":" + std::to_string(period) +
               ",\"roomType\":" + std::to_string(room) + "}";
    }
    static std::string Ranking(const std::string& nick) {
        return R"({"TopRanking":[{"Position":1,"NickName":")" + nick + R"(","TotalWord":2,"TotalChar":9,"LastTime":"2025-03-15T08:09:10","Reward":"500K"}]})";
    }

    EventCalls calls;
    DateTime today = Day(2025, 3, 15);
    Vurev::EWCountTimeUI* clock = nullptr;
    Vurev::EWCountTimeInGame* board = nullptr;
    Vurev::EventWordPopup* popup = nullptr;
};

// ---- the letter's pop and flight ----

TEST(LetterFlight, TheArcRunsFromStartThroughTheControlHeightToTheEnd) {
    struct Case {
        float t;
        Platform::Vector2 expected;
    } cases[] = {{0, {0, 0}}, {0.5f, {150, 245}}, {1, {300, 400}}, {1.5f, {300, 400}}};
    // Control height: (0 + 400) * 0.5 + |300 - 0| * 0.3 = 290.
    for (const auto& c : cases) {
        const auto at = Vurev::ItemEvenScript::FlightPoint({0, 0}, {300, 400}, 290, c.t);
        EXPECT_NEAR(at.x, c.expected.x, 1e-3) << c.t;
        EXPECT_NEAR(at.y, c.expected.y, 1e-3) << c.t;
    }
}

TEST_F(EventWordTest, ALetterPopsForASecondThenFliesForDistanceOverTheEndsReach) {
    auto* item = Platform::GameObject::Create("ItemCharacter", canvas);
    auto* letter = item->AddComponent<Vurev::ItemEvenScript>();
    letter->imgTextValue = Platform::GameObject::Create("ImgText", item)->AddComponent<Platform::Image>();
    Platform::Handle<Platform::GameObject> alive(item);
    // A fish already gone: the letter starts from the origin; 500 away, end 500 from the origin.
    letter->Show({0, 0}, {300, 400}, 1);
    EXPECT_FLOAT_EQ(letter->speed, 1);
    EXPECT_FLOAT_EQ(letter->betweenPos, 290);
    EXPECT_EQ(letter->imgTextValue->SpriteName(), "letter_c");  // the last entry of the id wins
    RunFor(0.5);
    EXPECT_NEAR(item->GetTransform()->LocalScale().x, 1.5f, 0.03f);
    RunFor(0.52);  // the pop is over
    EXPECT_FALSE(letter->isTimeMove);
    EXPECT_FLOAT_EQ(item->GetTransform()->LocalScale().x, 1);
    RunFor(0.5);
    const auto mid = item->GetTransform()->LocalPosition();
    EXPECT_NEAR(mid.x, 150, 6);
    EXPECT_NEAR(mid.y, 245, 6);
    RunFor(0.6);
    EXPECT_FALSE(alive.Get() && alive->ActiveSelf());  // back to the pool

    // An end point at the origin cannot divide the distance: the letter lands on its first flight frame.
    auto* second = Platform::GameObject::Create("ItemCharacter2", canvas)->AddComponent<Vurev::ItemEvenScript>();
    second->imgTextValue = Platform::GameObject::Create("ImgText", second->GetGameObject())->AddComponent<Platform::Image>();
    second->imgTextValue->SetSprite(Platform::Sprite::Make("before", {1, 1}));
    second->Show({100, 50}, {0, 0}, 2);  // "Z" has no picture: the old one stays
    EXPECT_EQ(second->imgTextValue->SpriteName(), "before");
    EXPECT_FLOAT_EQ(second->speed, 0);
    Platform::Handle<Vurev::ItemEvenScript> landing(second);
    RunFor(1.0);
    ASSERT_TRUE(landing.Get());
    if (landing->isTimeMove) Step();  // the last frame of the pop
    ASSERT_TRUE(landing.Get());
    Step();  // the first flight frame lands it
    EXPECT_FALSE(landing.Get() && landing->GetGameObject()->ActiveSelf());
}

// ---- the event clock and the board ----

TEST_F(EventWordTest, TheClockTicksEverySecondAndAsksAgainOnceWhenARunningWindowEnds) {
    int ticks = 0;
    clock->OnUpdateTime.Subscribe([&](const std::vector<Vurev::EWCollectTimeData>&) { ++ticks; });
    screens->ShowScreen(Vurev::SCREEN_CODE::MENU_SCREEN, Vurev::LOBBY_TYPE::NONE);  // the board shows
    clock->SetActiveFunction();
    Step();
    ASSERT_EQ(calls.Count(Call::Time), 1u);
    EXPECT_TRUE(clock->GetGameObject()->ActiveSelf());
    calls.Answer(Call::Time, 0,
                 R"([{"RoomId":1,"TimeCountdown":3,"EventStatus":2},{"RoomId":2,"TimeCountdown":100,"EventStatus":1},)"
                 R"({"RoomId":3,"TimeCountdown":0,"EventStatus":3},{"RoomId":4,"TimeCountdown":9,"EventStatus":2}])");
    ASSERT_TRUE(clock->isCountTime);
    RunFor(1.05);
    EXPECT_EQ(ticks, 1);
    // The board follows the tick half a second after it showed; an entry past its three texts is left out.
    EXPECT_EQ(Text(board->timeExistText[0]), "00:00:01");
    EXPECT_EQ(board->timeExistText[0]->GetColor(), board->colours.running);
    EXPECT_EQ(Text(board->timeExistText[1]), "00:01:38");
    EXPECT_EQ(board->timeExistText[1]->GetColor(), board->colours.waitting);
    EXPECT_EQ(Text(board->timeExistText[2]), "--:--:--");
    EXPECT_EQ(board->timeExistText[2]->GetColor(), board->colours.end);
    RunFor(1.0);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(calls.Count(Call::Time), 1u);
    // Closing the popup while the clock runs asks for nothing.
    Open();
    Close();
    EXPECT_EQ(calls.Count(Call::Time), 1u);
    RunFor(1.0);  // the third tick finds tier 1 at zero
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(calls.Count(Call::Time), 2u);
    EXPECT_FALSE(clock->isCountTime);
    RunFor(3);  // stopped until the answer: no tick, no further request
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(calls.Count(Call::Time), 2u);
    // The answer restarts the clock with the next window.
    calls.Answer(Call::Time, 1, R"([{"RoomId":1,"TimeCountdown":7200,"EventStatus":1}])");
    EXPECT_TRUE(clock->isCountTime);
    RunFor(1.05);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(Text(board->timeExistText[0]), "01:59:58");
}

// A running window the server already gives at zero does not make the clock ask every second;
// the next window that runs out on the clock does.
TEST_F(EventWordTest, AWindowGivenAtZeroDoesNotMakeTheClockAskAgain) {
    clock->SetActiveFunction();
    Step();
    ASSERT_EQ(calls.Count(Call::Time), 1u);
    calls.Answer(Call::Time, 0, R"([{"RoomId":1,"TimeCountdown":0,"EventStatus":2},{"RoomId":2,"TimeCountdown":4,"EventStatus":1}])");
    ASSERT_TRUE(clock->isCountTime);
    RunFor(3.05);
    EXPECT_EQ(calls.Count(Call::Time), 1u);
    EXPECT_TRUE(clock->isCountTime);
    RunFor(2.0);  // the waiting window's count runs out, and the next tick asks
    EXPECT_EQ(calls.Count(Call::Time), 2u);
}

TEST_F(EventWordTest, AnEndedOrUnreadableAnswerLeavesTheClockStoppedAndClosingThePopupAsksAgain) {
    clock->SetActiveFunction();
    calls.Answer(Call::Time, 0, R"([{"RoomId":1,"EventStatus":3},{"RoomId":2,"EventStatus":3},{"RoomId":3,"EventStatus":3}])");
    EXPECT_FALSE(clock->isCountTime);
    calls.Answer(Call::Time, 0, "not json");  // the earlier times stay
    EXPECT_EQ(clock->listTime.size(), 3u);
    RunFor(2);
    EXPECT_EQ(Text(board->timeExistText[0]), "--:--:--");
    Open();
    Close();
    EXPECT_EQ(calls.Count(Call::Time), 2u);
}

TEST_F(EventWordTest, WithTheEventSwitchOffTheClockStaysHiddenAndTheBoardKeepsNoTime) {
    RivuDazaruApiConfig::Instance().gameData->LockFunction.IsOpenEventChar = false;
    clock->SetActiveFunction();
    ASSERT_EQ(calls.Count(Call::Time), 1u);  // asked all the same
    calls.Answer(Call::Time, 0, R"([{"RoomId":1,"TimeCountdown":30,"EventStatus":2}])");
    screens->ShowScreen(Vurev::SCREEN_CODE::MENU_SCREEN, Vurev::LOBBY_TYPE::NONE);
    RunFor(2);
    EXPECT_FALSE(clock->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Text(board->timeExistText[0]), "--:--:--");
}

TEST_F(EventWordTest, TheBoardShowsThreeBoxesInTheLobbyAndTheTablesTierAtATable) {
    board->ShowBoxTextInGame(1);
    EXPECT_FALSE(board->listBoxText[0]->ActiveSelf());
    EXPECT_TRUE(board->listBoxText[1]->ActiveSelf());
    EXPECT_EQ(board->listBoxText[1]->GetTransform()->LocalPosition().y, -32);
    EXPECT_FLOAT_EQ(board->deskCard->GetTransform()->LocalScale().x, 0.7f);
    board->ShowBoxTextInGame(5);  // no such tier: as it was
    EXPECT_TRUE(board->listBoxText[1]->ActiveSelf());
    board->ShowBoxMenu();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(board->listBoxText[i]->ActiveSelf());
        EXPECT_EQ(board->listBoxText[i]->GetTransform()->LocalPosition().y, Vurev::EWCountTimeInGame::listpos[i]);
    }
    EXPECT_FLOAT_EQ(board->deskCard->GetTransform()->LocalScale().x, 1);
}

// ---- calendars ----

TEST_F(EventWordTest, TheDayCalendarLaysSixWeeksOutFromSunday) {
    auto* calendar = Vurev::EWCalendarDayUI::Build(canvas);
    struct Case {
        DateTime date;
        std::string title;
        size_t firstCell, lastCell;  // of day 1 and of the last day
    } cases[] = {
        {Day(2024, 9, 10), "09/2024", 0, 29},   // starts on a Sunday, 30 days
        {Day(2025, 3, 15), "03/2025", 6, 36},   // 31 days from a Saturday
        {Day(2024, 2, 29), "02/2024", 4, 32},   // a leap February from a Thursday
    };
    for (const auto& c : cases) {
        calendar->SetDataCalendar(c.date);
        calendar->ActiveCalendar(true);
        Step();
        ASSERT_EQ(calendar->cells.size(), 42u);
        EXPECT_EQ(Text(calendar->selectTimeTxt), c.title);
        for (size_t i = 0; i < 42; ++i) {
            const auto* cell = calendar->cells[i].Get();
            const bool isDay = i >= c.firstCell && i <= c.lastCell;
            EXPECT_EQ(cell->btn->Interactable(), isDay) << c.title << " cell " << i;
            if (!isDay) {
                EXPECT_EQ(Text(cell->text), "") << i;
                continue;
            }
            const int d = static_cast<int>(i - c.firstCell) + 1;
            EXPECT_EQ(Text(cell->text), std::to_string(d)) << i;
            EXPECT_EQ(cell->text->GetColor(), i % 7 == 0 ? calendar->sunColor : Platform::Color::White()) << i;
            EXPECT_EQ(cell->bg->GetSprite() == calendar->todaySprite, d == c.date.Day()) << i;
        }
    }
    // Another month: nothing selected there; a click picks the day, tells and closes.
    calendar->NextMonth();
    EXPECT_EQ(Text(calendar->selectTimeTxt), "03/2024");
    for (const auto& cell : calendar->cells) EXPECT_NE(cell->bg->GetSprite(), calendar->todaySprite);
    DateTime picked;
    calendar->OnGetEventClickDay.Subscribe([&](DateTime d) { picked = d; });
    calendar->cells[5]->btn->OnClick().Invoke();  // March 2024 starts on a Friday
    EXPECT_EQ(picked, Day(2024, 3, 1));
    EXPECT_FALSE(calendar->GetGameObject()->ActiveSelf());
}

TEST_F(EventWordTest, TheMonthCalendarMarksTheSelectedMonthAndPicksAFirstDay) {
    auto* calendar = Vurev::EWCalendarMonthUI::Build(canvas);
    calendar->SetDataCalendar(Day(2025, 3, 15));
    calendar->ActiveCalendar(true);
    Step();
    ASSERT_EQ(calendar->cells.size(), 12u);
    EXPECT_EQ(Text(calendar->selectTimeTxt), "2025");
    for (size_t k = 0; k < 12; ++k) EXPECT_EQ(calendar->cells[k]->bg->GetSprite() == calendar->todaySprite, k == 2);
    calendar->BackYear();
    EXPECT_EQ(Text(calendar->selectTimeTxt), "2024");
    DateTime picked;
    calendar->OnGetEventClickMonth.Subscribe([&](DateTime d) { picked = d; });
    calendar->cells[10]->btn->OnClick().Invoke();
    EXPECT_EQ(picked, Day(2024, 11, 1));
}

// ---- pages and their caches ----

TEST_F(EventWordTest, TheDayRankingKeepsOtherDaysByDateAndTierAndAlwaysAsksForToday) {
    Open();
    EXPECT_TRUE(popup->GetGameObject()->Find("Pages/PageRankDay")->ActiveSelf());  // the third tab first
    ASSERT_EQ(calls.Count(Call::Top), 1u);
    EXPECT_EQ(calls.Last(Call::Top).body, TopBody(today, 1, 1));
    EXPECT_EQ(Text(Bar()->dateText), "15/03/2025");
    calls.Answer(Call::Top, 0, Ranking("today1"));
    EXPECT_EQ(Text(Table()->rows[0]->accountTxt), "today1");
    EXPECT_EQ(Text(Table()->rows[0]->timeTxt), "08:09:10");

    auto* page = Page<Vurev::EWRankDay>("PageRankDay");
    Bar()->ClickOpenCalendar();
    Step();
    page->calendar->ClickDay(14);
    ASSERT_EQ(calls.Count(Call::Top), 2u);
    EXPECT_EQ(calls.Last(Call::Top).body, TopBody(Day(2025, 3, 14), 1, 1));
    calls.Answer(Call::Top, 1, Ranking("yesterday"));
    // Yesterday again: from the cache. Today again: asked again, each time.
    struct Step_ {
        DateTime date;
        size_t calls;
        std::string shown;
    } steps[] = {{Day(2025, 3, 14), 2, "yesterday"}, {today, 3, "yesterday"}, {today, 4, "yesterday"},
                 {Day(2025, 3, 14), 4, "yesterday"}};
    for (const auto& s : steps) {
        page->selectDate = s.date;
        page->SelectDate();
        EXPECT_EQ(calls.Count(Call::Top), s.calls) << Vurev::EventWordKit::DayText(s.date);
        EXPECT_EQ(Text(Table()->rows[0]->accountTxt), s.shown);
    }
    // A tier tab goes back to today.
    Bar()->ClickTypeRoom(2);
    EXPECT_EQ(calls.Last(Call::Top).body, TopBody(today, 1, 2));
    // Its answer comes after the player took tier 3: kept for tier 2, not drawn over tier 3.
    Bar()->ClickTypeRoom(3);
    calls.Answer(Call::Top, 4, Ranking("tier2"));
    EXPECT_EQ(Text(Table()->rows[0]->accountTxt), "yesterday");
    ASSERT_EQ(page->cache.size(), 3u);
    EXPECT_EQ(page->cache[2].roomType, Vurev::ERoom::NguTuong);
    EXPECT_EQ(page->cache[2].data, Ranking("tier2"));
}

TEST_F(EventWordTest, TheMonthRankingAsksTodayForTheCurrentMonthAndTheFirstForAnother) {
    Open();
    SelectTab(Vurev::EventWordPopup::RankMonth);
    ASSERT_EQ(calls.Count(Call::Top), 2u);
    EXPECT_EQ(calls.Last(Call::Top).body, TopBody(today, 2, 1));
    EXPECT_EQ(Text(Bar()->dateText), "03/2025");
    calls.Answer(Call::Top, 1, Ranking("march"));
    EXPECT_EQ(Text(Table()->rows[0]->timeTxt), "15/03/2025 08:09:10");
    auto* page = Page<Vurev::EWRankMonth>("PageRankMonth");
    Bar()->ClickOpenCalendar();
    page->calendar->ClickMonth(1);
    EXPECT_EQ(calls.Last(Call::Top).body, TopBody(Day(2025, 1, 1), 2, 1));
    calls.Answer(Call::Top, 2, Ranking("january"));
    page->calendar->ClickMonth(1);
    EXPECT_EQ(calls.Count(Call::Top), 3u);  // kept
    EXPECT_EQ(Text(Table()->rows[0]->accountTxt), "january");
    page->calendar->ClickMonth(3);  // the current month: today, asked again
    EXPECT_EQ(calls.Count(Call::Top), 4u);
    EXPECT_EQ(calls.Last(Call::Top).body, TopBody(today, 2, 1));
}

TEST_F(EventWordTest, TheStatisticsKeepTheFirstBodyOfADayAndAskForTodayEachTime) {
    Open();
    SelectTab(Vurev::EventWordPopup::Statistics);
    ASSERT_EQ(calls.Count(Call::Statistic), 1u);
    EXPECT_EQ(calls.Last(Call::Statistic).body, R"({"Day":15,"Month":3,"Year":2025})");
    EXPECT_FALSE(Bar()->colider->ActiveSelf());  // no tier tabs here
    const std::string first = R"([{"RoomType":1,"LastTakeCharDateTime":"2025-03-15T10:11:12","TotalCharacter":4,"TotalWord":1,"Ranking":7,)"
                              R"("CharacterInfoCollection":[{"CharacterId":1,"CharacterQuality":3},{"CharacterId":3,"CharacterQuality":1}]}])";
    calls.Answer(Call::Statistic, 0, first);
    auto* page = Page<Vurev::EWStatisticUI>("PageStatistic");
    auto& tier1 = *page->elementStatistic[0];
    EXPECT_EQ(Text(tier1.timeTxt), "10:11:12");
    EXPECT_EQ(Text(tier1.statisticTxt[0]), "3");
    EXPECT_EQ(tier1.imageChar[0]->SpriteName(), "letter_c");
    EXPECT_EQ(tier1.imageChar[1]->SpriteName(), "letter_p");
    EXPECT_EQ(Text(tier1.statisticTxt[2]), "0");
    EXPECT_EQ(Text(tier1.rankTxt), "7");
    // A short answer: the tiers without a record are cleared.
    for (size_t k = 1; k < 3; ++k) {
        EXPECT_EQ(Text(page->elementStatistic[k]->timeTxt), "--");
        EXPECT_EQ(Text(page->elementStatistic[k]->statisticTxt[0]), "0");
    }
    page->SelectDate();  // today again: asked again; its new body is shown, the first one kept
    ASSERT_EQ(calls.Count(Call::Statistic), 2u);
    calls.Answer(Call::Statistic, 1, R"([{"RoomType":1,"LastTakeCharDateTime":"0001-01-01T00:00:00"}])");
    EXPECT_EQ(Text(tier1.timeTxt), "--");
    // The next day, the 15th is another day: the first body comes from the cache.
    today = Day(2025, 3, 16);
    page->selectDate = Day(2025, 3, 15);
    page->SelectDate();
    EXPECT_EQ(calls.Count(Call::Statistic), 2u);
    EXPECT_EQ(Text(tier1.timeTxt), "10:11:12");
}

TEST_F(EventWordTest, TheRulesAreFetchedOnceAndShownAgainFromMemory) {
    Open();
    SelectTab(Vurev::EventWordPopup::Rules);
    ASSERT_EQ(calls.Count(Call::Rules), 1u);
    EXPECT_FALSE(Bar()->selectBtn->Interactable());
    calls.Answer(Call::Rules, 0, R"("Collect F-I-S-H to win.")");
    auto* rules = Page<Vurev::EWRuleUI>("PageRules");
    EXPECT_EQ(Text(rules->eventRuleContent), "Collect F-I-S-H to win.");
    SelectTab(Vurev::EventWordPopup::RankDay);
    SelectTab(Vurev::EventWordPopup::Rules);
    Close();
    Open();
    SelectTab(Vurev::EventWordPopup::Rules);
    EXPECT_EQ(calls.Count(Call::Rules), 1u);
    EXPECT_EQ(Text(rules->eventRuleContent), "Collect F-I-S-H to win.");
}

TEST_F(EventWordTest, AnUnreadableAnswerLeavesThePageAsItWasWithOneErrorAtMost) {
    Open();
    calls.Answer(Call::Top, 0, Ranking("kept"));
    auto* page = Page<Vurev::EWRankDay>("PageRankDay");
    page->SelectDate();
    calls.Answer(Call::Top, 1, "{not json");  // usable but unreadable: no popup, the table stays
    EXPECT_FALSE(Shown("BelowPopup/CommandPopup"));
    EXPECT_EQ(Text(Table()->rows[0]->accountTxt), "kept");
    page->SelectDate();
    calls.Answer(Call::Top, 2, "{not json", 303);  // a refusal that does not read: the core's one error
    EXPECT_TRUE(Shown("BelowPopup/CommandPopup"));
    EXPECT_EQ(Text(Table()->rows[0]->accountTxt), "kept");
}

// A list asked behind the loading panel whose 20 s deadline passed: the player was told then, so
// its late failure shows no toast or error popup, and its late answer fills nothing.
TEST_F(EventWordTest, AListAnsweredAfterTheLoadingDeadlineIsDropped) {
    const struct Case {
        const char* name;
        Call call;
        int tab;  // -1: the page the popup opens on
        const char* body;
        std::function<std::string()> shown;
    } cases[] = {
        {"day ranking", Call::Top, -1, R"({"TopRanking":[{"Position":1,"NickName":"late"}]})",
         [this] { return Text(Table()->rows[0]->accountTxt); }},
        {"statistics", Call::Statistic, Vurev::EventWordPopup::Statistics,
         R"([{"RoomType":1,"LastTakeCharDateTime":"2025-03-15T10:11:12","TotalCharacter":4}])",
         [this] { return Text(Page<Vurev::EWStatisticUI>("PageStatistic")->elementStatistic[0]->timeTxt); }},
        {"rules", Call::Rules, Vurev::EventWordPopup::Rules, R"("late rules")",
         [this] { return Text(Page<Vurev::EWRuleUI>("PageRules")->eventRuleContent); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenTesting::ToldNotices notices;
        screens->HideAllPopup();
        Open();
        if (c.tab >= 0) SelectTab(c.tab);
        ASSERT_GE(calls.Count(c.call), 1u);
        const EventWordKit::Callback answer = calls.Last(c.call).answer;
        const std::string before = c.shown();
        RunFor(20.1);
        EXPECT_EQ(notices.texts, std::vector<std::string>{"me12"});
        Vurev::ResponseData failed;
        failed.isTimeOut = true;
        answer(failed);
        Step();
        EXPECT_FALSE(Shown("AbovePopup/ToastPopup"));
        EXPECT_FALSE(Shown("BelowPopup/CommandPopup"));
        Vurev::ResponseData late;
        late.data = c.body;
        late.statusCodeSardane = 200;
        answer(late);
        Step();
        EXPECT_EQ(c.shown(), before);
        Close();
    }
}

// The contrast of two colours as the eye reads it (1 to 21; 4.5 for body text).
double Contrast(const Platform::Color& a, const Platform::Color& b) {
    const auto luminance = [](const Platform::Color& c) {
        const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    };
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The day ranking as the game's layout draws it: the player's place in the top ten reads on its
// row's strip as well as the other rows' words do, in a colour of its own.
TEST_F(EventWordTest, ThePlayersPlaceInTheRankingReadsOnItsRowsStrip) {
    ApplyGameLayouts();
    if (HasFatalFailure()) return;
    Open();
    calls.Answer(Call::Top, 0,
                 R"({"TopRanking":[{"Position":1,"NickName":"Marlin"},{"Position":2,"NickName":"Tester"}],)"
                 R"("Myrank":{"Position":2,"NickName":"Tester"}})");
    Step();
    const auto strip = [](const Vurev::EWRowTable& row) {
        return Platform::LayoutLook::ShownColor(*row.GetGameObject()->GetComponent<Platform::LookImage>());
    };
    const Vurev::EWRowTable& other = *Table()->rows[0];
    const Vurev::EWRowTable& mine = *Table()->rows[1];
    ASSERT_EQ(mine.accountTxt->GetColor(), Table()->colorPlayer);
    EXPECT_NE(mine.accountTxt->GetColor(), other.accountTxt->GetColor());
    EXPECT_GE(Contrast(other.accountTxt->GetColor(), strip(other)), 4.5);
    EXPECT_GE(Contrast(mine.accountTxt->GetColor(), strip(mine)), 4.5);
}

// ---- the ranking table with long and short lists ----

TEST_F(EventWordTest, TheTableShowsTenRowsAndMarksOrAddsThePlayersPlace) {
    auto* table = Table();
    std::string top;
    for (int p = 1; p <= 12; ++p)
        top += std::string(p > 1 ? "," : "") + R"({"Position":)" + std::to_string(p) + R"(,"NickName":"p)" +
               std::to_string(p) + R"("})";
    auto read = [](const std::string& json) { return *Platform::Json::Read<Vurev::EWTopRankingData>(json); };
    auto* mine = table->rows[Vurev::EWTable::kTopRows].Get();
    struct Case {
        std::string json;
        bool mineShown;
        std::string mineText;
        int marked;  // the top row in the player's colour, -1 for none
        std::string tenth;
    } cases[] = {
        {"{\"TopRanking\":[" + top + "],\"Myrank\":{\"Position\":3,\"NickName\":\"p3\"}}", false, "--", 2, "p10"},
        // Twelve entries: the eleventh and twelfth are not shown, so the player's row shows place 12.
        {"{\"TopRanking\":[" + top + "],\"Myrank\":{\"Position\":12,\"NickName\":\"p12\"}}", true, "p12", -1, "p10"},
        {"{\"TopRanking\":[" + top + "]}", true, "--", -1, "p10"},
        {R"({"Myrank":{"Position":40,"NickName":"me"}})", true, "me", -1, "--"},
        {R"({"TopRanking":null,"Myrank":null})", true, "--", -1, "--"},
    };
    for (const auto& c : cases) {
        table->FillData(read(c.json), Vurev::EEventTimeType::DAY);
        EXPECT_EQ(mine->GetGameObject()->ActiveSelf(), c.mineShown) << c.json;
        EXPECT_EQ(Text(mine->accountTxt), c.mineText) << c.json;
        EXPECT_EQ(Text(table->rows[9]->accountTxt), c.tenth) << c.json;
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(table->rows[k]->accountTxt->GetColor() == table->colorPlayer, k == c.marked) << c.json << k;
        EXPECT_EQ(Text(table->rows[0]->timeTxt), "--");  // no time taken
    }
}

TEST_F(EventWordTest, AStatisticsElementTakesAsManyLettersAsItHasSlots) {
    Open();
    SelectTab(Vurev::EventWordPopup::Statistics);
    std::string letters;
    for (int j = 0; j < 12; ++j) letters += std::string(j ? "," : "") + R"({"CharacterId":3,"CharacterQuality":)" + std::to_string(j + 1) + "}";
    calls.Answer(Call::Statistic, 0,
                 R"([{"RoomType":1},{"RoomType":2,"LastTakeCharDateTime":"2025-03-15T01:02:03","CharacterInfoCollection":[)" +
                     letters + R"(]}])");
    auto* page = Page<Vurev::EWStatisticUI>("PageStatistic");
    EXPECT_EQ(Text(page->elementStatistic[0]->timeTxt), "--");  // no letter that day
    EXPECT_EQ(Text(page->elementStatistic[1]->statisticTxt[8]), "9");
    EXPECT_EQ(Text(page->elementStatistic[2]->numberCharTxt), "--");
}

}  // namespace
