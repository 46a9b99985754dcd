/*
 * Fetches the player's game, cash-in and cash-out histories and draws each into its own list. A
 * tab click or one of the LoadInfo methods leads to Load, which sends the request and picks
 * DrawGame or DrawCash for the answer. Both drawing methods parse the body and fill pooled rows
 * through RowList. The List value ties it together: it names the request and is also the index
 * into panel and scroll.
 */
#include "fish_a/screens/HistoryPopup.h"

#include <cstdio>

#include "fish_a/core/model/FishRecords.h"
#include "fish_a/core/protocol/FishApi.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/core/util/AppUtils.h"
#include "fish_a/screens/ItemHistory.h"
#include "fish_a/screens/RowList.h"
#include "fish_a/screens/ScreenManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Log.h"
#include "platform/json/Json.h"

namespace Vurev {

using Platform::GameObject;
using Platform::Handle;

HistoryPopup* HistoryPopup::Build(GameObject* node) {
    auto* popup = node->GetComponent<HistoryPopup>();
    if (!popup) popup = node->AddComponent<HistoryPopup>();
    popup->tabManager = RowList::AddTabs(node, {"TabGame", "TabCashIn", "TabCashOut"},
                                         {"Game", "Cash in", "Cash out"}, popup->panel, popup->scroll);
    GameObject* templates = LayoutKit::Node("Templates", node, false);
    // Both templates come from the same layout; the cash one is renamed so the two can be told
    // apart. Each gets its own pool in OnEnable.
    popup->itemHistory = ItemHistory::Template(templates);
    popup->itemCash = ItemHistory::Template(templates);
    popup->itemCash->SetName("ItemCash");
    LayoutKit::Bind(popup, Handle<Platform::Button>(LayoutKit::AddButton(node, "BtnClose", "Close")),
                    &HistoryPopup::Hide);
    // Bound at build time, so that a click on the first frame is not lost.
    Handle<HistoryPopup> self(popup);
    RowList::OnTabClick(popup->tabManager.Get(), popup, [self](TabElement* clicked) {
        HistoryPopup* shown = self.Get();
        // A locked tab, or one without a content node, sends no request.
        if (!shown || !clicked || clicked->isLock || !clicked->content.Get()) return;
        // The tab's id is cast straight to List, so ids 0, 1 and 2 must keep the enum's order. The
        // range check keeps any other id from becoming an index outside the three lists.
        if (clicked->id >= 0 && clicked->id <= 2) shown->Load(static_cast<List>(clicked->id));
    });
    return popup;
}

std::string HistoryPopup::TimeText(const Platform::Json::DateTime& time) {
    char text[32];
    // 5 March 2024, 07:08:09 becomes "05/03/2024 07:08:09": 19 characters and the terminator, well
    // within the buffer.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", time.Day(), time.Month(), time.Year(),
                  time.Hour(), time.Minute(), time.Second());
    return text;
}

void HistoryPopup::OnEnable() {
    RowList::EnsurePool(itemHistory.Get(), kPoolSize);
    RowList::EnsurePool(itemCash.Get(), kPoolSize);
}

void HistoryPopup::OnShow() {
    BasePopup::OnShow();
    ResetInfo();
    GetGameObject()->SetActive(true);
    // The popup opens on the first tab. The game list is requested afterwards even when the tab
    // bar is missing or empty.
    if (TabManager* bar = tabManager.Get(); bar && !bar->tabs.empty()) bar->ClickTab(bar->tabs.front().Get());
    LoadInfoGame();
}

void HistoryPopup::OnHideComplete() {
    BasePopup::OnHideComplete();
    ResetInfo();
}

void HistoryPopup::LoadInfoGame() { Load(List::Game); }
void HistoryPopup::LoadInfoGetIn() { Load(List::CashIn); }
void HistoryPopup::LoadInfoGetOut() { Load(List::CashOut); }

// All three lists are emptied, not just the visible one, since each tab visited may have left rows
// behind.
void HistoryPopup::ResetInfo() {
    for (const auto& container : panel) RowList::RecycleRows(container.Get());
}

void HistoryPopup::Hide() {
    if (ScreenManager* screens = ScreenManager::getInst()) screens->HideHistoryPopup();
}

void HistoryPopup::Load(List list) {
    // The loading screen goes up before the request is sent, so even an answer that comes back at
    // once arrives after it.
    if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowLoadingScreen(nullptr, "");
    // The answer can arrive after the popup was destroyed; the handle then yields null and the
    // body is dropped.
    Handle<HistoryPopup> self(this);
    // The list that asked is remembered with the request: a tab chosen meanwhile keeps its own rows.
    Callback answer = RowList::Checked([self, list](const std::string& body) {
        HistoryPopup* popup = self.Get();
        if (!popup) return;
        if (list == List::Game) popup->DrawGame(list, body);
        else popup->DrawCash(list, body);
    });
    if (request) {
        // The answer is moved into whichever request takes it, so just one path may run; the
        // return keeps the REST calls below from using a moved-from callback.
        request(list, std::move(answer));
        return;
    }
    switch (list) {
        case List::Game: FishApi::GetHistoryGame(std::move(answer)); break;
        case List::CashIn: FishApi::GetHistoryCashIn(std::move(answer)); break;
        case List::CashOut: FishApi::GetHistoryCashOut(std::move(answer)); break;
    }
}

void HistoryPopup::DrawGame(List list, const std::string& body) {
    const auto rows = RowList::ReadJson<HistoryModel>(body, "a game history");
    const auto at = static_cast<size_t>(list);
    // The lambda refers to the local rows by reference, so it is valid only during this call. Row
    // i of the answer fills item i, and the result of Init is passed back to Draw.
    RowList::Draw<ItemHistory>(panel[at].Get(), scroll[at].Get(), itemHistory.Get(), rows.size(),
                               [&](ItemHistory& item, size_t i) { return item.Init(static_cast<int>(i), rows[i]); });
}

void HistoryPopup::DrawCash(List list, const std::string& body) {
    const auto rows = RowList::ReadJson<HistoryTransaction>(body, "a cash history");
    const auto at = static_cast<size_t>(list);
    RowList::Draw<ItemHistory>(panel[at].Get(), scroll[at].Get(), itemCash.Get(), rows.size(),
                               [&](ItemHistory& item, size_t i) {
                                   const HistoryTransaction& r = rows[i];
                                   // A transaction without a description shows an empty text, and
                                   // both sums go through the same money format.
                                   item.Init(static_cast<int>(i), TimeText(r.CreatedTime), r.Description.value_or(""),
                                             AppUtils::FormatMoney4(r.Amount), AppUtils::FormatMoney4(r.Balance));
                                   return true;
                               });
}

// With 30 game rows, no cash-in and 5 cash-out rows the text ends in ", rows 30/0/5". A missing
// list counts as 0.
std::string HistoryPopup::Describe() const {
    const TabManager* bar = tabManager.Get();
    std::string text = bar ? bar->Describe() : "no tabs";
    for (size_t i = 0; i < panel.size(); ++i) {
        const GameObject* container = panel[i].Get();
        text += (i ? "/" : ", rows ") + std::to_string(container ? container->ChildCount() : 0);
    }
    return text;
}

}  // namespace Vurev
