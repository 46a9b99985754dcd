/*
 * Runs one Catte table on the client: it keeps the last room the server described and draws seats,
 * buttons, card flights and results from it. Start binds the hub, and its replies and pushes drive
 * the rest: EnterRoom sets Room and myPlayer_, RoomData replaces Room and steps the phase,
 * showCard flies a single play, leaveRoom clears the table. Server seats are turned so that the
 * own player sits at index 0, so placing a player needs both Room and myPlayer_. CardValue (the
 * picked card) and myAllowActions_ (what the turn permits) together govern the two play buttons.
 * Animations are coroutines that outlive the call that started them, so they look the room and its
 * objects up again after waiting.
 */
#include "tables/cards_shedding/catte/CatteManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "core/appcore/IQuickLinkLoader.h"
#include "lobby/ChatInGameManager.h"
#include "lobby/HeaderManager.h"
#include "lobby/LayoutKit.h"
#include "net/config/DomainConfig.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "tables/cards_shedding/catte/CatteHub.h"
#include "tables/cards_shedding/catte/CatteMyCard.h"
#include "tables/framework/CardGameBackgroundManager.h"
#include "tables/framework/ICasinoTable.h"
#include "tables/framework/ChooseRoomManager.h"

using Catte::ActionModel;
using Catte::LeaveModel;
using Catte::PlayerModel;
using Catte::RoomModel;

namespace {

std::string Text(const std::string& key) { return VerrinLocalization::GetTranslationText(key); }

// The singletons and handles behind these small helpers may be gone; the helper then does nothing,
// so callers need no test of their own.
void HideHeader() {
    if (auto header = HeaderManager::Instance(); header.IsAlive()) header->Hide();
}
void ShowHeader() {
    if (auto header = HeaderManager::Instance(); header.IsAlive()) header->Show();
}
void HidePicker() {
    if (auto picker = ChooseRoomManager::Instance(); picker.IsAlive()) picker->Hide();
}
void ShowPicker() {
    if (auto picker = ChooseRoomManager::Instance(); picker.IsAlive()) picker->Show();
}
void HidePanel(const Platform::Handle<FlashMessageManager>& panel) {
    if (auto* p = panel.Get()) p->Hide();
}
void ShowOnPanel(const Platform::Handle<FlashMessageManager>& panel, const std::string& text) {
    if (auto* p = panel.Get()) p->ShowMessage(text, 3, 0);
}

}  // namespace

// ---- seats ----

CattePlayerManager* CatteManager::Seat(size_t index) const {
    // An index past the end and a handle whose object is gone both give null, so callers need one
    // test.
    return index < PlayerManagers.size() ? PlayerManagers[index].Get() : nullptr;
}

// A free seat has an empty account id, so an empty search would match the first free seat; it is
// refused before the loop.
CattePlayerManager* CatteManager::SeatOf(const std::string& accountId) const {
    if (accountId.empty()) return nullptr;
    for (size_t i = 0; i < PlayerManagers.size(); ++i)
        if (CattePlayerManager* seat = Seat(i); seat && seat->AccountId() == accountId) return seat;
    return nullptr;
}

// The pointer leads into Room->Players and dies when Room is assigned anew. Look it up again after
// a co_await instead of keeping it.
PlayerModel* CatteManager::PlayerOf(const std::string& accountId) {
    if (!Room) return nullptr;
    for (PlayerModel& p : Room->Players)
        if (p.AccountId == accountId) return &p;
    return nullptr;
}

// Null when the app core is gone, when it keeps no hub, or when the object kept is of another
// type.
CatteHub* CatteManager::Hub() const {
    auto gm = GameManager::Instance();
    return gm.IsAlive() ? dynamic_cast<CatteHub*>(gm->CatteHub.Get()) : nullptr;
}

// The key has the form of the players' AccountId: account 42 on portal 1 gives "42:1". Without
// account info it is empty, so code comparing it with an id that may be empty has to test for that
// first.
std::string CatteManager::MyKey() const {
    auto gm = GameManager::Instance();
    if (!gm.IsAlive() || !gm->AccountInfo) return {};
    return std::to_string(gm->AccountInfo->AccountID) + ":" + std::to_string(gm->AccountInfo->PortalID);
}

// Lists server seats in drawing order, beginning with the own one and wrapping at maxPlayer. With
// myPos 2, maxPlayer 4 and 6 seat objects the length is 4 and the walk is 2, 3, 0, 1.
std::vector<int32_t> CatteManager::SeatWalk(int32_t myPos, int32_t maxPlayer, size_t seats) {
    std::vector<int32_t> walk;
    if (seats == 0) return walk;
    walk.push_back(myPos);
    // An own position outside 0 to 5 is still the first entry, but counting restarts at 0 behind
    // it: myPos 7 with maxPlayer 3 gives 7, 0, 1.
    int32_t index = myPos >= 0 && myPos <= 5 ? myPos : -1;
    // Raising maxPlayer to at least 1 before the cast keeps a zero or negative value from becoming
    // a huge size; the walk is then just the own seat. The number of seat objects caps it from
    // above.
    const size_t length = std::min(static_cast<size_t>(std::max(maxPlayer, 1)), seats);
    while (walk.size() < length) {
        if (++index >= maxPlayer) index = 0;
        walk.push_back(index);
    }
    return walk;
}

// Reads SeatWalk backwards: the place of a server seat in the walk is its drawn seat. In the walk
// 2, 3, 0, 1 server seat 0 is drawn at index 2. A position outside the walk gives no seat.
std::optional<size_t> CatteManager::ConvertPosFromServer(int32_t pos) const {
    if (!Room || !myPlayer_) return std::nullopt;
    const auto walk = SeatWalk(myPlayer_->Position, Room->MaxPlayer, PlayerManagers.size());
    auto it = std::find(walk.begin(), walk.end(), pos);
    if (it == walk.end()) return std::nullopt;
    return static_cast<size_t>(it - walk.begin());
}

// ---- scene start ----

