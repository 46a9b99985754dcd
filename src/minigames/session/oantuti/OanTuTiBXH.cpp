/*
 * Fills the ranking board. Enabling it or clicking a kind button leads to LoadHistory, which
 * clears the board, asks the connector for the top list of the window's current mode and hands the
 * answer to MappingDS. MappingDS takes its lines from a pool in which an inactive object means a
 * free row, so hiding the rows is also what gives them back.
 */
#include "minigames/session/oantuti/OanTuTiBXH.h"

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "minigames/frame/Cells.h"
#include "minigames/session/oantuti/OanTuTiManager.h"
#include "minigames/session/oantuti/OttBind.h"
#include "minigames/session/oantuti/OttPlainText.h"
#include "platform/engine/ui/Image.h"

void OanTuTiBXH::Start() {
    OttBind::Bind(this, btnCoin, &OanTuTiBXH::LoadHistory, BET_TYPE::COIN);
    OttBind::Bind(this, btnGold, &OanTuTiBXH::LoadHistory, BET_TYPE::GOLD);
}

void OanTuTiBXH::OnEnable() {
    OanTuTiManager* window = OanTuTiManager::Instance.Get();
    const bool arena = window && window->ModeGame() == OTT_MODE::ARENA;
    Cells::SetText(txtHeaderTotalWin, arena ? "CÚP THẮNG" : "THẮNG/TỔNG");
    LoadHistory(window ? window->BetType() : BET_TYPE::GOLD);
}

void OanTuTiBXH::OnDisable() { HideRows(); }

void OanTuTiBXH::HideRows() {
    for (auto& h : _pool)
        if (h) h->GetGameObject()->SetActive(false);
}

void OanTuTiBXH::LoadHistory(BET_TYPE betType) {
    HideRows();
    const bool gold = betType == BET_TYPE::GOLD;
    // The button of the kind being loaded is disabled, so a click can only switch to the other
    // kind.
    if (auto* b = btnGold.Get()) b->SetInteractable(!gold);
    if (auto* b = btnCoin.Get()) b->SetInteractable(gold);
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    // Leaves before ShowLoading, as no answer would come to hide it again.
    if (!connector || !gm->AccountInfo) return;
    gm->ShowLoading();
    // The answer may arrive after the board is gone, so it holds a handle and checks it; the
    // loading display is hidden either way.
    Platform::Handle<OanTuTiBXH> self(this);
    auto answer = [self](const std::optional<std::vector<TopAccountModel>>& rows) {
        // An answer without its list shows an empty board.
        if (auto* board = self.Get()) board->MappingDS(rows ? *rows : std::vector<TopAccountModel>{});
        if (auto gm = GameManager::Instance()) gm->HideLoading();
    };
    OanTuTiManager* window = OanTuTiManager::Instance.Get();
    const int32_t currency = gm->AccountInfo->CurrencyID, kind = static_cast<int32_t>(betType);
    if (window && window->ModeGame() == OTT_MODE::ARENA)
        connector->GetTopArenaOanTuTi(currency, kind, TopCount, answer, [](const std::string&) {});
    else
        connector->GetTopAccountOanTuTi(currency, kind, TopCount, answer, [](const std::string&) {});
}

// Pool order is creation order, so after HideRows the rows come out in the same order as the last
// time. The sample is cloned only when no inactive row is left.
OanTuTiLineRank* OanTuTiBXH::GetDaiLyObject() {
    for (auto& h : _pool)
        if (h && !h->GetGameObject()->ActiveSelf()) {
            h->GetGameObject()->SetActive(true);
            return h.Get();
        }
    Platform::GameObject* sample = lineHistorySample.Get();
    Platform::Transform* content = Historycontent.Get();
    if (!sample || !content) return nullptr;
    Platform::GameObject* copy = Platform::Instantiate(sample, content->GetGameObject());
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    auto* row = copy->GetComponent<OanTuTiLineRank>();
    if (!row) return nullptr;
    _pool.emplace_back(row);
    copy->SetActive(true);
    return row;
}

void OanTuTiBXH::MappingDS(const std::vector<TopAccountModel>& rows) {
    // The width is kept and the height follows the list: 3 rows give 120 units, an empty list
    // gives 0.
    if (auto* content = Historycontent.Get())
        content->SetSizeDelta({content->SizeDelta().x, RowHeight * static_cast<float>(rows.size())});
    for (size_t i = 0; i < rows.size(); ++i) {
        OanTuTiLineRank* line = GetDaiLyObject();
        if (!line) return;
        if (auto* background = line->GetComponent<Platform::Image>()) background->SetColor(i % 2 == 0 ? EvenRow : OddRow);
        const TopAccountModel& r = rows[i];
        Cells::SetText(line->txtSTT, std::to_string(r.Position));
        // Other players' names: their markup is taken out before a rich-text cell shows them.
        OttPlainText::Set(line->txtAccount, r.Nickname);
        // Shows wins over matches played: 7 wins and 3 losses read "7/10". The sum is made in 64
        // bits, so two large counts do not overflow.
        Cells::SetText(line->txtWinRate, std::to_string(r.WinCount) + "/" + std::to_string(int64_t{r.WinCount} + r.LoseCount));
        Cells::SetText(line->txtWinMoney, Utils::NumberGroup(r.Profit));
    }
}

size_t OanTuTiBXH::ShownRows() const {
    size_t n = 0;
    for (auto& h : _pool) n += h && h->GetGameObject()->ActiveSelf();
    return n;
}

void OanTuTiBXH::OnCloned(const Platform::CloneMap& map) {
    map.Remap(Historycontent);
    map.Remap(lineHistorySample);
    map.Remap(btnGold);
    map.Remap(btnCoin);
    map.Remap(txtHeaderTotalWin);
    for (auto& h : _pool) map.Remap(h);
}

std::string OanTuTiBXH::Describe() const { return std::to_string(ShownRows()) + " rows"; }
