/*
 * Runs one table scene for whichever game is current: Start picks the hub address, connects the
 * hub, binds its pushes here and then opens the room picker. Room records, from entering or from a
 * push, reseat everyone through SeatAll, which must learn the local player's position before
 * SeatPlayer can place anybody. Later pushes find their seat by account key through SeatOf and add
 * a line to round_, which Note trims and redraws. EnterRoom writes its own message and, once a
 * room is entered, sets up the chip bar.
 */
#include "tables/framework/StandInTableManager.h"

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "core/appcore/IQuickLinkLoader.h"
#include "lobby/HeaderManager.h"
#include "tables/framework/CardGameBackgroundManager.h"
#include "tables/framework/StandInCardHub.h"
#include "tables/framework/ChooseRoomManager.h"
#include "tables/framework/StandInCasinoHub.h"
#include "tables/framework/TableHubs.h"

std::optional<std::string> StandInTableManager::HubUrl(EGame game, const DomainConfig& d) {
    switch (game) {
        case EGame::BaCay: return d.BaCayHubUrl;
        case EGame::TLMN: return d.TlmnHubUrl;
        case EGame::TLMNSolo: return d.TlmnSoloHubUrl;
        case EGame::MauBinh: return d.MauBinhHubUrl;
        case EGame::Poker: return d.PokerHubUrl;
        case EGame::SamLoc: return d.SamLocHubUrl;
        case EGame::SamLocSolo: return d.SamLocSoloHubUrl;
        case EGame::Catte: return d.CatteHubUrl;
        case EGame::Baccarat: return d.BaccaratHubUrl;
        case EGame::Blackjack: return d.BlackjackHubUrl;
        case EGame::Sedie: return d.SedieHubUrl;
        case EGame::NewRoulette: return d.RouletteHubUrl;
        case EGame::NewSicbo: return d.SicboHubUrl;
        case EGame::DragonTiger: return d.DragonTigerHubUrl;
        default: return std::nullopt;
    }
}

void StandInTableManager::Start() {
    auto gm = GameManager::Instance();
    if (!gm) return;
    // Copied once: the address, title, chip bar and room picker go by this copy, so a later change
    // of CurGame does not reach them.
    game_ = gm->CurGame;
    if (auto loader = IQuickLinkLoader::Find()) loader->InitQuickLink("Canvas", LIST_JACKPOT_TYPE::SLOT);
    if (auto header = HeaderManager::Instance()) header->Show();
    if (auto* text = TxtTitle.Get()) text->SetText(Utils::MapGameNameById(static_cast<int>(game_)));

    const ::DomainConfig* domain = GameManager::DomainInfo();
    const std::optional<std::string> url = domain ? HubUrl(game_, *domain) : std::nullopt;
    // Without an address no hub is touched and hub_ stays empty, which also skips the card
    // background below; the chip bar callback and the picker are still set up.
    if (!url) {
        Platform::Log::Warning("stand-in table: game " + std::to_string(static_cast<int>(game_)) + " has no hub address");
    } else if (auto* hub = dynamic_cast<CardGameHub*>(gm->CurGameHub.Get())) {
        // A game's own hub connects here too.
        hub_ = hub->TypeName();
        // Init comes first and the binding follows at once, the order StandInCardHub asks for.
        hub->Init(*url);
        // Its "message" push shows here until the game's own table binds its pushes.
        StandInCardHub::ListenForTable(*hub, *this);
    } else if (auto* casino = dynamic_cast<CasinoHub*>(gm->CurCasinoHub.Get())) {
        // Likewise a casino game's own hub (its pushes wait for its own table).
        hub_ = casino->TypeName();
        casino->Init(*url);
        // Each hub type binds through the table interface it calls, hence the casts; a casino hub
        // of another type is connected but not bound here.
        if (auto* standIn = dynamic_cast<StandInCasinoHub*>(casino)) standIn->ClientListener(*this);
        else if (auto* baccarat = dynamic_cast<BaccaratHub*>(casino)) baccarat->ClientListener(static_cast<IBaccaratTable&>(*this));
        else if (auto* sedie = dynamic_cast<SedieHub*>(casino)) sedie->ClientListener(static_cast<ISedieTable&>(*this));
        else if (auto* sicbo = dynamic_cast<SicboHub*>(casino)) sicbo->ClientListener(static_cast<ISicboTable&>(*this));
    }
    // A missing account or a GoldBalance of 0 counts as not premium. The flag decides both the
    // background and the picker's last argument.
    const bool premium = gm->AccountInfo && gm->AccountInfo->GoldBalance > 0;
    // hub_ is filled for casino hubs too, so the cast is what keeps the background to card games.
    if (!hub_.empty() && dynamic_cast<CardGameHub*>(gm->CurGameHub.Get())) {
        if (auto background = CardGameBackgroundManager::Instance(); background.IsAlive()) {
            background->SetGameName(Utils::MapGameNameById(static_cast<int>(game_)));
            background->SetBackGround(premium);
        }
    }
    if (auto* bar = ChipBar.Get()) {
        // The bar keeps this callback, so it holds a handle and checks it in case the table goes
        // first.
        Platform::Handle<StandInTableManager> self(this);
        bar->CallbackWhenChooseChip = [self](int64_t value) {
            if (auto* table = self.Get()) table->curChipValue_ = value;
        };
    }
    if (auto picker = ChooseRoomManager::Instance(); picker.IsAlive()) picker->Init(game_, premium ? 1 : 0);
}