void CatteManager::Start() {
    auto gm = GameManager::Instance();
    if (!gm.IsAlive()) return;
    if (CatteHub* hub = Hub()) {
        const ::DomainConfig* domain = GameManager::DomainInfo();
        if (domain && domain->CatteHubUrl) hub->Init(*domain->CatteHubUrl);
        else Platform::Log::Warning("Catte: no domain configuration for the hub address");
        // Has to follow Init, since the pushes are registered on the connection Init opens. It
        // also runs when no address was configured, so the table is bound either way.
        hub->ClientListener(*this);
    } else {
        Platform::Log::Warning("Catte: the app core keeps no Catte hub");
    }
    // The limit itself does not count: a balance of 100 preselects 0, 101 preselects 1. Missing
    // account info preselects 0.
    const bool premium = gm->AccountInfo && gm->AccountInfo->GoldBalance > 100;
    if (auto picker = ChooseRoomManager::Instance(); picker.IsAlive()) picker->Init(EGame::Catte, premium ? 1 : 0);
    // RegisterLeaveRoom is overloaded, so the cast picks the version without a parameter.
    LayoutKit::Bind(this, BtnBack, static_cast<void (CatteManager::*)()>(&CatteManager::RegisterLeaveRoom));
    // Both buttons end in the same ShowCard; the flag is the face-down choice, true for fold and
    // false for fight.
    if (auto* fold = BtnFold.Get()) fold->OnClick().AddListener(this, [this] { ShowCard(true); });
    if (auto* fight = BtnFight.Get()) fight->OnClick().AddListener(this, [this] { ShowCard(false); });
    DisableButton();
    ShowHeader();
    if (auto loader = IQuickLinkLoader::Find()) loader->InitQuickLink("Canvas", LIST_JACKPOT_TYPE::SLOT);
}

// ---- entering ----

void CatteManager::EnterGame(const CasinoResponse<RoomModel>& response) {
    // A negative code is shown and ends here. Code 1 with a room leads straight into that room,
    // and code 0 opens the room picker. Code 1 without a room and the other positive codes change
    // nothing.
    if (response.ErrorCode < 0) {
        ShowMessage(response.ErrorCode);
        return;
    }
    if (response.ErrorCode == 1 && response.Result) EnterRoom(response, 0, 0);
    else if (response.ErrorCode == 0) ShowPicker();
}

// Untyped entry point: turns the raw reply into a typed one and hands it to the overload below.
// The bet and currency are passed along, but that overload ignores them and reads the room's own
// Value and Currency.
void CatteManager::EnterRoom(const CasinoResponse<Platform::Json::Raw>& response, int64_t roomBet, uint8_t currency) {
    std::string error;
    auto typed = ReadRoomReply<RoomModel>(response, &error);
    if (!typed) {
        Platform::Log::Warning("Catte: the EnterRoom reply does not read as a room: " + error);
        // A refusal may come without a readable room, so its code is shown here. A refusal that
        // does read is shown by the typed overload instead, so the message appears once.
        if (response.ErrorCode < 0) ShowMessage(response.ErrorCode);
        return;
    }
    EnterRoom(*typed, roomBet, currency);
}

// The checks all come before the first assignment, so a refused reply, one without a room, or a
// room lacking the own player leaves Room and myPlayer_ as they were.
void CatteManager::EnterRoom(const CasinoResponse<RoomModel>& response, int64_t /*roomBet*/, uint8_t /*currency*/) {
    if (response.ErrorCode < 0) {
        ShowMessage(response.ErrorCode);
        return;
    }
    if (!response.Result) {
        Platform::Log::Warning("Catte: EnterRoom reply without its room");
        return;
    }
    const std::string me = MyKey();
    const auto& players = response.Result->Players;
    auto own = std::find_if(players.begin(), players.end(), [&](const PlayerModel& p) { return p.AccountId == me; });
    // Without the own player there is no position to turn the seats around, and Init dereferences
    // myPlayer_ without a test.
    if (me.empty() || own == players.end()) {
        Platform::Log::Warning("Catte: the room entered does not list the own player; it is not drawn");
        return;
    }
    // Room and myPlayer_ are copies and must both be set before Init, which reads them unchecked.
    Room = *response.Result;
    myPlayer_ = *own;
    leave_.Sat();
    room_.Begin(Room->Id);
    // Logged and carried on: SeatWalk stops at the number of seat objects, so with MaxPlayer 6 and
    // 4 objects the last two server seats of the walk are not drawn.
    if (Room->MaxPlayer > static_cast<int32_t>(PlayerManagers.size()))
        Platform::Log::Warning("Catte: a table of " + std::to_string(Room->MaxPlayer) + " seats is drawn on " +
                               std::to_string(PlayerManagers.size()));
    if (auto background = CardGameBackgroundManager::Instance(); background.IsAlive())
        background->SetBackGround(Room->Currency == Catte::MoneyType::ZUL);
    Init();
    // A snapshot that overtook this reply is drawn now, after Init, so that the newer state is on
    // top. It must be of the same room and no older: entering at session 120 drops a kept 119 and
    // draws a kept 120 or 121.
    if (auto early = earlyRoom_.Take(); early && early->Id == Room->Id && early->SessionId >= Room->SessionId)
        RoomData(*early);
}

// Draws the room just entered. Seats are initialised before MappingPlayer because filling touches
// occupied seats and passes over the free ones, which would keep what they showed before.
void CatteManager::Init() {
    HidePanel(FlashMessage);
    HidePicker();
    HideHeader();
    for (size_t i = 0; i < PlayerManagers.size(); ++i)
        if (CattePlayerManager* seat = Seat(i)) seat->Init();
    MappingRoomInfo();
    MappingPlayer(Room->Players);
    DisableButton();
    // An unconfirmed player sees one of two notices: alone, on NotifyMessage, which StartGame
    // hides at the deal; with others present, on FlashMessage, which StepPhase hides at the next
    // snapshot.
    if (!myPlayer_->Confirmed) {
        HidePanel(NotifyMessage);
        if (Room->Players.size() == 1) ShowOnPanel(NotifyMessage, Text("me10009"));
        else ShowOnPanel(FlashMessage, Text("me6"));
    }
    // A room entered or rejoined on the own turn brings the turn's actions: the buttons follow
    // the selection at once, not only from the next push. Another player's turn leaves none.
    myAllowActions_.clear();
    // The empty role is excluded explicitly because MyKey is empty without account info, and two
    // empty strings would pass for the own turn.
    if (Room->Session && !Room->Session->Role.empty() && Room->Session->Role == MyKey()) myAllowActions_ = Room->Session->Actions;
    if (Room->Players.size() > 1 && Room->Session) StartActionTimer(Room->Session->Role, Room->Session->Timeout);
    // Comes after StartActionTimer and the earlier DisableButton, both of which may close the
    // buttons.
    if (!myAllowActions_.empty() && CardValue >= 0) EnableButton();
}

