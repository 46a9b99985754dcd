/*
 * Schedules the practice table's fish: a turn of ordinary fish when the board runs low, timed
 * jackpot, double and electric fish, and timed target turns. Update drives Step once a frame, and
 * results leave through the IServer given to Setup, so nothing is scheduled before that call. A
 * turn also plans the missing special fish; countdowns then create them and, for the jackpot and
 * double fish, end them. currentPoolFish decides when the next turn is due, so it has to follow
 * the fish added and removed.
 */
#include "fish_b/logic/CheckLogicOffline.h"

#include <algorithm>

#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/GameDataConfig.h"
#include "fish_b/logic/OfflineFishSupply.h"
#include "fish_b/logic/PathStore.h"
#include "fish_b/logic/VurevGameLogic.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

namespace Vantora {

namespace {

// The practice table's server as the scheduler sees it.
class ServerLink final : public CheckLogicOffline::IServer {
public:
    explicit ServerLink(LogicOfflineServer& server) : server_(server) {}
    double Now() const override { return server_.Now(); }
    Platform::RandomSource& Random() override { return server_.Random(); }
    const GameDataConfig& GameData() const override {
        static const GameDataConfig none;
        const auto* data = LogicOfflineServer::GameData();
        return data ? *data : none;
    }
    int32_t NextFishId() override { return server_.GetIndexId(); }
    float EnergyX2() const override { return server_.energyX2; }
    void SetEnergyX2(float energy) override { server_.energyX2 = energy; }
    std::vector<std::string> OtherPeers() const override {
        std::vector<std::string> peers;
        if (auto* room = server_.vurevGameLogic)
            for (const auto& actor : room->actorCollection.Actors())
                if (actor.get() != room->mainActor) peers.push_back(actor->Properties().peerId);
        return peers;
    }
    bool IsFishOnBoard(int32_t fishId) const override {
        auto* room = server_.vurevGameLogic;
        const auto* fish = room ? room->fishCollection.GetFishById(fishId) : nullptr;
        if (!fish) return false;
        const auto status = fish->fishProperties.currentFishStatus;
        // A fish playing its death animation is still in the collection but counts as gone, which
        // ClearJackpot relies on to avoid counting a won fish off twice.
        return status != FISH_STATUS::PLAY_ANIMTION_DIE && status != FISH_STATUS::DEATH;
    }
    void SendCreateFish(const std::vector<std::string>& texts) override { server_.SendCreateFish(texts); }
    void SendCreateElecticFish(const std::string& text) override { server_.SendCreateElecticFish({text}); }
    void SendCreateJackpot(const std::string& text) override { server_.SendCreateJackpot(text); }
    void SendCreateDoubleFish(const std::string& text, int32_t lifetime) override {
        server_.SendCreateDoubleFish(text, lifetime);
    }
    void SendClearJackpot() override { server_.SendClearJackpot(); }
    void SendClearDoubleFish() override { server_.SendClearDoubleFish(); }
    void SendStartTurnTarget() override { server_.SendStartTurnTarget(); }
    void SendEndTurnTarget() override { server_.SendEndTurnTarget(); }
    void SendTakeItemTarget(int32_t count) override { server_.SendTakeItemTarget(count); }
    void SendCanGamBlingDoubleMoney() override { server_.SendCanGamBlingDoubleMoney(); }
    void SendChangeGunOffline(int32_t gunId, const std::string& peerId) override {
        server_.SendChangeGunOffline(gunId, peerId);
    }

private:
    LogicOfflineServer& server_;
};

// Counts `left` down by the frame; true once it has run out.
bool RunsOut(float& left, float dt) {
    // It stays true on later calls, so callers change their state flag when it fires: 0.01 left
    // with dt 0.016 gives -0.006 and true.
    left -= dt;
    return left <= 0;
}

}  // namespace

CheckLogicOffline* CheckLogicOffline::Instance() {
    if (instance_ && !instance_->IsDestroying()) return instance_;
    instance_ = Platform::GameObject::Create("CheckLogicOffline")->AddComponent<CheckLogicOffline>();
    return instance_;
}

CheckLogicOffline* CheckLogicOffline::Setup(IServer* server) {
    server_ = server;
    return this;
}

CheckLogicOffline* CheckLogicOffline::Setup(LogicOfflineServer& server) {
    // The adapter is owned here while server_ is only a plain pointer to it; owner_ remembers the
    // real server so that OnDestroy can clear its back pointer.
    link_ = std::make_unique<ServerLink>(server);
    owner_ = &server;
    return Setup(link_.get());
}

void CheckLogicOffline::Destroy() {
    // With server_ null a Step that still arrives does nothing, and with owner_ null OnDestroy
    // leaves the server's pointer alone.
    server_ = nullptr;
    owner_ = nullptr;
    link_.reset();
    if (instance_ == this) instance_ = nullptr;
    Platform::Destroy(GetGameObject());
}

void CheckLogicOffline::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
    // Gone with its scene while a table ran (the game was quit): the server, which outlives the
    // scene, must not keep it.
    if (owner_ && owner_->checkLogicOffline == this) owner_->checkLogicOffline = nullptr;
}

