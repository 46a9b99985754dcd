/*
 * Shows the account's past Phuc Sinh spins in a paged table and the winning lines of one chosen
 * spin in a detail panel. Fetch requests the list, InitHistory stores it and starts the paging,
 * and GetInfo fills the rows of one page. While filling, GetInfo parses the prize text into the
 * win lists of each row, and the detail later reads the row and not the spin data, so a row must
 * be filled before its detail is opened. List and detail take turns: opening one hides the other,
 * and going back or closing restores the list.
 */
#include "minigames/spin/phuc_sinh/HistoryManager.h"

#include <charconv>

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/Cells.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"

namespace PhucSinh {

using Platform::Handle;
using Platform::Text;

namespace {

// A missing text reads as empty, so copying from it blanks the target.
std::string TextOf(const Handle<Text>& t) { return t ? t->GetText() : std::string(); }

template <class N>
bool ReadNumber(std::string_view piece, N& out) {
    // from_chars stops quietly at the first character it cannot use, so the end is compared as
    // well: "12a" fails, as do an empty piece and a number too large for N.
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), out);
    return ec == std::errc() && end == piece.data() + piece.size();
}

// Keeps empty pieces and returns at least one: "a;;b" gives three, an empty text gives one empty
// piece. The pieces are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char by) {
    std::vector<std::string_view> out;
    size_t from = 0;
    while (true) {
        const size_t at = text.find(by, from);
        out.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return out;
        from = at + 1;
    }
}

}  // namespace

// ---- rows ----

void HistoryEntry::Clear() {
    for (auto* h : {&TxtSession, &TxtTime, &TxtRoom, &TxtTotalLines, &TxtTotalBet, &TxtWinLines, &TxtTotalPrize}) Cells::SetText(*h, "");
    if (auto* b = BtnDetail.Get()) b->GetGameObject()->SetActive(false);
    // ConvertListWinLine appends to these two lists, so without this a reused row would keep the
    // wins of the spin shown before.
    ListWinLines.clear();
    ListWinValues.clear();
}

void HistoryEntry::OnCloned(const Platform::CloneMap& map) {
    for (auto* h : {&TxtSession, &TxtTime, &TxtRoom, &TxtTotalLines, &TxtTotalBet, &TxtWinLines, &TxtTotalPrize}) map.Remap(*h);
    map.Remap(BtnDetail);
}

std::string HistoryEntry::Describe() const {
    if (TextOf(TxtSession).empty()) return "empty";
    return "#" + TextOf(TxtSession) + " " + TextOf(TxtTime) + " stake " + TextOf(TxtRoom) + " lines " + TextOf(TxtTotalLines) +
           " bet " + TextOf(TxtTotalBet) + " won on " + TextOf(TxtWinLines) + " prize " + TextOf(TxtTotalPrize);
}

void HistoryDetailEntry::OnCloned(const Platform::CloneMap& map) {
    for (auto* h : {&TxtLine, &TxtBet, &TxtPrize}) map.Remap(*h);
}

// ---- detail ----

void HistoryDetail::Awake() {
    // The lines' list stays where the layout puts it, inside the detail: moving it down by its
    // scroll height would draw the lines below the panel, over the lobby.
    LayoutKit::Bind(this, BtnBack, &HistoryDetail::onClickBack);
}