void CatteManager::MappingRoomInfo() {
    auto background = CardGameBackgroundManager::Instance();
    if (!background.IsAlive() || !Room) return;
    const bool premium = Room->Currency == Catte::MoneyType::ZUL;
    // The currency picks the label and the unit. For room 12 at session 340 the first line ends in
    // ": 12" and the third in " #340".
    const std::string line1 = Text(premium ? "tb112" : "tb113") + ": " + std::to_string(Room->Id);
    const std::string line2 = Text("ca81") + Utils::NumberGroup(Room->Value) + " " + (premium ? "ZUL" : "XU");
    const std::string line3 = Text("ca95") + " #" + std::to_string(Room->SessionId);
    background->MappingRoomInfo(line1, line2, line3, std::string());
    background->SetGameName(Text("na30"));
}

// Puts the player whose server Position equals walk[i] on drawn seat i: with the own seat 2 of 4,
// the player at position 3 lands on seat 1. Seats without a player are skipped, not cleared, so
// both callers initialise the seats first.
void CatteManager::Fill(const std::vector<PlayerModel>& players, bool withHands) {
    if (!Room || !myPlayer_) return;
    const auto walk = SeatWalk(myPlayer_->Position, Room->MaxPlayer, PlayerManagers.size());
    const std::string me = MyKey();
    for (size_t i = 0; i < walk.size(); ++i) {
        auto player = std::find_if(players.begin(), players.end(), [&](const PlayerModel& p) { return p.Position == walk[i]; });
        CattePlayerManager* seat = Seat(i);
        if (player == players.end() || !seat) continue;
        seat->SetPlayerInfo(player->AccountId, player->Nickname, player->Balance, player->AvatarId);
        seat->ActivePlayer(true);
        if (withHands && player->Hand) seat->ShowCard(*player->Hand, player->AccountId == me);
    }
}

// Used on entering: a hand already in play appears at once, without a deal.
void CatteManager::MappingPlayer(const std::vector<PlayerModel>& playerModels) { Fill(playerModels, true); }
// Used at the deal: hands are left out because ChiaBai brings the cards in by animation.
void CatteManager::RenderPlayer(const std::vector<PlayerModel>& playerModels) { Fill(playerModels, false); }

// ---- pushes ----

void CatteManager::JoinRoom(const RoomModel& room) {
    // Placing a newcomer needs the own position. Room->Players is not extended here; the players
    // PlayerOf can find change when EnterRoom or RoomData replaces Room.
    if (!Room || !myPlayer_) {
        Platform::Log::Warning("Catte: joinRoom before the own room is known; ignored");
        return;
    }
    try {
        for (const PlayerModel& player : room.Players) {
            const bool known = std::any_of(Room->Players.begin(), Room->Players.end(),
                                           [&](const PlayerModel& p) { return p.AccountId == player.AccountId; });
            if (known) continue;
            // A position outside the walk, such as a seat beyond the drawn ones, is logged, and
            // the loop goes on with the next player.
            const auto index = ConvertPosFromServer(player.Position);
            CattePlayerManager* seat = index ? Seat(*index) : nullptr;
            if (!seat) {
                Platform::Log::Warning("Catte: no seat for server seat " + std::to_string(player.Position));
                continue;
            }
            seat->Init();
            seat->SetPlayerInfo(player.AccountId, player.Nickname, player.Balance, player.AvatarId);
            // A newcomer is active only once confirmed, whereas Fill activates the players it
            // places regardless.
            seat->ActivePlayer(player.Confirmed);
        }
    } catch (const std::exception& e) {
        if (auto gm = GameManager::Instance()) gm->ShowMessage(std::string(e.what()) + "\n  at CatteManager JoinRoom", 10);
    }
}

void CatteManager::RoomData(const RoomModel& room) {
    if (!myPlayer_) {
        // Before the answer that enters the room (late): drawn once the room is entered.
        Platform::Log::Info("Catte: roomData before the own room is known; kept until then");
        earlyRoom_.Keep(room);
        return;
    }
    // Everything below reads Room, so it is replaced first. Pointers obtained from PlayerOf
    // earlier are invalid from here on.
    Room = room;
    room_.Done(SnapshotWait);
    // A play still waiting for its answer is judged against the new room before the phase is
    // drawn. Otherwise the card already played would still count as picked and could open the
    // buttons in StepPhase.
    EndPlayOnTheRoom();
    try {
        // A failure is logged and ends this drawing only: Room already holds the new state, and
        // the next snapshot steps the phase afresh.
        StepPhase();
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("Catte: the phase step failed: ") + e.what());
    }
}

