/*
 * Turns an answer text into typed records and writes them into the cells of a paged table.
 * typeMinigame picks one of three lists, and reading, counting, fetching and drawing all branch on
 * it, so a new game needs a case in each. A showing runs from OnEnable through ReadList to the
 * page count, the colours and the rows. LoadHistoryEvent asks the connector for the history of a
 * money kind, and ReadAnswer puts a text through the same parser. isMox holds the money kind,
 * which sets the colours.
 */
#include "minigames/frame/HistoryMiniGame.h"

#include <algorithm>
#include <cstdio>

#include "minigames/frame/Cells.h"
#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/HistoryLineHiLo.h"
#include "minigames/frame/HistoryLineTaixiu.h"
#include "minigames/frame/MiniGameControllers.h"
#include "minigames/frame/OanTuTiHistoryArenaLine.h"
#include "minigames/frame/OanTuTiHistoryLine.h"
#include "net/rest/ClientMessage.h"
#include "platform/engine/ui/Image.h"

using Platform::Button;
using Platform::GameObject;
using Platform::Handle;
using Platform::Text;

namespace {

constexpr Platform::Color kWhite{1, 1, 1, 1};

using Cells::Paint;
using Cells::SetText;

std::string Phrase(const char* key) { return VerrinLocalization::GetTranslationText(key); }

// The list travels inside Data, which may be absent; ReadList keeps that case apart from a list
// with no entries.
template <class T>
using Envelope = ClientMessage<std::vector<T>>;

}  // namespace

// ---- cell texts ----

std::string HistoryMiniGame::ConvertCardId(int id) {
    // Ids run in four blocks of 13, one per suit; anything above 51 would index past kSuits, so it
    // gives an empty text.
    if (id > 51) return {};
    static const char* const kSuits[] = {"♠", "♣", "♦", "♥"};
    // Starts at rank 10 and ends with the ace at rank 14, hence the index rank - 10 below.
    static const char* const kHigh[] = {"10", "J", "Q", "K", "A"};
    // A negative id falls under the first rule of the spade block, as the servers' old clients read it.
    const int block = id < 0 ? 0 : id / 13;
    // Each block starts at the two. Id 25 is block 1 with 25 % 13 + 2 = 14, "A♣"; id 0 is "2♠"; id
    // -1 gives rank 1, "1♠".
    const int rank = id < 0 ? id + 2 : id % 13 + 2;
    const std::string face = rank >= 10 ? kHigh[rank - 10] : std::to_string(rank);
    return face + kSuits[block];
}

std::string HistoryMiniGame::ConvertResultOtt(const std::vector<OttPlayResult>& list) {
    static const char* const kKeys[] = {"ott18", "ott19", "ott20", "ott21", "ott22"};
    std::string out;
    for (const OttPlayResult& r : list) {
        // Keeps the index into kKeys within 0 to 4. Values 1, 9, 3 give the phrases of ott18 and
        // ott20: the 9 is dropped and leaves no second space, since a space is added just before a
        // phrase that is written.
        if (r.Value < 1 || r.Value > 5) continue;
        if (!out.empty()) out += ' ';
        out += Phrase(kKeys[r.Value - 1]);
    }
    return out;
}

// ---- life ----

void HistoryMiniGame::OnEnable() {
    // The table is emptied before the text is looked at, so the early returns below leave no rows
    // of an earlier showing.
    NewTable();
    ClearTable();
    if (!responseText || responseText->empty()) return;
    switch (ReadList(*responseText)) {
    case Read::NoData: return;  // an error answer: an empty table, no message
    case Read::Unreadable:
        if (auto gm = GameManager::Instance()) gm->ShowMessage(Phrase("me-999002"), MessageSeconds);
        break;  // then page 1 of what the panel held before
    case Read::Done: break;
    }
    // These follow the read because the count and the rows come from the list it may have
    // replaced.
    CountPages();
    LoadMoney();
    LoadAllTable();
}

// ---- reading ----

