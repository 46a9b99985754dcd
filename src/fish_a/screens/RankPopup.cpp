/*
 * Fetches the fish game's rank lists and draws each answer into pooled rows. OnShow picks one of
 * two layouts, fills the row pools and starts the first request, directly for the older list or
 * through ChangeTab for the tabs. Load wraps the drawing step in RowList::Checked and sends it,
 * and the Draw methods parse the body with RankLists and fill rows through RowList::Draw. The List
 * value ties these steps together: for the tabs it is the tab id and also the index into panel and
 * scroll. Rows are hidden between loads, not removed, so later draws reuse them.
 */
#include "fish_a/screens/RankPopup.h"

#include "fish_a/core/model/RivuDazaruApiConfig.h"
#include "fish_a/core/protocol/FishApi.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/screens/ItemRank.h"
#include "fish_a/screens/ItemRankBattle.h"
#include "fish_a/screens/ItemRankNormal.h"
#include "fish_a/screens/ItemRankTopWin.h"
#include "fish_a/screens/RankLists.h"
#include "fish_a/screens/RowList.h"
#include "fish_a/screens/ScreenManager.h"
#include "lobby/LayoutKit.h"

namespace Vurev {

using Platform::GameObject;
using Platform::Handle;

namespace {

// Rows prepared for each template before drawing. It does not cap a list: the Draw methods pass
// the full record count.
constexpr int kPoolSize = 10;

// Counts by each row's own active flag, because hidden rows stay in the container and its child
// count would include them. A null container gives 0.
size_t ShownRows(const GameObject* container) {
    size_t n = 0;
    if (container)
        for (GameObject* row : container->Children()) n += row->ActiveSelf();
    return n;
}

}  // namespace

RankPopup* RankPopup::Build(GameObject* node) {
    auto* popup = node->GetComponent<RankPopup>();
    if (!popup) popup = node->AddComponent<RankPopup>();
    GameObject* current = LayoutKit::Node("Current", node);
    popup->contentCurrentVersion = current;
    // The order here fixes the tab ids 0, 1 and 2, which must match List::Normal, Battle and
    // TopWin: ChangeTab casts the id to a List, and the Draw methods index panel and scroll with
    // the same numbers.
    popup->tabManager = RowList::AddTabs(current, {"TabNormal", "TabBattle", "TabTopWin"},
                                         {"Jackpots", "Battles", "Top winners"}, popup->panel, popup->scroll);
    GameObject* old = LayoutKit::Node("Old", node, false);
    popup->contentOldVersion = old;
    auto [oldRows, oldScroll] = RowList::AddList(old, "Scroll");
    popup->oldPanel = oldRows;
    popup->oldScroll = oldScroll;
    GameObject* templates = LayoutKit::Node("Templates", node, false);
    popup->itemRankNormal = ItemRankNormal::Template(templates);
    popup->itemRankBattle = ItemRankBattle::Template(templates);
    popup->itemRankTopWin = ItemRankTopWin::Template(templates);
    popup->itemRank = ItemRank::Template(templates);
    LayoutKit::Bind(popup, Handle<Platform::Button>(LayoutKit::AddButton(node, "BtnClose", "Close")), &RankPopup::Hide);
    // Bound at build time, so that a click on the first frame is not lost.
    Handle<RankPopup> self(popup);
    // The lambda keeps a handle, not a raw pointer, so a click that outlives the popup finds
    // nothing and is ignored.
    RowList::OnTabClick(popup->tabManager.Get(), popup, [self](TabElement* clicked) {
        if (RankPopup* shown = self.Get()) shown->ChangeTab(clicked);
    });
    return popup;
}

void RankPopup::OnShow() {
    BasePopup::OnShow();
    GetGameObject()->SetActive(true);
    // The overlay goes up before Load, since Checked ties an answer to the loading wait in force
    // when the request is made.
    if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowLoadingScreen(nullptr, "");
    const auto& data = RivuDazaruApiConfig::Instance().gameData;
    // Missing game data counts as the switch being off, which selects the older list.
    const bool current = data && data->LockFunction.IsOpenVerifyCaptcha;
    if (GameObject* node = contentOldVersion.Get()) node->SetActive(!current);
    if (GameObject* node = contentCurrentVersion.Get()) node->SetActive(current);
    if (!current) {
        RowList::EnsurePool(itemRank.Get(), kPoolSize);
        Load(List::Old);
        return;
    }
    // Pools are filled before the request, so that they are ready when an answer needs rows.
    for (auto* prefab : {&itemRankNormal, &itemRankBattle, &itemRankTopWin}) RowList::EnsurePool(prefab->Get(), kPoolSize);
    // Always opens on the top winners.
    TabElement* topWinners = nullptr;
    // Finds the tab by id, not by position, and skips handles that no longer resolve.
    if (TabManager* bar = tabManager.Get())
        for (const auto& handle : bar->tabs)
            if (TabElement* tab = handle.Get(); tab && tab->id == static_cast<int32_t>(List::TopWin)) topWinners = tab;
    if (!topWinners) return;
    // topWinners is set only when the bar resolved, so tabManager can be used here without another
    // check. ChangeTab then hides the old rows and sends the request.
    tabManager->ClickTab(topWinners);
    ChangeTab(topWinners);
}

void RankPopup::OnHide() {
    BasePopup::OnHide();
    ResetInfo();
}

// Closing goes through the screen manager instead of deactivating the node here; without a manager
// the call does nothing.
void RankPopup::Hide() {
    if (ScreenManager* screens = ScreenManager::getInst()) screens->HideRankPopup();
}

// Needed before a new list is drawn, because RowList::Draw activates the rows it fills but does
// not hide surplus ones: after 10 rows, an answer of 4 would leave rows 5 to 10 showing old data.
void RankPopup::ResetInfo() {
    for (const auto& container : panel) RowList::HideRows(container.Get());
    RowList::HideRows(oldPanel.Get());
}

// A null or locked tab leaves the current rows alone. The range test guards the cast and keeps a
// tab from reaching List::Old, which is 3.
void RankPopup::ChangeTab(TabElement* tab) {
    if (!tab || tab->isLock) return;
    ResetInfo();
    if (tab->id >= 0 && tab->id <= 2) Load(static_cast<List>(tab->id));
}

void RankPopup::Load(List list) {
    Handle<RankPopup> self(this);
    // An answer that comes after the popup closed still fills its list.
    Callback answer = RowList::Checked([self, list](const std::string& body) {
        RankPopup* popup = self.Get();
        if (!popup) return;
        switch (list) {
            case List::Normal: popup->DrawNormal(body); break;
            case List::Battle: popup->DrawBattle(body); break;
            case List::TopWin: popup->DrawTopWin(body); break;
            case List::Old: popup->DrawOld(body); break;
        }
    });
    // The answer is moved into whichever call takes it, so this branch must return before the
    // switch below could use it again.
    if (request) {
        request(list, std::move(answer));
        return;
    }
    switch (list) {
        case List::Normal: FishApi::GetListJackpotNormalRoom(std::move(answer)); break;
        case List::Battle: FishApi::GetListJackpotBattleRoom(std::move(answer)); break;
        case List::TopWin: FishApi::GetRankTopWin(std::move(answer)); break;
        case List::Old: FishApi::GetJackpotHistory(std::move(answer)); break;
    }
}

void RankPopup::DrawNormal(const std::string& body) {
    const auto rows = RankLists::ReadNormal(body);
    // Flags run parallel to the rows. If the first three rows are for rooms 2, 2 and 1, the flags
    // are true, false, true, as only the first row of a room counts.
    const auto tops = RankLists::NormalTops(rows);
    // The lambda may capture the local vectors by reference because Draw calls it before returning
    // and does not keep it.
    RowList::Draw<ItemRankNormal>(panel[0].Get(), scroll[0].Get(), itemRankNormal.Get(), rows.size(),
                                  [&](ItemRankNormal& item, size_t i) {
                                      const JackpotHistoryInfo& r = rows[i];
                                      item.Init(static_cast<int>(i), r.roomId, r.nickName, r.jackpotValue,
                                                r.createTime, r.type, tops[i]);
                                      return true;
                                  });
}

void RankPopup::DrawBattle(const std::string& body) {
    const auto rows = RankLists::ReadBattle(body);
    RowList::Draw<ItemRankBattle>(panel[1].Get(), scroll[1].Get(), itemRankBattle.Get(), rows.size(),
                                  [&](ItemRankBattle& item, size_t i) {
                                      const JackpotHistoryInfo& r = rows[i];
                                      // The shown place is the row's position in the answer plus
                                      // one, so the first record gets 1; the first three rows are
                                      // marked as top.
                                      item.Init(static_cast<int>(i), static_cast<int32_t>(i + 1), r.nickName,
                                                r.winCount, r.totalGameSession, r.profit, i < 3);
                                      return true;
                                  });
}

void RankPopup::DrawTopWin(const std::string& body) {
    const auto rows = RankLists::ReadTopWin(body);
    RowList::Draw<ItemRankTopWin>(panel[2].Get(), scroll[2].Get(), itemRankTopWin.Get(), rows.size(),
                                  [&](ItemRankTopWin& item, size_t i) {
                                      // The place comes from the numbering done by ReadTopWin, and
                                      // a missing nickname is drawn as empty text.
                                      item.Init(rows[i].rank, rows[i].NickName.value_or(""), rows[i].PrizeValue, i < 3);
                                      return true;
                                  });
}

void RankPopup::DrawOld(const std::string& body) {
    const auto rows = RankLists::ReadOld(body);
    RowList::Draw<ItemRank>(oldPanel.Get(), oldScroll.Get(), itemRank.Get(), rows.size(),
                            [&](ItemRank& item, size_t i) {
                                // JackpotHistoryInfo has both nickName and NickName. This list
                                // uses the capitalised fields, while DrawNormal and DrawBattle use
                                // the others, so the two sets must not be mixed.
                                const JackpotHistoryInfo& r = rows[i];
                                item.Init(static_cast<int>(i), r.NickName, r.TakeJackpotTime, r.NormalRoomType,
                                          r.JackpotPrize, r.RewardType);
                                return true;
                            });
}

// The older layout is reported alone while its node is active. Otherwise the row counts follow the
// bar's text in tab order: seven top winners and nothing else end it with ", rows 0/0/7".
std::string RankPopup::Describe() const {
    const GameObject* old = contentOldVersion.Get();
    if (old && old->ActiveSelf()) return "older list, " + std::to_string(ShownRows(oldPanel.Get())) + " rows";
    const TabManager* bar = tabManager.Get();
    std::string text = bar ? bar->Describe() : "no tabs";
    for (size_t i = 0; i < panel.size(); ++i)
        text += (i ? "/" : ", rows ") + std::to_string(ShownRows(panel[i].Get()));
    return text;
}

}  // namespace Vurev