// Draws the phase that Room is in. The header, picker and flash notice are hidden even for a room
// without a session, which then has nothing more to draw.
void CatteManager::StepPhase() {
    HideHeader();
    HidePicker();
    HidePanel(FlashMessage);
    if (!Room->Session) return;
    const Catte::SessionModel session = *Room->Session;
    // With an empty role the timers stay as they are; ShowTimer called with an empty id would hide
    // them all.
    if (!session.Role.empty()) ShowTimer(session.Role, session.Timeout);
    switch (session.Phrase) {
        case Catte::CattePhrase::DEAL:
            // The clear comes before the deal: a result clear still waiting from the last game
            // would otherwise reset the seats while the new cards are on them.
            HideResult(0);
            StartGame(*Room);
            break;
        case Catte::CattePhrase::KING: {
            std::vector<PlayerModel> kings;
            // The special cards are optional, so both their presence and their being non-empty are
            // tested before a player counts as an instant winner.
            for (const PlayerModel& p : Room->Players)
                if (p.Hand && p.Hand->SpecialHand.Cards && !p.Hand->SpecialHand.Cards->empty()) kings.push_back(p);
            Final(kings);
            break;
        }
        case Catte::CattePhrase::SHOWCARD: {
            const auto& players = Room->Players;
            // Hand states are drawn once at least one player has a card on the table; before the
            // first play the check is skipped.
            if (std::any_of(players.begin(), players.end(), [](const PlayerModel& p) { return p.Hand && !p.Hand->ShownCards.empty(); }))
                CheckStatus();
            EndRound(false);
            for (const PlayerModel& p : Room->Players)
                if (p.Hand && p.Hand->Status == Catte::HandStatus::GUCTUNG)
                    if (CattePlayerManager* seat = SeatOf(p.AccountId)) seat->ShowGucTung();
            // On the own turn the allowed actions are taken over. If a card is already picked the
            // buttons open now; if not, SelectCard opens them later from the same list.
            if (session.Role == MyKey()) {
                myAllowActions_ = session.Actions;
                if (CardValue >= 0) EnableButton();
            }
            break;
        }
        case Catte::CattePhrase::RESULT:
            // The last shown cards are settled first, because ShowResult may fly a remaining card
            // on top of them.
            EndRound(false);
            ShowResult();
            break;
        default: break;
    }
}

// ---- turn and buttons ----

void CatteManager::StartActionTimer(const std::string& role, int32_t time) {
    // Another player's turn closes the buttons. The own turn does not open them here, since that
    // also takes a picked card.
    if (role != MyKey()) DisableButton();
    ShowTimer(role, time);
}

// At most one account's timer runs: the matching seat starts it and the others hide theirs. An
// empty id stops them all, which showCard uses once a play is made.
void CatteManager::ShowTimer(const std::string& accountId, int32_t timer) {
    for (size_t i = 0; i < PlayerManagers.size(); ++i) {
        CattePlayerManager* seat = Seat(i);
        if (!seat) continue;
        if (!accountId.empty() && seat->AccountId() == accountId) seat->ShowTimer(timer);
        else seat->HideTimer();
    }
}

// Picking a card opens buttons on the own turn only; deselecting closes both. Which ones open is
// left to EnableButton.
void CatteManager::SelectCard(bool select) {
    if (select && Room && Room->Session && Room->Session->Role == MyKey()) EnableButton();
    else DisableButton();
}

void CatteManager::Disable(const Platform::Handle<Platform::Button>& button) {
    if (auto* b = button.Get()) Utils::DisableWithSprite(b);
}
void CatteManager::Enable(const Platform::Handle<Platform::Button>& button) {
    if (auto* b = button.Get()) Utils::EnableWithSprite(b);
}

// Starts from both buttons closed so that nothing allowed in an earlier turn stays open. A list
// with just kActionFaceDown opens fold alone; an empty list or unknown codes open nothing.
void CatteManager::EnableButton() {
    DisableButton();
    for (int32_t code : myAllowActions_) {
        if (code == Catte::kActionFaceDown) Enable(BtnFold);
        else if (code == Catte::kActionFaceUp) Enable(BtnFight);
    }
}

void CatteManager::DisableButton() {
    Disable(BtnFold);
    Disable(BtnFight);
}

void CatteManager::CancelSelectedCard() {
    // Below zero means no card is picked. Code 0 is a card, so the test must not be "<= 0".
    if (CardValue < 0) return;
    if (CattePlayerManager* own = Seat(0)) own->CancelSelectedCard(CardValue);
    CardValue = -1;
}

void CatteManager::SortingCard(const std::vector<int32_t>& cards) {
    // The selection is dropped before the hand is laid out again, so CardValue does not outlast
    // the layout it was picked from.
    CancelSelectedCard();
    if (CattePlayerManager* own = Seat(0)) own->SortingCard(cards);
}

// Sends the picked card to the server; showCard, with a small s, is the one that draws a play.
// Nothing moves until the answer arrives.
void CatteManager::ShowCard(bool faceDown) {
    const int32_t card = CardValue;
    if (card < 0) return;
    CatteHub* hub = Hub();
    if (!hub) return;
    // The hub outlives the scene, so the answer can arrive after the table is gone; the handle
    // then gives null and the answer is dropped.
    Platform::Handle<CatteManager> self(this);
    const RequestGate::Ticket ticket = play_.Send();
    // Remembered so that EndPlayOnTheRoom can tell from a snapshot whether the server has taken
    // this card.
    playing_ = card;
    hub->ShowCard(card, faceDown, [self, card, ticket](const ActionModel& reply) {
        CatteManager* table = self.Get();
        // After the room took the play or moved the turn on, the answer would fly the card a
        // second time and take the new turn's timer and buttons.
        if (!RequestGate::IsCurrent(table ? &table->play_ : nullptr, ticket)) return;
        ActionModel action = reply;
        // A face-down play comes back without its face: it is the card played.
        if (action.card < 0) action.card = card;
        // showCard still passes CardValue to the seat, so the selection is cleared after it, not
        // before.
        table->showCard(action, false);
        table->CancelSelectedCard();
    });
}

// Settles a pending play from a snapshot. If card 17 was sent and the room still has 17 in the own
// hand with the own turn running, the answer is awaited further. If 17 has left the hand or the
// turn has moved on, the play is closed and its late answer is ignored.
void CatteManager::EndPlayOnTheRoom() {
    if (!play_.Pending() || !Room || !Room->Session) return;
    const std::string me = MyKey();
    PlayerModel* own = PlayerOf(me);
    const bool inHand = own && own->Hand &&
                        std::find(own->Hand->HandCards.begin(), own->Hand->HandCards.end(), playing_) !=
                            own->Hand->HandCards.end();
    if (inHand && Room->Session->Role == me) return;  // the play is still the turn's
    play_.Close();
    // The selection goes only if it is still the card that was sent; a card picked since then
    // stays picked. The hand is then drawn from the snapshot, as the card's flight will not come.
    if (CardValue == playing_) CancelSelectedCard();
    if (CattePlayerManager* seat = SeatOf(me); seat && own && own->Hand) seat->ShowCard(*own->Hand, true);
}

