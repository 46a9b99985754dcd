/*
 * Routes server pushes and clicks to the panels of the game window. A push is parsed, compared
 * with the mode shown and then decides which panel is visible; match records of the other mode, or
 * ones that arrive late, can still move the balance. The contexts rooms_, match_ and arena_ time
 * the answers expected, and a lost match or arena answer leads back to a room panel and a new
 * request for the account. counted_ keeps a repeated record from moving money twice, and Balances
 * is asked before an amount is applied.
 */
#include "minigames/session/oantuti/OanTuTiManager.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/Cells.h"
#include "minigames/frame/HistoryMiniGame.h"
#include "minigames/frame/MiniGameHub.h"
#include "minigames/session/oantuti/OttAccount.h"
#include "net/rest/Connector.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/json/Json.h"

using namespace Model::OanTuTi;
using Cells::SetShown;
using Platform::GameObject;
using Platform::Handle;

namespace {

// A push read as its record, or none with the reason logged (the push is dropped).
template <class T>
std::optional<T> ReadPush(const Platform::Json::Raw& raw, const char* what) {
    // This text is what gets logged for an absent value, since Read, which would replace it, is
    // not called then.
    std::string error = "no value";
    std::optional<T> value = raw.IsAbsent() ? std::nullopt : Platform::Json::Read<T>(raw.Text(), &error);
    if (!value) Platform::Log::Warning(std::string("OanTuTi: unreadable ") + what + " dropped: " + error);
    return value;
}

// A side panel at the world origin at depth 0, shown.
void ShowPanel(const Handle<GameObject>& h) {
    GameObject* panel = h.Get();
    if (!panel) return;
    Platform::Transform* t = panel->GetTransform();
    // The world position centres the panel whatever its parent's place. That can leave a local
    // depth other than 0 when the parent has a depth of its own, so z is reset afterwards.
    t->SetPosition({0, 0, 0});
    const Platform::Vector3 local = t->LocalPosition();
    t->SetLocalPosition({local.x, local.y, 0});
    panel->SetActive(true);
}

}  // namespace

// ---- start, showing, hiding ----

void OanTuTiManager::Start() {
    GameObject* window = GetGameObject();
    // A click on the window's background brings it in front of its siblings.
    if (auto* background = window->GetComponent<Platform::Button>()) {
        Handle<GameObject> go(window);
        background->OnClick().AddListener(this, [go] {
            if (auto* w = go.Get()) w->SetAsLastSibling();
        });
    }
    window->GetTransform()->SetLocalScale({1, 1, 1});
    window->GetTransform()->SetLocalPosition({0, 0, 0});
    LayoutKit::Bind(this, btnClose, &OanTuTiManager::Close);
    LayoutKit::Bind(this, btnRank, &OanTuTiManager::ShowRank);
    LayoutKit::Bind(this, btnHelp, &OanTuTiManager::ShowHelp);
    LayoutKit::Bind(this, btnTournament, &OanTuTiManager::ChangeMode);
    LayoutKit::Bind(this, btnHistory, &OanTuTiManager::OpenHistory);
}

void OanTuTiManager::OnEnable() {
    if (auto* t = toast.Get()) t->Hide();
    MiniGameHub* hub = OttAccount::Hub();
    // A hub not connected yet enters the mode itself once it is.
    if (hub && hub->IsInit) EnterMode(_modeGame, _betType);
    else AwaitRooms();
}

void OanTuTiManager::EnterMode(OTT_MODE mode, BET_TYPE kind) {
    if (MiniGameHub* hub = OttAccount::Hub()) hub->OttEnterMode(mode, kind);
    AwaitRooms();
}

// The callback reads mode and kind when it runs, so a switch made while waiting is respected.
// LoadRoomInfo ends this wait and must use the same name.
void OanTuTiManager::AwaitRooms() {
    Handle<OanTuTiManager> self(this);
    MiniGameHub::AwaitPush(rooms_, *this, "room list", RoomListSeconds, [self](MiniGameHub& hub) {
        if (auto* w = self.Get()) hub.OttEnterMode(w->_modeGame, w->_betType);
    });
}

void OanTuTiManager::OnDisable() {
    // The waits end with the window, so none of them runs out later and changes panels behind a
    // closed window.
    rooms_.Done("room list");
    match_.Done("first match");
    match_.Done("match");
    arena_.Done("arena join");
    arena_.Done("arena news");
    // The window opens again on the room list of its mode.
    if (_modeGame == OTT_MODE::ARENA) SetShown(arenaRoomManager, true);
    else SetShown(soloRoomManager, true);
    SetShown(matchingManager, false);
    SetShown(roundManager, false);
    SetShown(startBattleManager, false);
    SetShown(endGameManager, false);
    SetShown(randomGameManager, false);
    SetShown(nextRegisterManager, false);
    SetShown(txtPrizeText, false);
    if (MiniGameHub* hub = OttAccount::Hub()) hub->OttExitMode(_modeGame, _betType);
}

