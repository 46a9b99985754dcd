/*
 * Turns the server's answer text into a list of sessions and writes them into the rows of a paged
 * table. There are two ways in: enabling the panel reads the text it was handed, while a switch of
 * money kind sends a new request whose answer is read by ReadAnswer. Both go through ReadList,
 * which replaces the list only when the answer carries one. `isMox` decides the colour of the
 * amounts and `_betType` the room labels. Each filled row gets its own copy of its record, from
 * which the detail view is opened.
 */
#include "minigames/session/baucua/HistoryBauCua.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/Cells.h"
#include "minigames/session/baucua/BauCuaDice.h"
#include "minigames/session/baucua/HistoryLineBauCua.h"
#include "net/rest/ClientMessage.h"
#include "platform/engine/ui/Image.h"

using Cells::Paint;
using Cells::SetText;
using Platform::GameObject;
using Platform::Handle;
using Platform::Text;

namespace {

constexpr Platform::Color kWhite{1, 1, 1, 1};
// Indexed by face - 1, so the keys have to stay in face order, one for each of the six faces.
constexpr const char* kAnimalKeys[] = {"bc7", "bc8", "bc9", "bc10", "bc11", "bc12"};

}  // namespace

// ---- texts ----

std::string HistoryBauCua::ConvertStringResult(const std::string& diceData) {
    std::string out;
    const auto parts = BauCuaDice::Split(diceData, ',');
    for (std::string_view part : parts) {
        const int face = BauCuaDice::Face(part);
        if (face == 0) continue;  // not a face: skipped, with no separator of its own
        // The separator depends on what has been written, not on the part's position, so a skipped
        // first part leaves no leading comma: with "x,1,4" the result is the texts of bc7 and bc10
        // with one comma between them.
        if (!out.empty()) out += ",";
        out += VerrinLocalization::GetTranslationText(kAnimalKeys[face - 1]);
    }
    return out;
}

// Money kind 1 picks the gold labels and any other value the coin labels: room 2 is "10K" in gold
// and "100K" in coin. The range check has to stay ahead of the lookup, which uses roomId - 1 as
// its index.
std::optional<std::string> HistoryBauCua::RoomLabel(int32_t roomId, int32_t betType) {
    static const char* const kGold[] = {"1K", "10K", "100K"};
    static const char* const kCoin[] = {"10K", "100K", "1M"};
    if (roomId < 1 || roomId > 3) return std::nullopt;
    return std::string((betType == 1 ? kGold : kCoin)[roomId - 1]);
}

// ---- life ----

void HistoryBauCua::Start() {
    MiniGamePagedPanel::Start();
    // Closing leaves the listing in front for the next opening.
    Handle<HistoryBauCua> self(this);
    // Added without clearing the button first, so whatever listeners it already has keep working
    // beside this one.
    if (auto* b = btnClose.Get()) b->OnClick().AddListener(this, [self] {
        if (auto* p = self.Get()) {
            Cells::SetShown(p->history, true);
            Cells::SetShown(p->detailHistory, false);
        }
    });
}

void HistoryBauCua::OnEnable() {
    NewTable();
    ClearTable();
    // Set before the rows are filled, because FillRow takes the room labels from it.
    _betType = isMox ? 1 : 2;
    // Without an answer text the table stays cleared and the list is neither replaced nor drawn by
    // this call.
    if (!responseText || responseText->empty()) return;
    switch (ReadList(*responseText)) {
    case Read::NoData:
        lsHistory.clear();  // a refusal: an empty page
        break;
    case Read::Unreadable:
        if (auto gm = GameManager::Instance())
            gm->ShowMessage(VerrinLocalization::GetTranslationText("me-999002"), MessageSeconds);
        break;  // then page 1 of what the panel held before
    case Read::Done: break;
    }
    // The list has to be settled by now, since the page count and the rows both depend on it.
    CountPages();
    LoadMoney();
    LoadAllTable();
}

// `lsHistory` changes only on Done, which leaves each caller to decide what the other two outcomes
// do to the old list. An answer whose list is present but empty is Done as well, with no sessions.
HistoryBauCua::Read HistoryBauCua::ReadList(const std::string& text) {
    auto answer = Platform::Json::Read<ClientMessage<std::vector<HistoryOfAccountBauCua>>>(text);
    if (!answer) return Read::Unreadable;
    if (!answer->Data) return Read::NoData;
    lsHistory = std::move(*answer->Data);
    return Read::Done;
}

// True only for an answer with a list. A refusal empties the list and an unreadable text keeps it,
// yet both return false.
bool HistoryBauCua::ReadAnswer(const std::string& text) {
    const Read read = ReadList(text);
    if (read == Read::NoData) lsHistory.clear();
    return read == Read::Done;
}