// ---- leaving ----

void CatteManager::RegisterLeaveRoom() {
    // This only asks to leave. The table is cleared in leaveRoom, and the reply tells whether the
    // request was registered or withdrawn.
    CatteHub* hub = Hub();
    if (!hub) return;
    Platform::Handle<CatteManager> self(this);
    hub->ExitRoom([self](CasinoResponse<CasinoPlayerLeave> reply) {
        if (CatteManager* table = self.Get()) table->registerLeavingRoom(reply);
    });
}

// The flag is ignored; the status in the reply decides.
void CatteManager::RegisterLeaveRoom(bool /*isLeave*/) { RegisterLeaveRoom(); }

void CatteManager::registerLeavingRoom(const CasinoResponse<CasinoPlayerLeave>& leaveResponse) {
    const std::string me = MyKey();
    // A reply without a record takes the local way out, with the own id and reason 0, through the
    // same leaveRoom that handles a leave push.
    if (!leaveResponse.Result) {
        leave_.Locally([&] { leaveRoom({LeaveModel{me, 0}}); });
        return;
    }
    const CasinoPlayerLeave& leave = *leaveResponse.Result;
    // The mark appears on the seat of whoever the reply names; the notice and the leave_ steps
    // below are for the own player.
    if (CattePlayerManager* seat = SeatOf(leave.Id)) seat->ShowLeaveRoom(leave.status);
    if (leave.Id != me) return;
    ShowOnPanel(NotifyMessage, Text(leave.status ? "me8" : "me9"));
    if (leave.status)
        leave_.Sent(*this, [self = Platform::Handle<CatteManager>(this)] {
            if (CatteManager* table = self.Get()) table->leaveRoom({LeaveModel{table->MyKey(), 0}});
        });
    else
        leave_.End();
}

void CatteManager::leaveRoom(const std::vector<LeaveModel>& list) {
    const std::string me = MyKey();
    auto own = std::find_if(list.begin(), list.end(), [&](const LeaveModel& l) { return l.id == me; });
    // The && asks OwnPush only when the list names the own player. An entry owed to an earlier
    // room does not clear the present table, while other players in the same list are still
    // handled.
    const bool ownOwed = own != list.end() && !leave_.OwnPush();  // owed to a room left before
    if (own != list.end() && !ownOwed) {
        leave_.End();
        room_.End();
        // Also drops a result clear that is still waiting, which would otherwise reset the seats
        // later, perhaps in the next room.
        HideResult(0);
        HidePanel(FlashMessage);
        HidePanel(NotifyMessage);
        ShowHeader();
        ShowPicker();
        for (size_t i = 0; i < PlayerManagers.size(); ++i)
            if (CattePlayerManager* seat = Seat(i)) {
                seat->HideChat();
                seat->ResetData(true);
            }
        ShowMessage(own->reason);
        return;
    }
    for (const LeaveModel& leave : list) {
        if (leave.id == me) continue;
        CattePlayerManager* seat = SeatOf(leave.id);
        if (!seat) continue;
        seat->Init();
        seat->HideChat();
        // Counted after the leaver's seat was initialised: of two players one remains, the count
        // is 1, and the notice for being alone appears.
        size_t seated = 0;
        for (size_t i = 0; i < PlayerManagers.size(); ++i)
            if (CattePlayerManager* s = Seat(i); s && !s->AccountId().empty()) ++seated;
        if (seated <= 1) {
            HidePanel(NotifyMessage);
            ShowOnPanel(FlashMessage, Text("me10009"));
        }
    }
}

// ---- card faces and loose cards ----

bool CatteManager::HasFace(int32_t code) const {
    // The sign is tested before the cast, as a negative code would turn into a huge index. An
    // empty sprite slot counts as no face.
    return code >= 0 && static_cast<size_t>(code) < CardSprites.size() && CardSprites[static_cast<size_t>(code)];
}

Platform::SpritePtr CatteManager::CardFace(int32_t code) {
    if (HasFace(code)) return CardSprites[static_cast<size_t>(code)];
    // A code beyond the faces is not trusted as an index: it shows the back.
    if (code >= 0 && faceless_.insert(code).second)
        Platform::Log::Warning("Catte: card code " + std::to_string(code) + " has no face; drawn as the back");
    return CardHide;
}

// Hands out an inactive card of the pool, or a new one. The card comes back inactive, so the
// caller must show it before asking again, or it would be given the same card twice. Dropping dead
// handles first is what lets the loop use them unchecked.
Platform::GameObject* CatteManager::LooseCard(std::vector<Platform::Handle<Platform::GameObject>>& pool) {
    std::erase_if(pool, [](const Platform::Handle<Platform::GameObject>& h) { return !h.Get(); });
    for (auto& h : pool)
        if (!h->ActiveSelf()) return h.Get();
    Platform::GameObject* panel = PanelPlayers.Get() ? PanelPlayers.Get() : GetGameObject();
    Platform::GameObject* card = CardTemp.Get() ? Platform::Instantiate(CardTemp.Get(), panel)
                                                : Platform::GameObject::Create("Card", panel);
    // Callers use the Image without a test, so a template lacking one gets it here.
    if (!card->GetComponent<Platform::Image>()) card->AddComponent<Platform::Image>();
    card->SetActive(false);
    pool.emplace_back(card);
    return card;
}

// The pools stay apart because IEFightCard changes the pivot of its cards, which would shift a
// dealt card that reused one.
Platform::GameObject* CatteManager::GetCardHide() { return LooseCard(deckCards_); }
Platform::GameObject* CatteManager::GetCardFight() { return LooseCard(fightCards_); }