void StandInTableManager::ShowTableMessage(const std::string& text, int32_t seconds) {
    if (auto* t = TxtMessage.Get()) t->SetText(text + " (" + std::to_string(seconds) + " s)");
}

void StandInTableManager::EnterGameResponse(const CasinoResponse<Room>& reply) { ShowEnterGame(reply.ErrorCode); }

void StandInTableManager::ShowEnterGame(int64_t code) {
    std::string text = "EnterGame " + std::to_string(code);
    // Only negative codes get error text; zero and positive codes show as the bare number even if
    // a text exists for them.
    if (auto error = Utils::ConvertCasinoError(code); error && code < 0) text += ": " + *error;
    if (auto* t = TxtMessage.Get()) t->SetText(text);
}

void StandInTableManager::Note(std::string line) {
    round_.push_back(std::move(line));
    while (round_.size() > 8) round_.pop_front();
    std::string text;
    for (const auto& l : round_) text += (text.empty() ? "" : " | ") + l;
    if (auto* t = TxtRound.Get()) t->SetText(text);
}

void StandInTableManager::NoteRoom(const Room& room, int32_t phase, const std::string& more) {
    Note("room " + std::to_string(room.Id) + " phase " + std::to_string(phase) + more);
}

void StandInTableManager::UpdateRoomInfo(const BaccaratRoom& room) {
    // A record without a session is ignored whole, so seats and countdown stay as they were.
    if (!room.Session) return;
    SeatRoom(room.Players, room.Session);
    const auto& s = *room.Session;
    std::string more = " deck " + std::to_string(room.Deck);
    if (s.Phrase == Baccarat::EPhrase::Result)
        more += " winner " + std::to_string(static_cast<int32_t>(s.Result.Winner)) + " banker " +
                std::to_string(s.Result.BankerSum) + " player " + std::to_string(s.Result.PlayerSum);
    NoteRoom(room, static_cast<int32_t>(s.Phrase), more);
}

void StandInTableManager::UpdateRoomInfo(const SedieRoom& room) {
    if (!room.Session) return;
    SeatRoom(room.Players, room.Session);
    // Printed in every phase: -1 means no result, while 0 means that no disc came face up.
    NoteRoom(room, static_cast<int32_t>(room.Session->Phrase),
             " result " + std::to_string(static_cast<int32_t>(room.Session->Result)));
}

void StandInTableManager::UpdateRoomInfo(const SicboRoom& room) {
    if (!room.Session) return;
    SeatRoom(room.Players, room.Session);
    std::string dice;
    for (int32_t d : room.Session->Result.Dices) dice += " " + std::to_string(d);
    // Dice 2, 5 and 6 give " dice 2 5 6"; with no dice the word is left out too.
    NoteRoom(room, static_cast<int32_t>(room.Session->Phrase), dice.empty() ? "" : " dice" + dice);
}

void StandInTableManager::NoteSeat(const PlayerGameState& seat) {
    Note("join " + seat.AccountId + " seat " + std::to_string(seat.Position));
}

void StandInTableManager::UpDateCard(const BaccaratHand& hand) {
    // Shows the last card in the list; an empty hand says "none", because back() needs at least
    // one element.
    Note(std::string(hand.IsPlayerHand ? "player" : "banker") + " card " +
         (hand.Cards.empty() ? std::string("none") : std::to_string(hand.Cards.back())) + " sum " +
         std::to_string(hand.Sum));
}

void StandInTableManager::RemovePlayer(const std::vector<CasinoPlayerLeave>& leavers) {
    for (const auto& l : leavers) {
        Note("leave " + l.Id);
        // A leaver who holds no seat here is noted and otherwise skipped.
        if (CasinoPlayerManager* seat = SeatOf(l.Id)) seat->RemovePlayer();
    }
}

void StandInTableManager::ExitRoomSuccess(const CasinoResponse<CasinoPlayerLeave>& envelope) {
    Note("leaving " + std::to_string(envelope.ErrorCode));
}

void StandInTableManager::GetChatMessage(const std::string& accountId, const std::string& accountName,
                                         const std::string& message) {
    Note("chat " + accountName + " (" + accountId + "): " + message);
    CasinoPlayerManager* seat = SeatOf(accountId);
    if (!seat) return;
    static constexpr std::string_view marker = "__<emoticon>";
    // The marker tells an emotion from plain chat wherever it stands in the text.
    if (message.find(marker) == std::string::npos) return seat->ShowMessage(message, 3);
    std::string name = message;
    // Cuts out each marker and takes the rest as the emotion's name: "__<emoticon>smile" becomes
    // "smile". Every pass shortens the string, so the loop ends.
    for (size_t at; (at = name.find(marker)) != std::string::npos;) name.erase(at, marker.size());
    seat->ShowEmotion(name, 3);
}