void HistoryDetail::InitDetail(int index) {
    HistoryManager* history = History.Get();
    // index is the row's place on the current page, not the place of the spin in the whole list.
    if (!history || index < 0 || static_cast<size_t>(index) >= history->listHistory.size()) return;
    HistoryEntry* row = history->listHistory[index].Get();
    if (!row) return;
    // Copies the texts as the list shows them, so the detail needs no formatting of its own and
    // cannot differ from the row.
    Cells::SetText(TxtSession, TextOf(row->TxtSession));
    Cells::SetText(TxtTime, TextOf(row->TxtTime));
    Cells::SetText(TxtRoom, TextOf(row->TxtRoom));
    Cells::SetText(TxtTotalBet, TextOf(row->TxtTotalBet));
    Cells::SetText(TxtTotalWin, TextOf(row->TxtTotalPrize));
    const Platform::Color money = PhucSinhPager::MoneyColor(history->MoneyType);
    for (auto* t : {TxtTotalBet.Get(), TxtTotalWin.Get()})
        if (t) t->SetColor(money);
    // The detail rows are reused, so they are all blanked and hidden first; a spin with fewer
    // lines would otherwise leave old ones showing.
    for (auto& h : listDetailEntry)
        if (auto* e = h.Get()) {
            for (auto* t : {&e->TxtLine, &e->TxtBet, &e->TxtPrize}) Cells::SetText(*t, "");
            e->GetGameObject()->SetActive(false);
        }
    // A spin never wins on more lines than there are rows.
    count = static_cast<int>(std::min({row->ListWinLines.size(), row->ListWinValues.size(), listDetailEntry.size()}));
    Utils::Log(std::to_string(count));
    for (int i = 0; i < count; ++i) {
        HistoryDetailEntry* e = listDetailEntry[i].Get();
        if (!e) continue;
        e->GetGameObject()->SetActive(true);
        Cells::SetText(e->TxtLine, std::to_string(row->ListWinLines[i]));
        // The bet column repeats the room text of the spin on each line.
        Cells::SetText(e->TxtBet, TextOf(row->TxtRoom));
        Cells::SetText(e->TxtPrize, Utils::NumberGroup(row->ListWinValues[i]));
    }
}

void HistoryDetail::onClickBack() {
    GetGameObject()->SetActive(false);
    if (auto* history = History.Get()) history->ShowList(true);
}

void HistoryDetail::OnCloned(const Platform::CloneMap& map) {
    map.Remap(PanelContent);
    map.Remap(BtnBack);
    for (auto* h : {&TxtSession, &TxtTime, &TxtRoom, &TxtTotalBet, &TxtTotalWin}) map.Remap(*h);
    for (auto& h : listDetailEntry) map.Remap(h);
    map.Remap(History);
}

std::string HistoryDetail::Describe() const {
    std::string d = "#" + TextOf(TxtSession) + ", " + std::to_string(count) + " lines";
    for (int i = 0; i < count; ++i)
        if (auto* e = listDetailEntry[i].Get())
            d += "; line " + TextOf(e->TxtLine) + " " + TextOf(e->TxtBet) + " won " + TextOf(e->TxtPrize);
    return d;
}

// ---- list ----

std::optional<std::string> HistoryManager::ConvertListWinLine(const std::string& text, std::vector<int32_t>& lines,
                                                              std::vector<int64_t>& values) {
    // An empty text is a spin without wins and gives an empty summary; nullopt is kept for text
    // that cannot be read.
    if (text.empty()) return std::string();
    const auto items = Split(text, ';');
    std::string summary;
    for (size_t i = 0; i < items.size(); ++i) {
        const auto parts = Split(items[i], ',');
        int32_t line = 0;
        int64_t prize = 0;
        if (parts.size() < 3 || !ReadNumber(parts[0], line) || !ReadNumber(parts[2], prize)) return std::nullopt;
        lines.push_back(line);
        values.push_back(prize);
        const bool last = i + 1 == items.size();
        // Up to five lines are listed in full, as in "1,2,3,4,5". From six on the fifth is
        // followed by dots, "1,2,3,4,5...", and later lines go only into the two lists.
        if (i < 4 && !last) summary += std::to_string(line) + ",";
        else if (i == 4 && items.size() > 5) summary += std::to_string(line) + "...";
        else if (last && items.size() <= 5) summary += std::to_string(line);
    }
    return summary;
}

void HistoryManager::InitHistory(std::vector<PhucSinhHistoryData> list, int moneyType) {
    // Stored first, since Begin is given its size and GetInfo takes the rows from this member.
    listHistoryData = std::move(list);
    Begin(static_cast<int>(listHistoryData.size()), moneyType);
}

void HistoryManager::ClearData() {
    for (auto& h : listHistory)
        if (auto* row = h.Get()) row->Clear();
}

