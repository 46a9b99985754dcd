/*
 * Applies the room's messages to its actors, fish, bullets and lightning, and triggers the
 * matching sounds, effects and panel changes. The Handle methods act as messages arrive, while a
 * frame hook on a FishTimer moves bullets and lightning in between. mainActor refers to an actor
 * held by the collection, so leaving or resynchronising the room also resets it. Messages can come
 * twice: kills are screened by the fish's status, jackpots and electric chains by remembered keys,
 * and shots by the last one of the seat.
 */
#include "fish_b/logic/VurevGameLogic.h"

#include <cmath>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "fish_b/logic/AppUtils.h"
#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/logic/FishTimer.h"
#include "fish_b/logic/PelumoUtils.h"
#include "fish_b/logic/TouchManager.h"
#include "fish_b/logic/SyncTimeControl.h"
#include "fish_b/logic/UIManager.h"
#include "fish_b/logic/VantoraCountTimeInGame.h"
#include "fish_b/logic/VantoraMainPlayerInfo.h"
#include "fish_b/logic/WireText.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

namespace Vantora {

namespace {

IInGamePanel* Panel() { return RoomViews::InGamePanel(); }

// Gives 0 while the game data is not there, so a viewer with any positive money then counts as
// above the limit.
int64_t GemMinToShot() {
    const auto* holder = Darorud2ApiConfig::Current();
    if (!holder || !holder->GameData || !holder->GameData->ClientGameConfig) return 0;
    return holder->GameData->ClientGameConfig->GemMinToShot;
}

std::string Phrase(const char* key) { return VerrinLocalization::GetTranslationText(key); }

// Releases the aim only if it is on this fish, so the death of another fish does not disturb the
// player's lock.
void ClearLockOn(int32_t fishId) {
    if (TouchManager* touch = TouchManager::instance)
        if (touch->GetFishTarget() == fishId) touch->ClearFishTarget();
}

// A kill's coin burst by the fish's type: 5, 10 or 6 coins, gold below type 18; the jackpot's 30.
std::vector<CoinFlight> CoinsFor(int32_t type, Platform::Vector2 from, Platform::Vector2 to) {
    if (type >= CONFIG::JACKPOT_TYPE)
        return Coin::JackpotBurst(from, to, [](int lo, int hi) { return PelumoUtils::getRandom(lo, hi + 1); });
    // Type 9 gives 5 coins, type 17 gives 10 gold ones, and type 18 gives 6 of the other kind.
    const int32_t count = type < 10 ? 5 : type <= 17 ? 10 : 6;
    return Coin::Burst(from, to, count, type < 18 ? 1 : 2);
}

IRoomSounds* Sounds() { return RoomViews::Sounds(); }

// A kill's coins fly from `from` to the seat at `to`, with the coin sound.
void FlyCoins(IEffectViews& effects, int32_t type, Platform::Vector2 from, Platform::Vector2 to) {
    effects.ShowCoins(CoinsFor(type, from, to));
    if (IRoomSounds* sounds = Sounds()) sounds->PlayMoneySound();
}

}  // namespace

VurevGameLogic::VurevGameLogic() {
    // The room's views take their copies from these pools (the collections make no views).
    if (IRoomPools* pools = RoomViews::Pools()) pools->CreateObjectPoolInGame();
    if (VantoraCountTimeInGame::instance) VantoraCountTimeInGame::instance->Setup(this);
    fishTimer = Platform::GameObject::Create("FishTimer")->AddComponent<FishTimer>();
    fishTimer->SetFishCollection(&fishCollection);
    // The hook holds a bare pointer to this object, so the timer has to go before the object does;
    // the destructor sees to it through ClearFish.
    fishTimer->onFrame = [this](float dt, double now) { Step(dt, now); };
}

// The idle counter is released only if it still points here, since a newer game logic may have
// registered itself in the meantime.
VurevGameLogic::~VurevGameLogic() {
    ClearShots();
    ClearFish();
    actorCollection.RemoveAllPlayer();
    if (VantoraCountTimeInGame::instance && VantoraCountTimeInGame::instance->vurevGamelogic == this)
        VantoraCountTimeInGame::instance->Setup(nullptr);
}

// Without an own actor the view is laid out as if from seat 1.
int32_t VurevGameLogic::GetMainActorSittingId() const {
    return mainActor ? mainActor->Properties().sittingId : CONFIG::SITTING_ID(1);
}

// Both viewer layouts are switched off first, then one is set by the money, so the two are not
// shown together. The limit itself is not enough: with a minimum of 100, a viewer with 100 gets
// the plain layout and one with 101 the other. For a seated player both stay off.
void VurevGameLogic::ChooseViewerHud(bool viewer, int64_t money) {
    IInGamePanel* panel = Panel();
    if (!panel) return;
    panel->SetupUIViewerIsBuy(false);
    panel->SetupUIViewer(false);
    if (money > GemMinToShot()) panel->SetupUIViewerIsBuy(viewer);
    else panel->SetupUIViewer(viewer);
}

void VurevGameLogic::HandleCreateInGame(const Records& players, const RoomProperties& room,
                                        std::shared_ptr<ActorProperties> own, const std::vector<std::string>& fish) {
    if (!own) own = std::make_shared<ActorProperties>();
    roomProperties = room;
    if (IInGamePanel* panel = Panel()) panel->SetRoomInfo(roomProperties);
    actorCollection.CreateActorsByActorPropertieArrayWithOutActorId(players, *own);
    bool viewer = true;
    // The own player is seated only if the list of players holds the same peer id; otherwise the
    // room is watched.
    for (const auto& p : players)
        if (p && p->peerId == own->peerId) viewer = false;
    // Read before the record is moved into the main actor, which leaves `own` empty.
    const int64_t money = own->money;
    mainActor = actorCollection.CreateMainActor(std::move(own), viewer);
    ChooseViewerHud(viewer, money);
    HandleCreateFish(fish);
}

void VurevGameLogic::HandleUpdateInfoGame(const Records& players, const std::vector<std::string>& fish) {
    // Sharing the record keeps it alive while the actors are removed below; the peer id, money and
    // viewer flag are needed afterwards.
    std::shared_ptr<ActorProperties> remembered = mainActor ? mainActor->PropertiesRecord() : nullptr;
    // The seats are filled anew, so a shot from before the resynchronisation must not make the
    // first one after it look old or repeated.
    lastShot_.clear();
    bulletCollection.RemoveALlBullet();
    actorCollection.RemoveAllPlayer();
    fishCollection.RemoveALlFish();
    mainActor = nullptr;
    if (!remembered) {
        Platform::Log::Error("fish b: a room resynchronisation without an own player");
        return;
    }
    std::shared_ptr<ActorProperties> seated;
    // Someone who was watching goes on watching, even if the list now holds their peer id. A
    // seated player is looked up to take over the server's fresh record instead of the remembered
    // one.
    if (!remembered->isViewer)
        for (const auto& p : players)
            if (p && p->peerId == remembered->peerId) {
                seated = p;
                break;
            }
    if (seated) {
        mainActor = actorCollection.CreateMainActor(seated, false);
    } else {
        // Watching, or no longer seated: the room goes on with the own player as a viewer.
        if (!remembered->isViewer) {
            Platform::Log::Warning("fish b: the resynchronisation no longer seats the own player; watching");
            ChooseViewerHud(true, remembered->money);
        }
        mainActor = actorCollection.CreateMainActor(remembered, true);
    }
    actorCollection.CreateActorsByActorPropertieArrayWithOutActorId(players, mainActor->Properties());
    HandleCreateFish(fish);
}

// The in-game balance is written to the player record last, after the room is gone; the portal
// balance in the message is ignored.
void VurevGameLogic::HandleLeaveRoom(int64_t inGameBalance, int64_t /*portalBalance: not applied*/) {
    // The own actor's hooks go before the actors themselves.
    if (mainActor) mainActor->ClearEventMainActor();
    ClearInGame();
    ClearFish();
    mainActor = nullptr;
    VantoraMainPlayerInfo::Instance().SetupMoney(inGameBalance);
}

// Leaves mainActor pointing at a removed actor, so the caller has to reset it, as HandleLeaveRoom
// does. The frame timer keeps running.
void VurevGameLogic::ClearInGame() {
    ClearShots();
    actorCollection.RemoveAllPlayer();
    if (TouchManager* touch = TouchManager::instance) touch->ChangeAuto(false);
    fishCollection.RemoveALlFish();
}

// Takes down the frame timer rather than the fish, which the collection removes itself. The timer
// is made only in the constructor, so bullets and lightning no longer move after this. A second
// call finds the pointer null and does nothing.
void VurevGameLogic::ClearFish() {
    if (!fishTimer) return;
    fishTimer->ClearFishTimer();
    Platform::Destroy(fishTimer->GetGameObject());
    fishTimer = nullptr;
}

// Texts that do not parse are skipped and the rest still appear, handed over in one batch. An
// electric fish in the message first kills those already in the room; fish of the same message are
// not yet in the collection and are not touched.
void VurevGameLogic::HandleCreateFish(const std::vector<std::string>& texts) {
    std::vector<FishProperties> records;
    for (const auto& text : texts) {
        auto record = FishProperties::Parse(text);
        if (!record) continue;
        if (record->fishType == CONFIG::ELECTRIC_FISH_TYPE)
            KillEvery([](const FishProperties& f) { return f.fishType == CONFIG::ELECTRIC_FISH_TYPE; });
        records.push_back(std::move(*record));
    }
    if (!records.empty()) fishCollection.CreateFishByFishPropertiesArray(std::move(records));
}

// Walks from the last fish to the first, because a kill may take the entry out of the list: only
// entries already visited then shift. With three fish the order is 2, 1, 0, and an empty list ends
// at once.
template <class Match>
void VurevGameLogic::KillEvery(Match match) {
    for (size_t i = fishCollection.List().size(); i-- > 0;)
        if (match(fishCollection.List()[i]->fishProperties))
            fishCollection.KillFish(fishCollection.List()[i]->fishProperties.fishId);
}

void VurevGameLogic::ClearShots() {
    bulletCollection.RemoveALlBullet();
    lightingManager.Dispose();
    if (TouchManager* touch = TouchManager::instance) touch->ClearFishTarget();
}

// Bullets advance by the time passed since the last frame, lightning by comparing against the
// absolute time that was also given when it was created.
void VurevGameLogic::Step(float dt, double now) {
    bulletCollection.Step(dt);
    lightingManager.Update(now);
}

// A fish without a view has no dying animation to play, so it leaves the collection at once. One
// with a view is marked as dying with the server time, or 0 without a clock, and stays in the list
// for now.
void VurevGameLogic::SetDying(Fish* fish) {
    if (!fish) return;
    if (!fish->HasView()) {
        fishCollection.KillFish(fish->fishProperties.fishId);
        return;
    }
    const SyncTimeControl* clock = SyncTimeControl::Instance;
    fish->SetFishDie(clock ? clock->GetCurrentTimeServer() : 0);
}

// A peer id without an actor in the room is ignored.
void VurevGameLogic::SetBalance(const std::string& peerId, int64_t balance) {
    if (Actor* actor = actorCollection.GetActorByPlayerId(peerId)) actor->SetInGameBalance(balance);
}

void VurevGameLogic::HandleKillFish(int32_t fishId, const std::string& killer, int64_t balance, int64_t value) {
    // A kill written twice finds its fish already dying: its coins, score and the killer's balance
    // were applied, and the balance it carries may be older than one set since.
    Fish* fish = fishCollection.GetFishById(fishId);
    if (fish && fish->fishProperties.currentFishStatus == FISH_STATUS::PLAY_ANIMTION_DIE) return;
    // The balance counts even if the fish is unknown here, for example because it was already
    // removed; only the effects need the fish.
    SetBalance(killer, balance);
    if (!fish) return;
    Actor* actor = actorCollection.GetActorByPlayerId(killer);
    // Type, view and position are copied now, since the kill may free the fish before the big-win
    // and lucky effects below use them.
    const int32_t type = fish->fishProperties.fishType;
    const bool viewed = fish->HasView();
    const Platform::Vector2 at = fish->LocalPosition();
    KillWithEffects(*fish, actor, value);  // the fish may be gone after this
    IEffectViews* effects = RoomViews::Effects();
    if (type >= 15) {
        if (actor) actor->EffectKillBigFish(value);
        if (effects && viewed) effects->ShowBoom(at, true);
        if (IRoomSounds* sounds = Sounds()) sounds->PlayBigWin();
    }
    if (isTurnDoubleFish && actor && actor == mainActor && viewed && effects) effects->EffectLuckyEnergy(at);
}

// Shared by ordinary and jackpot kills. The values are copied before SetDying, after which the
// reference may be dead. Without a killer in the room the score still shows, but no coins fly as
// there is no seat to fly to.
void VurevGameLogic::KillWithEffects(Fish& fish, Actor* killer, int64_t value) {
    const int32_t id = fish.fishProperties.fishId, type = fish.fishProperties.fishType;
    const bool viewed = fish.HasView();
    const Platform::Vector2 at = fish.LocalPosition();
    SetDying(&fish);
    IEffectViews* effects = RoomViews::Effects();
    if (viewed && effects) {
        if (killer) FlyCoins(*effects, type, at, SeatPosition(*killer));
        effects->ShowScore(at, value);
    }
    if (viewed) ClearLockOn(id);
}

// The views' own places; without a view (a viewer, no table), where the seat table and the own
// seat would put it, as the views do.
Platform::Vector2 VurevGameLogic::SeatPosition(const Actor& actor) const {
    if (const IActorUI* panel = actor.ActorUI())
        if (auto at = panel->Place()) return *at;
    return AppUtils::PlaceForSeat(AppUtils::GetActorInfoLocalPositionBySittingId(actor.Properties().sittingId),
                                  GetMainActorSittingId());
}

Platform::Vector2 VurevGameLogic::GunPosition(const Actor& actor) const {
    if (const IGunUI* gun = actor.GunUI())
        if (auto at = gun->Place()) return *at;
    return AppUtils::PlaceForSeat(AppUtils::GetGunLocalPositionBySittingId(actor.Properties().sittingId),
                                  GetMainActorSittingId());
}

void VurevGameLogic::HandleTakeJackpot(const std::string& winner, int64_t balance, int64_t amount) {
    // The same win pushed again shows no second banner (the balance it carries is the same).
    if (!jackpots_.First(CombineKeys(MessageKeyOf(winner), CombineKeys(balance, amount)))) return;
    // Set only after the repeat check, and before the fish is looked for, so the winner is paid
    // even if no jackpot fish is in the room.
    SetBalance(winner, balance);
    Actor* actor = actorCollection.GetActorByPlayerId(winner);
    IEffectViews* effects = RoomViews::Effects();
    if (actor && effects) effects->ShowEffectKillJackpot(SeatPosition(*actor));
    Fish* jackpot = nullptr;
    for (const auto& f : fishCollection.List())
        if (f->fishProperties.fishType >= CONFIG::JACKPOT_TYPE) {
            jackpot = f.get();
            break;
        }
    if (jackpot) {
        // As with an ordinary kill, the view and position are taken before KillWithEffects can
        // remove the fish.
        const bool viewed = jackpot->HasView();
        const Platform::Vector2 at = jackpot->LocalPosition();
        KillWithEffects(*jackpot, actor, amount);
        if (viewed && effects) {
            effects->ShowBoom(at, false);
            if (isTurnDoubleFish && actor && actor == mainActor) effects->EffectLuckyEnergy(at);
        }
    }
    // Only the winner's own client shows the banner and shakes.
    if (actor && actor == mainActor && effects) effects->ShowJackpotBanner(amount, 4.0f);
}

// The fish are only marked as redundant here, without coins or score.
void VurevGameLogic::HandleClearJackpot() {
    for (size_t i = fishCollection.List().size(); i-- > 0;)
        if (fishCollection.List()[i]->fishProperties.fishType >= CONFIG::JACKPOT_TYPE)
            fishCollection.List()[i]->SetFishRedundancy();
}

void VurevGameLogic::HandleCreateJackpot(const std::string& text) {
    // The old jackpot fish go first, so the new one does not join them; this happens even if the
    // new text does not parse.
    KillEvery([](const FishProperties& f) { return f.fishType == CONFIG::JACKPOT_TYPE; });
    if (auto record = FishProperties::Parse(text)) fishCollection.CreateFish(std::move(*record));
}

void VurevGameLogic::HandleRewardElectricFish(const std::vector<int32_t>& killed, const std::vector<int32_t>& wins,
                                              int32_t total, const std::string& killer, int64_t balance, double now) {
    // A chain pushed again would shock, draw and pay out again.
    MessageKey chain = CombineKeys(MessageKeyOf(killer), CombineKeys(balance, total));
    // The ids are part of the key, so two chains with the same killer, balance and total but
    // different fish both run. The same message sent again yields the same key and stops at the
    // next line.
    for (int32_t id : killed) chain = CombineKeys(chain, id);
    if (!chains_.First(chain)) return;
    for (int32_t id : killed)
        if (Fish* fish = fishCollection.GetFishById(id)) fish->SetFishSockWare();
    // The first electric fish found is shocked as the chain's source and loses the player's lock;
    // the search ends there.
    for (const auto& f : fishCollection.List())
        if (f->fishProperties.fishType == CONFIG::ELECTRIC_FISH_TYPE) {
            f->SetFishSockWare();
            ClearLockOn(f->fishProperties.fishId);
            break;
        }
    // The big-win clip is cut at once by the lightning on the same source.
    if (IRoomSounds* sounds = Sounds()) {
        sounds->PlayBigWin();
        sounds->PlayLightningSound();
    }
    SetBalance(killer, balance);
    // No fish is killed in this method: the ids and their wins go to the lightning manager, which
    // Step updates each frame.
    lightingManager.CreateLighting(killed, wins, total, killer, balance, now);
}

// The double turn begins even if the fish's text does not parse, as the flag and the panel do not
// depend on the record. Viewers get no X2 box, but the energy is reset for them too.
void VurevGameLogic::HandleCreateDoubleFish(const std::string& text, int32_t seconds) {
    KillEvery([](const FishProperties& f) { return f.fishType == CONFIG::DOUBLE_FISH; });
    auto record = FishProperties::Parse(text);
    IInGamePanel* panel = Panel();
    if (panel && !IsViewer()) panel->ShowBoxX2(seconds);
    isTurnDoubleFish = true;
    if (record) fishCollection.CreateFish(std::move(*record));
    if (panel) {
        panel->UpdateEnergyX2(0);
        panel->ActiveShiningEffect(false);
    }
}

// The double fish is marked redundant rather than killed, so it pays nothing, and kills from here
// on show no lucky energy.
void VurevGameLogic::HandleClearDoubleFish() {
    for (const auto& f : fishCollection.List())
        if (f->fishProperties.fishType == CONFIG::DOUBLE_FISH) f->SetFishRedundancy();
    isTurnDoubleFish = false;
    if (IInGamePanel* panel = Panel()) {
        panel->UpdateEnergyX2(0);
        panel->ActiveShiningEffect(false);
    }
}

// The balance is applied before the checks, so it holds even when no effects can be shown. Only
// the first double fish in the list sends coins, and only if it has a view.
void VurevGameLogic::HandleDoubleFishHeadShoot(const std::string& hitter, int64_t balance) {
    SetBalance(hitter, balance);
    // The double fish stays; its coins fly to the hitter's seat.
    Actor* actor = actorCollection.GetActorByPlayerId(hitter);
    IEffectViews* effects = RoomViews::Effects();
    if (!actor || !effects) return;
    for (const auto& f : fishCollection.List())
        if (f->fishProperties.fishType == CONFIG::DOUBLE_FISH) {
            if (f->HasView())
                FlyCoins(*effects, CONFIG::DOUBLE_FISH, f->LocalPosition(), SeatPosition(*actor));
            return;
        }
}

// Outcome 0 is a loss and 1 a win; another value shows no result but still sets the balance and
// resets the energy. A won bet of 500 shows 1000 in the win effect, while the balance is taken as
// received and nothing is added to it.
void VurevGameLogic::HandleDoubleRewardMoney(int32_t outcome, int64_t bet, int64_t balance) {
    if (IRoomPopups* popups = RoomViews::Popups()) {
        if (outcome == 0) popups->ShowDoubleRewardResult(false, bet);
        if (outcome == 1) popups->ShowDoubleRewardResult(true, bet);
    }
    if (outcome == 1 && mainActor) mainActor->EffectKillBigFish(bet * 2);
    if (mainActor) mainActor->SetInGameBalance(balance);
    if (IInGamePanel* panel = Panel()) {
        panel->UpdateEnergyX2(0);
        panel->ActiveShiningEffect(false);
    }
}

// Sweeps out the fish that the jackpot and double-fish clearing only marked, and drops the lock,
// which might be on one of them.
void VurevGameLogic::HandleClearFish() {
    fishCollection.RemoveListFishRedundancy();
    if (TouchManager* touch = TouchManager::instance) touch->ClearFishTarget();
}

// Only a fish still moving is removed; one that is already dying is left to finish its animation.
void VurevGameLogic::HandleNotFindFish(int32_t fishId) {
    if (Fish* fish = fishCollection.GetFishById(fishId))
        if (fish->fishProperties.currentFishStatus == FISH_STATUS::MOVE) fishCollection.RemoveFishReduncy(fishId);
}

// Empties the room but, unlike HandleLeaveRoom, keeps the frame timer and does not touch the
// player record. The own actor's hooks are cleared while the actor still exists.
void VurevGameLogic::HandleClearInGame() {
    ClearShots();
    if (mainActor) mainActor->ClearEventMainActor();
    actorCollection.RemoveAllPlayer();
    fishCollection.RemoveALlFish();
    mainActor = nullptr;
    if (TouchManager* touch = TouchManager::instance) touch->ChangeAuto(false);
}

void VurevGameLogic::HandleCreateOtherActor(std::shared_ptr<ActorProperties> record) {
    if (!record) return;
    if (!actorCollection.CreateActor(record))
        Platform::Log::Error("Nguoi choi moi tham gia co van de");
    // The name is escaped so that markup in it shows as plain text. The notice appears even if the
    // actor could not be created.
    if (IInGamePanel* panel = Panel())
        panel->ShowRoomNotify(Utils::EscapeRichText(record->nickName) + " " + Phrase("VTR_JOIN_ROOM"));
}

void VurevGameLogic::HandleOtherPlayerExit(const ActorProperties& record) {
    lastShot_.erase(record.sittingId);  // the seat's next player shoots afresh
    actorCollection.RemoveActor(record);
    if (IInGamePanel* panel = Panel())
        panel->ShowRoomNotify(Utils::EscapeRichText(record.nickName) + " " + Phrase("VTR_LEFT_ROOM"));
}

void VurevGameLogic::HandleOtherPlayerShooting(const std::string& shot, int64_t balance) {
    auto record = BulletProperties::Parse(shot, GetMainActorSittingId());
    if (!record) return;
    Actor* shooter = actorCollection.GetActorBySittingId(record->sittingId);
    if (!shooter) return;
    // This check stands before the balance: a repeated or late shot would otherwise put an older
    // balance back.
    if (!NewestShot(record->sittingId, record->bulletId, record->createTimeString)) return;
    shooter->SetInGameBalance(balance);
    if (shooter == mainActor) return;  // the own bullet already flies
    const float length = std::hypot(record->velocityX, record->velocityY);
    // Written as "not greater than zero" so that a NaN length is refused along with zero, which
    // could not be divided by. A velocity of (3, 4) has length 5 and gives the direction (0.6,
    // 0.8).
    if (!(length > 0) || !std::isfinite(length)) return;
    shooter->EffectShootingOtherPlayer(record->velocityX / length, record->velocityY / length);
    const Platform::Vector2 from = GunPosition(*shooter);
    bulletCollection.AddBullet(std::make_unique<Bullet>(shooter, this, std::move(*record), from));
}

// Remembers the last accepted shot of each seat, and a seat's first shot passes. With creation
// times 10, 12 and 11 the third is refused; an equal time with a different id passes. A shot whose
// date does not parse is judged by its id alone and leaves the remembered time unchanged.
bool VurevGameLogic::NewestShot(int32_t seat, const std::string& bulletId, const std::string& createTime) {
    const auto created = WireText::ParseDate(createTime);
    auto [last, first] = lastShot_.try_emplace(seat);
    if (!first) {
        if (bulletId == last->second.bulletId) return false;        // the same echo again
        if (created && *created < last->second.created) return false;  // an older shot, late
    }
    if (created) last->second.created = *created;
    last->second.bulletId = bulletId;
    return true;
}

void VurevGameLogic::ChangeGunInGame(int32_t gunId, const std::string& peerId) {
    Actor* actor = actorCollection.GetActorByPlayerId(peerId);
    if (!actor) return;
    actor->ChangeGun(gunId);
    // Everyone's gun changes on their actor, but the panel's jackpot figure follows only the own
    // gun.
    if (actor == mainActor)
        if (IInGamePanel* panel = Panel()) panel->UpdateRatiusJackpot(gunId);
}

void VurevGameLogic::HandleResponseChatInGame(const std::string& peerId, const std::string& text) {
    Actor* sender = actorCollection.GetActorByPlayerId(peerId);
    // Chat from a peer without an actor in the room is dropped, as there is no nickname to show.
    if (!sender) return;
    if (IInGamePanel* panel = Panel()) panel->ShowMessengerChat(sender->Properties().nickName, text, sender == mainActor);
}

void VurevGameLogic::HandleResponseTurnTarget(const std::string& peerId, bool starts) {
    Actor* actor = actorCollection.GetActorByPlayerId(peerId);
    if (!actor) return;
    if (actor == mainActor) {
        // An own turn starts only while a request is waiting for it, so a start that comes twice
        // does not run the turn again. An end is accepted at any time. Either one closes the
        // request.
        if (starts && !ownTurnAsked_.Pending()) {
            Platform::Log::Info("fish b: an own target turn's start that no request awaits, dropped");
            return;
        }
        ownTurnAsked_.Close();
    }
    actor->ChangeTurnTarget(starts);
    // For other players only the actor changes; aiming, cooldown and lock belong to the own
    // player.
    if (actor != mainActor) return;
    TouchManager* touch = TouchManager::instance;
    if (touch) touch->ChangeAutoTarget(starts);
    if (IInGamePanel* panel = Panel()) {
        if (starts) panel->ShowEffectCooldownItemTarget();
        else panel->ChangeEndTargetTurnInGame();
    }
    if (!starts && touch) touch->ClearFishTarget();
}

// Ends the own turn locally, without a server message: the actor, automatic aiming and lock are
// reset, while the panel and a waiting request are left alone.
void VurevGameLogic::HandleEndTurnTargetClient() {
    if (mainActor) mainActor->ChangeTurnTarget(false);
    if (TouchManager* touch = TouchManager::instance) {
        touch->ChangeAutoTarget(false);
        touch->ClearFishTarget();
    }
}

void VurevGameLogic::HandleExchangeMoxToGem(int64_t inGameBalance) {
    if (mainActor) mainActor->SetInGameBalance(inGameBalance);
    if (IRoomSounds* sounds = Sounds()) sounds->PlaySuccessSound();
    if (IPopupPanel* popups = UIManager::PopupPanel()) {
        popups->HideLoading();
        popups->ShowCommandPopup(Phrase("VTR_CONTENT_SERVER_SUCCESS"), COMMAND_SERVER::SHOW_MARK,
                                 POPUP_LEVEL_PRIORITY::NONE);
    }
    // The purchase may have been made while watching, so the viewer layout is switched over as
    // well.
    HandleUIViewerBuyGold();
}

void VurevGameLogic::HandleUIViewerBuyGold() {
    // A seated player has no viewer layout to change.
    if (!mainActor || !mainActor->IsViewer()) return;
    if (IInGamePanel* panel = Panel()) {
        panel->SetupUIViewer(false);
        panel->SetupUIViewerIsBuy(true);
    }
}

void VurevGameLogic::HandleNotEnoughtMoney() {
    // Auto fire stops (its toggle with it), or its shots would go on being refused.
    if (TouchManager* touch = TouchManager::instance) touch->ChangeAuto(false);
    if (IInGamePanel* panel = Panel()) panel->OffAuto();
    if (IRoomPopups* popups = RoomViews::Popups())
        popups->ShowConfirmPopup(
            Phrase("VTR_NOT_ENOUGHT_MONEY_SHOOT"),
            [] {
                // The popups are looked up again on the click, since the ones that showed this
                // question may be gone by then.
                if (IRoomPopups* p = RoomViews::Popups()) p->ShowShopPopup(SHOP_STATE::CHANGE_GEM);
            },
            nullptr, POPUP_LEVEL_PRIORITY::NONE, "BUTTON_ACCEPT");
}

}  // namespace Vantora