void OanTuTiManager::Close() { GetGameObject()->SetActive(false); }

// ---- header ----

void OanTuTiManager::ChangeMode() {
    // Both modes' panels are hidden first, so the branches below only have to show the one they
    // switch to.
    HideMatchPanels();
    SetShown(battleManager, false);
    SetShown(arenaRoomManager, false);
    SetShown(soloRoomManager, false);
    SetShown(finishArenaManager, false);
    SetShown(nextRegisterManager, false);
    if (_modeGame == OTT_MODE::P2P) {
        SetShown(arenaRoomManager, true);
        // The label names the mode the next click leads to: it reads "SOLO" while the arena is
        // shown.
        Cells::SetText(txtMode, "SOLO");
        _modeGame = OTT_MODE::ARENA;
        // Each mode's room panel keeps its own money kind. The window takes it over before
        // EnterMode, which would otherwise ask for rooms of the kind used in the mode just left.
        if (auto* arena = arenaRoomManager.Get()) _betType = arena->BetType;
    } else {
        SetShown(soloRoomManager, true);
        Cells::SetText(txtMode, VerrinLocalization::GetTranslationText("ott28"));
        _modeGame = OTT_MODE::P2P;
        if (auto* list = soloRoomManager.Get()) {
            _betType = list->BetType;
            RoomID = list->RoomID;
        }
        SetShown(passTurn, false);
    }
    EnterMode(_modeGame, _betType);
}

void OanTuTiManager::ShowHelp() { OpenSide(panelHelp); }
void OanTuTiManager::ShowRank() { OpenSide(panelRank); }

// The opponent's statistics give way to a side panel here, and LoadBattleInformation keeps them
// hidden for as long as SidePanelShown is true.
void OanTuTiManager::OpenSide(const Handle<GameObject>& panel) {
    if (auto* battle = battleManager.Get()) SetShown(battle->soiCau, false);
    ShowPanel(panel);
}

bool OanTuTiManager::SidePanelShown() const {
    for (auto* h : {&panelHelp, &panelRank, &panelHistory, &panelHistoryArena})
        if (Cells::ShownSelf(*h)) return true;
    return false;
}

void OanTuTiManager::OpenHistory() {
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    if (!connector || !gm->AccountInfo) return;
    const bool arena = _modeGame == OTT_MODE::ARENA;
    // Panel and kind are fixed when the request is made, so switching mode or kind while it is
    // under way does not put one list into the other's panel.
    Handle<GameObject> target = arena ? panelHistoryArena : panelHistory;
    const bool gold = _betType == BET_TYPE::GOLD;
    Handle<OanTuTiManager> self(this);
    auto answer = [self, target, gold](std::string text) {
        GameObject* panel = target.Get();
        auto* history = panel ? panel->GetComponent<HistoryMiniGame>() : nullptr;
        if (!history) return;
        if (!history->ReadsAsList(text)) {
            // An error page or an error answer: a message instead of an empty panel.
            if (auto* w = self.Get()) w->ShowText(VerrinLocalization::GetTranslationText("me-999002"));
            return;
        }
        history->responseText = std::move(text);
        history->isMox = gold;
        // The panel of the mode asked for, placed and shown afresh so that it reads the answer; a
        // failed request opens none.
        panel->SetActive(false);
        if (auto* w = self.Get()) w->OpenSide(target);
    };
    const int32_t currency = gm->AccountInfo->CurrencyID, kind = static_cast<int32_t>(_betType);
    if (arena) connector->GetArenaHistoryOanTuTi(currency, kind, HistoryCount, answer, [](const std::string&) {});
    else connector->GetAccountHistoryOanTuTi(currency, kind, HistoryCount, answer, [](const std::string&) {});
}

// ---- messages ----

std::string OanTuTiManager::CodeText(int32_t code) {
    static const std::map<int32_t, const char*> phrases = {
        {-99, "me-10029"},   {-48, "mn8"},      {-50, "me-100017"}, {-51, "me-51"},   {-201, "me-201"},
        {-207, "me-20001"},  {-208, "me-20001"}, {-210, "me-213"},   {-211, "ott26"},  {-212, "me-2014"},
        {-213, "me-20001"},  {-232, "me-600"},  {-400, "me-102"},   {-5000, "me11"},  {-5001, "me11"},
        {-5002, "ott25"},    {-68401, "me10005"}, {-115101, "ott46"}};
    // Success has no text, and ShowText ignores an empty one. Other codes are looked up in this
    // game's table first, so -48 gives the phrase "mn8"; a code not listed there falls back to the
    // common mapping.
    if (code == static_cast<int32_t>(RESPONSE_CODE::SUCCESSFUL)) return "";
    auto it = phrases.find(code);
    return it != phrases.end() ? VerrinLocalization::GetTranslationText(it->second) : Utils::MappingMessage(code);
}