HistoryMiniGame::Read HistoryMiniGame::ReadList(const std::string& text) {
    // The record type is taken from the list passed in, so one body serves the three games. The
    // answer is parsed into a temporary and moved over only at the end, which is what leaves the
    // old list whole on a failure.
    auto take = [&](auto& list) {
        using T = typename std::decay_t<decltype(list)>::value_type;
        auto answer = Platform::Json::Read<Envelope<T>>(text);
        if (!answer) return Read::Unreadable;
        // The text parsed but carries no list. OnEnable stays silent on this, while an unreadable
        // text brings a message.
        if (!answer->Data) return Read::NoData;
        list = std::move(*answer->Data);
        return Read::Done;
    };
    switch (typeMinigame) {
    case EMiniGame::TaiXiu: return take(lsHistoryTaiXiu);
    case EMiniGame::HiLo: return take(lsHistoryHiLo);
    case EMiniGame::OTT: return take(lsHistoryOtt);
    default: return Read::NoData;
    }
}

size_t HistoryMiniGame::Count() const {
    switch (typeMinigame) {
    case EMiniGame::TaiXiu: return lsHistoryTaiXiu.size();
    case EMiniGame::HiLo: return lsHistoryHiLo.size();
    case EMiniGame::OTT: return lsHistoryOtt.size();
    default: return 0;
    }
}

// Asks the game's controller afresh at each call, so the request and the row filling follow its
// mode at that moment. Without a controller the answer is false and the ordinary history is used.
bool HistoryMiniGame::ArenaMode() const {
    auto* ott = FindMiniGameController<IOanTuTiManager>();
    return ott && ott->ModeGame() == OTT_MODE::ARENA;
}

// ---- the money kind ----

void HistoryMiniGame::LoadHistoryEvent(int32_t betType) {
    isMox = betType == 1;
    // Comes before the connector check, so the money kind is updated even when no request can be
    // sent.
    ShowMoneyKind();
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    // A connector also proves that gm is set, so the cases below use gm without a check of their
    // own.
    if (!connector) return;
    auto answer = RefetchAnswer();
    switch (typeMinigame) {
    case EMiniGame::TaiXiu:
        // The spinner is raised inside the cases, not before the switch: a game without a request
        // would otherwise show one with no answer to wait for.
        gm->ShowLoading();
        connector->GetHistoryTaiXiu(gm->CurrencyId, betType, 100, std::move(answer));
        break;
    case EMiniGame::HiLo:
        gm->ShowLoading();
        connector->GetHistoryHiLo(gm->CurrencyId, betType, 100, std::move(answer));
        break;
    case EMiniGame::OTT: {
        gm->ShowLoading();
        // The signed-in account's currency is preferred; the manager's own serves when there is no
        // account info.
        const int32_t currency = gm->AccountInfo ? gm->AccountInfo->CurrencyID : gm->CurrencyId;
        if (ArenaMode())
            connector->GetArenaHistoryOanTuTi(currency, betType, 200, std::move(answer), [](const std::string&) {});
        else
            connector->GetAccountHistoryOanTuTi(currency, betType, 200, std::move(answer), [](const std::string&) {});
        break;
    }
    default: break;
    }
}

// ---- the page bar and the rows ----

void HistoryMiniGame::PageDrawn(int rows) {
    if (typeMinigame != EMiniGame::OTT) return;
    // Shortens the lines by one RowHeight for each missing row and keeps their width: ten rows
    // give the full 392, seven give 392 less three row heights.
    for (auto& line : lsLine)
        if (auto* rect = line.Get()) rect->SetSizeDelta({rect->SizeDelta().x, FullLineHeight - RowHeight * (RowsPerPage - rows)});
}

