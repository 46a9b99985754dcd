/*
 * Shows one page of a fetched list of wins in a fixed set of rows. Fetch asks the connector for
 * the wins, and the answer goes to InitTopWin, which stores the whole list and hands its row count
 * to Begin. GetInfo draws from the stored list alone, so the list must be in place before a page
 * is drawn. Build makes the rows once, and GetInfo refills them.
 */
#include "minigames/spin/phuc_sinh/TopWinManager.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/Cells.h"
#include "platform/engine/ui/Image.h"

namespace PhucSinh {

using Platform::Handle;
using Platform::Text;

namespace {
std::string RowText(const Handle<Text>& t) { return t ? t->GetText() : std::string(); }
}  // namespace

void TopWinEntry::Clear() {
    for (auto* h : {&TxtTime, &TxtNickName, &TxtRoom, &TxtJackpotWin, &TxtNote}) Cells::SetText(*h, "");
}

void TopWinEntry::OnCloned(const Platform::CloneMap& map) {
    for (auto* h : {&TxtTime, &TxtNickName, &TxtRoom, &TxtJackpotWin, &TxtNote}) map.Remap(*h);
}

std::string TopWinEntry::Describe() const {
    // The nickname alone decides: a row with other texts but no nickname still counts as empty.
    if (RowText(TxtNickName).empty()) return "empty";
    return RowText(TxtTime) + " " + RowText(TxtNickName) + " stake " + RowText(TxtRoom) + " won " + RowText(TxtJackpotWin) + " " +
           RowText(TxtNote);
}

void TopWinManager::InitTopWin(std::vector<PhucSinhTopWinData> list, int moneyType) {
    // Stored before Begin, so that a page drawn from there on shows the new wins and not the old
    // ones.
    listTopWinData = std::move(list);
    const int rows = static_cast<int>(listTopWinData.size());
    Utils::Log(std::to_string(rows) + "," + std::to_string(PageCount(rows, PageRows)));
    Begin(rows, moneyType);
}

void TopWinManager::ClearData() {
    for (auto& h : listTopWin)
        if (auto* row = h.Get()) row->Clear();
}

void TopWinManager::GetInfo(int moneyType, int page) {
    ClearData();
    // Pages count from 1: page 3 starts at index 20.
    const size_t first = static_cast<size_t>(page - 1) * PageRows;
    const Platform::Color money = MoneyColor(moneyType);
    // Stops at the end of the list: of 23 wins, page 3 fills rows 0 to 2, and the others stay
    // blank from ClearData.
    for (size_t r = 0; r < listTopWin.size() && first + r < listTopWinData.size(); ++r) {
        TopWinEntry* row = listTopWin[r].Get();
        if (!row) continue;
        const PhucSinhTopWinData& d = listTopWinData[first + r];
        for (auto* t : {row->TxtRoom.Get(), row->TxtJackpotWin.Get()})
            if (t) t->SetColor(money);
        Cells::SetText(row->TxtTime, FormatTime(d.CreatedTime));
        Cells::SetText(row->TxtNickName, d.Nickname);
        Cells::SetText(row->TxtRoom, RoomLabel(moneyType, d.RoomID));
        Cells::SetText(row->TxtJackpotWin, Utils::NumberGroup(d.PrizeValue));
        Cells::SetText(row->TxtNote, VerrinLocalization::GetTranslationText("sl33") + (d.IsX2 ? " X2" : ""));
    }
    // Reached for an empty page too, so the loading mark goes even when there is nothing to list.
    if (auto gm = GameManager::Instance()) gm->HideLoading();
}

void TopWinManager::Fetch(int moneyType) {
    auto gm = GameManager::Instance();
    if (!gm || !gm->Connector) return;
    // The answer may come after the panel is gone; the handle then yields null and the answer is
    // dropped, where a captured this would dangle.
    Handle<TopWinManager> self(this);
    gm->Connector->GetTopWinnerPhucSinh(gm->CurrencyId, moneyType, 100, [self, moneyType](const auto& list) {
        // An absent list counts as an empty one, so the old wins are replaced in that case too.
        if (auto* p = self.Get()) p->InitTopWin(list.value_or(std::vector<PhucSinhTopWinData>{}), moneyType);
    });
}

TopWinManager* TopWinManager::Build(Platform::GameObject* parent) {
    using LayoutKit::AddText;
    auto* go = LayoutKit::Node("PanelTopWin", parent, false);
    go->AddComponent<Platform::Image>();
    auto* panel = go->AddComponent<TopWinManager>();
    panel->BuildBar(go);
    auto* content = LayoutKit::Node("PanelContent", go);
    for (int r = 0; r < PageRows; ++r) {
        auto* rowObj = LayoutKit::Node("Row" + std::to_string(r), content);
        auto* row = rowObj->AddComponent<TopWinEntry>();
        row->TxtTime = AddText(rowObj, "TxtTime", "");
        row->TxtNickName = AddText(rowObj, "TxtNickName", "");
        row->TxtNickName->SetSupportRichText(false);  // nicknames are the players' own text
        row->TxtRoom = AddText(rowObj, "TxtRoom", "");
        row->TxtJackpotWin = AddText(rowObj, "TxtJackpotWin", "");
        row->TxtNote = AddText(rowObj, "TxtNote", "");
        // The order of adding is the order on the page: GetInfo puts the page's win number r into
        // entry r.
        panel->listTopWin.emplace_back(row);
    }
    return panel;
}

void TopWinManager::OnCloned(const Platform::CloneMap& map) {
    PhucSinhPager::OnCloned(map);
    for (auto& h : listTopWin) map.Remap(h);
}

std::string TopWinManager::Describe() const {
    return std::string(MoneyType == 1 ? "gold" : "coin") + ", " + std::to_string(listCount) + " wins, page " +
           std::to_string(currentPage) + " of " + std::to_string(pageCount);
}

}  // namespace PhucSinh