void OanTuTiManager::ShowText(const std::string& text) {
    if (text.empty()) return;
    if (auto* t = toast.Get()) t->ShowMessage(text, MessageSeconds, 0);
}

void OanTuTiManager::ShowMessenger(int32_t code) {
    if (code < 0) match_.Done("first match");  // the join was refused: told, nothing to await
    // This code opens the panel for registering in the next arena instead of showing a text.
    if (code == static_cast<int32_t>(RESPONSE_CODE::NEXT_REGISTER_ARENA)) {
        SetShown(nextRegisterManager, true);
        return;
    }
    ShowText(CodeText(code));
}

// The order of the tests matters. The pass-turn and notice codes have their special meaning only
// in the arena; in solo mode they go on to the remaining tests. A negative code is shown whatever
// mode the message names, while the text of any other message is shown only if its mode is the one
// on screen.
void OanTuTiManager::ShowMessenger(const OttMessage& message) {
    const int64_t code = message.Message.Code;
    const bool arena = _modeGame == OTT_MODE::ARENA;
    if (code == PassTurnCode && arena) {
        SetShown(passTurn, true);
    } else if (code == ArenaNoticeCode && arena) {
        ShowText(VerrinLocalization::GetTranslationText("me37"));
    } else if (code < 0) {
        // Codes beyond 32 bits are no result code of this game: the portal's common text.
        if (code >= INT32_MIN) ShowMessenger(static_cast<int32_t>(code));
        else ShowText(Utils::MappingMessage(code));
    } else if (message.Mode == _modeGame) {
        ShowText(message.Message.Text);
    }
}

void OanTuTiManager::ShowMessenger(const Platform::Json::Raw& message) {
    if (auto m = ReadPush<OttMessage>(message, "message")) ShowMessenger(*m);
}

void OanTuTiManager::ShowRegisterArena() {
    if (auto* next = nextRegisterManager.Get()) next->ShowResgisterSuccess();
}

// ---- rooms, chat, panels' replies ----

void OanTuTiManager::LoadRoomInfo(const Platform::Json::Raw& rooms) {
    if (auto list = ReadPush<std::vector<OttRoomArena>>(rooms, "room list")) LoadRoomInfo(*list);
}

void OanTuTiManager::LoadRoomInfo(const std::vector<OttRoomArena>& list) {
    // The mode is read from the first entry, so an empty list cannot be placed. An empty list or
    // one of the other mode leaves the wait for the room list running.
    if (list.empty()) return;
    const OTT_MODE mode = list.front().Mode;
    if (mode != _modeGame) return;
    rooms_.Done("room list");
    if (mode == OTT_MODE::P2P) {
        if (auto* solo = soloRoomManager.Get()) solo->LoadRoom(list);
    } else if (auto* arena = arenaRoomManager.Get()) {
        arena->LoadRoom(list, true);
    }
}

void OanTuTiManager::UpdateArena(const Platform::Json::Raw& entry) {
    if (auto e = ReadPush<OttRoomArena>(entry, "arena")) UpdateArena(*e);
}