void HistoryManager::GetInfo(int moneyType, int page) {
    // Blanks all rows, so those past the end of a short last page stay empty with their detail
    // button hidden.
    ClearData();
    // Pages count from 1, so page 1 starts at entry 0 and page 2 at PageRows. A page below 1 must
    // not be passed, as the subtraction would turn negative before the cast to an unsigned type.
    const size_t first = static_cast<size_t>(page - 1) * PageRows;
    const Platform::Color money = MoneyColor(moneyType);
    for (size_t r = 0; r < listHistory.size() && first + r < listHistoryData.size(); ++r) {
        HistoryEntry* row = listHistory[r].Get();
        if (!row) continue;
        const PhucSinhHistoryData& d = listHistoryData[first + r];
        std::optional<std::string> winLines = ConvertListWinLine(d.PrizeData, row->ListWinLines, row->ListWinValues);
        // A stake of 0 is refused because the number of lines is found below by dividing by it.
        if (d.BetValue == 0 || !winLines) {
            Platform::Log::Warning("Phuc Sinh history: spin " + std::to_string(d.SpinID) + " cannot be read (stake per line " +
                                   std::to_string(d.BetValue) + ", prizes \"" + d.PrizeData + "\"); the page ends there");
            // The parse may already have put some wins into this row before it failed or before
            // the stake was checked.
            row->Clear();
            break;
        }
        for (auto* t : {row->TxtRoom.Get(), row->TxtTotalPrize.Get()})
            if (t) t->SetColor(money);
        Cells::SetText(row->TxtSession, std::to_string(d.SpinID));
        Cells::SetText(row->TxtTime, FormatTime(d.CreatedTime));
        Cells::SetText(row->TxtRoom, RoomLabel(moneyType, d.RoomID));
        // The number of lines played is derived from the bets: a total of 2000 at 100 a line shows
        // 20.
        Cells::SetText(row->TxtTotalLines, std::to_string(d.TotalBetValue / d.BetValue));
        Cells::SetText(row->TxtTotalBet, Utils::NumberGroup(d.TotalBetValue));
        Cells::SetText(row->TxtWinLines, *winLines);
        Cells::SetText(row->TxtTotalPrize, Utils::NumberGroup(d.TotalPrizeValue));
        // Clear hid the button, so only a row that was filled completely can open a detail.
        if (auto* b = row->BtnDetail.Get()) b->GetGameObject()->SetActive(true);
    }
    // Also reached after the break above, so an unreadable spin does not leave the loading display
    // up.
    if (auto gm = GameManager::Instance()) gm->HideLoading();
}

void HistoryManager::NoSuchPage() {
    if (auto gm = GameManager::Instance()) gm->ShowMessage("No Data", 3.5f);
}

void HistoryManager::Fetch(int moneyType) {
    auto gm = GameManager::Instance();
    if (!gm || !gm->Connector) return;
    Handle<HistoryManager> self(this);
    // The callback carries moneyType along, so the list is shown under the money it was requested
    // for even if the panel has changed since.
    gm->Connector->GetAccountHistoryPhucSinh(gm->CurrencyId, moneyType, 100, [self, moneyType](const auto& list) {
        if (auto* p = self.Get()) p->InitHistory(list.value_or(std::vector<PhucSinhHistoryData>{}), moneyType);
    });
}

// The two money tabs go with the list, so the money cannot be switched from under an open detail.
void HistoryManager::ShowList(bool on) {
    for (auto* b : {BtnGold.Get(), BtnCoin.Get()})
        if (b) b->GetGameObject()->SetActive(on);
    if (auto* content = PanelContent.Get()) content->SetActive(on);
}

void HistoryManager::onClickHistoryDetail(int index) {
    ShowList(false);
    if (auto* detail = PanelHistoryDetail.Get()) {
        detail->GetGameObject()->SetActive(true);
        detail->InitDetail(index);
    }
}

