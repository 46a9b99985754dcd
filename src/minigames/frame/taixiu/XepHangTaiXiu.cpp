/*
 * Draws the ranking from an answer text into a fixed set of prepared rows. Enabling draws
 * responseText; a money-kind change refetches and draws the new answer through the same Draw.
 * IsGold chooses the colours and buttons and is not read from the text, so it has to match the
 * text before drawing. Rows are reused, never created while drawing: they are hidden first, then
 * filled and shown one by one.
 */
#include "minigames/frame/taixiu/XepHangTaiXiu.h"

#include "minigames/frame/Cells.h"
#include "minigames/frame/TopWinnerButtons.h"
#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/taixiu/RankTaiXiu.h"
#include "net/rest/ClientMessage.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"

using Platform::GameObject;
using Platform::Handle;

namespace {

constexpr Platform::Color kRankWhite{1, 1, 1, 1};

using Cells::Write;

}  // namespace

void XepHangTaiXiu::Start() { TopWinnerButtons::Bind(*this, btnXu, btnMox, btnClose); }

void XepHangTaiXiu::OnEnable() { Draw(responseText.value_or("")); }

void XepHangTaiXiu::Draw(const std::string& text) {
    auto answer = Platform::Json::Read<ClientMessage<std::vector<TaiXiuTopAccounts>>>(text);
    bool drawn = false;
    if (answer && answer->Data) {
        lsAccountTop = std::move(*answer->Data);
        // Hidden before filling, so a list shorter than the last one leaves no old rows below it.
        // An empty list counts as drawn and gives no message.
        ClearRankTable();
        drawn = LoadRank();
    }
    if (drawn) return;
    // Needed a second time because LoadRank can fail midway, with the rows before the failing one
    // already shown.
    ClearRankTable();
    if (auto gm = GameManager::Instance()) gm->ShowMessage(VerrinLocalization::GetTranslationText("me33"), MessageSeconds);
}

void XepHangTaiXiu::ShowMoneyKind() { TopWinnerButtons::ShowMoneyKind(btnXu, btnMox, IsGold); }

// Fails before touching a row when the list is too long, or at the first row whose object or
// RankTaiXiu is gone. The place is the index plus one, so the list must come already ranked.
bool XepHangTaiXiu::LoadRank() {
    ShowMoneyKind();
    if (lsAccountTop.size() > lsRank.size()) return false;
    const Platform::Color plain = IsGold ? goldTextNameAndRank : kRankWhite, amount = IsGold ? goldTextMoney : kRankWhite;
    for (size_t i = 0; i < lsAccountTop.size(); ++i) {
        GameObject* go = lsRank[i].Get();
        RankTaiXiu* line = go ? go->GetComponent<RankTaiXiu>() : nullptr;
        if (!line) return false;
        const TaiXiuTopAccounts& r = lsAccountTop[i];
        Write(line->nameAccount, r.Nickname, plain);
        Write(line->rank, std::to_string(i + 1), plain);
        Write(line->money, Utils::NumberShortK(r.PrizeValue), amount);
        go->SetActive(true);
    }
    return true;
}

// The kind and its buttons switch at once, before the answer and even when there is no connector.
// The answer is not stored in responseText, so the next enable draws whatever that holds.
void XepHangTaiXiu::LoadRankEvent(int32_t typebet) {
    IsGold = typebet == 1;
    ShowMoneyKind();
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    if (!connector) return;
    gm->ShowLoading();
    // Each refetch takes a new number. After taps 1 and 2, answer 1 finds _request at 2 and
    // returns before HideLoading, which is left to answer 2.
    const uint64_t request = ++_request;
    Handle<XepHangTaiXiu> self(this);
    connector->GetRankTaiXiu(gm->CurrencyId, typebet, Lines, [self, request](const std::string& text) {
        XepHangTaiXiu* p = self.Get();
        if (!p || request != p->_request) return;  // not the latest money kind asked for
        if (text.empty())
            p->ClearRankTable();
        else
            p->Draw(text);
        if (auto gm = GameManager::Instance()) gm->HideLoading();
    });
}

void XepHangTaiXiu::ClearRankTable() {
    for (auto& line : lsRank)
        if (auto* go = line.Get()) go->SetActive(false);
}

XepHangTaiXiu* XepHangTaiXiu::Build(GameObject* parent, const std::string& name) {
    using LayoutKit::AddText;
    GameObject* go = LayoutKit::Node(name, parent, false);
    go->AddComponent<Platform::Image>();
    auto* panel = go->AddComponent<XepHangTaiXiu>();
    GameObject* content = LayoutKit::Node("Content", go);
    for (int i = 0; i < Lines; ++i) {
        GameObject* row = LayoutKit::Node("Line" + std::to_string(i), content, false);
        // Rows go downwards 35 apart: the first at 0, the tenth at -315.
        row->GetTransform()->SetAnchoredPosition({0, -35.f * static_cast<float>(i)});
        auto* line = row->AddComponent<RankTaiXiu>();
        line->rank = AddText(row, "Rank", "");
        line->nameAccount = AddText(row, "NameAccount", "");
        line->money = AddText(row, "Money", "");
        // The number of rows added here is the limit LoadRank checks a list against.
        panel->lsRank.emplace_back(row);
    }
    panel->btnMox = LayoutKit::AddButton(go, "BtnMox", "Gold");
    panel->btnXu = LayoutKit::AddButton(go, "BtnXu", "Coin");
    panel->btnClose = LayoutKit::AddButton(go, "BtnClose", "X");
    return panel;
}

void XepHangTaiXiu::OnCloned(const Platform::CloneMap& map) {
    for (auto& h : lsRank) map.Remap(h);
    for (auto* h : {&btnXu, &btnMox, &btnClose}) map.Remap(*h);
}

std::string XepHangTaiXiu::Describe() const {
    int shown = 0;
    // Counts rows by their own active flag, so the number holds even while the panel itself is
    // hidden.
    for (auto& line : lsRank) shown += line && line->ActiveSelf() ? 1 : 0;
    return std::string(IsGold ? "gold" : "coin") + ", " + std::to_string(shown) + " lines";
}