void OanTuTiManager::UpdateArena(const OttRoomArena& entry) {
    // Membership is followed before the mode is looked at, so registrations and departures are
    // known even while solo is shown. WonOwnArena depends on it.
    FollowOwnArena(entry);
    const bool won = entry.GameStatus == ARENA_STATUS::FINISH && WonOwnArena(entry);
    if (_modeGame != OTT_MODE::ARENA) {
        // The arena view is not shown: only the player's own win still moves money.
        if (won) ArenaWonAside(entry);
        return;
    }
    arena_.Done("arena news");
    OanTuTiArenaRoomManager* arena = arenaRoomManager.Get();
    // A finished arena does not become the session shown, because JoinPlay records that session as
    // the one being joined.
    if (arena && entry.GameStatus != ARENA_STATUS::FINISH) arena->GameSessionID = entry.GameSessionID;
    // Everything is hidden first and each status below shows only what it needs, so no panel of an
    // earlier status stays open.
    SetShown(soloRoomManager, false);
    SetShown(arenaRoomManager, false);
    if (arena) arena->HideMatching();
    HideMatchPanels();
    SetShown(finishArenaManager, false);
    SetShown(battleManager, false);
    if (auto* next = nextRegisterManager.Get()) next->Close();
    SetShown(passTurn, false);
    auto showArena = [&] {
        SetShown(arenaRoomManager, true);
        if (arena) arena->UpdateArenaRoom(entry);
    };
    switch (entry.GameStatus) {
    case ARENA_STATUS::NEXT_REGISTERED:
        showArena();
        SetShown(nextRegisterManager, true);
        if (auto* next = nextRegisterManager.Get()) next->ShowResgisterSuccess();
        break;
    case ARENA_STATUS::REGISTERED:
    case ARENA_STATUS::LEAVE: showArena(); break;
    case ARENA_STATUS::STARTED:
        showArena();
        // Every player registered plays the first round: its match's first record is awaited.
        if (entry.Round == 1) AwaitMatch();
        break;
    case ARENA_STATUS::FINISH:
        if (won) {
            SetShown(finishArenaManager, true);
            if (auto* win = finishArenaManager.Get()) win->LoadArenaFinish(entry);
        } else {
            showArena();
        }
        break;
    default: break;  // not started, taking players: no panel
    }
}

// ---- the player's own arenas ----

void OanTuTiManager::JoinedArena(int64_t arenaSession) {
    // Session 0 stands for no arena, and an arena already known must not take up a second slot.
    if (arenaSession == 0 || InOwnArena(arenaSession)) return;
    ownArenas_[nextOwn_] = arenaSession;
    // The slots are used in a ring: after the last one the index returns to 0, so the oldest entry
    // is overwritten first.
    nextOwn_ = (nextOwn_ + 1) % ownArenas_.size();
    latestOwn_ = arenaSession;
}

// A cleared slot holds 0 and is reused only when the ring reaches it again.
void OanTuTiManager::LeftArena(int64_t arenaSession) {
    for (int64_t& own : ownArenas_)
        if (own == arenaSession) own = 0;
    if (latestOwn_ == arenaSession) latestOwn_ = 0;
}

// The test for 0 is needed because free slots hold 0 and the search would find them.
bool OanTuTiManager::InOwnArena(int64_t arenaSession) const {
    return arenaSession != 0 && std::find(ownArenas_.begin(), ownArenas_.end(), arenaSession) != ownArenas_.end();
}

void OanTuTiManager::FollowOwnArena(const OttRoomArena& entry) {
    switch (entry.GameStatus) {
    case ARENA_STATUS::REGISTERED:
    case ARENA_STATUS::STARTED: JoinedArena(entry.GameSessionID); break;
    // This registration is for the following arena, so the next session is recorded and not the
    // entry's own.
    case ARENA_STATUS::NEXT_REGISTERED: JoinedArena(entry.NextGameSessionID); break;
    case ARENA_STATUS::LEAVE: LeftArena(entry.GameSessionID); break;
    default: break;
    }
}

// A win needs both an arena this account joined and its id among the winners. Without account data
// it counts as no win.
bool OanTuTiManager::WonOwnArena(const OttRoomArena& entry) const {
    auto gm = GameManager::Instance();
    if (!gm || !gm->AccountInfo || !InOwnArena(entry.GameSessionID)) return false;
    return std::find(entry.WinIDs.begin(), entry.WinIDs.end(), gm->AccountInfo->AccountID) != entry.WinIDs.end();
}

void OanTuTiManager::ArenaWonAside(const OttRoomArena& entry) {
    arena_.Done("arena news");
    // Has to be read before FinishCounts, which marks the same key as seen; read afterwards, the
    // notice would never appear.
    const bool told = counted_.Seen(entry.GameSessionID, ArenaPrizeKey);
    const BET_TYPE kind = entry.BetType == BET_TYPE::GOLD ? BET_TYPE::GOLD : BET_TYPE::COIN;
    // Credit and notice are decided apart: if Balances turns the credit down, a win not yet
    // announced is still announced.
    if (FinishCounts(entry.GameSessionID)) OttAccount::AddBalance(kind, entry.WinPrizeValue);
    if (!told)
        ShowText(VerrinLocalization::GetTranslationText("ott47") + " + " + Utils::NumberGroup(entry.WinPrizeValue) +
                 OttAccount::KindSuffix(kind));
}

void OanTuTiManager::ShowChat(const Platform::Json::Raw& message) {
    if (auto m = ReadPush<OttMessenger>(message, "chat line"))
        if (auto* round = roundManager.Get()) round->ShowChat(*m);
}

void OanTuTiManager::ResultPlay(int32_t ack) {
    if (auto* round = roundManager.Get()) round->ResultPlay(ack);
}

