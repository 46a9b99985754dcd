/*
 * Shows the Hi-Lo top winners as pages of reusable rows, in a gold or a coin view. Each showing
 * parses the stored answer text into the winner list, counts the pages, colours the rows and then
 * loads the table, with FillRow writing one list entry into one row. A change of money kind flips
 * the shared view flag first and then asks the server for the other list. That flag picks both the
 * cell colours and the stake labels, so it has to match the kind of the list being drawn.
 */
#include "minigames/frame/RankMiniGame.h"

#include "minigames/frame/Cells.h"
#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/RankingLineHiLo.h"
#include "net/rest/ClientMessage.h"
#include "platform/engine/ui/Image.h"

using Platform::GameObject;
using Platform::Handle;
using Platform::Text;

namespace {

constexpr Platform::Color kRankWhite{1, 1, 1, 1};

using Cells::Paint;
using Cells::SetText;

}  // namespace

// Rooms count from 1 and the tables from 0, so the range check must come before the lookup. Room 3
// reads index 2: "50k" in the gold view, "500k" in the coin view.
std::optional<std::string> RankMiniGame::StakeLabel(int32_t roomId, bool gold) {
    static const char* const kCoin[] = {"10k", "100k", "500k", "1M", "5M"};
    static const char* const kGold[] = {"1k", "10k", "50k", "100k", "500k"};
    if (roomId < 1 || roomId > 5) return std::nullopt;
    return std::string((gold ? kGold : kCoin)[roomId - 1]);
}

void RankMiniGame::OnEnable() {
    NewTable();
    ClearTable();
    // ReadAnswer leaves the old list in place when it fails, so the list is emptied here;
    // otherwise winners from an earlier showing would stay. This comes before CountPages because
    // Count() is the size of this list.
    if (typeMinigame == EMiniGame::HiLo && !ReadAnswer(responseText.value_or(""))) lsRankingHiLo.clear();
    CountPages();
    LoadMoney();
    LoadAllTable();
}

// The list is replaced only when the text parses and carries data; on false it is untouched and
// the caller decides what becomes of it.
bool RankMiniGame::ReadAnswer(const std::string& text) {
    auto answer = Platform::Json::Read<ClientMessage<std::vector<HiLoTopAccount>>>(text);
    if (!answer || !answer->Data) return false;
    lsRankingHiLo = std::move(*answer->Data);
    return true;
}

void RankMiniGame::LoadHistoryEvent(int32_t betType) {
    // Kind 1 is gold and any other number counts as coin. The flag is set ahead of the checks
    // below, so the view switches even when no request goes out.
    isMox = betType == 1;
    ShowMoneyKind();
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    if (!connector || typeMinigame != EMiniGame::HiLo) return;  // only Hi-Lo has a top-winner list here
    gm->ShowLoading();
    connector->GetTopWinnersHiLo(gm->CurrencyId, betType, 100, RefetchAnswer());
}

// The index is not checked here, so callers must keep it below Count().
void RankMiniGame::FillRow(GameObject* row, size_t i) {
    auto* line = row->GetComponent<RankingLineHiLo>();
    if (!line) return;
    const HiLoTopAccount& r = lsRankingHiLo[i];
    SetText(line->Time, FormatTime(r.CreatedTime));
    if (r.Type == 1) SetText(line->KindWin, VerrinLocalization::GetTranslationText("sl15"));
    else if (r.Type == 0) SetText(line->KindWin, VerrinLocalization::GetTranslationText("sl16"));
    if (auto label = StakeLabel(r.RoomID, isMox)) SetText(line->Bet, *label);
    // Nicknames are player text, so they are escaped to keep markup in a name from being drawn as
    // formatting.
    SetText(line->Account, Utils::EscapeRichText(r.Nickname));
    SetText(line->Prize, Utils::NumberGroup(r.PrizeValue));
    row->SetActive(true);
}

// In the coin view both colours are white; in the gold view the prize and stake cells stand out
// from the rest.
void RankMiniGame::LoadMoney() {
    ShowMoneyKind();
    const Platform::Color plain = isMox ? _colorNormal : kRankWhite, money = isMox ? _colorGold : kRankWhite;
    for (auto& h : Rankline)
        if (GameObject* row = h.Get())
            if (auto* l = row->GetComponent<RankingLineHiLo>()) {
                Paint({&l->Time, &l->Account, &l->KindWin}, plain);
                Paint({&l->Prize, &l->Bet}, money);
            }
}

RankMiniGame* RankMiniGame::Build(GameObject* parent, const std::string& name) {
    using LayoutKit::AddText;
    using LayoutKit::Node;
    GameObject* go = Node(name, parent, false);
    go->AddComponent<Platform::Image>();
    auto* panel = go->AddComponent<RankMiniGame>();
    GameObject* content = Node("Content", go);
    content->GetTransform()->SetSizeDelta({800, FullHeight});
    panel->contendRank = content->GetTransform();
    // Rows are stacked downwards, row 3 at y = -3 * RowHeight, and start hidden until FillRow
    // activates them.
    for (int i = 0; i < RowsPerPage; ++i) {
        GameObject* row = Node("Row" + std::to_string(i), content, false);
        row->GetTransform()->SetAnchoredPosition({0, -RowHeight * static_cast<float>(i)});
        auto* l = row->AddComponent<RankingLineHiLo>();
        l->Time = AddText(row, "Time", "");
        l->Account = AddText(row, "Account", "");
        l->Bet = AddText(row, "Bet", "");
        l->Prize = AddText(row, "Prize", "");
        l->KindWin = AddText(row, "KindWin", "");
        panel->Rankline.emplace_back(row);
    }
    panel->BuildPageBar(go);
    return panel;
}

// Every row handle needs remapping, or a cloned panel would go on writing into the rows it was
// copied from.
void RankMiniGame::OnCloned(const Platform::CloneMap& map) {
    map.Remap(contendRank);
    for (auto& h : Rankline) map.Remap(h);
    RemapPageBar(map);
}

std::string RankMiniGame::Describe() const {
    return std::string(isMox ? "gold" : "coin") + ", page " + std::to_string(currentPosition) + " of " +
           std::to_string(tableCount) + ", " + std::to_string(lsRankingHiLo.size()) + " winners";
}