// Writes record i into the row's cells. The index is not checked here, so the caller must keep it
// below Count().
void HistoryMiniGame::FillRow(GameObject* row, size_t i) {
    bool filled = false;
    if (typeMinigame == EMiniGame::TaiXiu) {
        if (auto* line = row->GetComponent<HistoryLineTaixiu>()) {
            const TaiXiuAccountHistory& r = lsHistoryTaiXiu[i];
            SetText(line->gameSession, std::to_string(r.GameSessionID));
            SetText(line->time, FormatTime(r.StartTime));
            if (r.LocationName == "1") SetText(line->gateBet, Phrase("tx44"));
            else if (r.LocationName == "2") SetText(line->gateBet, Phrase("tx43"));
            SetText(line->result, r.Result);
            SetText(line->bet, Utils::NumberGroup(r.TotalBetValue));
            SetText(line->refund, Utils::NumberGroup(r.RefundValue));
            SetText(line->prize, Utils::NumberGroup(r.PrizeValue));
            filled = true;
        }
    } else if (typeMinigame == EMiniGame::HiLo) {
        if (auto* line = row->GetComponent<HistoryLineHiLo>()) {
            const HiLoAccountHistory& r = lsHistoryHiLo[i];
            SetText(line->gameSession, std::to_string(r.TurnID));
            SetText(line->time, FormatTime(r.CreatedTime));
            // The opening card has no choice behind it, so its gate cell is blank. On later steps
            // 0 reads as low (hl14) and any other value as high (hl13).
            SetText(line->gate, r.Step == 1 ? "" : Phrase(r.LocationID != 0 ? "hl13" : "hl14"));
            SetText(line->result, ConvertCardId(r.CardID));
            SetText(line->betvalue, Utils::NumberGroup(r.BetValue));
            SetText(line->step, std::to_string(r.Step));
            SetText(line->prize, Utils::NumberGroup(r.PrizeValue));
            filled = true;
        }
    } else if (typeMinigame == EMiniGame::OTT) {
        const OttAccountHistory& r = lsHistoryOtt[i];
        // The mode decides which line component is looked for on the row; both are filled from the
        // same record type.
        if (ArenaMode()) {
            if (auto* line = row->GetComponent<OanTuTiHistoryArenaLine>()) {
                SetText(line->txtSession, std::to_string(r.GameSessionID));
                SetText(line->txtTime, FormatTime(r.CreatedDate));
                SetText(line->txtChoose, ConvertResultOtt(r.MyResults));
                SetText(line->txtEnemyChoose, ConvertResultOtt(r.OppResults));
                SetText(line->txtResult, r.FinishResult);
                SetText(line->txtBetValue, Utils::NumberGroup(r.BetValue));
                SetText(line->txtTotalPrize, Utils::NumberGroup(r.RefundValue));
                SetText(line->txtPrize, Utils::NumberGroup(r.PrizeValue));
                filled = true;
            }
        } else if (auto* line = row->GetComponent<OanTuTiHistoryLine>()) {
            SetText(line->txtSession, std::to_string(r.GameSessionID));
            SetText(line->txtTime, FormatTime(r.CreatedDate));
            SetText(line->txtMyBet, ConvertResultOtt(r.MyResults));
            SetText(line->txtEnemyBet, ConvertResultOtt(r.OppResults));
            SetText(line->txtResult, r.FinishResult);
            SetText(line->txtBet, Utils::NumberGroup(r.BetValue));
            SetText(line->txtRefund, Utils::NumberGroup(r.RefundValue));
            SetText(line->txtPrize, Utils::NumberGroup(r.PrizeValue));
            filled = true;
        }
    }
    // Rows are built hidden and appear only once their cells are written; a row without the
    // fitting component is not shown by this call.
    if (filled) row->SetActive(true);
}

void HistoryMiniGame::LoadMoney() {
    ShowMoneyKind();
    // With isMox set, descriptive cells take the normal colour and amounts the gold one; otherwise
    // both are white. Tai Xiu and Hi-Lo rows are painted below, while Oan Tu Ti rows keep their
    // colours.
    const Platform::Color plain = isMox ? _colorNormal : kWhite, money = isMox ? _colorGold : kWhite;
    for (auto& h : historyline) {
        GameObject* row = h.Get();
        if (!row) continue;
        if (auto* l = row->GetComponent<HistoryLineTaixiu>(); l && typeMinigame == EMiniGame::TaiXiu) {
            Paint({&l->gameSession, &l->time, &l->gateBet, &l->result}, plain);
            Paint({&l->bet, &l->refund, &l->prize}, money);
        }
        if (auto* l = row->GetComponent<HistoryLineHiLo>(); l && typeMinigame == EMiniGame::HiLo) {
            Paint({&l->gameSession, &l->time, &l->gate, &l->result, &l->step}, plain);
            Paint({&l->betvalue, &l->prize}, money);
        }
    }
}