void OanTuTiManager::JoinPlay() {
    if (auto* arena = arenaRoomManager.Get()) {
        JoinedArena(arena->GameSessionID);  // the room joined is the one shown
        arena->JoinPlay();
    }
}

void OanTuTiManager::ExitGame() {
    if (auto* end = endGameManager.Get()) end->ExitGame();
}

// ---- match phases ----

void OanTuTiManager::UpdateMatch(const Platform::Json::Raw& match) {
    if (auto m = ReadPush<OttMatch>(match, "match")) UpdateMatch(*m);
}

void OanTuTiManager::HideMatchPanels() {
    SetShown(matchingManager, false);
    SetShown(roundManager, false);
    SetShown(startBattleManager, false);
    SetShown(endGameManager, false);
    SetShown(randomGameManager, false);
}

void OanTuTiManager::UpdateMatch(const OttMatch& match) {
    const OTT_MATCH_PHRASE phase = match.PhraseStatus;
    // The room is noted even when the match belongs to the mode not shown, because joining again
    // and leaving use it. A solo LEAVE does not overwrite it, as IsPlayContinues needs the room
    // just played.
    if (match.Mode == OTT_MODE::P2P && phase != OTT_MATCH_PHRASE::LEAVE) {
        if (auto* list = soloRoomManager.Get()) list->RoomID = match.RoomID;
    } else if (match.Mode == OTT_MODE::ARENA) {
        if (auto* arena = arenaRoomManager.Get()) arena->RoomID = match.RoomID;
    }
    // The other mode is sorted out before TakesMatch, so its records neither end nor restart the
    // waits of the match on screen.
    if (match.Mode != _modeGame) {
        OtherModeMatch(match);
        return;
    }
    // A record older than one already taken must not bring back an earlier panel; only its money
    // is looked at.
    if (!TakesMatch(match)) {
        PastMatchMoney(match);
        return;
    }
    SetShown(soloRoomManager, false);
    SetShown(arenaRoomManager, false);
    if (auto* arena = arenaRoomManager.Get()) arena->HideMatching();
    HideMatchPanels();
    SetShown(finishArenaManager, false);
    SetShown(passTurn, false);
    const bool header = phase != OTT_MATCH_PHRASE::LEAVE && phase != OTT_MATCH_PHRASE::MATCHING;
    SetShown(battleManager, header);
    if (header)
        if (auto* b = battleManager.Get()) b->LoadBattleInformation(match);
    const bool solo = match.Mode == OTT_MODE::P2P;
    switch (phase) {
    case OTT_MATCH_PHRASE::LEAVE:
        if (solo) {
            SetShown(soloRoomManager, true);
            // With auto play on this joins the same room again; otherwise the room list just shown
            // stays.
            if (auto* end = endGameManager.Get()) end->IsPlayContinues(match);
        } else {
            SetShown(arenaRoomManager, true);
            if (auto* arena = arenaRoomManager.Get()) arena->LeaveArenaRoom();
        }
        break;
    case OTT_MATCH_PHRASE::MATCHING:
        if (solo) {
            SetShown(matchingManager, true);
            if (auto* m = matchingManager.Get()) m->LoadMatching(match);
        } else if (auto* arena = arenaRoomManager.Get()) {
            arena->Matching(match);
        }
        break;
    case OTT_MATCH_PHRASE::START:
        SetShown(startBattleManager, true);
        if (auto* s = startBattleManager.Get()) s->LoadStartBattle(match);
        break;
    case OTT_MATCH_PHRASE::PLAYING:
        SetShown(roundManager, true);
        if (auto* r = roundManager.Get()) r->LoadBattle(match);
        break;
    case OTT_MATCH_PHRASE::PLAYING_RANDOM:
        SetShown(randomGameManager, true);
        if (auto* r = randomGameManager.Get()) r->ShowRandomGame(match);
        break;
    case OTT_MATCH_PHRASE::RESULT:
        // Results of the rounds before the random round belong to the round panel. From that round
        // on, the panel of the random game shows them.
        if (match.Round < OTT_MATCH_ROUND::RandomRound(match.Mode)) {
            SetShown(roundManager, true);
            if (auto* r = roundManager.Get()) r->ShowResultRound(match);
        } else {
            SetShown(randomGameManager, true);
            if (auto* r = randomGameManager.Get()) r->ShowRandomGame(match);
        }
        break;
    case OTT_MATCH_PHRASE::ENDGAME:
        SetShown(endGameManager, true);
        if (auto* e = endGameManager.Get()) e->LoadResultEndGame(match);
        // Winning a duel does not end the arena, so either the next duel or an arena record is
        // awaited. OwnArena names the arena whose prize may be outstanding if neither comes.
        if (!solo && match.WinPlayer && OttAccount::IsMe(match.WinPlayer->AccountID))
            AwaitArenaNews(OwnArena());
        break;
    default: break;
    }
}

