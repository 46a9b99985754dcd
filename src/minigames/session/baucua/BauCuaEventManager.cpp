/*
 * Keeps one chosen day and draws its ranking into a fixed set of rows. Start sets the day from the
 * clock and the picker's callback replaces it; both then go through OnClickRank, which shows the
 * ranking tab and has MapDataRank send the request. The date must therefore be stored before that
 * call. A ticket ties each answer to its request, so a slow answer for an earlier day cannot
 * overwrite the rows of a later one.
 */
#include "minigames/session/baucua/BauCuaEventManager.h"

#include <ctime>

#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/Cells.h"
#include "minigames/frame/taixiu/TaixiuBXHEvent.h"
#include "platform/engine/ui/Image.h"

using Cells::SetShown;
using Platform::GameObject;
using Platform::Handle;

void BauCuaEventManager::Start() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts from 0 and tm_year from 1900, so March 2024 is held as 2 and 124 before these
    // additions.
    _day = local.tm_mday, _month = local.tm_mon + 1, _year = local.tm_year + 1900;
    date = TaixiuBXHEvent::QueryDate(_day, _month, _year);
    Handle<BauCuaEventManager> self(this);
    if (Calendar* c = calendar.Get()) {
        c->Init();
        c->SetDay(_day, _month, _year);  // the picker shows the board's today
        // The picker keeps this callback, so it looks the board up through a handle on each pick
        // and does nothing once the board is gone.
        c->CallWhenChooseDay = [self](int day, int month, int year) {
            if (auto* p = self.Get()) p->LoadWhenChooseDay(day, month, year);
        };
    }
    OnClickRank();
    LayoutKit::Bind(this, BtnGuide, &BauCuaEventManager::OnClickGuide);
    LayoutKit::Bind(this, BtnRank, &BauCuaEventManager::OnClickRank);
}

void BauCuaEventManager::OnDisable() {
    if (Calendar* c = calendar.Get()) c->Close();
    ask_.Close();
}

void BauCuaEventManager::OnClickRank() {
    SetShown(PanelGuide, false);
    SetShown(PanelRank, true);
    // The open tab's button is switched off, so pressing it again cannot send a second request for
    // the same day.
    if (auto* b = BtnRank.Get()) b->SetInteractable(false);
    if (auto* b = BtnGuide.Get()) b->SetInteractable(true);
    MapDataRank();
}

void BauCuaEventManager::OnClickGuide() {
    SetShown(PanelGuide, true);
    SetShown(PanelRank, false);
    if (auto* b = BtnRank.Get()) b->SetInteractable(true);
    if (Calendar* c = calendar.Get()) c->Close();
    if (auto* b = BtnGuide.Get()) b->SetInteractable(false);
}

void BauCuaEventManager::LoadWhenChooseDay(int day, int month, int year) {
    _day = day, _month = month, _year = year;
    date = TaixiuBXHEvent::QueryDate(day, month, year);
    OnClickRank();
}

void BauCuaEventManager::MapDataRank() {
    // Every row is set back before the request. An answer of four entries then fills rows 0 to 3
    // and leaves the others as Init left them.
    for (auto& h : BauCuaRankEntries)
        if (auto* row = h.Get()) row->Init();
    _rowsFilled = 0;
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    if (!connector) return;
    const auto ticket = ask_.Send(*this);
    Handle<BauCuaEventManager> self(this);
    connector->GetEventRankBauCua(date, TopCount, [self, ticket](const std::vector<BauCuaEventRankModel>& list) {
        BauCuaEventManager* p = self.Get();
        // p is used unchecked below, so this test also has to stop the null passed for a board
        // that is gone.
        if (!BoardAsk::Takes(p ? &p->ask_ : nullptr, ticket)) return;  // an earlier day
        // Bounded by both sizes: entries beyond the built rows are dropped.
        for (size_t i = 0; i < list.size() && i < p->BauCuaRankEntries.size(); ++i)
            if (auto* row = p->BauCuaRankEntries[i].Get()) {
                row->MapData(list[i]);
                ++p->_rowsFilled;
            }
    });
}

BauCuaEventManager* BauCuaEventManager::Build(GameObject* parent, const std::string& name) {
    using LayoutKit::AddButton;
    using LayoutKit::AddText;
    using LayoutKit::Node;
    GameObject* go = Node(name, parent, false);
    go->AddComponent<Platform::Image>();
    auto* board = go->AddComponent<BauCuaEventManager>();
    board->BtnRank = AddButton(go, "BtnRank", "Ranking");
    board->BtnGuide = AddButton(go, "BtnGuide", "Guide");
    board->calendar = Calendar::Build(go);
    AddButton(go, "BtnClose", "X")->OnClick().AddListener(board, [self = Handle<GameObject>(go)] {
        if (auto* g = self.Get()) g->SetActive(false);
    });
    GameObject* guide = Node("PanelGuide", go, false);
    AddText(guide, "Text", "Play gold sessions during the event to climb the day's ranking.");
    board->PanelGuide = guide;
    GameObject* ranking = Node("PanelRank", go);
    board->PanelRank = ranking;
    for (int i = 0; i < Rows; ++i) {
        GameObject* row = Node("Row" + std::to_string(i), ranking);
        auto* entry = row->AddComponent<BauCuaRankEntry>();
        entry->TxtStt = AddText(row, "TxtStt", "");
        entry->TxtAccount = AddText(row, "TxtAccount", "");
        entry->TxtFish = AddText(row, "TxtFish", "");
        entry->TxtTurn = AddText(row, "TxtTurn", "");
        entry->TxtTotalWin = AddText(row, "TxtTotalWin", "");
        entry->TxtTotelBet = AddText(row, "TxtTotelBet", "");
        entry->TxtSession = AddText(row, "TxtSession", "");
        entry->TxtPrize = AddText(row, "TxtPrize", "");
        board->BauCuaRankEntries.emplace_back(entry);
    }
    return board;
}

void BauCuaEventManager::OnCloned(const Platform::CloneMap& map) {
    // Every handle to a part of the board is remapped, so that a copy drives its own tabs, rows
    // and picker; a new handle field needs its line here.
    map.Remap(BtnRank);
    map.Remap(BtnGuide);
    map.Remap(PanelRank);
    map.Remap(PanelGuide);
    for (auto& h : BauCuaRankEntries) map.Remap(h);
    map.Remap(calendar);
}

std::string BauCuaEventManager::Describe() const {
    return "date " + date + ", " + std::to_string(_rowsFilled) + " rows";
}