// ---- layout ----

HistoryMiniGame* HistoryMiniGame::Build(GameObject* parent, EMiniGame type, const std::string& name) {
    using LayoutKit::AddText;
    using LayoutKit::Node;
    // The node starts hidden, so the type and the rows are in place before the first showing needs
    // them.
    GameObject* go = Node(name, parent, false);
    go->AddComponent<Platform::Image>();
    auto* panel = go->AddComponent<HistoryMiniGame>();
    panel->typeMinigame = type;
    GameObject* content = Node("Content", go);
    content->GetTransform()->SetSizeDelta({800, FullHeight});
    panel->contendHistory = content->GetTransform();
    // Pairs cells and names by position, creating a text for each cell. The names are not counted,
    // so there must be at least as many names as cells.
    auto cells = [&](GameObject* row, std::initializer_list<Handle<Text>*> out, std::initializer_list<const char*> names) {
        auto n = names.begin();
        for (auto* h : out) *h = AddText(row, *n++, "");
    };
    for (int i = 0; i < RowsPerPage; ++i) {
        GameObject* row = Node("Row" + std::to_string(i), content, false);
        // Rows stack downwards from the top: row 0 sits at 0, row 3 at three row heights below it.
        row->GetTransform()->SetAnchoredPosition({0, -RowHeight * static_cast<float>(i)});
        if (type == EMiniGame::TaiXiu) {
            auto* l = row->AddComponent<HistoryLineTaixiu>();
            cells(row, {&l->gameSession, &l->time, &l->gateBet, &l->result, &l->bet, &l->refund, &l->prize},
                  {"Session", "Time", "Gate", "Result", "Bet", "Refund", "Prize"});
        } else if (type == EMiniGame::HiLo) {
            auto* l = row->AddComponent<HistoryLineHiLo>();
            // The order here fixes which name belongs to which cell and must change in both lists
            // together.
            cells(row, {&l->gameSession, &l->time, &l->betvalue, &l->step, &l->result, &l->gate, &l->prize},
                  {"Session", "Time", "Bet", "Step", "Result", "Gate", "Prize"});
        } else if (type == EMiniGame::OTT) {
            auto* l = row->AddComponent<OanTuTiHistoryLine>();
            cells(row, {&l->txtSession, &l->txtTime, &l->txtMyBet, &l->txtEnemyBet, &l->txtResult, &l->txtBet, &l->txtRefund, &l->txtPrize},
                  {"Session", "Time", "MyBet", "EnemyBet", "Result", "Bet", "Refund", "Prize"});
        }
        panel->historyline.emplace_back(row);
    }
    panel->BuildPageBar(go);
    return panel;
}

// A copied handle still points at the source panel's objects, and the remap turns it to the
// copy's. A new handle field has to be added here, or the copy would draw into the source. The
// cells inside a row are remapped by the row's own line component.
void HistoryMiniGame::OnCloned(const Platform::CloneMap& map) {
    map.Remap(contendHistory);
    for (auto& h : historyline) map.Remap(h);
    for (auto& h : lsLine) map.Remap(h);
    RemapPageBar(map);
}

// Gives the state in one line: isMox set, position 2, five pages and 47 records read "gold, page 2
// of 5, 47 records".
std::string HistoryMiniGame::Describe() const {
    return std::string(isMox ? "gold" : "coin") + ", page " + std::to_string(currentPosition) + " of " +
           std::to_string(tableCount) + ", " + std::to_string(Count()) + " records";
}