namespace {

// The money records of a match (the first round's start takes the stake, its end pays the prize),
// keyed by session, mode and phase.
MessageKey MoneyScope(OTT_MODE mode, OTT_MATCH_PHRASE phase) {
    // Gives each pair its own number as long as phase values stay below 16: mode 1 with phase 5
    // gives 21, mode 2 with phase 5 gives 37.
    return static_cast<MessageKey>(mode) * 16 + static_cast<MessageKey>(phase);
}

// Where a record stands in its match: rounds follow one another, and within a round its start, the
// play, the coin draw and the result; the end and the leaving come after every round.
int64_t MatchStep(const OttMatch& match) {
    // Later records must give larger numbers. Round 2 in phase 3 gives 19 and round 3 in phase 1
    // gives 25, which holds while phase values stay below 8. The two fixed values lie above every
    // round under 125,000.
    switch (match.PhraseStatus) {
    case OTT_MATCH_PHRASE::ENDGAME: return 1'000'000;
    case OTT_MATCH_PHRASE::LEAVE: return 1'000'001;
    default: return static_cast<int64_t>(match.Round) * 8 + static_cast<int64_t>(match.PhraseStatus);
    }
}

}  // namespace

bool OanTuTiManager::CountsOnce(const OttMatch& match) {
    // A record without a session cannot be told from another, so it is counted each time.
    if (match.GameSessionID == 0) return true;
    // The record's key is its session; a session moves money once in each mode and phase.
    const MessageKey scope = MoneyScope(match.Mode, match.PhraseStatus);
    // First marks the key as used. Callers therefore test phase and winner beforehand and come
    // here last, when the amount is about to be applied.
    if (!counted_.First(match.GameSessionID, scope)) return false;
    auto gm = GameManager::Instance();
    // The combined key must be built exactly as in MatchLost, where the same credit is reported as
    // overdue.
    return !gm || gm->Balances.Adds(CombineKeys(match.GameSessionID, scope), MatchCredits);
}

// A record that came after a later one shows nothing, but the stake or prize it carries still
// reaches the balance (once, as when it is shown).
void OanTuTiManager::PastMatchMoney(const OttMatch& match) {
    // Only round 1 takes the stake; a later round's start moves nothing. CountsOnce stands last in
    // the condition so that a record which does not qualify leaves its key unused.
    if (match.PhraseStatus == OTT_MATCH_PHRASE::START && match.Mode == OTT_MODE::P2P && match.Round == 1 &&
        CountsOnce(match)) {
        OttAccount::AddBalance(match.BetType, -match.BetValue);
    } else if (match.PhraseStatus == OTT_MATCH_PHRASE::ENDGAME && match.WinPlayer &&
               OttAccount::IsMe(match.WinPlayer->AccountID) && CountsOnce(match)) {
        OttAccount::AddBalance(match.BetType, match.PrizeValue);
    }
}

// No session is known before the first record, so 0 is passed and MatchLost reports no credit as
// overdue.
void OanTuTiManager::AwaitMatch() {
    match_.Wait(*this, "first match", {.seconds = FirstMatchSeconds, .wayOn = [self = Handle<OanTuTiManager>(this)] {
        if (auto* w = self.Get()) w->MatchLost(0);
    }});
}

// Tells whether a record may be shown, and keeps the waits in step: any record of the shown mode
// ends the wait for the first one, and each accepted one either renews the wait for its successor
// or, at the end, closes it. A record that came too late leaves the running wait as it is.
bool OanTuTiManager::TakesMatch(const OttMatch& match) {
    match_.Done("first match");
    if (match.Mode == OTT_MODE::ARENA && match.PhraseStatus != OTT_MATCH_PHRASE::ENDGAME)
        arena_.Done("arena news");  // the arena's next duel
    const OTT_MATCH_PHRASE phase = match.PhraseStatus;
    // Session 0 skips the order check and is taken as it comes.
    if (match.GameSessionID != 0 && match_.Arrive(match.GameSessionID, MatchStep(match)) == MessageContext::Arrival::Past)
        return false;
    if (phase == OTT_MATCH_PHRASE::ENDGAME || phase == OTT_MATCH_PHRASE::LEAVE) {
        match_.Done("match");  // the end is shown, its buttons usable: nothing more is awaited
    } else {
        const int64_t session = match.GameSessionID;
        // The wait covers the phase's own time plus a grace period. A TimeElapse of 15 waits 15
        // seconds plus MatchGraceSeconds; a negative one counts as 0 and leaves the grace alone.
        match_.Wait(*this, "match", {.seconds = std::max(match.TimeElapse, 0) + MatchGraceSeconds,
                                     .wayOn = [self = Handle<OanTuTiManager>(this), session] {
                                         if (auto* w = self.Get()) w->MatchLost(session);
                                     }});
    }
    return true;
}

