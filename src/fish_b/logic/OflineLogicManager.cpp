/*
 * Applies the local server's answers to the offline room it owns and shows results on the in-game
 * panel. HandleJoinGameOfflineResponse builds a table: it gets a scheduler, replaces the room,
 * sets up the server with both, then fills the room from records and fish written as texts. From
 * then on the server's answers arrive through the other methods, which skip the room's part while
 * there is no room. The server keeps a plain pointer to that room, so it has to forget the room
 * before the room is freed.
 */
#include "fish_b/logic/OflineLogicManager.h"

#include <algorithm>
#include <limits>

#include "core/VerrinLocalization.h"
#include "fish_b/logic/BulletProperties.h"
#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/CheckLogicOffline.h"
#include "fish_b/logic/IRoomViews.h"
#include "fish_b/logic/LogicOfflineServer.h"
#include "fish_b/logic/SyncTimeControl.h"
#include "fish_b/logic/UIManager.h"
#include "fish_b/logic/VantoraMainPlayerInfo.h"
#include "fish_b/logic/WireText.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/json/Json.h"

namespace Vantora {

namespace {

void SwitchScreen(SCREEN_CODE screen) {
    if (IScreenManager* screens = UIManager::ScreenManager()) screens->ShowScreen(screen);
}

// The room's chain operations carry 32-bit amounts (the online wire's); the balance stays 64-bit.
int32_t ShownInt32(int64_t v) {
    // The clamp comes before the cast, so 3000000000 becomes 2147483647 instead of wrapping to a
    // negative number, and a negative amount becomes 0.
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

OflineLogicManager& OflineLogicManager::Instance() {
    static OflineLogicManager manager;
    return manager;
}

// The default factory hands out the shared CheckLogicOffline, set up for the given server. Being a
// stored function, it can be replaced by one that returns another ICheckLogicOffline.
OflineLogicManager::OflineLogicManager()
    : createScheduler([](LogicOfflineServer& server) -> ICheckLogicOffline* {
          return CheckLogicOffline::Instance()->Setup(server);
      }) {}

OflineLogicManager::~OflineLogicManager() = default;

// A server set on this manager takes precedence over the shared one.
LogicOfflineServer& OflineLogicManager::Server() const { return server ? *server : LogicOfflineServer::Instance(); }

// False as well while there is no room or the room has no main actor yet, so callers need not test
// for either.
bool OflineLogicManager::IsLocal(const std::string& peerId) const {
    return vurevGameLogic && vurevGameLogic->mainActor && vurevGameLogic->mainActor->Properties().peerId == peerId;
}

// Returns true once the table is built. It returns false when the configuration, the scheduler or
// readable records are lacking, and each of these exits hides the loading display first, as
// success does at the end. The panel and popups are optional throughout.
bool OflineLogicManager::HandleJoinGameOfflineResponse() {
    IPopupPanel* popups = UIManager::PopupPanel();
    // The table is built from the login answer's seats, guns and prices and from the game
    // configuration; without either there is nothing to play on.
    if (!CONFIG::ConfigSetting || !LogicOfflineServer::GameData()) {
        Platform::Log::Warning("fish b offline: no login settings or game configuration; the table is not built");
        if (popups) {
            popups->HideLoading();
            popups->ShowCommandPopup(VerrinLocalization::GetTranslationText("VTR_NOT_LOAD_CONFIG"),
                                     COMMAND_SERVER::NONE, POPUP_LEVEL_PRIORITY::NONE);
        }
        return false;
    }
    LogicOfflineServer& local = Server();
    // This has to precede the creation of the new scheduler, because Clear by default also
    // destroys the scheduler the server holds.
    if (local.checkLogicOffline) local.Clear();  // a table still running ends first
    // An empty factory is handled like one that returns null: no table is built.
    ICheckLogicOffline* scheduler = createScheduler ? createScheduler(local) : nullptr;
    if (!scheduler) {
        Platform::Log::Error("fish b offline: no scheduler for the table");
        if (popups) popups->HideLoading();
        return false;
    }
    SwitchScreen(SCREEN_CODE::OFFLINE);
    // The table's clock is the client's own seconds since the app started.
    if (SyncTimeControl* clock = SyncTimeControl::Instance) clock->ResetPingOffline();
    // The old room is cleared while it still exists; the assignment below then frees it.
    if (vurevGameLogic) vurevGameLogic->HandleClearInGame();
    vurevGameLogic = std::make_unique<VurevGameLogic>();
    vurevGameLogic->ClearInGame();
    // SetUp comes before any text is made: it starts the fish ids that the first turn draws on,
    // and gives the local player a gun if none was ever set. It also needs the new room to exist,
    // since the server keeps its address.
    local.SetUp(*this, *vurevGameLogic, *scheduler);

    // The records go through their JSON texts, as a join answer's do.
    const std::vector<std::string> playerTexts = local.CreateActorPropertiesOffline();
    const std::vector<std::string> fish = scheduler->CreateFishProPerties();
    const std::string roomText = LogicOfflineServer::CreateRoomProperties();
    VurevGameLogic::Records players;
    for (const auto& text : playerTexts)
        if (auto record = ActorProperties::FromJson(text))
            players.push_back(std::make_shared<ActorProperties>(std::move(*record)));
    std::string error;
    auto room = Platform::Json::Read<RoomProperties>(roomText, &error);
    // A player text that fails to parse is skipped in the loop above, so a shortfall in the count
    // is what reveals it: four texts but three records ends the join here.
    if (players.size() != playerTexts.size() || !room) {
        Platform::Log::Error("fish b offline: the table's records do not read back: " + error);
        local.Clear();
        if (popups) popups->HideLoading();
        return false;
    }
    // The server writes the local player first, so the order of the records matters. This copies
    // the pointer, not the record, so the room receives the same object in the list and as its own
    // player.
    std::shared_ptr<ActorProperties> own = players.front();

    IInGamePanel* panel = RoomViews::InGamePanel();
    if (panel) {
        panel->SetupButtonInGame();
        panel->SetupShowVersion();
    }
    vurevGameLogic->HandleCreateInGame(players, *room, own, fish);
    // Called to set the pool; the gun's share that it returns is not needed here, and the panel
    // below shows the whole pool.
    local.CreateJackpotValueByTypeGun(LogicOfflineServer::START_JACKPOT, own->currentGunID);
    if (panel) {
        panel->UpdateValueJackpot(LogicOfflineServer::START_JACKPOT);
        panel->UpdateNumberItemTargetInGame(LogicOfflineServer::START_TARGET_ITEMS);
    }
    if (popups) popups->HideLoading();
    return true;
}

// The room object is not freed here; it stays until Reset or the next join replaces it.
void OflineLogicManager::HandleLeaveOffline() {
    // The play money goes; the balances the player had before the table come back.
    const VantoraMainPlayerInfo& player = VantoraMainPlayerInfo::Instance();
    if (vurevGameLogic) vurevGameLogic->HandleLeaveRoom(player.InGameBalance, player.OutGameBalance);
    SwitchScreen(SCREEN_CODE::LOBBY);
}

// The server is cleared only if it still answers to this manager, so a table set up by another one
// is left alone. Passing false leaves the scheduler for the scene to take down. The room is freed
// last, after the server has dropped its pointer to it.
void OflineLogicManager::Reset() {
    LogicOfflineServer& local = Server();
    if (local.offlineLogicManager == this) local.Clear(false);
    vurevGameLogic.reset();
}

void OflineLogicManager::ShotInGame(const std::string& shot, int32_t sittingId, int64_t balance) {
    if (!vurevGameLogic) return;
    // The shot already flies on this client; only the balance is applied.
    auto record = BulletProperties::Parse(shot, vurevGameLogic->GetMainActorSittingId());
    // The seat inside the shot text wins; the one passed in is used when the text does not parse.
    const int32_t seat = record ? record->sittingId : sittingId;
    if (Actor* actor = vurevGameLogic->actorCollection.GetActorBySittingId(seat)) actor->SetInGameBalance(balance);
}

void OflineLogicManager::HandleCheckFishDie(const std::string& hit, const std::string& killer, int64_t balance,
                                            int64_t value, int64_t /*share*/, float energy, int64_t pool) {
    if (!vurevGameLogic) return;
    // The fish id is the part before the first comma, so "57,3" gives 57. Without a comma the
    // whole text is tried, and an id that cannot be read drops the entire answer, balance
    // included.
    auto fishId = WireText::ParseInt<int32_t>(std::string_view(hit).substr(0, hit.find(',')));
    if (!fishId) return;
    vurevGameLogic->HandleKillFish(*fishId, killer, balance, value);
    IInGamePanel* panel = RoomViews::InGamePanel();
    if (!panel) return;
    // The energy belongs to the local player, so a computer's kill must not move the bar; the pool
    // is shared and is refreshed for any killer.
    if (IsLocal(killer)) panel->UpdateEnergyX2(energy);
    panel->UpdateValueJackpot(pool);
}

void OflineLogicManager::HandleTakeJackpotOffline(const std::string& winner, int64_t balance, int64_t prize,
                                                  int64_t /*share*/, int64_t pool) {
    if (!vurevGameLogic) return;
    vurevGameLogic->HandleTakeJackpot(winner, balance, prize);
    if (IInGamePanel* panel = RoomViews::InGamePanel()) panel->UpdateValueJackpot(pool);
}

void OflineLogicManager::HandleRewardElectricFishOffline(const std::vector<int32_t>& /*reach*/,
                                                         const std::vector<int32_t>& killed,
                                                         const std::vector<int64_t>& wins, int64_t total,
                                                         const std::string& killer, int64_t balance, float energy,
                                                         const std::vector<std::string>& fish) {
    if (!vurevGameLogic) return;
    // Keeps the order of wins, so that each amount still matches its fish in killed by position.
    std::vector<int32_t> shown;
    for (int64_t win : wins) shown.push_back(ShownInt32(win));
    // The per-fish wins and the total are limited to 32 bits for showing, while the balance is
    // passed whole, so the money itself is never cut.
    vurevGameLogic->HandleRewardElectricFish(killed, shown, ShownInt32(total), killer, balance, Platform::Time::time());
    vurevGameLogic->HandleCreateFish(fish);
    if (IInGamePanel* panel = RoomViews::InGamePanel()) panel->UpdateEnergyX2(energy);
}

void OflineLogicManager::HandleHitDoubleFish(const std::string& hitter, int64_t balance) {
    if (vurevGameLogic) vurevGameLogic->HandleDoubleFishHeadShoot(hitter, balance);
}

void OflineLogicManager::ChangeGun(int32_t gunId, const std::string& peerId) {
    if (vurevGameLogic) vurevGameLogic->ChangeGunInGame(gunId, peerId);
}

// Shows the offer on the panel and touches neither room nor balance; the result arrives later
// through HandleDoubleRewardMoneyResponce.
void OflineLogicManager::HandleDoubleMoneyOffline(const std::vector<int64_t>& amounts,
                                                  const std::vector<bool>& selectable) {
    if (IInGamePanel* panel = RoomViews::InGamePanel()) panel->ShowDoubleBetPopup(amounts, selectable);
}

void OflineLogicManager::HandleDoubleRewardMoneyResponce(int32_t outcome, int64_t bet, int64_t balance) {
    if (vurevGameLogic) vurevGameLogic->HandleDoubleRewardMoney(outcome, bet, balance);
}

void OflineLogicManager::CreateFish(const std::vector<std::string>& fish) {
    if (vurevGameLogic) vurevGameLogic->HandleCreateFish(fish);
}

// Needs no handling of its own, because the type is part of each fish text.
void OflineLogicManager::CreateElectricFish(const std::vector<std::string>& fish) { CreateFish(fish); }

void OflineLogicManager::CreateJackpot(const std::string& fish) {
    if (vurevGameLogic) vurevGameLogic->HandleCreateJackpot(fish);
}

void OflineLogicManager::CreateDoubleFish(const std::string& fish, int32_t lifetime) {
    if (vurevGameLogic) vurevGameLogic->HandleCreateDoubleFish(fish, lifetime);
}

void OflineLogicManager::ClearJackpot() {
    if (vurevGameLogic) vurevGameLogic->HandleClearJackpot();
}

void OflineLogicManager::ClearDoubleFish() {
    // The energy lives in the server, not in the room, so it is zeroed even without a room.
    // Otherwise the next double fish would start with what was gathered during this one.
    Server().energyX2 = 0;
    if (vurevGameLogic) vurevGameLogic->HandleClearDoubleFish();
    if (IInGamePanel* panel = RoomViews::InGamePanel()) panel->HideBoxX2();
    if (IRoomPopups* popups = RoomViews::Popups()) popups->HideDoubleRewardPopup();
}

// Plays both sides of the exchange: the request is registered first, then answered with true for
// the local player. InTable guards the use of mainActor below.
void OflineLogicManager::StartTurnTarget() {
    if (!InTable()) return;
    // The local server starts a turn only when the player asked for one, and nothing reorders it.
    vurevGameLogic->AskTurnTarget();
    vurevGameLogic->HandleResponseTurnTarget(vurevGameLogic->mainActor->Properties().peerId, true);
}

// Answers with false to end the turn; no request has to come before it.
void OflineLogicManager::EndturnTarget() {
    if (InTable()) vurevGameLogic->HandleResponseTurnTarget(vurevGameLogic->mainActor->Properties().peerId, false);
}

void OflineLogicManager::TakeItemTarget(int32_t count) {
    if (IInGamePanel* panel = RoomViews::InGamePanel()) panel->ChangeNumberItemText(ITEM_TYPE::TARGET, count);
}

// Turns on the panel's effect only; the amounts come separately, through HandleDoubleMoneyOffline.
void OflineLogicManager::HandleCanGamBlingDoubleMoney() {
    if (IInGamePanel* panel = RoomViews::InGamePanel()) panel->ActiveShiningEffect(true);
}

}  // namespace Vantora