namespace {
// A loose card back at the deck point, at scale 0, shown.
void AtDeck(Platform::GameObject* card, const Platform::SpritePtr& back) {
    card->GetComponent<Platform::Image>()->SetSprite(back);
    card->GetTransform()->SetLocalPosition(CatteManager::DeckPoint);
    card->GetTransform()->SetLocalScale({0, 0, 1});
    // Shown last, so a reused card does not flash up where its previous flight ended. Being active
    // also keeps the pool from handing it out again.
    card->SetActive(true);
}
// Must hold before SpecialList is called, which dereferences the optional cards unchecked.
bool HasSpecial(const Catte::HandModel& hand) { return hand.SpecialHand.Cards && !hand.SpecialHand.Cards->empty(); }
// The special cards as winners, then the other known hand cards as losers.
std::vector<Catte::CardModel> SpecialList(const Catte::HandModel& hand) {
    // Special cards 4 and 17 with the hand 4, 17, -1, 30 give 4 and 17 as WINROUND, then 30 as
    // LOSTROUND: hidden cards are left out and no card is listed twice.
    std::vector<Catte::CardModel> list;
    for (int32_t code : *hand.SpecialHand.Cards) list.push_back({code, Catte::CardStatus::WINROUND});
    for (int32_t code : hand.HandCards)
        if (code >= 0 && std::none_of(list.begin(), list.end(), [&](const Catte::CardModel& c) { return c.OrdinalValue == code; }))
            list.push_back({code, Catte::CardStatus::LOSTROUND});
    return list;
}
}  // namespace

// ---- dealing ----

void CatteManager::StartGame(const RoomModel& roomModel) {
    HidePanel(NotifyMessage);
    if (auto background = CardGameBackgroundManager::Instance(); background.IsAlive())
        background->MappingRoomInfo(std::string(), std::string(), Text("ca95") + " #" + std::to_string(Room->SessionId),
                                    std::string());
    for (size_t i = 0; i < PlayerManagers.size(); ++i)
        if (CattePlayerManager* seat = Seat(i)) seat->Init();
    RenderPlayer(Room->Players);
    // The players are copied into the coroutine, which runs on over many frames while a snapshot
    // may replace Room.
    StartCoroutine(ChiaBai(Room->Players));
    if (roomModel.Session && roomModel.Session->Role == MyKey()) {
        Enable(BtnFight);
        Enable(BtnFold);
    }
}

Platform::Routine CatteManager::ChiaBai(std::vector<PlayerModel> players) {
    if (auto background = CardGameBackgroundManager::Instance(); background.IsAlive()) background->OnInvite();
    co_await Platform::WaitForSeconds(0.2);
    const std::string me = MyKey();
    // The other seats are dealt side by side, while the own deal is awaited, so the hand is sorted
    // only after its cards have landed.
    for (const PlayerModel& p : players)
        if (p.AccountId != me)
            if (auto seat = ConvertPosFromServer(p.Position)) StartCoroutine(IEChiaBai(*seat));
    co_await IEChiaBai(0);
    auto own = std::find_if(players.begin(), players.end(), [&](const PlayerModel& p) { return p.AccountId == me; });
    if (own != players.end() && own->Hand) SortingCard(own->Hand->HandCards);
    if (auto background = CardGameBackgroundManager::Instance(); background.IsAlive()) background->OnIdle();
}

Platform::Routine CatteManager::IEChiaBai(size_t pos) {
    if (pos == 0) {
        co_await IEMoveMyCard();
    } else if (pos < HandPostion.size()) {
        // The flights are started, not awaited: a card leaves every 0.05 s and takes 0.5 s, so
        // several are in the air together. The card count is set after the last one has left, not
        // after it has landed.
        for (int i = 0; i < CatteCardManager::Slots; ++i) {
            StartCoroutine(IEMoveNDestroy(HandPostion[pos]));
            co_await Platform::WaitForSeconds(0.05);
        }
        if (CattePlayerManager* seat = Seat(pos)) seat->MappingCardCount(CatteCardManager::Slots);
    }
    co_await Platform::NextFrame();
}

Platform::Routine CatteManager::IEMoveMyCard() {
    // Handles, because the cards may be destroyed during the waits below; they are tested again at
    // each use.
    std::vector<Platform::Handle<Platform::GameObject>> cards;
    for (int i = 0; i < CatteCardManager::Slots; ++i) {
        Platform::GameObject* card = GetCardHide();
        AtDeck(card, CardHide);
        cards.emplace_back(card);
    }
    co_await Platform::WaitForSeconds(0.5);
    for (size_t j = 0; j < cards.size(); ++j) {
        if (Platform::GameObject* card = cards[j].Get()) {
            Platform::Transform* t = card->GetTransform();
            Platform::Tweens::Scale(t, Platform::Vector3{1.3f, 1.3f, 1}, 0.2f);
            // The row starts at x -155 with 70 between cards: -155, -85, -15 and so on.
            Platform::Tweens::LocalMove(t, {70.f * static_cast<float>(j) - 155, -205, 0}, 0.2f);
        }
        co_await Platform::WaitForSeconds(0.03);
    }
    co_await Platform::WaitForSeconds(0.4);
    // The seat's own card backs appear before the loose ones are hidden, so the hand does not
    // vanish for a moment.
    if (CattePlayerManager* own = Seat(0)) own->ShowMyCardHide();
    for (auto it = cards.rbegin(); it != cards.rend(); ++it)
        if (Platform::GameObject* card = it->Get()) card->SetActive(false);
}

Platform::Routine CatteManager::IEMoveNDestroy(Platform::Vector3 pos) {
    Platform::Handle<Platform::GameObject> card(GetCardHide());
    AtDeck(card.Get(), CardHide);
    Platform::Transform* t = card->GetTransform();
    Platform::Tweens::Scale(t, Platform::Vector3{0.7f, 0.7f, 0.7f}, 0.4f);
    co_await Platform::Tweens::LocalMove(t, pos, 0.5f);
    // The card is hidden, not destroyed, which returns it to the pool. The handle is tested
    // because the object may have gone during the flight.
    if (card.Get()) card->SetActive(false);
}

// ---- plays ----