// Runs when an expected match record did not come: the window returns to the room panel of its
// mode and the account is asked again, so the balance does not depend on the missing record.
void OanTuTiManager::MatchLost(int64_t session) {
    HideMatchPanels();
    SetShown(battleManager, false);
    SetShown(passTurn, false);
    if (_modeGame == OTT_MODE::ARENA) SetShown(arenaRoomManager, true);
    else SetShown(soloRoomManager, true);
    auto gm = GameManager::Instance();
    if (!gm) return;
    // Stake and prize are checked separately. One already counted here is left out, so only an
    // amount whose record was never seen is reported.
    if (session != 0)
        for (OTT_MATCH_PHRASE phase : {OTT_MATCH_PHRASE::START, OTT_MATCH_PHRASE::ENDGAME})
            if (const MessageKey scope = MoneyScope(_modeGame, phase); !counted_.Seen(session, scope))
                gm->Balances.Overdue(CombineKeys(session, scope), MatchCredits);
    // Asked after the overdue credits are reported, so they are already on record when the answer
    // arrives.
    gm->GetAccountInfo();
}

namespace {

// The credit of an arena join's stake, apart from the match's.
constexpr MessageKey JoinStake = 0x100;

}  // namespace

void OanTuTiManager::AwaitJoin() {
    // A join is numbered by a counter because it has no match session to be known by. JoinStake is
    // 256, above every MoneyScope value for modes up to 15 (15 * 16 + 15 = 255), so the two kinds
    // of key cannot share a scope.
    const MessageKey credit = CombineKeys(++joins_, JoinStake);
    arena_.Wait(*this, "arena join", {.seconds = JoinSeconds, .wayOn = [self = Handle<OanTuTiManager>(this), credit] {
        if (auto* w = self.Get()) w->ArenaLost(credit);
    }});
}

// Builds the key from the current joins_, so it speaks for the latest join, the one AwaitJoin
// numbered last. The result tells whether its stake may be applied locally.
bool OanTuTiManager::JoinAnswered() {
    arena_.Done("arena join");
    auto gm = GameManager::Instance();
    return !gm || gm->Balances.Adds(CombineKeys(joins_, JoinStake), MatchCredits);
}

void OanTuTiManager::AwaitArenaNews(int64_t arenaSession) {
    // With no arena known the credit is 0, which ArenaLost takes as nothing to report.
    const MessageKey credit = arenaSession != 0 ? CombineKeys(arenaSession, ArenaPrizeKey) : 0;
    arena_.Wait(*this, "arena news", {.seconds = MatchGraceSeconds, .wayOn = [self = Handle<OanTuTiManager>(this), credit] {
        if (auto* w = self.Get()) w->ArenaLost(credit);
    }});
}

// Works like CountsOnce, but for an arena's prize. The win panel and ArenaWonAside both ask here
// with the same key, so the prize is paid once whichever of them sees it first.
bool OanTuTiManager::FinishCounts(int64_t arenaSession) {
    if (arenaSession == 0) return true;
    if (!counted_.First(arenaSession, ArenaPrizeKey)) return false;
    auto gm = GameManager::Instance();
    return !gm || gm->Balances.Adds(CombineKeys(arenaSession, ArenaPrizeKey), MatchCredits);
}

void OanTuTiManager::ArenaLost(MessageKey credit) {
    // A duel under way or a registration shown keeps its panels: only the money is asked again.
    const bool busy = match_.Waiting("first match") || match_.Waiting("match") ||
                      (arenaRoomManager && Cells::ShownSelf(arenaRoomManager->waitBattle));
    // The solo view keeps its panels too; the credit and the account request below are handled in
    // every case.
    if (!busy && _modeGame == OTT_MODE::ARENA) {
        HideMatchPanels();
        SetShown(battleManager, false);
        SetShown(passTurn, false);
        SetShown(arenaRoomManager, true);
        if (auto* arena = arenaRoomManager.Get()) arena->LeaveArenaRoom();
    }
    auto gm = GameManager::Instance();
    if (!gm) return;
    if (credit != 0) gm->Balances.Overdue(credit, MatchCredits);
    gm->GetAccountInfo();
}

