/*
 * Plays the server's part at an offline table. A Listen method takes what a seat did, works out
 * damage, winnings, jackpot pool and energy from the room's own fish and actors, and answers
 * through a Send method to the bound manager. SetUp has to come first; after Clear no seat or fish
 * is found and the answers go nowhere. The pool, the energy and the main gun are shared by all
 * these methods and outlive Clear. Kill answers carry the new balance without writing it to the
 * actor's record here, whereas a shot writes it at once.
 */
#include "fish_b/logic/LogicOfflineServer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/logic/IRoomViews.h"
#include "fish_b/logic/OfflineFishSupply.h"
#include "fish_b/logic/OflineLogicManager.h"
#include "fish_b/logic/SyncTimeControl.h"
#include "fish_b/logic/VantoraMainPlayerInfo.h"
#include "fish_b/logic/VurevGameLogic.h"
#include "fish_b/logic/WireText.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "platform/json/Json.h"

namespace Vantora {

namespace {

// The fish id and the gun id of a hit text ("fish id,gun id,bullet id").
struct HitFields {
    int32_t fishId = 0, gunId = 0;
};

// Both commas are required although the bullet id is not read: "12,3,7" gives fish 12 and gun 3,
// while "12,3" is refused.
std::optional<HitFields> ReadHit(std::string_view text) {
    const size_t first = text.find(',');
    // A missing first comma is passed on as npos; searching from npos + 1 would wrap round to the
    // start of the text.
    const size_t second = first == std::string_view::npos ? first : text.find(',', first + 1);
    std::optional<int32_t> fish, gun;
    if (second != std::string_view::npos) {
        fish = WireText::ParseInt<int32_t>(text.substr(0, first));
        gun = WireText::ParseInt<int32_t>(text.substr(first + 1, second - first - 1));
    }
    if (!fish || !gun) {
        Platform::Log::Warning("fish b offline: a hit text that does not read");
        return std::nullopt;
    }
    return HitFields{*fish, *gun};
}

// a x b, held at the int64 limit rather than wrapping.
int64_t TimesHeld(int64_t a, int64_t b) {
    int64_t out = 0;
    // Equal signs mean the true product is too large and positive, which gives the limit;
    // different signs mean it is too far below zero, which gives 0.
    if (__builtin_mul_overflow(a, b, &out)) return (a < 0) == (b < 0) ? std::numeric_limits<int64_t>::max() : 0;
    return out;
}

int64_t PlusHeld(int64_t a, int64_t b) {
    int64_t out = 0;
    // Two numbers of opposite sign cannot overflow when added, so the sign of `b` alone tells the
    // direction.
    if (__builtin_add_overflow(a, b, &out)) return b > 0 ? std::numeric_limits<int64_t>::max() : 0;
    return out;
}

}  // namespace

LogicOfflineServer& LogicOfflineServer::Instance() {
    static LogicOfflineServer server;
    return server;
}

LogicOfflineServer::LogicOfflineServer() = default;

// Takes back the binding made in SetUp, so that LogicOffline is not left bound to an object that
// is gone.
LogicOfflineServer::~LogicOfflineServer() { LogicOffline::Unbind(this); }

// A source set in random_ takes the place of the engine's, which makes the draws repeatable when
// that source is.
Platform::RandomSource& LogicOfflineServer::Random() const { return random_ ? *random_ : Platform::Random::Source(); }

// The synchronised clock goes first; without one the time counts from the start of the program, so
// values from the two must not be mixed.
double LogicOfflineServer::Now() const {
    if (const SyncTimeControl* clock = SyncTimeControl::Instance) return clock->GetCurrentTimeServer();
    return Platform::Time::realtimeSinceStartup();
}

// Null until a config with game data is there. The pointer leads into the holder, so it is fetched
// anew for each use and not stored.
const GameDataConfig* LogicOfflineServer::GameData() {
    const Darorud2ApiConfig* holder = Darorud2ApiConfig::Current();
    return holder && holder->GameData ? &*holder->GameData : nullptr;
}

// The three objects are kept as plain pointers and must stay alive until Clear.
void LogicOfflineServer::SetUp(OflineLogicManager& manager, VurevGameLogic& room, ICheckLogicOffline& scheduler) {
    offlineLogicManager = &manager;
    vurevGameLogic = &room;
    checkLogicOffline = &scheduler;
    const GameDataConfig* data = GameData();
    // A copy taken once per table: game data that arrives later changes the gun prices, which are
    // looked up on each use, but not these amounts.
    LIST_VALUE_DOUBLE = data ? data->ListDoubleFishAmount : std::vector<int64_t>{};
    createFishId = 1;
    // This object lives as long as the program, so a gun chosen at an earlier table is kept; only
    // the first table starts with gun 1.
    if (currentMainGunId == 0) currentMainGunId = CONFIG::GUN_ID(1);
    LogicOffline::Bind(this);
}

void LogicOfflineServer::Clear(bool destroyScheduler) {
    // Kept aside because the member is emptied first. Destroy comes last, so anything it calls
    // back here already finds no table.
    ICheckLogicOffline* scheduler = checkLogicOffline;
    vurevGameLogic = nullptr;
    offlineLogicManager = nullptr;
    checkLogicOffline = nullptr;
    LogicOffline::Unbind(this);
    if (scheduler && destroyScheduler) scheduler->Destroy();
}

// Gives four records as JSON texts: the first carries the player's nickname, the other three are
// named Demo2 to Demo4. All of them start with START_MONEY.
std::vector<std::string> LogicOfflineServer::CreateActorPropertiesOffline() {
    std::vector<std::string> records;
    for (int n = 0; n < 4; ++n) {
        const bool boot = n > 0;
        ActorProperties record(boot ? "Demo" + std::to_string(n + 1) : VantoraMainPlayerInfo::Instance().nickName,
                               START_MONEY, std::to_string(n) + ":1", boot, CONFIG::SITTING_ID(n + 1),
                               boot ? Random().Range(1, 6) : CONFIG::GUN_ID(1), 4);
        records.push_back(Platform::Json::Write(record));
    }
    return records;
}

// Room number and stake are each written twice, as a number and as text; the two forms have to be
// changed together.
std::string LogicOfflineServer::CreateRoomProperties() {
    RoomProperties room;
    room.nameId = ROOM_NAME;
    room.roomId = 1;
    room.money = 100;
    room.string_roomId = "1";
    room.string_money = "100";
    room.typeRoom = ROOM_TYPE::NGU_SI;
    return Platform::Json::Write(room);
}

int32_t LogicOfflineServer::GetIntByTypeGun(int32_t gunId) { return CONFIG::GunSlot(gunId); }

int64_t LogicOfflineServer::GunPrice(int32_t gunId) {
    const GameDataConfig* data = GameData();
    // A negative slot turns into a huge unsigned number, so the one size check below catches both
    // ends. An unknown gun, or no game data, gives price 0.
    const size_t slot = static_cast<size_t>(GetIntByTypeGun(gunId));
    return data && slot < data->ListGunMoney.size() ? data->ListGunMoney[slot] : 0;
}

float LogicOfflineServer::JackpotRate(int32_t gunId) {
    const GameDataConfig* data = GameData();
    const size_t slot = static_cast<size_t>(GetIntByTypeGun(gunId));
    // Rate 0 makes the share 0, so a gun without a configured rate wins nothing from the pool.
    return data && slot < data->JackpotTakeRatePerGun.size() ? data->JackpotTakeRatePerGun[slot] : 0;
}

int64_t LogicOfflineServer::FishMultiplier(int32_t type) {
    const GameDataConfig* data = GameData();
    // The table is indexed by the fish type's place, not by the type itself; a type without an
    // entry multiplies by 0.
    const size_t slot = static_cast<size_t>(OfflineFishSupply::GetIndexFishByType(type));
    return data && slot < data->FishMultiMoney.size() ? data->FishMultiMoney[slot] : 0;
}

int64_t LogicOfflineServer::CreateJackpotValueByTypeGun(int64_t pool, int32_t gunId) {
    // This is more than a calculation: the pool passed in becomes the current one. The callers
    // here pass currentJackpot itself, which leaves it unchanged.
    currentJackpot = pool;
    // The share as configured (its shortest decimal text: 0.9, not 0.899999976) times the pool,
    // in double: a single-precision product loses whole units on a large pool.
    const double rate = WireText::ParseFloat(WireText::FormatSingle(JackpotRate(gunId))).value_or(0);
    // The small addition repairs products that land just under a whole number: 100 x 0.29 is
    // 28.999999999999996 in double and would be cut to 28 instead of 29.
    const double share = std::floor(static_cast<double>(pool) * rate + 1e-6);
    // Written as a negation so that a share that is not a number also ends here.
    if (!(share > 0)) return 0;
    // Converting a double beyond the int64 range is undefined, so the limit is applied a little
    // below 2^63, which is about 9.22e18.
    if (share >= 9.2e18) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(share);
}

Actor* LogicOfflineServer::ActorOfSeat(int32_t sittingId) const {
    return vurevGameLogic ? vurevGameLogic->actorCollection.GetActorBySittingId(sittingId) : nullptr;
}

bool LogicOfflineServer::IsLocal(const Actor& actor) const {
    // Seats are compared, not pointers; without a main actor nobody counts as local.
    return vurevGameLogic && vurevGameLogic->mainActor &&
           vurevGameLogic->mainActor->Properties().sittingId == actor.Properties().sittingId;
}

// All three must hold: the text reads, the seat is taken and the fish can still be hit. The
// callers drop the hit otherwise, without an answer.
std::optional<LogicOfflineServer::HitTarget> LogicOfflineServer::TargetOf(const std::string& hit,
                                                                          int32_t sittingId) const {
    auto read = ReadHit(hit);
    Actor* shooter = ActorOfSeat(sittingId);
    Fish* fish = read ? LiveFish(read->fishId) : nullptr;
    if (!shooter || !fish) return std::nullopt;
    return HitTarget{read->gunId, shooter, fish};
}

Fish* LogicOfflineServer::LiveFish(int32_t fishId) const {
    Fish* fish = vurevGameLogic ? vurevGameLogic->fishCollection.GetFishById(fishId) : nullptr;
    if (!fish) return nullptr;
    // A fish that is dying or out of play counts as absent, so a bullet that lands after the fish
    // was marked cannot be paid a second time.
    switch (fish->fishProperties.currentFishStatus) {
        case FISH_STATUS::SHOCK_WARE:
        case FISH_STATUS::REDUDANCY:
        case FISH_STATUS::PLAY_ANIMTION_DIE:
        case FISH_STATUS::DEATH: return nullptr;
        default: return fish;
    }
}

float LogicOfflineServer::Damage(const Actor& shooter) const {
    const float d = Random().Range(1.0f, 1.5f);
    // The player's own hits draw from 2.0 to 3.0, the other seats' from 1.0 to 1.5.
    return IsLocal(shooter) ? d * 2 : d;
}

void LogicOfflineServer::AddEnergy(const Actor& shooter, int64_t value) {
    if (!IsLocal(shooter) || !checkLogicOffline || !checkLogicOffline->CheckDoubleFishInGame()) return;
    // The last amount is the divisor below, so an empty list or a last amount of 0 leaves the
    // energy as it is.
    if (LIST_VALUE_DOUBLE.empty() || LIST_VALUE_DOUBLE.back() <= 0) return;
    // Energy is a share of the last amount: with 50000 there, a win of 5000 adds 0.1, and the sum
    // stops at 1.
    energyX2 = std::min(energyX2 + static_cast<float>(static_cast<double>(value) / LIST_VALUE_DOUBLE.back()), 1.0f);
}

void LogicOfflineServer::ListenShot(const std::string& shot, int32_t sittingId, int32_t gunId) {
    Actor* shooter = ActorOfSeat(sittingId);
    if (!shooter) return;
    ActorProperties& record = shooter->Properties();
    // The balance stops at 0: with 50 left and a price of 100 it becomes 0, and the shot is still
    // answered. This is the charge that ListenHitDoubleFish gives back.
    record.money = std::max<int64_t>(record.money - GunPrice(gunId), 0);
    SendShotInGame(shot, sittingId, record.money);
}

void LogicOfflineServer::ListenHitFish(const std::string& hit, int32_t /*fishType: the room's own*/, int32_t sittingId) {
    auto target = TargetOf(hit, sittingId);
    if (!target) return;
    Actor* shooter = target->shooter;
    const float d = Damage(*shooter);
    float& health = target->fish->fishProperties.healthFish;
    // Health equal to the damage falls to 0 and the fish lives until the next hit. With health
    // 2.0, a hit of 1.2 leaves 0.8 and a second one of 1.1 kills.
    if (health >= d) {
        health -= d;
        return;
    }
    // A gun priced 100 and a fish with multiplier 5 give 500.
    const int64_t value = TimesHeld(GunPrice(target->gunId), FishMultiplier(target->fish->fishProperties.fishType));
    // The pool and the energy grow before the answer is put together, so the share and the energy
    // sent already include this kill.
    currentJackpot = PlusHeld(currentJackpot, value);
    AddEnergy(*shooter, value);
    // The share is always the one for the player's own gun, also when another seat made the kill.
    const int64_t share = CreateJackpotValueByTypeGun(currentJackpot, currentMainGunId);
    // Settled before the answer goes out, because the manager's code runs inside that call and the
    // shooter is not touched after it.
    const bool local = IsLocal(*shooter);
    SendFishDieResponse(hit, shooter->Properties().peerId, PlusHeld(shooter->Properties().money, value), value, share,
                        energyX2, currentJackpot);
    // Checked after the answer and not before, since the table may have been left during that
    // call.
    if (checkLogicOffline) {
        checkLogicOffline->UpdateCurrentFish(1);
        if (local) checkLogicOffline->CheckBonusItemTarget();
    }
}

void LogicOfflineServer::ListenHitJackpot(const std::string& hit, int32_t sittingId) {
    auto target = TargetOf(hit, sittingId);
    // Hits by the other seats do nothing to the jackpot fish, not even wear it down.
    if (!target || !IsLocal(*target->shooter)) return;
    Actor* shooter = target->shooter;
    const float d = Random().Range(1.0f, 2.5f);
    float& health = target->fish->fishProperties.healthFish;
    if (health >= d) {
        health -= d;
        return;
    }
    // The prize follows the gun that fired the hit, while the share sent along follows the gun the
    // player holds now.
    const int64_t prize = CreateJackpotValueByTypeGun(currentJackpot, target->gunId);
    currentJackpot -= prize;
    // The refill is added to what is left, not put in its place, so a rest of 300 becomes 300 plus
    // JACKPOT_REFILL. The share below is worked out after that.
    if (currentJackpot < JACKPOT_REFILL) currentJackpot += JACKPOT_REFILL;
    const int64_t share = CreateJackpotValueByTypeGun(currentJackpot, currentMainGunId);
    SendJackpotDie(shooter->Properties().peerId, PlusHeld(shooter->Properties().money, prize), prize, share,
                   currentJackpot);
    if (checkLogicOffline) checkLogicOffline->UpdateCurrentFish(1);
}

void LogicOfflineServer::ListenHitElectricFish(const std::string& hit, const std::vector<int32_t>& ids,
                                               const std::vector<int32_t>& /*types: the room's own*/,
                                               int32_t sittingId) {
    auto target = TargetOf(hit, sittingId);
    if (!target) return;
    Actor* shooter = target->shooter;
    Fish* electric = target->fish;
    const float d = Damage(*shooter);
    float& health = electric->fishProperties.healthFish;
    // The electric fish pays out once; later hits only wear it down.
    if (health >= d || !checkLogicOffline || !checkLogicOffline->HaveKillElectricFish()) {
        health -= d;
        return;
    }
    const int64_t price = GunPrice(target->gunId);
    // The electric fish pays this base even when no other fish dies with it.
    int64_t total = TimesHeld(ELECTRIC_BASE_MULTIPLIER, price);
    std::vector<int32_t> killed;
    std::vector<int64_t> wins;
    for (int32_t id : ids) {
        Fish* fish = LiveFish(id);
        // The list comes from the caller, so each fish is looked up again; fish no longer alive,
        // the electric fish itself and types above 100 are left out.
        if (!fish || fish == electric || fish->fishProperties.fishType > 100) continue;
        // The chain kills at twice the damage: with a hit of 1.2, a fish at 2.3 dies, while one at
        // 2.5 lives on with 1.3.
        if (fish->fishProperties.healthFish < 2 * d) {
            const int64_t win = TimesHeld(FishMultiplier(fish->fishProperties.fishType), price);
            killed.push_back(id);
            wins.push_back(win);
            total = PlusHeld(total, win);
            AddEnergy(*shooter, total);
        } else {
            fish->fishProperties.healthFish -= d;
        }
    }
    currentJackpot = PlusHeld(currentJackpot, total);
    // The new fish are made before the answer because they travel in it.
    const std::vector<std::string> fresh = checkLogicOffline->CreateFishProPerties();
    SendKillElecttricFish(ids, killed, wins, total, shooter->Properties().peerId,
                          PlusHeld(shooter->Properties().money, total), energyX2, fresh);
    if (!checkLogicOffline) return;  // the table was left meanwhile
    // The one added stands for the electric fish, which is not in `killed`: three others dead make
    // four.
    checkLogicOffline->UpdateCurrentFish(static_cast<int32_t>(killed.size()) + 1);
    checkLogicOffline->ClearElectricFish();
}

void LogicOfflineServer::ListenHitDoubleFish(const std::string& hit, int32_t sittingId) {
    auto target = TargetOf(hit, sittingId);
    if (!target) return;
    const ActorProperties& hitter = target->shooter->Properties();
    // The double fish takes no damage here; the hit gives back the price of the shot, so a balance
    // of 900 with a price of 100 is answered as 1000.
    SendHitDoubleFish(hitter.peerId, PlusHeld(hitter.money, GunPrice(target->gunId)));
}

void LogicOfflineServer::ListenChangeGun(int32_t newGunId, int32_t sittingId) {
    Actor* actor = ActorOfSeat(sittingId);
    if (!actor) return;
    const std::string peer = actor->Properties().peerId;
    SendChangeGunOffline(newGunId, peer);
    // Other seats change their guns too, but only the player's gun decides the shares sent with
    // later kills.
    if (!IsLocal(*actor)) return;
    if (IInGamePanel* panel = RoomViews::InGamePanel()) panel->UpdateValueJackpot(currentJackpot);
    currentMainGunId = newGunId;
}

void LogicOfflineServer::CheckValueDoubleFish() {
    static constexpr float kSteps[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    std::vector<bool> flags;
    // Each step is open once the energy has reached it: at 0.5 the first two flags are true and
    // the last three false.
    for (float step : kSteps) flags.push_back(energyX2 >= step);
    SendDoubleMoney(LIST_VALUE_DOUBLE, flags);
}

void LogicOfflineServer::CheckDoubleValueBet(int64_t bet) {
    // The bet uses up the whole energy, whatever its size, so filling starts again from nothing.
    energyX2 = 0;
    if (checkLogicOffline) checkLogicOffline->HaveSendGamBlingDoubleMoney();
    const MainActor* own = vurevGameLogic ? vurevGameLogic->mainActor : nullptr;
    if (!own) return;
    // The outcome sent is always 1 and the bet is added: 500 on a balance of 1000 gives 1500.
    SendDoubleRewardMoney(1, bet, PlusHeld(own->Properties().money, bet));
}

void LogicOfflineServer::HandleEventTarget() {
    if (checkLogicOffline) checkLogicOffline->StartEventTarget();
}

void LogicOfflineServer::ListenLeaveOffline() {
    // The manager has to hear of it first, because Clear drops the pointer to it.
    if (offlineLogicManager) offlineLogicManager->HandleLeaveOffline();
    Clear();
}

// The answers go to the manager of the running table; between tables they go nowhere.

void LogicOfflineServer::SendShotInGame(const std::string& shot, int32_t sittingId, int64_t balance) {
    if (offlineLogicManager) offlineLogicManager->ShotInGame(shot, sittingId, balance);
}

void LogicOfflineServer::SendFishDieResponse(const std::string& hit, const std::string& killer, int64_t balance,
                                             int64_t value, int64_t share, float energy, int64_t pool) {
    if (offlineLogicManager) offlineLogicManager->HandleCheckFishDie(hit, killer, balance, value, share, energy, pool);
}

// Share and pool are those after the prize was taken out and any refill added.
void LogicOfflineServer::SendJackpotDie(const std::string& winner, int64_t balance, int64_t prize, int64_t share,
                                        int64_t pool) {
    if (offlineLogicManager) offlineLogicManager->HandleTakeJackpotOffline(winner, balance, prize, share, pool);
}

// `killed` and `wins` match index by index; `reach` is the full list of the hit and may be longer.
// `total` also holds the electric fish's own base.
void LogicOfflineServer::SendKillElecttricFish(const std::vector<int32_t>& reach, const std::vector<int32_t>& killed,
                                               const std::vector<int64_t>& wins, int64_t total,
                                               const std::string& killer, int64_t balance, float energy,
                                               const std::vector<std::string>& fish) {
    if (offlineLogicManager)
        offlineLogicManager->HandleRewardElectricFishOffline(reach, killed, wins, total, killer, balance, energy, fish);
}

void LogicOfflineServer::SendHitDoubleFish(const std::string& hitter, int64_t balance) {
    if (offlineLogicManager) offlineLogicManager->HandleHitDoubleFish(hitter, balance);
}

void LogicOfflineServer::SendChangeGunOffline(int32_t gunId, const std::string& peerId) {
    if (offlineLogicManager) offlineLogicManager->ChangeGun(gunId, peerId);
}

// The lists may differ in length: the amounts come from the game data, while CheckValueDoubleFish
// sends five flags.
void LogicOfflineServer::SendDoubleMoney(const std::vector<int64_t>& amounts, const std::vector<bool>& selectable) {
    if (offlineLogicManager) offlineLogicManager->HandleDoubleMoneyOffline(amounts, selectable);
}

void LogicOfflineServer::SendDoubleRewardMoney(int32_t outcome, int64_t bet, int64_t balance) {
    if (offlineLogicManager) offlineLogicManager->HandleDoubleRewardMoneyResponce(outcome, bet, balance);
}

void LogicOfflineServer::SendCreateFish(const std::vector<std::string>& fish) {
    if (offlineLogicManager) offlineLogicManager->CreateFish(fish);
}

void LogicOfflineServer::SendCreateElecticFish(const std::vector<std::string>& fish) {
    if (offlineLogicManager) offlineLogicManager->CreateElectricFish(fish);
}

void LogicOfflineServer::SendCreateJackpot(const std::string& fish) {
    if (offlineLogicManager) offlineLogicManager->CreateJackpot(fish);
}

void LogicOfflineServer::SendCreateDoubleFish(const std::string& fish, int32_t lifetime) {
    if (offlineLogicManager) offlineLogicManager->CreateDoubleFish(fish, lifetime);
}

void LogicOfflineServer::SendClearJackpot() {
    if (offlineLogicManager) offlineLogicManager->ClearJackpot();
}

void LogicOfflineServer::SendClearDoubleFish() {
    if (offlineLogicManager) offlineLogicManager->ClearDoubleFish();
}

void LogicOfflineServer::SendStartTurnTarget() {
    if (offlineLogicManager) offlineLogicManager->StartTurnTarget();
}

void LogicOfflineServer::SendEndTurnTarget() {
    if (offlineLogicManager) offlineLogicManager->EndturnTarget();
}

void LogicOfflineServer::SendTakeItemTarget(int32_t count) {
    if (offlineLogicManager) offlineLogicManager->TakeItemTarget(count);
}

void LogicOfflineServer::SendCanGamBlingDoubleMoney() {
    if (offlineLogicManager) offlineLogicManager->HandleCanGamBlingDoubleMoney();
}

}  // namespace Vantora
