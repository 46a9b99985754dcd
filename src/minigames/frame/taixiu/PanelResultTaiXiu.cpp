/*
 * Shows one finished session: its dice, the winning side and the bets of both sides in gold or
 * coin. The dice come from the local _lsGameHistory, while the bets are fetched for each session
 * and currency. Open, the arrows and the currency buttons lead through Find to LoadResult, which
 * draws the dice and sends the request; Answer then splits the bets between the two tables.
 * _sessionID is the session on view and _request numbers the requests, and together they keep late
 * answers off the panel.
 */
#include "minigames/frame/taixiu/PanelResultTaiXiu.h"

#include <algorithm>
#include <cstdio>

#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/MiniGameControllers.h"
#include "minigames/frame/taixiu/GameResultModel.h"
#include "net/rest/ClientMessage.h"
#include "platform/engine/core/Transform.h"

using Platform::GameObject;
using Platform::Handle;

namespace {

// Sets how many pages the pager offers, so it has to match the number of rows a side's table draws
// per page.
constexpr int kRowsPerPage = 8;

// Rounds up: 16 bets make 2 pages, 17 make 3, and none make 0.
int Pages(size_t bets) { return static_cast<int>(bets / kRowsPerPage + (bets % kRowsPerPage > 0 ? 1 : 0)); }

void HideLoading() {
    if (auto gm = GameManager::Instance()) gm->HideLoading();
}

}  // namespace

// The face test matters beyond the sum: LoadResult uses each die minus 1 as a picture index, and a
// die of 0 would wrap to a huge one.
bool PanelResultTaiXiu::ValidDice(const GameHistory& s) {
    auto face = [](int32_t d) { return d >= 1 && d <= 6; };
    return face(s.Dice1) && face(s.Dice2) && face(s.Dice3) && s.DiceSum == s.Dice1 + s.Dice2 + s.Dice3;
}

void PanelResultTaiXiu::Start() {
    LayoutKit::Bind(this, btnClose, &PanelResultTaiXiu::Close);
    LayoutKit::Bind(this, btnNext, &PanelResultTaiXiu::ShowNextResult);
    LayoutKit::Bind(this, btnBack, &PanelResultTaiXiu::ShowBackResult);
    Handle<PanelResultTaiXiu> self(this);
    auto currency = [&](const Handle<Platform::Button>& button, int betType) {
        if (auto* b = button.Get()) b->OnClick().AddListener(this, [self, betType] {
            if (auto* p = self.Get()) {
                p->_betType = betType;
                p->ShowSessionAgain();
            }
        });
    };
    currency(btnMox, 1);
    currency(btnXu, 2);
    // The pager drives the tables through this callback, so both sides turn their pages together.
    if (auto* pages = pageManager.Get()) pages->CallLoadPage = [self](int page) {
        if (auto* p = self.Get()) p->LoadPage(page);
    };
}

void PanelResultTaiXiu::Open(int64_t session) {
    // Has to be set before the object is activated, because OnEnable reads it. Switching an open
    // panel off and on makes OnEnable run again for the new session.
    SessionID = session;
    GameObject* go = GetGameObject();
    go->GetTransform()->SetLocalPosition({0, 0, 0});
    go->GetTransform()->SetLocalScale({1, 1, 1});
    // Tapping another tile while the panel is open shows that session.
    if (go->ActiveSelf()) go->SetActive(false);
    go->SetActive(true);
}

void PanelResultTaiXiu::OnEnable() {
    // Cleared first, so a session missing from the history leaves empty tables and not the bets of
    // the session shown before.
    Clear();
    auto* table = FindMiniGameController<ITaiXiuManager>();
    // Follows the currency of the table; without a table it starts in gold.
    _betType = !table || table->IsGold() ? 1 : 2;
    // The arrows move this copy, while SessionID keeps the session the panel was opened for.
    _sessionID = SessionID;
    if (const GameHistory* s = Find(_sessionID)) LoadResult(*s);
}

// The pointer leads into _lsGameHistory and is valid only until that list changes, so use it at
// once and do not store it.
const GameHistory* PanelResultTaiXiu::Find(int64_t session) const {
    auto it = std::find_if(_lsGameHistory.begin(), _lsGameHistory.end(),
                           [session](const GameHistory& h) { return h.GameSessionID == session; });
    return it == _lsGameHistory.end() ? nullptr : &*it;
}

void PanelResultTaiXiu::ShowSessionAgain() {
    if (const GameHistory* s = Find(_sessionID)) LoadResult(*s);
    else Clear();
}

void PanelResultTaiXiu::Clear() {
    lsDiceResult = {0, 0, 0};
    for (auto* side : {&contendTai, &contendXiu})
        if (auto* c = side->Get()) {
            c->lsResult.clear();
            c->ClearInformation();
        }
    if (auto* pages = pageManager.Get()) pages->LoadTotalPage(0);
}