// A match of the mode not shown: only its stake and its prize reach the balance.
void OanTuTiManager::OtherModeMatch(const OttMatch& match) {
    switch (match.PhraseStatus) {
    case OTT_MATCH_PHRASE::LEAVE:
        if (match.Mode == OTT_MODE::ARENA) {
            if (auto* arena = arenaRoomManager.Get()) arena->LeaveArenaRoom();
        } else if (auto* end = endGameManager.Get()) {
            // Auto play goes on in the background: the solo room is joined again while the arena
            // stays on screen.
            end->IsPlayContinues(match);
        }
        break;
    case OTT_MATCH_PHRASE::START:
        // The two modes differ here, so the arena being shown means that this is a solo match. An
        // arena duel's start takes nothing, since the arena's stake is taken on joining.
        if (_modeGame == OTT_MODE::ARENA && match.Round == 1 && CountsOnce(match)) {
            OttAccount::AddBalance(match.BetType, -match.BetValue);
            FloatAmount(-match.BetValue, match.BetType);
        }
        break;
    case OTT_MATCH_PHRASE::ENDGAME:
        // A duel won pays its prize whichever mode is shown, as it does in its own mode.
        if (match.WinPlayer && OttAccount::IsMe(match.WinPlayer->AccountID) && CountsOnce(match)) {
            OttAccount::AddBalance(match.BetType, match.PrizeValue);
            // An arena duel may carry no prize, and then nothing floats up; a solo prize is always
            // shown.
            if (match.Mode == OTT_MODE::P2P || match.PrizeValue != 0) FloatAmount(match.PrizeValue, match.BetType);
        }
        break;
    default: break;
    }
}

// ---- the floating amount ----

void OanTuTiManager::FloatAmount(int64_t amount, BET_TYPE kind) {
    // A coroutine needs an active object. The balance was changed by the caller before this, so a
    // hidden window loses only the animation.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    // Both routines would move and fade the same text, so a newer amount replaces the one still
    // running.
    if (_moveResult) StopCoroutine(_moveResult);
    _moveResult = StartCoroutine(MoveResult(amount, kind));
}

Platform::Routine OanTuTiManager::MoveResult(int64_t amount, BET_TYPE kind) {
    Platform::Text* text = txtPrizeText.Get();
    if (!text) co_return;
    Platform::Transform* t = text->GetGameObject()->GetTransform();
    t->SetLocalPosition({121, -192, 0});
    // The sign is written separately and the number grouped without it: -5000 becomes "- "
    // followed by the grouped 5000 and the kind's suffix.
    text->SetText(std::string(amount >= 0 ? "+ " : "- ") + Utils::NumberGroup(std::llabs(amount)) + OttAccount::KindSuffix(kind));
    text->GetGameObject()->SetActive(true);
    // The rise from -192 to -100 takes 2 seconds and runs beside the steps below, which add up to
    // the same time: 0.5 fading in, 1 waiting, 0.5 fading out.
    Platform::Tweens::LocalMoveY(t, -100, 2);
    Platform::Routine fadeIn = Utils::FadeIn(text, 0.5f);
    co_await fadeIn;
    co_await Platform::WaitForSeconds(1);
    Platform::Routine fadeOut = Utils::FadeOut(text, 0.5f);
    co_await fadeOut;
    text->GetGameObject()->SetActive(false);
}

// ---- dumps ----

void OanTuTiManager::OnCloned(const Platform::CloneMap& map) {
    // Handles in a copied window have to be pointed at the copy's own objects, so a new handle
    // member needs an entry here.
    for (auto* h : {&btnHelp, &btnRank, &btnHistory, &btnTournament, &btnClose}) map.Remap(*h);
    map.Remap(txtMode);
    map.Remap(txtPrizeText);
    for (auto* h : {&panelHelp, &panelRank, &panelHistory, &panelHistoryArena, &passTurn}) map.Remap(*h);
    map.Remap(finishArenaManager);
    map.Remap(nextRegisterManager);
    map.Remap(soloRoomManager);
    map.Remap(arenaRoomManager);
    map.Remap(matchingManager);
    map.Remap(roundManager);
    map.Remap(startBattleManager);
    map.Remap(endGameManager);
    map.Remap(randomGameManager);
    map.Remap(battleManager);
    map.Remap(toast);
}

std::string OanTuTiManager::Describe() const {
    std::string d = std::string(_modeGame == OTT_MODE::ARENA ? "arena" : "solo") + ", " +
                    (_betType == BET_TYPE::GOLD ? "gold" : "coin");
    auto gm = GameManager::Instance();
    if (gm && gm->AccountInfo)
        d += ", balance " + Utils::NumberGroup(gm->AccountInfo->GoldBalance) + " gold " + Utils::NumberGroup(gm->AccountInfo->CoinBalance) + " coin";
    return d;
}