void CatteManager::showCard(const ActionModel& actionModel, bool overAll) {
    // Draws one play: takes the card out of the player's hand in Room, works out start and end of
    // the flight and starts it. overAll marks the last card turned up at the result, which is
    // drawn larger.
    const std::string me = MyKey();
    const bool mine = actionModel.id == me;
    if (mine) myAllowActions_.clear();
    DisableButton();
    ShowTimer(std::string(), 0);
    PlayerModel* model = PlayerOf(actionModel.id);
    CattePlayerManager* seat = SeatOf(actionModel.id);
    // A missing hand means the deal was not seen here. One snapshot wait is started unless one is
    // already running, and this play is not drawn; RoomData ends the wait.
    if (model && seat && !model->Hand && room_.Active() && !room_.Waiting(SnapshotWait)) {
        Platform::Log::Warning("Catte: a play of a hand the table was never dealt; awaiting the room's snapshot");
        room_.Wait(*this, SnapshotWait, {.seconds = SnapshotSeconds});
    }
    if (!model || !seat || !model->Hand) return;
    const size_t i = static_cast<size_t>(seat->Position);
    // Covers a negative Position as well, since the cast makes it larger than any size.
    if (i >= HandPostion.size()) return;
    Catte::HandModel& hand = *model->Hand;
    Platform::Vector3 start = HandPostion[i];
    float scale = 0;
    if (mine) {
        // The place in the hand shifts the start by 72 per card, so the fourth card (p = 3) starts
        // 216 further right. A card not found leaves the hand untouched and flies from the first
        // place.
        auto it = std::find(hand.HandCards.begin(), hand.HandCards.end(), actionModel.card);
        const int32_t p = it == hand.HandCards.end() ? -1 : static_cast<int32_t>(it - hand.HandCards.begin());
        if (p > 0) start.x += 72.f * static_cast<float>(p);
        if (p >= 0) {
            hand.HandCards.erase(it);
            seat->DisableCard(p);
        }
        seat->CancelSelectedCard(CardValue);
        scale = overAll ? 1.05f : 0.74f;
    } else {
        start.x -= 30;
        start.y -= 37;
        // The others' cards are not looked up by code; dropping the first one keeps their number
        // right.
        if (!hand.HandCards.empty()) hand.HandCards.erase(hand.HandCards.begin());
        scale = overAll ? 0.9f : 0.6f;
    }
    // The cards already shown give the new one its zero-based place. After two shown cards the own
    // card lands 78 to the right, another player's 68.
    const int32_t n = static_cast<int32_t>(hand.ShownCards.size());
    Platform::Vector3 end = FightPosition[i];
    if (n >= 1) end.x += static_cast<float>((mine ? 39 : 34) * n);
    StartCoroutine(IEFightCard(start, end, {scale, scale, 1}, actionModel.id, actionModel.card, actionModel.faceDown, n, overAll));
}

Platform::Routine CatteManager::IEFightCard(Platform::Vector3 pos1, Platform::Vector3 pos2, Platform::Vector3 scale,
                                            std::string accountId, int32_t card, bool faceDown, int32_t cardposition,
                                            bool overAll) {
    Platform::Handle<Platform::GameObject> loose(GetCardFight());
    const bool mine = accountId == MyKey();
    // When another player has played the last card, the hand count goes to 0 before the flight, so
    // the card is not seen in both places.
    if (PlayerModel* model = PlayerOf(accountId); !mine && model && model->Hand && model->Hand->HandCards.empty())
        if (CattePlayerManager* seat = SeatOf(accountId)) seat->MappingCardCount(0);
    Platform::Transform* t = loose->GetTransform();
    t->SetPivot({0, 0});
    t->SetLocalPosition(pos1);
    t->SetLocalScale(mine ? Platform::Vector3{1.25f, 1.25f, 1} : Platform::Vector3{0.65f, 0.65f, 1});
    // The face travels openly only for the own play; another player's card flies as a back, and
    // the seat gets its code on landing.
    loose->GetComponent<Platform::Image>()->SetSprite(mine && card >= 0 ? CardFace(card) : CardHide);
    loose->SetActive(true);
    co_await Platform::NextFrame();
    // The frame's wait may have ended with the card destroyed, and t would then point to nothing.
    if (!loose.Get()) co_return;
    Platform::Tweens::Scale(t, scale, 0.3f);
    co_await Platform::Tweens::LocalMove(t, pos2, 0.5f);
    // The seat is drawn from the room of this moment: a later push may have replaced it.
    PlayerModel* model = PlayerOf(accountId);
    CattePlayerManager* seat = SeatOf(accountId);
    if (model && seat && model->Hand) {
        // The hand is redrawn first and the played card placed after it, so the redraw cannot
        // cover it. The loose card is hidden last, once the seat shows its own.
        seat->ShowCard(*model->Hand, mine);
        if (overAll) seat->ShowAllCard(card, cardposition, faceDown, mine);
        else seat->FightCard(card, faceDown, mine, cardposition);
    }
    if (loose.Get()) loose->SetActive(false);
}

void CatteManager::EndRound(bool lastRound) {
    const std::string me = MyKey();
    for (size_t i = 0; i < PlayerManagers.size(); ++i) {
        CattePlayerManager* seat = Seat(i);
        if (!seat || seat->AccountId().empty()) continue;
        const PlayerModel* player = PlayerOf(seat->AccountId());
        // Seats without a shown card are skipped because back() needs at least one. With 8, 21, 33
        // shown, the seat gets card 33 at place 2.
        if (!player || !player->Hand || player->Hand->ShownCards.empty()) continue;
        const auto& shown = player->Hand->ShownCards;
        seat->EndRound(player->AccountId == me, shown.back(), static_cast<int32_t>(shown.size()) - 1, lastRound);
    }
}

// Needs Room to be set, which StepPhase has made sure of. A hand that is DONE has no state to
// draw.
void CatteManager::CheckStatus() {
    for (const PlayerModel& p : Room->Players)
        if (p.Hand && p.Hand->Status != Catte::HandStatus::DONE)
            if (CattePlayerManager* seat = SeatOf(p.AccountId)) seat->GucTung(p.Hand->Status);
}