void CheckLogicOffline::Update() { Step(static_cast<float>(GetEngine().DeltaTime())); }

int32_t CheckLogicOffline::CheckNumberCurrentFishInBoard(int32_t n) {
    // A board already past the cap (specials on top of a full turn) takes nothing, and keeps its
    // count, rather than a negative number of fish.
    const int32_t fits = std::clamp(MAX_CURRENT_FISH_IN_BOARD - currentPoolFish, 0, n);
    // The places are taken before the fish exist. With 3 places free and n 10 it returns 3 and the
    // count rises by 3; a caller that makes fewer must give the rest back.
    currentPoolFish += fits;
    return fits;
}

std::vector<std::string> CheckLogicOffline::CreateFishProPerties() {
    std::vector<std::string> texts;
    if (!server_) return texts;
    const int32_t n = CheckNumberCurrentFishInBoard(OfflineFishSupply::NUMBER_FISH_PER_TURN);
    if (n == 0) return texts;
    auto& random = server_->Random();
    const auto& multipliers = server_->GameData().FishMultiMoney;
    const double now = server_->Now();
    for (int32_t type : OfflineFishSupply::TurnTypes(n)) {
        const int32_t delay = random.Range(0, 50);
        // Drawn with id 0; the real id is taken only after the road check, so a dropped fish uses
        // none up.
        auto fish = OfflineFishSupply::Draw(0, type, delay, now, random, multipliers);
        if (PathStore::Inst().GetPathByRoadId(fish.road).empty()) {
            // Neither its road nor the fallback road exists: it could never swim.
            Platform::Log::Warning("fish b offline: road " + std::to_string(fish.road) +
                                   " and the fallback road are missing; a fish of type " + std::to_string(type) +
                                   " is dropped");
            // Gives back the place reserved for this fish, else the count would stay too high and
            // hold back later turns.
            --currentPoolFish;
            continue;
        }
        fish.id = server_->NextFishId();
        texts.push_back(OfflineFishSupply::Write(fish, false));
    }
    CheckCreateBonusFish();
    for (const auto& peer : server_->OtherPeers()) server_->SendChangeGunOffline(random.Range(1, 10), peer);
    return texts;
}

std::string CheckLogicOffline::CreateFishPropertiesBonus(int32_t type) {
    if (!server_) return {};
    auto& random = server_->Random();
    const int32_t delay = random.Range(4, 8);
    auto fish = OfflineFishSupply::Draw(0, type, delay, server_->Now(), random, server_->GameData().FishMultiMoney);
    // lastBonusId_ is overwritten by the next bonus fish of any kind, so a caller that needs it
    // must read it right after this call, as CreateJackpot does.
    fish.id = lastBonusId_ = server_->NextFishId();
    return OfflineFishSupply::Write(fish, true);
}

void CheckLogicOffline::CheckCreateBonusFish() {
    if (!server_) return;
    auto& random = server_->Random();
    // isExistJackpot means planned or already released, isCreateJackpot means released. Both
    // phases are timed: a wait drawn between 60 and 80 seconds, then the fixed life.
    if (!isExistJackpot) {
        isExistJackpot = true;
        isCreateJackpot = false;
        timeCreateJackpot = static_cast<float>(random.Range(60, 80));
        timeLiveJackpotInGame = TIME_LIVE_JACKPOT_FISH;
    }
    if (!isExistDoubleFish) {
        isExistDoubleFish = true;
        isCreateDoubleFish = false;
        timeCreateDoubleFish = static_cast<float>(random.Range(40, 60));
        timeLiveDoubleFish = TIME_LIVE_DOUBLE_FISH;
    }
    // No life time is set here: once created, the electric fish keeps its slot until
    // ClearElectricFish is called.
    if (!isExistElectricFish) {
        isExistElectricFish = true;
        isCreateElectricFish = false;
        timeCreateElectricFish = static_cast<float>(random.Range(30, 50));
    }
}

void CheckLogicOffline::Step(float dt) {
    if (!server_) return;
    // Runs before the countdowns, so a special fish planned by this turn already loses dt in the
    // same frame. The server_ check above also covers the helpers below that use it unguarded.
    if (currentPoolFish < kTurnBelow) CreateNewTurnFish();
    CheckCreateJackpot(dt);
    CheckCreateDoubleFish(dt);
    CheckCreateElectricFish(dt);
    if (isTurnTarget && RunsOut(timeTurnTarget, dt)) {
        isTurnTarget = false;
        server_->SendEndTurnTarget();
    }
}

void CheckLogicOffline::CreateNewTurnFish() {
    auto texts = CreateFishProPerties();
    if (!texts.empty()) server_->SendCreateFish(texts);
}

