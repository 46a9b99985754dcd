/*
 * Fills the chest window's ranking and history tabs from server answers and switches between them
 * and the guide. Showing the window runs ChooseChest, which marks the chest button and asks for
 * that type's ranking; the history button asks for the player's own chests. Both requests take a
 * ticket from the shared ask_, and the callbacks draw only if that ticket is still the current
 * one. A tab is switched when its answer arrives, not when it is tapped, except for the guide,
 * which needs no request.
 */
#include "minigames/frame/taixiu/LuckyDiceChestEvent.h"

#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/taixiu/ScrollList.h"
#include "platform/engine/ui/Image.h"

using Platform::Button;
using Platform::GameObject;
using Platform::Handle;

namespace {

::Connector* RestClient() {
    // Null while there is no GameManager or it has no connector; the callers then return before
    // sending and leave the tab as it is.
    auto gm = GameManager::Instance();
    return gm ? gm->Connector.Get() : nullptr;
}

}  // namespace

void LuckyDiceChestEvent::Start() {
    LayoutKit::Bind(this, BtnHistory, &LuckyDiceChestEvent::ShowHistory);
    LayoutKit::Bind(this, BtnGuide, &LuckyDiceChestEvent::ShowGuide);
    Handle<LuckyDiceChestEvent> self(this);
    // Index -1 stands for the ranking tab. It is resolved to _prizeId at the tap, not here, so the
    // tab reopens whichever type was chosen last.
    auto choose = [&](const Handle<Button>& button, int index) {
        if (Button* b = button.Get()) b->OnClick().AddListener(this, [self, index] {
            if (auto* w = self.Get()) w->ChooseChest(index < 0 ? w->_prizeId : index);
        });
    };
    choose(BtnRanking, -1);
    for (size_t j = 0; j < BtnChests.size(); ++j) choose(BtnChests[j], static_cast<int>(j));
}

// Runs at each showing, so the ranking is asked for again and not kept from the last time.
void LuckyDiceChestEvent::OnEnable() { ChooseChest(_prizeId); }

void LuckyDiceChestEvent::OnDisable() { ask_.Close(); }

// Compares the panels by object, so page has to be one of the three handles in the table for a tab
// to be chosen. Making the chosen tab's button inert also stops it from sending its request again.
void LuckyDiceChestEvent::ShowOnly(const Handle<GameObject>& page) {
    const std::pair<const Handle<GameObject>*, const Handle<Button>*> tabs[] = {
        {&PanelHistory, &BtnHistory}, {&PanelRanking, &BtnRanking}, {&PanelGuide, &BtnGuide}};
    for (auto [panel, button] : tabs) {
        const bool chosen = panel->Get() == page.Get();
        if (auto* go = panel->Get()) go->SetActive(chosen);
        if (auto* b = button->Get()) b->SetInteractable(!chosen);
    }
}

// Buttons count from 0 and chest types from 1: index 2 makes the third button inert, and
// ShowRanking asks for type 3.
void LuckyDiceChestEvent::ChooseChest(int index) {
    _prizeId = index;
    for (size_t j = 0; j < BtnChests.size(); ++j)
        if (Button* b = BtnChests[j].Get()) b->SetInteractable(static_cast<int>(j) != index);
    ShowRanking();
}

void LuckyDiceChestEvent::ShowRanking() {
    ::Connector* connector = RestClient();
    if (!connector) return;
    // The rows of the chest type shown before go: they are not the chosen type's.
    _chestRankingElements.HideAll();
    TaiXiuLists::SetListHeight(RankingContent.Get(), 0);
    // Taken after the early return, so a ticket is opened only when a request really follows. The
    // same ask_ serves the history, so tapping that tab meanwhile makes this ticket stale.
    const auto ticket = ask_.Send(*this);
    Handle<LuckyDiceChestEvent> self(this);
    connector->GetTopEventChest(
        _prizeId + 1,
        [self, ticket](const std::optional<std::vector<TopEventChestModel>>& list) {
            LuckyDiceChestEvent* w = self.Get();
            // Takes also gets the case of a destroyed window, as a null pointer, so w may be used
            // freely after this test.
            if (!BoardAsk::Takes(w ? &w->ask_ : nullptr, ticket)) return;  // an earlier chest type or tab
            w->ShowOnly(w->PanelRanking);
            w->_chestRankingElements.HideAll();
            // An answer without a list counts as an empty ranking: the tab is still shown, with no
            // rows and height 0.
            const size_t n = list ? list->size() : 0;
            for (size_t i = 0; i < n; ++i)
                if (ChestRankingElement* row = w->GetRankingObj()) row->Show((*list)[i]);
            // Ranking rows have a fixed height and no gap, so ten entries make the content 360
            // high.
            TaiXiuLists::SetListHeight(w->RankingContent.Get(), RankingRowHeight * static_cast<float>(n));
        },
        [self, ticket](const std::string& text) {
            LuckyDiceChestEvent* w = self.Get();
            BoardAsk::Failed(w ? &w->ask_ : nullptr, ticket, text);
        });
}

