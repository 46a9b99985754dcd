#pragma once
// VurevGameLogic: the model of one room: who sits where, the own player, and what the room's
// messages do to them. Online the in-game handler owns it and replaces it on each join; it draws
// nothing itself but drives the room's views (IRoomViews.h).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MessageContext.h"
#include "fish_b/logic/ActorCollection.h"
#include "fish_b/logic/Bullet.h"
#include "fish_b/logic/LightingManager.h"
#include "fish_b/logic/Fish.h"
#include "fish_b/logic/IVurevGameLogic.h"
#include "fish_b/logic/RoomRecords.h"

namespace Vantora {

class FishTimer;

class VurevGameLogic : public IVurevGameLogic {
public:
    using Records = std::vector<std::shared_ptr<ActorProperties>>;

    VurevGameLogic();
    ~VurevGameLogic() override;
    VurevGameLogic(const VurevGameLogic&) = delete;
    VurevGameLogic& operator=(const VurevGameLogic&) = delete;

    RoomProperties roomProperties;
    ActorCollection actorCollection{this};
    MainActor* mainActor = nullptr;  // the own actor; none outside a room
    bool isTurnDoubleFish = false;
    FishCollection fishCollection{this};
    FishTimer* fishTimer = nullptr;  // none after leaving
    BulletCollection bulletCollection{this};
    LightingManager lightingManager{this};

    // The join answer: the room, every other player, the own actor (a viewer when `players`
    // does not list the own record), the viewer HUD.
    void HandleCreateInGame(const Records& players, const RoomProperties& room, std::shared_ptr<ActorProperties> own,
                            const std::vector<std::string>& fish);
    // The server's full resynchronisation. The own player stays a viewer when they watched, and
    // becomes one when the list no longer seats them, so that the room always has its own actor.
    void HandleUpdateInfoGame(const Records& players, const std::vector<std::string>& fish);
    // Empties the room and keeps the own in-game balance; the portal balance is not applied.
    void HandleLeaveRoom(int64_t inGameBalance, int64_t portalBalance);
    void ClearInGame();
    void HandleClearInGame();

    void HandleCreateOtherActor(std::shared_ptr<ActorProperties> record);
    void HandleOtherPlayerExit(const ActorProperties& record);
    // The echo of a shot: the shooter's balance; another seat's gun turns along the shot.
    void HandleOtherPlayerShooting(const std::string& shot, int64_t balance);
    void ChangeGunInGame(int32_t gunId, const std::string& peerId);
    void HandleResponseChatInGame(const std::string& peerId, const std::string& text);
    // A target turn's start or end. The own turn starts only as the answer to the own request
    // (AskTurnTarget): a start that comes after its turn's end belongs to no request and is dropped.
    void HandleResponseTurnTarget(const std::string& peerId, bool starts);
    void AskTurnTarget() { ownTurnAsked_.Send(); }
    void HandleEndTurnTargetClient() override;
    void HandleExchangeMoxToGem(int64_t inGameBalance);
    void HandleUIViewerBuyGold();
    void HandleNotEnoughtMoney();

    // New fish: each text read (one that does not read is skipped), an electric fish replacing
    // the room's, then created in order up to the first id already in the room.
    void HandleCreateFish(const std::vector<std::string>& texts);
    // Every fish leaves fast; the lock goes.
    void HandleClearFish();
    // A moving fish the server does not know leaves fast.
    void HandleNotFindFish(int32_t fishId);

    // Kills, jackpots and the double fish: balances and fish as the server sent them (the coins,
    // scores and effects are the views').
    void HandleKillFish(int32_t fishId, const std::string& killer, int64_t balance, int64_t value);
    void HandleTakeJackpot(const std::string& winner, int64_t balance, int64_t amount);
    void HandleClearJackpot();
    void HandleCreateJackpot(const std::string& text);
    // The chain kill: the listed fish and the room's first electric fish are shocked, the balance
    // applied, and the chain drawn; its payout follows one second later (`now`, game seconds).
    void HandleRewardElectricFish(const std::vector<int32_t>& killed, const std::vector<int32_t>& wins, int32_t total,
                                  const std::string& killer, int64_t balance, double now);
    void HandleCreateDoubleFish(const std::string& text, int32_t seconds);
    void HandleClearDoubleFish();
    void HandleDoubleFishHeadShoot(const std::string& hitter, int64_t balance);
    void HandleDoubleRewardMoney(int32_t outcome, int64_t bet, int64_t balance);

    // The own seat, or the first configured seat without an own actor.
    int32_t GetMainActorSittingId() const;
    bool IsViewer() const override { return mainActor && mainActor->IsViewer(); }

    // A fish dies showing its win: coins to the killer's seat (when in the room), the score
    // text, and the lock dropped when it was the locked fish.
    void KillWithEffects(Fish& fish, Actor* killer, int64_t value);
    // Sets the fish dying; one without a view goes at once.
    void SetDying(Fish* fish);
    // Where a seat's panel sits in this client's mirrored frame, as its view placed it (coins
    // and the seat's effects go there).
    Platform::Vector2 SeatPosition(const Actor& actor) const;
    // Where a seat's gun sits, as its view placed it: where its bullets start.
    Platform::Vector2 GunPosition(const Actor& actor) const;
    // The frame's step of the room's bullets and chains (game seconds).
    void Step(float dt, double now);

private:
    void ClearFish();
    void ClearShots();
    // Removes every fish for which `match` holds, last to first.
    template <class Match>
    void KillEvery(Match match);
    void SetBalance(const std::string& peerId, int64_t balance);
    void ChooseViewerHud(bool viewer, int64_t money);
    // False for a shot echo older than (or the same as) the last one applied for its seat, whose
    // balance would set the seat back.
    bool NewestShot(int32_t seat, const std::string& bulletId, const std::string& createTime);

    RecordOnce chains_;    // an electric chain pays once, however often it comes
    RecordOnce jackpots_;  // a jackpot win is shown once
    struct LastShot {
        double created = 0;
        std::string bulletId;
    };
    std::map<int32_t, LastShot> lastShot_;  // by seat
    RequestGate ownTurnAsked_{"fish b own target turn"};
};

}  // namespace Vantora