void HistoryManager::Closing() {
    // Closing with a detail open puts the list back, so the next opening starts there; with no
    // detail open nothing needs changing.
    if (auto* detail = PanelHistoryDetail.Get(); detail && detail->GetGameObject()->ActiveSelf()) {
        detail->GetGameObject()->SetActive(false);
        ShowList(true);
    }
}

HistoryManager* HistoryManager::Build(Platform::GameObject* parent) {
    using LayoutKit::AddText;
    using LayoutKit::Node;
    auto* go = Node("PanelHistory", parent, false);
    go->AddComponent<Platform::Image>();
    auto* panel = go->AddComponent<HistoryManager>();
    panel->BuildBar(go);
    auto* content = Node("PanelContent", go);
    panel->PanelContent = content;
    Handle<HistoryManager> self(panel);
    for (int r = 0; r < PageRows; ++r) {
        auto* rowObj = Node("Row" + std::to_string(r), content);
        auto* row = rowObj->AddComponent<HistoryEntry>();
        row->TxtSession = AddText(rowObj, "TxtSession", "");
        row->TxtTime = AddText(rowObj, "TxtTime", "");
        row->TxtRoom = AddText(rowObj, "TxtRoom", "");
        row->TxtTotalLines = AddText(rowObj, "TxtTotalLines", "");
        row->TxtTotalBet = AddText(rowObj, "TxtTotalBet", "");
        row->TxtWinLines = AddText(rowObj, "TxtWinLines", "");
        row->TxtTotalPrize = AddText(rowObj, "TxtTotalPrize", "");
        row->BtnDetail = LayoutKit::AddButton(rowObj, "BtnDetail", "Detail", false);
        // r is captured by value and equals the row's index in listHistory, because the rows are
        // appended in the same order.
        row->BtnDetail->OnClick().AddListener(panel, [self, r] {
            if (auto* p = self.Get()) p->onClickHistoryDetail(r);
        });
        panel->listHistory.emplace_back(row);
    }
    auto* detailObj = Node("PanelHistoryDetail", go, false);
    auto* detail = detailObj->AddComponent<HistoryDetail>();
    // The detail reaches its row and, on going back, the list through this handle; without it
    // InitDetail returns at once and the back button would only hide the detail.
    detail->History = self;
    detail->BtnBack = LayoutKit::AddButton(detailObj, "BtnBack", "Back");
    // Each pair joins a member with the name of its node, so one loop creates and stores all five
    // header texts.
    for (auto [field, name] : {std::pair{&detail->TxtSession, "TxtSession"}, {&detail->TxtTime, "TxtTime"}, {&detail->TxtRoom, "TxtRoom"},
                               {&detail->TxtTotalBet, "TxtTotalBet"}, {&detail->TxtTotalWin, "TxtTotalWin"}})
        *field = AddText(detailObj, name, "");
    auto* lines = Node("PanelContent", detailObj);
    detail->PanelContent = lines;
    // The lines start hidden, and InitDetail shows as many as the spin has wins.
    for (int i = 0; i < HistoryDetail::Rows; ++i) {
        auto* e = Node("Line" + std::to_string(i), lines, false)->AddComponent<HistoryDetailEntry>();
        e->TxtLine = AddText(e->GetGameObject(), "TxtLine", "");
        e->TxtBet = AddText(e->GetGameObject(), "TxtBet", "");
        e->TxtPrize = AddText(e->GetGameObject(), "TxtPrize", "");
        detail->listDetailEntry.emplace_back(e);
    }
    panel->PanelHistoryDetail = detail;
    return panel;
}

void HistoryManager::OnCloned(const Platform::CloneMap& map) {
    // The base class remaps the handles it holds itself; the lines after it cover only those added
    // here.
    PhucSinhPager::OnCloned(map);
    for (auto& h : listHistory) map.Remap(h);
    map.Remap(PanelHistoryDetail);
    map.Remap(PanelContent);
}

std::string HistoryManager::Describe() const {
    return std::string(MoneyType == 1 ? "gold" : "coin") + ", " + std::to_string(listCount) + " spins, page " +
           std::to_string(currentPage) + " of " + std::to_string(pageCount);
}

}  // namespace PhucSinh