void LuckyDiceChestEvent::ShowHistory() {
    ::Connector* connector = RestClient();
    if (!connector) return;
    // Unlike the ranking, the old history rows stay until the answer comes, since they do not
    // depend on the chosen chest type.
    const auto ticket = ask_.Send(*this);
    Handle<LuckyDiceChestEvent> self(this);
    connector->GetEventChestHistory(
        [self, ticket](const std::optional<EventChestAccountModel>& account) {
            LuckyDiceChestEvent* w = self.Get();
            if (!BoardAsk::Takes(w ? &w->ask_ : nullptr, ticket)) return;
            // The total restarts with every answer; otherwise the heights of the previous list
            // would be added to the new one.
            w->_historyHeight = 0;
            w->ShowOnly(w->PanelHistory);
            w->_chestHistoryElements.HideAll();
            if (account)
                for (const EventChestModel& chest : account->ListChest)
                    if (ChestHistoryElement* row = w->GetHistoryObj()) {
                        // Show reports the row's height through this reference, as rows differ in
                        // their number of lines. Two rows of 40 and 60 give 42 + 62 = 104.
                        float height = 0;
                        row->Show(chest, height);
                        w->_historyHeight += height + HistoryRowGap;
                    }
            TaiXiuLists::SetListHeight(w->HistoryContent.Get(), w->_historyHeight);
        },
        [self, ticket](const std::string& text) {
            LuckyDiceChestEvent* w = self.Get();
            BoardAsk::Failed(w ? &w->ask_ : nullptr, ticket, text);
        });
}

void LuckyDiceChestEvent::ShowGuide() { ShowOnly(PanelGuide); }

// Takes a row from the pool, with the hidden template row as its model. The result can be null, so
// the callers test it before filling.
ChestHistoryElement* LuckyDiceChestEvent::GetHistoryObj() {
    ChestHistoryElement* templ = HistoryElement.Get();
    GameObject* row = _chestHistoryElements.Get(templ ? templ->GetGameObject() : nullptr, false);
    return row ? row->GetComponent<ChestHistoryElement>() : nullptr;
}

ChestRankingElement* LuckyDiceChestEvent::GetRankingObj() {
    ChestRankingElement* templ = RankingElement.Get();
    GameObject* row = _chestRankingElements.Get(templ ? templ->GetGameObject() : nullptr, false);
    return row ? row->GetComponent<ChestRankingElement>() : nullptr;
}

// ---- layout ----