// ---- instant wins and the result ----

void CatteManager::Final(const std::vector<PlayerModel>& playerModels) {
    const std::string me = MyKey();
    for (const PlayerModel& p : playerModels) {
        // Skipping players without special cards here is what makes the dereferences further down
        // valid.
        if (!p.Hand || !HasSpecial(*p.Hand)) continue;
        CattePlayerManager* seat = SeatOf(p.AccountId);
        if (seat) seat->DisableAllHand();
        if (p.AccountId == me) {
            // Every player with an instant win is drawn, those listed after the own one too.
            const auto& codes = p.Hand->HandCards;
            std::vector<Catte::CardModel> list;
            // If part of the own hand is hidden, or more than five cards are special, just the
            // special cards are laid out. Otherwise the rest of the hand follows them as losers.
            if (std::any_of(codes.begin(), codes.end(), [](int32_t c) { return c < 0; }) || p.Hand->SpecialHand.Cards->size() > 5) {
                for (int32_t code : *p.Hand->SpecialHand.Cards) list.push_back({code, Catte::CardStatus::WINROUND});
            } else {
                list = SpecialList(*p.Hand);
            }
            if (CatteCardManager* king = KingCards.Get()) king->StartCoroutine(king->SortingCard(std::move(list)));
        } else if (seat) {
            seat->ShowCard(*p.Hand, false);
        }
    }
}

void CatteManager::ShowResult() {
    CancelSelectedCard();
    DisableButton();
    if (!Room || !Room->Session) return;
    const std::string me = MyKey();
    // Copies on purpose: showCard in the loop erases cards from the hands in Room, while the loop
    // and the seat's ShowResult need the hands as they were dealt by the snapshot.
    const std::vector<PlayerModel> players = Room->Players;
    const Catte::SessionModel session = *Room->Session;
    const bool anySpecial = std::any_of(players.begin(), players.end(), [](const PlayerModel& p) { return p.Hand && HasSpecial(*p.Hand); });
    const auto knockedOut = std::count_if(players.begin(), players.end(), [](const PlayerModel& p) {
        return p.Hand && p.Hand->Status == Catte::HandStatus::GUCTUNG;
    });
    // Signed, so that count - 1 compares cleanly with the knocked-out number. With four players
    // and three knocked out, 3 >= 3 tells the seats that at most one player is left.
    const auto count = static_cast<long>(players.size());
    for (const PlayerModel& p : players) {
        if (!p.Hand) continue;
        const Catte::HandModel& hand = *p.Hand;
        const bool mine = p.AccountId == me;
        CattePlayerManager* seat = SeatOf(p.AccountId);
        if (seat) seat->HideTimer();
        const bool special = HasSpecial(hand);
        if (special && hand.SpecialHand.Type == Catte::ToiTrangType::FourOfAKind) {
            if (mine) {
                if (CatteCardManager* king = KingCards.Get()) king->RenderMyHand(SpecialList(hand), true, true);
            } else if (seat) {
                seat->ShowCard(hand, false);
            }
        }
        // After an instant win the players without one lay their whole hand open as lost. Without
        // any instant win, a player holding exactly one card turns it up instead.
        if (anySpecial && !special && seat) {
            std::vector<Catte::CardModel> lost;
            for (int32_t code : hand.HandCards) lost.push_back({code, Catte::CardStatus::LOSTROUND});
            seat->ShowAllCard(lost, true, true);
        }
        if (!anySpecial && hand.HandCards.size() == 1) showCard(ActionModel{p.AccountId, hand.HandCards.front(), false}, true);
        // The first entry with the player's id counts; a player without an entry gets 0.
        int64_t prize = 0;
        for (const Catte::PrizeModel& entry : session.Prizes)
            if (entry.id == p.AccountId) {
                prize = entry.prize;
                break;
            }
        if (seat) seat->ShowResult(prize, hand, knockedOut >= count - 1, hand.SpecialHand.Type);
        if (special && p.AccountId == session.Winner && seat) {
            seat->ShowUltimateWin(hand.SpecialHand.Type);
            seat->StartCoroutine(seat->IeShowFlyMoney(seat->AccountId() == me));
        }
    }
    // The result stays for the session's timeout; a timeout of 0 clears it at once.
    HideResult(static_cast<float>(session.Timeout));
}

void CatteManager::HideResult(float timer) {
    // One pending clear at a time: a new deal or the own leave drops the waiting one and clears now.
    if (hideResult_) StopCoroutine(std::exchange(hideResult_, {}));
    if (timer <= 0) ClearResult();
    else hideResult_ = StartCoroutine(HideResultAfter(timer));
}

Platform::Routine CatteManager::HideResultAfter(float timer) {
    co_await Platform::WaitForSeconds(timer);
    // Forgotten before the clear, so a later HideResult does not try to stop a routine that has
    // already run out.
    hideResult_ = {};
    ClearResult();
}

void CatteManager::ClearResult() {
    if (CatteCardManager* king = KingCards.Get()) king->DisableAllHand();
    const std::string me = MyKey();
    for (size_t i = 0; i < PlayerManagers.size(); ++i)
        if (CattePlayerManager* seat = Seat(i)) seat->ResetData(!seat->AccountId().empty() && seat->AccountId() == me);
}

// ---- messages ----

void CatteManager::ShowMessage(int64_t code) {
    ICasinoTableBase::ShowCasinoMessage(code);
}

void CatteManager::ShowChatMessage(const std::string& accountId, const std::string& /*accountName*/,
                                   const std::string& message) {
    // A message from someone without a seat is dropped. Text that names an emoticon is shown as
    // that picture, anything else as words.
    CattePlayerManager* seat = SeatOf(accountId);
    if (!seat) return;
    if (const auto name = ChatInGameManager::EmoticonName(message))
        seat->ShowEmotion(*name, 3);
    else
        seat->ShowMessage(message, 3);
}

// Touches nothing of the table, so it runs on after the scene has closed.
Platform::Routine CatteManager::ExitGamePlayerOtherDevice() { return ICasinoTableBase::OtherDeviceRoutine(); }