void CheckLogicOffline::CheckCreateJackpot(float dt) {
    if (!isExistJackpot) return;
    if (!isCreateJackpot) {
        if (RunsOut(timeCreateJackpot, dt)) CreateJackpot();
        // Returning here starts the life countdown on the next frame, not in the one that created
        // the fish.
        return;
    }
    if (RunsOut(timeLiveJackpotInGame, dt)) {
        isExistJackpot = false;
        ClearJackpot();
    }
}

void CheckLogicOffline::CheckCreateDoubleFish(float dt) {
    if (!isExistDoubleFish) return;
    if (!isCreateDoubleFish) {
        if (RunsOut(timeCreateDoubleFish, dt)) CreateDoubleFish();
        return;
    }
    // The flag limits the offer to one per double fish; ClearDoubleFIsh resets it. Testing the
    // energy before the life countdown lets the offer still go out in the fish's last frame.
    if (server_->EnergyX2() >= kGambleEnergy && !isSendCanGamBlingDoubleMoney) {
        isSendCanGamBlingDoubleMoney = true;
        server_->SendCanGamBlingDoubleMoney();
    }
    if (RunsOut(timeLiveDoubleFish, dt)) {
        isExistDoubleFish = false;
        ClearDoubleFIsh();
    }
}

void CheckLogicOffline::CheckCreateElectricFish(float dt) {
    if (!isExistElectricFish || isCreateElectricFish) return;
    if (RunsOut(timeCreateElectricFish, dt)) CreateElectricFish();
}

void CheckLogicOffline::CreateJackpot() {
    isCreateJackpot = true;
    ++currentPoolFish;
    const auto text = CreateFishPropertiesBonus(CONFIG::JACKPOT_TYPE);
    jackpotFishId = lastBonusId_;
    server_->SendCreateJackpot(text);
}

void CheckLogicOffline::CreateDoubleFish() {
    isCreateDoubleFish = true;
    ++currentPoolFish;
    server_->SendCreateDoubleFish(CreateFishPropertiesBonus(CONFIG::DOUBLE_FISH),
                                  static_cast<int32_t>(TIME_LIVE_DOUBLE_FISH));
}

void CheckLogicOffline::CreateElectricFish() {
    isCreateElectricFish = true;
    isHaveKillElectricFish = true;
    ++currentPoolFish;
    server_->SendCreateElecticFish(CreateFishPropertiesBonus(CONFIG::ELECTRIC_FISH_TYPE));
}

void CheckLogicOffline::ClearJackpot() {
    // A jackpot fish that was won has been counted off already.
    if (server_->IsFishOnBoard(jackpotFishId)) --currentPoolFish;
    server_->SendClearJackpot();
}

void CheckLogicOffline::ClearDoubleFIsh() {
    --currentPoolFish;
    isSendCanGamBlingDoubleMoney = false;
    // Energy built up on this fish must not carry over, or the next one could trigger the offer at
    // once.
    server_->SetEnergyX2(0);
    server_->SendClearDoubleFish();
}

// Asking uses up the claim: the first call after a creation returns true, further ones false until
// another electric fish is created.
bool CheckLogicOffline::HaveKillElectricFish() {
    const bool payable = isHaveKillElectricFish;
    isHaveKillElectricFish = false;
    return payable;
}

// Also cancels a fish that is only planned. currentPoolFish is not touched here.
void CheckLogicOffline::ClearElectricFish() {
    isExistElectricFish = false;
    isCreateElectricFish = false;
    isHaveKillElectricFish = false;
}

void CheckLogicOffline::StartEventTarget() {
    if (!server_ || isTurnTarget || currentTarget <= 0) return;
    const auto& info = server_->GameData().TargetObjectItemInfo;
    isTurnTarget = true;
    --currentTarget;
    // One saved target is spent on a turn of info[0] seconds; with an empty list the time is 0 and
    // the next Step ends the turn.
    timeTurnTarget = info.empty() ? 0.0f : static_cast<float>(info[0]);
    server_->SendStartTurnTarget();
}

void CheckLogicOffline::CheckBonusItemTarget() {
    if (!server_) return;
    // Only rolls of 0 to 9 pass. The message carries the new total, not the one item gained.
    if (server_->Random().Range(0, 100) > 9) return;
    ++currentTarget;
    server_->SendTakeItemTarget(currentTarget);
}

// With 12 fish, one saved target, a jackpot still waiting and nothing else set, the text is "fish
// 12, targets 1, jackpot planned".
std::string CheckLogicOffline::Describe() const {
    std::string out = "fish " + std::to_string(currentPoolFish) + ", targets " + std::to_string(currentTarget);
    if (isExistJackpot) out += isCreateJackpot ? ", jackpot fish" : ", jackpot planned";
    if (isExistDoubleFish) out += isCreateDoubleFish ? ", double fish" : ", double planned";
    if (isExistElectricFish) out += isCreateElectricFish ? ", electric fish" : ", electric planned";
    if (isTurnTarget) out += ", target turn";
    return out;
}

}  // namespace Vantora