LuckyDiceChestEvent* LuckyDiceChestEvent::Build(GameObject* parent, std::vector<Platform::SpritePtr> chests,
                                                std::vector<std::string> gifts, const std::string& name) {
    using LayoutKit::AddButton;
    using LayoutKit::AddText;
    using LayoutKit::Node;
    // Built hidden, so the ranking request made in OnEnable waits until the window is first shown,
    // when the templates and handles set below are in place.
    GameObject* go = Node(name, parent, false);
    go->AddComponent<Platform::Image>();
    auto* w = go->AddComponent<LuckyDiceChestEvent>();
    w->BtnRanking = AddButton(go, "BtnRanking", "Ranking");
    w->BtnHistory = AddButton(go, "BtnHistory", "My chests");
    w->BtnGuide = AddButton(go, "BtnGuide", "Guide");
    // Closing hides the window and does not destroy it; OnDisable then closes the pending ask, and
    // the chosen type is kept for the next showing.
    AddButton(go, "BtnClose", "X")->OnClick().AddListener(w, [self = Handle<GameObject>(go)] {
        if (auto* g = self.Get()) g->SetActive(false);
    });
    GameObject* types = Node("Chests", go);
    for (size_t j = 0; j < chests.size(); ++j) {
        Button* b = AddButton(types, "BtnChest" + std::to_string(j + 1), "");
        b->GetComponent<Platform::Image>()->SetSprite(chests[j]);
        w->BtnChests.emplace_back(b);
    }

    GameObject* ranking = Node("PanelRanking", go, false);
    w->PanelRanking = ranking;
    // The gap of 0 here and HistoryRowGap below must agree with the height sums in ShowRanking and
    // ShowHistory, or the scroll area would not fit its rows.
    GameObject* rankingContent = TaiXiuLists::ScrollColumn(ranking, 0);
    w->RankingContent = rankingContent->GetTransform();
    GameObject* rankRow = Node("Line", rankingContent, false);
    rankRow->GetTransform()->SetSizeDelta({700, RankingRowHeight});
    auto* rank = rankRow->AddComponent<ChestRankingElement>();
    rank->TxtTime = AddText(rankRow, "TxtTime", "");
    rank->TxtNickname = AddText(rankRow, "TxtNickname", "");
    rank->ImgChessType = Node("ImgChessType", rankRow)->AddComponent<Platform::Image>();
    rank->TxtPrize = AddText(rankRow, "TxtPrize", "");
    // Copied here because the history template still needs both vectors; it takes them by move
    // further down, so nothing after that point may read chests or gifts.
    rank->ChestSprites = chests;
    rank->SpecialGift = gifts;
    w->RankingElement = rank;

    GameObject* history = Node("PanelHistory", go, false);
    w->PanelHistory = history;
    GameObject* historyContent = TaiXiuLists::ScrollColumn(history, HistoryRowGap);
    w->HistoryContent = historyContent->GetTransform();
    GameObject* historyRow = Node("Line", historyContent, false);
    // The template has no height of its own, as a history row's height depends on the chest it
    // shows.
    historyRow->GetTransform()->SetSizeDelta({700, 0});
    auto* row = historyRow->AddComponent<ChestHistoryElement>();
    row->TxtId = AddText(historyRow, "TxtId", "");
    row->ImgChessType = Node("ImgChessType", historyRow)->AddComponent<Platform::Image>();
    row->TxtSession = AddText(historyRow, "TxtSession", "");
    row->TxtSession->GetTransform()->SetSizeDelta({120, 30});
    row->TxtTotalBet = AddText(historyRow, "TxtTotalBet", "");
    row->TxtTime = AddText(historyRow, "TxtTime", "");
    row->TxtStatus = AddText(historyRow, "TxtStatus", "");
    row->TxtPrize = AddText(historyRow, "TxtPrize", "");
    row->ChestSprites = std::move(chests);
    row->SpecialGift = std::move(gifts);
    w->HistoryElement = row;

    GameObject* guide = Node("PanelGuide", go, false);
    AddText(guide, "Text", "Play gold sessions to win chests. Tap a chest to open it: its prize is paid when its time is up.");
    w->PanelGuide = guide;
    return w;
}

void LuckyDiceChestEvent::OnCloned(const Platform::CloneMap& map) {
    for (auto* h : {&BtnHistory, &BtnRanking, &BtnGuide}) map.Remap(*h);
    for (auto* h : {&PanelHistory, &PanelRanking, &PanelGuide}) map.Remap(*h);
    map.Remap(HistoryContent);
    map.Remap(RankingContent);
    map.Remap(HistoryElement);
    map.Remap(RankingElement);
    for (auto& h : BtnChests) map.Remap(h);
    // The rows already pooled are remapped as well, so that a cloned window does not fill the rows
    // of the window it came from.
    for (auto& h : _chestHistoryElements.items) map.Remap(h);
    for (auto& h : _chestRankingElements.items) map.Remap(h);
}

std::string LuckyDiceChestEvent::Describe() const {
    const bool history = PanelHistory && PanelHistory->ActiveSelf(), guide = PanelGuide && PanelGuide->ActiveSelf();
    // The ranking is the fallback, so it is also the name given before the first answer has shown
    // a panel. The chest type is printed from 1, as in the request.
    const char* tab = history ? "history" : guide ? "guide" : "ranking";
    return std::string(tab) + ", chest type " + std::to_string(_prizeId + 1) + ", " +
           std::to_string((history ? _chestHistoryElements : _chestRankingElements).Shown()) + " rows";
}