void PanelResultTaiXiu::LoadResult(const GameHistory& session) {
    if (!ValidDice(session)) {
        Platform::Log::Warning("Tai Xiu: session " + std::to_string(session.GameSessionID) + " has dice that do not make its sum; not shown");
        return;
    }
    lsDiceResult = {session.Dice1, session.Dice2, session.Dice3};
    if (auto* t = txtResult.Get()) t->SetText(std::to_string(session.DiceSum));
    // The button of the currency on view is inert; the other one switches.
    if (auto* b = btnMox.Get()) b->SetInteractable(_betType != 1);
    if (auto* b = btnXu.Get()) b->SetInteractable(_betType == 1);
    const Handle<Platform::Image>* images[] = {&dice1, &dice2, &dice3};
    for (int i = 0; i < 3; ++i) {
        const size_t face = static_cast<size_t>(lsDiceResult[static_cast<size_t>(i)]);
        // Skips a face that has no picture. The subtraction cannot go below 0, because ValidDice
        // has already ruled out faces under 1.
        if (auto* image = images[i]->Get(); image && face <= lsDiceSprite.size()) image->SetSprite(lsDiceSprite[face - 1]);
    }
    // Every value other than 1 lights the Tai side.
    const bool xiu = session.LocationIDWin == 1;
    if (auto* g = taiWin.Get()) g->SetActive(!xiu);
    if (auto* g = xiuWin.Get()) g->SetActive(xiu);
    if (auto* t = txtSessionID.Get()) t->SetText("#" + std::to_string(_sessionID));
    LoadResultDetail(_sessionID, _betType);
}

// The history is read as newest first. Sessions are stepped by number, not by list position: from
// 1049 with 1050 in front it moves to 1050, and a further tap loads nothing. A number missing from
// the list clears the panel, but the arrows can still step past it.
void PanelResultTaiXiu::ShowNextResult() {
    if (_lsGameHistory.empty()) return;
    const int64_t newest = _lsGameHistory.front().GameSessionID;
    if (_sessionID < newest) {
        ++_sessionID;
        ShowSessionAgain();
    } else {
        _sessionID = newest;
    }
}

// Mirror of ShowNextResult, with the last entry of the list as the lower limit.
void PanelResultTaiXiu::ShowBackResult() {
    if (_lsGameHistory.empty()) return;
    const int64_t oldest = _lsGameHistory.back().GameSessionID;
    if (_sessionID > oldest) {
        --_sessionID;
        ShowSessionAgain();
    } else {
        _sessionID = oldest;
    }
}

void PanelResultTaiXiu::LoadResultDetail(int64_t sessionId, int betType) {
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    if (!connector) return;
    gm->ShowLoading();
    // The date is known only from the bets, so the old one is blanked until the answer brings a
    // new one.
    if (auto* t = txtDay.Get()) t->SetText("");
    // Each request gets a new number and the callback remembers its own. Switching from gold to
    // coin before the gold answer arrives makes that answer's number old, and it is dropped.
    const uint64_t request = ++_request;
    Handle<PanelResultTaiXiu> self(this);
    connector->GetBetDetailsLuckyDice(gm->CurrencyId, sessionId, betType, true, [self, request](const std::string& text) {
        PanelResultTaiXiu* p = self.Get();
        if (!p || request != p->_request) return;  // for a session or currency no longer asked for
        p->Answer(text);
    });
}

void PanelResultTaiXiu::Answer(const std::string& text) {
    auto answer = Platform::Json::Read<ClientMessage<GameResultModel>>(text);
    ResultContendTaiXiu *tai = contendTai.Get(), *xiu = contendXiu.Get();
    // The session number is compared as well, because stepping to a session missing from the
    // history sends no request and leaves _request unchanged; the answer still under way would
    // pass the number test. An empty bet list is refused here too, which the use of bets.front()
    // below relies on.
    if (!answer || !answer->Data || answer->Data->ResultPrize.empty() || answer->Data->GameSessionID != _sessionID || !tai ||
        !xiu) {
        Clear();
        HideLoading();
        return;
    }
    const std::vector<TaiXiuResult>& bets = answer->Data->ResultPrize;
    for (auto* side : {tai, xiu}) {
        side->ClearInformation();
        side->lsResult.clear();
    }
    if (auto* t = txtDay.Get()) {
        // The first bet's time stands for the whole session and is written day first, as in
        // 05/03/2024.
        const Platform::Json::DateTime& d = bets.front().CreatedTime;
        char day[24];
        std::snprintf(day, sizeof day, "%02d/%02d/%d", d.Day(), d.Month(), d.Year());
        t->SetText(day);
    }
    // Each side keeps the server's order, since the bets are appended in one pass.
    for (const TaiXiuResult& bet : bets) (bet.IsXiu() ? xiu : tai)->lsResult.push_back(bet);
    // The longer side sets the page count: 17 Xiu bets and 5 Tai bets give max(3, 1) = 3. The
    // lists must be filled before this, as the pages are drawn from them.
    if (auto* pages = pageManager.Get()) pages->LoadTotalPage(std::max(Pages(xiu->lsResult.size()), Pages(tai->lsResult.size())));
    tai->isMox = xiu->isMox = _betType == 1;
    tai->LoadTotalResult();
    xiu->LoadTotalResult();
    HideLoading();
}

// The side with fewer bets is also asked for pages beyond its own last one.
void PanelResultTaiXiu::LoadPage(int page) {
    if (auto* c = contendTai.Get()) c->LoadResult(page);
    if (auto* c = contendXiu.Get()) c->LoadResult(page);
}

// Points a cloned panel at its own widgets and tables; a new handle has to be added to this list
// too.
void PanelResultTaiXiu::OnCloned(const Platform::CloneMap& map) {
    for (auto* h : {&dice1, &dice2, &dice3}) map.Remap(*h);
    for (auto* h : {&taiWin, &xiuWin}) map.Remap(*h);
    for (auto* h : {&txtResult, &txtSessionID, &txtDay}) map.Remap(*h);
    for (auto* h : {&contendTai, &contendXiu}) map.Remap(*h);
    map.Remap(pageManager);
    for (auto* h : {&btnClose, &btnMox, &btnXu, &btnNext, &btnBack}) map.Remap(*h);
}

std::string PanelResultTaiXiu::Describe() const {
    return "session " + std::to_string(_sessionID) + (_betType == 2 ? ", coin" : ", gold");
}