// ---- the money kind ----

void HistoryBauCua::LoadHistoryEvent(int32_t betType) {
    isMox = betType == 1;
    ShowMoneyKind();
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    if (!connector) return;
    gm->ShowLoading();
    // Reached only when a request really goes out, so the labels of the present records keep their
    // kind if there is no connector. It is set ahead of the request so that rows filled from the
    // answer use the new kind.
    _betType = betType;
    connector->GetHistoryCrabFish(gm->CurrencyId, betType, 100, RefetchAnswer());
}

// Paints every row of the table, hidden ones included, so FillRow writes texts without caring
// about colour.
void HistoryBauCua::LoadMoney() {
    ShowMoneyKind();
    const Platform::Color money = isMox ? _goldTextMoney : kWhite;
    for (auto& h : historyline)
        if (GameObject* row = h.Get())
            if (auto* l = row->GetComponent<HistoryLineBauCua>()) Paint({&l->txtBetValue, &l->txtPrizeValue}, money);
}

// ---- the rows ----

void HistoryBauCua::FillRow(GameObject* row, size_t i) {
    // `i` counts through the whole list, not within the page, and is not checked here; the caller
    // must keep it below Count().
    auto* line = row->GetComponent<HistoryLineBauCua>();
    if (!line) return;
    const HistoryOfAccountBauCua& r = lsHistory[i];
    SetText(line->txtSession, std::to_string(r.GameSessionID));
    SetText(line->txtTime, r.StartTimeFormat);
    if (auto label = RoomLabel(r.RoomID, _betType)) SetText(line->txtRoom, *label);
    SetText(line->txtResult, ConvertStringResult(r.ResultData.DiceData));
    SetText(line->txtBetValue, Utils::NumberGroup(r.TotalBetValue));
    SetText(line->txtPrizeValue, Utils::NumberGroup(r.PrizeValue));
    // A copy, so the row can still open its session after `lsHistory` has been replaced.
    line->detail = r;
    row->SetActive(true);
}

// ---- layout ----

HistoryBauCua* HistoryBauCua::Build(GameObject* parent, const std::vector<Platform::SpritePtr>& animals, const std::string& name) {
    using LayoutKit::AddButton;
    using LayoutKit::AddText;
    using LayoutKit::Node;
    GameObject* go = Node(name, parent, false);
    go->AddComponent<Platform::Image>();
    auto* panel = go->AddComponent<HistoryBauCua>();
    GameObject* listing = Node("History", go);
    panel->history = listing;
    GameObject* content = Node("Content", listing);
    content->GetTransform()->SetSizeDelta({800, FullHeight});
    panel->contendHistory = content->GetTransform();
    // Built before the rows, because each of them stores a handle to it for its detail button.
    panel->detailHistory = DetailHistoryBauCuaManager::Build(go, listing, animals);
    for (int i = 0; i < RowsPerPage; ++i) {
        // Rows start hidden and are switched on by FillRow once they hold a session. They hang
        // downwards from the top: row 0 sits at 0, row 3 at -3 * RowHeight.
        GameObject* row = Node("Row" + std::to_string(i), content, false);
        row->GetTransform()->SetAnchoredPosition({0, -RowHeight * static_cast<float>(i)});
        auto* l = row->AddComponent<HistoryLineBauCua>();
        l->txtSession = AddText(row, "Session", "");
        l->txtTime = AddText(row, "Time", "");
        l->txtRoom = AddText(row, "Room", "");
        l->txtResult = AddText(row, "Result", "");
        l->txtBetValue = AddText(row, "Bet", "");
        l->txtPrizeValue = AddText(row, "Prize", "");
        l->btnDetailInformation = AddButton(row, "BtnDetail", "Detail");
        l->panelDetail = panel->detailHistory;
        l->panelHistory = listing;
        panel->historyline.emplace_back(row);
    }
    panel->BuildPageBar(go);
    return panel;
}

// Only the panel's own handles are handled here; the cells inside a row are remapped by that row's
// component.
void HistoryBauCua::OnCloned(const Platform::CloneMap& map) {
    map.Remap(contendHistory);
    for (auto& h : historyline) map.Remap(h);
    map.Remap(history);
    map.Remap(detailHistory);
    RemapPageBar(map);
}

std::string HistoryBauCua::Describe() const {
    return std::string(isMox ? "gold" : "coin") + ", page " + std::to_string(currentPosition) + " of " +
           std::to_string(tableCount) + ", " + std::to_string(lsHistory.size()) + " sessions";
}
