/*
 * Assembles the letter event's popup in code and connects it to the lobby. Build makes one time
 * bar, one ranking table and one day calendar and hands the same objects to several pages, so a
 * change to their setup touches more than one tab. Tab presses go to the header control, which
 * OnShow and OnHideComplete drive as well. Opening and closing by button pass through
 * ScreenManager, while AddClockAndBoard sets up the clock and the lobby board outside the popup.
 */
#include "fish_a/screens/EventWordPopup.h"

#include <array>

#include "fish_a/screens/BackgroundManager.h"
#include "fish_a/screens/EWCalendarDayUI.h"
#include "fish_a/screens/EWCountTimeInGame.h"
#include "fish_a/screens/EWCalendarMonthUI.h"
#include "fish_a/screens/EWCountTimeUI.h"
#include "fish_a/screens/EWRankPage.h"
#include "fish_a/screens/EWRuleUI.h"
#include "fish_a/screens/EWShowTimeUI.h"
#include "fish_a/screens/EWStatisticUI.h"
#include "fish_a/screens/EWTable.h"
#include "fish_a/screens/ScreenManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/ui/ScrollRect.h"

namespace Vurev {

using Platform::GameObject;
using Platform::Handle;

// A popup component already on the node is reused, so the node does not end up with two.
EventWordPopup* EventWordPopup::Build(GameObject* node) {
    auto* popup = node->GetComponent<EventWordPopup>();
    if (!popup) popup = node->AddComponent<EventWordPopup>();
    GameObject* tabBar = LayoutKit::Node("Tabs", node);
    auto* header = tabBar->AddComponent<EWHeaderControl>();
    popup->headerControl = header;
    EWShowTimeUI* bar = EWShowTimeUI::Build(node);
    GameObject* pages = LayoutKit::Node("Pages", node);

    // Names and captions follow the order of the Tab enum, because pages are fetched below as
    // page[Rules] or page[RankDay] and the loop index goes to SelectTab. Index 2, for example, is
    // PageRankDay, its caption "Day ranking" and RankDay.
    static constexpr std::array<const char*, 4> kNames = {"PageRules", "PageStatistic", "PageRankDay", "PageRankMonth"};
    static constexpr std::array<const char*, 4> kCaptions = {"Rules", "My letters", "Day ranking", "Month ranking"};
    std::array<GameObject*, 4> page{};
    // The tab listeners hold a handle and not the pointer, so a press after the header is gone
    // does nothing.
    Handle<EWHeaderControl> tabsHandle(header);
    for (size_t i = 0; i < page.size(); ++i) {
        page[i] = LayoutKit::Node(kNames[i], pages, false);
        Platform::Button* tab = LayoutKit::AddButton(tabBar, "Tab" + std::to_string(i), kCaptions[i]);
        // The four lists grow together: entry i of each belongs to tab i.
        header->tabs.emplace_back(tab->GetGameObject()->GetComponent<Platform::Image>());
        header->selectSprite.push_back(Platform::Sprite::Make("event_tab_on", {160, 50}));
        header->unSelectSprite.push_back(Platform::Sprite::Make("event_tab_off", {160, 50}));
        header->contents.emplace_back(page[i]);
        const int index = static_cast<int>(i);
        tab->OnClick().AddListener(header, [tabsHandle, index] {
            if (EWHeaderControl* tabs = tabsHandle.Get()) tabs->SelectTab(index);
        });
    }

    // The rules.
    auto* rules = page[Rules]->AddComponent<EWRuleUI>();
    rules->timeUI = bar;
    GameObject* view = LayoutKit::Node("Scroll", page[Rules]);
    rules->scroll = view->AddComponent<Platform::ScrollRect>();
    GameObject* panel = LayoutKit::Node("Panel", view);
    rules->panel = panel;
    rules->eventRuleContent = LayoutKit::AddText(panel, "TxtRules", "");

    // The day ranking with the shared table and day calendar, which other pages borrow.
    auto* day = page[RankDay]->AddComponent<EWRankDay>();
    day->timeUI = bar;
    day->tableArea = LayoutKit::Node("TableArea", page[RankDay]);
    day->calendarArea = LayoutKit::Node("CalendarArea", page[RankDay]);
    // The table is built under the day page's area. The month page gets the same table below, with
    // a table area of its own.
    EWTable* table = EWTable::Build(day->tableArea.Get());
    day->table = table;
    EWCalendarDayUI* dayCalendar = EWCalendarDayUI::Build(day->calendarArea.Get());
    day->calendar = dayCalendar;

    auto* month = page[RankMonth]->AddComponent<EWRankMonth>();
    month->timeUI = bar;
    month->table = table;
    month->tableArea = LayoutKit::Node("TableArea", page[RankMonth]);
    month->calendarArea = LayoutKit::Node("CalendarArea", page[RankMonth]);
    month->calendar = EWCalendarMonthUI::Build(month->calendarArea.Get());

    // The player's letters.
    auto* statistic = page[Statistics]->AddComponent<EWStatisticUI>();
    statistic->timeUI = bar;
    // This is the day ranking's calendar, not a second one; contentCalendar is this page's own
    // place for it.
    statistic->calendarDay = dayCalendar;
    GameObject* elements = LayoutKit::Node("Tiers", page[Statistics]);
    for (size_t k = 0; k < statistic->elementStatistic.size(); ++k) {
        EWElementStatisticUI* element = EWElementStatisticUI::Build(elements, "Tier" + std::to_string(k + 1));
        element->myStatistic = statistic;
        statistic->elementStatistic[k] = element;
    }
    statistic->contentCalendar = LayoutKit::Node("CalendarArea", page[Statistics]);

    LayoutKit::Bind(popup, Handle<Platform::Button>(LayoutKit::AddButton(node, "BtnClose", "Close")), &EventWordPopup::Hide);
    return popup;
}

// The clock is made in any case; without a lobby the board, its hooks and the button are left out.
void EventWordPopup::AddClockAndBoard(GameObject* canvas, GameObject* lobby) {
    LayoutKit::Node("EventClock", canvas)->AddComponent<EWCountTimeUI>();
    if (!lobby) return;
    EWCountTimeInGame* board = EWCountTimeInGame::Build(lobby);
    board->GetGameObject()->SetActive(true);
    board->ShowBoxMenu();
    if (BackgroundManager* backgrounds = BackgroundManager::getInst()) {
        Handle<EWCountTimeInGame> shown(board);
        // The background manager keeps these callbacks, so they hold a handle to the board and do
        // nothing once it is gone.
        backgrounds->showBoxMenu = [shown] {
            if (EWCountTimeInGame* b = shown.Get()) b->ShowBoxMenu();
        };
        backgrounds->showBoxInGame = [shown](int32_t tier) {
            if (EWCountTimeInGame* b = shown.Get()) b->ShowBoxTextInGame(tier);
        };
    }
    // Without a "Buttons" node the button goes straight under the lobby.
    GameObject* buttons = lobby->Find("Buttons");
    Platform::Button* open = LayoutKit::AddButton(buttons ? buttons : lobby, "BtnEvent", "Letter event");
    open->OnClick().AddListener(board, [] {
        if (ScreenManager* screens = ScreenManager::getInst()) screens->ShowEventWordPopup();
    });
}

// Each opening selects the day ranking again, whatever tab was chosen before.
void EventWordPopup::OnShow() {
    BasePopup::OnShow();
    GetGameObject()->SetActive(true);
    if (EWHeaderControl* header = headerControl.Get()) header->SelectTab(kFirstTab);
}

void EventWordPopup::OnHideComplete() {
    BasePopup::OnHideComplete();
    if (EWHeaderControl* header = headerControl.Get()) header->HideAll();
    if (EWCountTimeUI* clock = EWCountTimeUI::Instance()) clock->GetTime();
}

void EventWordPopup::Hide() {
    if (ScreenManager* screens = ScreenManager::getInst()) screens->HideEventWordPopup();
}

}  // namespace Vurev