void StandInTableManager::ReadyPlayer(const CasinoPlayerLeave& ready) {
    Note("ready " + ready.Id);
    if (CasinoPlayerManager* seat = SeatOf(ready.Id)) seat->ShowGateReady(true);
}

// The order of the passes matters: find the local player's position, empty the seats, then place
// everyone relative to that position. Clearing later would wipe the new players. If the local
// player is not in the list, myPosition_ stays empty and the seats stay cleared.
void StandInTableManager::SeatAll(const std::vector<PlayerGameState>& players) {
    auto gm = GameManager::Instance();
    // With no account the key is empty, and the search below then matches nobody, not even a
    // record with an empty AccountId.
    const std::string me = gm && gm->AccountInfo ? gm->AccountInfo->PlayerKey() : std::string();
    myPosition_.reset();
    for (const auto& p : players)
        if (!me.empty() && p.AccountId == me) myPosition_ = p.Position;
    for (const auto& seat : Seats)
        if (auto* s = seat.Get()) s->RemovePlayer();
    for (const auto& p : players) SeatPlayer(p);
}

void StandInTableManager::SeatPlayer(const PlayerGameState& player) {
    // Before SeatAll has found the local player, a joining player is noted but not seated. The
    // check also keeps a seat count of 0 from reaching SeatIndex.
    if (!myPosition_ || Seats.empty()) return;  // seats follow the local player's place
    const int32_t index = CasinoPlayerManager::SeatIndex(player.Position, *myPosition_, static_cast<int32_t>(Seats.size()));
    // The index rests on a position sent by the server, so it is checked against the seats this
    // scene has before it is used.
    if (index < 0 || index >= static_cast<int32_t>(Seats.size())) return;
    CasinoPlayerManager* seat = Seats[static_cast<size_t>(index)].Get();
    if (!seat) return;
    seat->GetGameObject()->SetActive(true);
    seat->SetInfo(player.AccountId, player.Nickname, player.Balance, player.AvatarId, player.RegLeave, player.Confirmed,
                  index == 0);
}

CasinoPlayerManager* StandInTableManager::SeatOf(const std::string& key) const {
    // An empty key is turned away first, or it would match a seat whose AccountId is empty.
    if (key.empty()) return nullptr;
    for (const auto& seat : Seats)
        if (auto* s = seat.Get(); s && s->AccountId == key) return s;
    return nullptr;
}

void StandInTableManager::CallBackClearBet(const CasinoResponse<CasinoPlayerClearBet>& envelope) {
    // A negative code goes to the casino message and adds no line; any other is noted, with an
    // empty id when the reply carries no result.
    if (envelope.ErrorCode < 0) return ShowCasinoMessage(envelope.ErrorCode);
    Note("cleared " + (envelope.Result ? envelope.Result->Id : std::string()));
}

// Builds one message for every outcome. A negative code adds its error text, a reply with a room
// adds that room's details, and a nonnegative code without a room shows just the request and the
// code.
void StandInTableManager::EnterRoom(const CasinoResponse<Room>& reply, int64_t roomValue, uint8_t currency) {
    std::string text = "EnterRoom " + std::to_string(roomValue) + " " + MoneyTypeName(currency) + ": " +
                       std::to_string(reply.ErrorCode);
    if (reply.ErrorCode < 0) {
        const nlohmann::json asked = nlohmann::json::array({roomValue, MoneyTypeName(currency)});
        if (auto error = Utils::ConvertCasinoError(reply.ErrorCode, asked)) text += " " + *error;
    } else if (reply.Result) {
        text += " room " + std::to_string(reply.Result->Id) + " value " + std::to_string(reply.Result->Value) +
                " session " + std::to_string(reply.Result->SessionId);
        // Chips and jackpot follow the value that was asked for; the Value in the reply is only
        // displayed.
        if (auto* bar = ChipBar.Get()) bar->Init(game_, currency, roomValue);
        if (game_ == EGame::NewSicbo) AskJackpot(currency, roomValue);
    }
    if (auto* t = TxtMessage.Get()) t->SetText(text);
}

std::string StandInTableManager::Describe() const {
    // hub_ is empty when Start connected no hub, and the hub part is then left out.
    return "stand-in table game=" + std::to_string(static_cast<int>(game_)) + (hub_.empty() ? "" : " hub=" + hub_);
}

void StandInTableManager::AskJackpot(uint8_t currency, int64_t roomValue) {
    auto gm = GameManager::Instance();
    auto* hub = gm ? dynamic_cast<SicboHub*>(gm->SicboHub.Get()) : nullptr;
    // A missing game manager or a hub of another type ends here, and no jackpot line appears.
    if (!hub) return;
    // The reply can come after the table is gone; the handle then yields null and the figure is
    // dropped.
    Platform::Handle<StandInTableManager> self(this);
    hub->GetJackpot(currency, roomValue, [self](const JackpotDTO& jackpot) {
        if (auto* table = self.Get())
            table->Note("jackpot " + std::to_string(jackpot.JackpotFund) + " for " + std::to_string(jackpot.ParValue));
    });
}
