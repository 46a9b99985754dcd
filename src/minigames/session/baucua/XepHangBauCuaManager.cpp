/*
 * Fills a fixed set of row objects from a list of winners. The list comes either from
 * responseText, consumed in OnEnable, or from the answer to LoadRankEvent, and both go through
 * ReadAnswer. Both paths also hide the rows before LoadRank, which only turns rows on. Build
 * creates the rows and buttons, and Start binds the buttons.
 */
#include "minigames/session/baucua/XepHangBauCuaManager.h"

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/Cells.h"
#include "minigames/frame/TopWinnerButtons.h"
#include "minigames/frame/taixiu/RankTaiXiu.h"
#include "net/rest/ClientMessage.h"
#include "platform/engine/ui/Image.h"

using Cells::Write;
using Platform::GameObject;
using Platform::Handle;

// Every "<...>" span removed, until none is left, so that pieces cannot join into a new tag.
std::string XepHangBauCuaManager::StripMarkup(std::string text) {
    // Each pass cuts from the first '<' to the next '>': "<b>Tom</b>" becomes "Tom</b>", then
    // "Tom". Every cut shortens the text, so the loop ends. A '<' with no '>' after it stays, as
    // in "a<3".
    for (;;) {
        const size_t open = text.find('<');
        const size_t close = open == std::string::npos ? open : text.find('>', open);
        if (close == std::string::npos) return text;
        text.erase(open, close - open + 1);
    }
}

void XepHangBauCuaManager::Start() { TopWinnerButtons::Bind(*this, btnXu, btnMox, btnClose); }

void XepHangBauCuaManager::OnEnable() {
    ClearRankTable();
    // An unreadable answer empties the list, so winners from an earlier showing do not pass for
    // the new ones. With no answer waiting, the list held is kept.
    if (responseText && !ReadAnswer(*responseText)) lsAccountTop.clear();
    responseText.reset();  // read once: later showings redraw the list held
    LoadRank();
}

bool XepHangBauCuaManager::ReadAnswer(const std::string& text) {
    auto answer = Platform::Json::Read<ClientMessage<std::vector<TopAccountBauCua>>>(text);
    // Fails before the list is touched, both for unreadable text and for an answer without data;
    // the callers decide to clear it.
    if (!answer || !answer->Data) return false;
    lsAccountTop = std::move(*answer->Data);
    return true;
}

void XepHangBauCuaManager::ClearRankTable() {
    for (auto& h : lsRank) Cells::SetShown(h, false);
}

void XepHangBauCuaManager::ShowMoneyKind() { TopWinnerButtons::ShowMoneyKind(btnXu, btnMox, isMox); }

void XepHangBauCuaManager::LoadRank() {
    ShowMoneyKind();
    const Platform::Color white{1, 1, 1, 1};
    const Platform::Color plain = isMox ? moxTextNameAndRank : white, money = isMox ? moxTextMoney : white;
    size_t shown = 0;
    // Stops at the shorter of the two lists: 3 winners fill 3 of the 10 rows, and 12 winners show
    // the first 10.
    for (size_t i = 0; i < lsAccountTop.size() && i < lsRank.size(); ++i) {
        GameObject* row = lsRank[i].Get();
        auto* line = row ? row->GetComponent<RankTaiXiu>() : nullptr;
        if (!line) continue;
        const TopAccountBauCua& r = lsAccountTop[i];
        // The name text takes markup: another player's nickname must not carry any.
        Write(line->nameAccount, StripMarkup(r.Nickname), plain);
        Write(line->rank, std::to_string(i + 1), plain);
        Write(line->money, Utils::NumberGroup(r.PrizeValue), money);
        row->SetActive(true);
        ++shown;
    }
    // Height follows the rows really shown, while the width is kept: 10 rows give 32 * 10 + 6 =
    // 326, and no rows give 6.
    if (auto* rect = contendHistory.Get())
        rect->SetSizeDelta({rect->SizeDelta().x, RowHeight * static_cast<float>(shown) + Padding});
}

void XepHangBauCuaManager::LoadRankEvent(int32_t typebet) {
    isMox = typebet == 1;
    ShowMoneyKind();
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    if (!connector) return;
    gm->ShowLoading();
    // Numbers each fetch so that a late answer can be told apart. If coin is asked as 1 and gold
    // as 2, the coin answer finds _request at 2 and is dropped.
    const uint64_t request = ++_request;
    Handle<XepHangBauCuaManager> self(this);
    connector->GetTopWinCrabFish(gm->CurrencyId, typebet, 10, [self, request](const std::string& text) {
        // Comes before the checks below, so the loading display is also taken down for an answer
        // that is dropped or whose panel is gone.
        if (auto gm = GameManager::Instance()) gm->HideLoading();
        XepHangBauCuaManager* p = self.Get();
        if (!p || request != p->_request) return;  // not the latest money kind asked for
        if (!p->ReadAnswer(text)) p->lsAccountTop.clear();  // never the other kind's winners
        p->ClearRankTable();
        p->LoadRank();
    });
}

XepHangBauCuaManager* XepHangBauCuaManager::Build(GameObject* parent, const std::string& name) {
    using LayoutKit::AddButton;
    using LayoutKit::AddText;
    using LayoutKit::Node;
    GameObject* go = Node(name, parent, false);
    go->AddComponent<Platform::Image>();
    auto* panel = go->AddComponent<XepHangBauCuaManager>();
    GameObject* content = Node("Content", go);
    content->GetTransform()->SetSizeDelta({500, Padding});
    panel->contendHistory = content->GetTransform();
    for (int i = 0; i < Rows; ++i) {
        GameObject* row = Node("Row" + std::to_string(i), content, false);
        // Rows are placed by hand at RowHeight steps downwards: row 0 at 0, row 3 at -96.
        // LoadRank's height sum relies on the same step.
        row->GetTransform()->SetAnchoredPosition({0, -RowHeight * static_cast<float>(i)});
        // LoadRank finds the texts through this component and passes over a row that lacks it.
        auto* line = row->AddComponent<RankTaiXiu>();
        line->rank = AddText(row, "Rank", "");
        line->nameAccount = AddText(row, "Name", "");
        line->money = AddText(row, "Money", "");
        panel->lsRank.emplace_back(row);
    }
    panel->btnMox = AddButton(go, "BtnMox", "Gold");
    panel->btnXu = AddButton(go, "BtnXu", "Coin");
    panel->btnClose = AddButton(go, "BtnClose", "X");
    return panel;
}

void XepHangBauCuaManager::OnCloned(const Platform::CloneMap& map) {
    map.Remap(contendHistory);
    for (auto& h : lsRank) map.Remap(h);
    for (auto* h : {&btnXu, &btnMox, &btnClose}) map.Remap(*h);
}

std::string XepHangBauCuaManager::Describe() const {
    return std::string(isMox ? "gold" : "coin") + ", " + std::to_string(lsAccountTop.size()) + " winners";
}
