#pragma once
// GameLogic: the model of the online fish table while the table screen is open. It holds the
// live fish and the bullets in flight, carries out what the server decides (kills, jackpots,
// fish it does not know, clears), reports the bullets' hits and switches to the special turn
// when special-path fish arrive. It never decides a kill itself. The seats are its ActorCollection;
// the table screen (InGameUI) builds it on its node and starts it when it opens.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fish_a/battle/ActorCollection.h"
#include "fish_a/battle/Bullet.h"
#include "fish_a/battle/EffectTreasure.h"
#include "fish_a/battle/ITweenService.h"
#include "fish_a/battle/Fish.h"
#include "fish_a/battle/IEffectMaker.h"
#include "fish_a/battle/PathStore.h"
#include "fish_a/battle/PrefabsControl.h"
#include "fish_a/core/protocol/Codes.h"
#include "fish_a/core/protocol/IInGameUI.h"
#include "fish_a/core/protocol/ITableLogic.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class InGameControl;

class GameLogic : public Platform::Component, public ITableLogic {
public:
    // The table logic of the open scene.
    static inline Platform::Handle<GameLogic> instance;

    GameLogic() { gameState = GAME_STATE::NONE; }
    GameLogic(const GameLogic&) = delete;

    // Builds the model on the table node `node`: its fish layer, jackpot layer, seats, templates
    // and texts; `ui` is the table screen, `control` the table handler.
    static GameLogic* Build(Platform::GameObject* node, IInGameUI* ui, InGameControl* control);

    // The table screen is shown: the handler prepares the table, then the state is NORMAL.
    void Init();

    // IGameLogic
    void LeaveTable() override;
    bool LocalSeatIsBadViewer() const override;

    // ITableLogic: fish.
    void CreateFish(const FishProperty& fishProperty, int64_t curTimeServer) override;
    bool IsExistFish(int32_t fishId) const override { return GetFishById(fishId) != nullptr; }
    void RemoveListFishRedundancy() override;
    void RemoveFishRedundancy(int32_t fishId) override;
    void RemoveJackpot() override;
    void ClearFish() override;
    void ClearBullet() override;
    void ClearAllPrefabs() override;
    void KillFish(int32_t fishId, const std::string& userId, int64_t money, const std::string& bulletId,
                  int32_t fishValue, FISH_REWARD_TYPE rewardType, bool isSpecialFish) override;
    void NotFindFish(int32_t fishId) override;
    void TakeJackpot(int32_t jackPotID, const std::string& accountId, int64_t jackpotPrizeValue,
                     int64_t currentJackpotFund, int64_t shootingActorBalance) override;

    // ITableLogic: seats.
    bool HasSeatList() const override { return actors != nullptr; }
    void CreateSeatList() override;
    void SetupPlayer(const ActorProperty* property, float rateGun) override;
    ITableSeat* GetActorById(const std::string& peerId) override;
    ITableSeat* GetActorBySittingId(int32_t sittingId) override;
    void RemoveActor(const std::string& peerId) override;
    std::vector<ITableSeat*> Seats() override;
    void SaveSeatPositions() override;
    void ClearShotController() override;

    // ITableLogic: templates, pools, paths.
    void TagFishTemplates() override;
    int32_t CountPooled(const std::string& tmpl) const override;
    void CreatePool(const std::string& tmpl, int32_t idle) override;
    // Empty when the road cannot be swum: its fish are not queued.
    std::vector<int32_t> GetPathNormal(int32_t roadId) override;

    // Table operations.
    Fish* GetFishById(int32_t id) const;
    // A bullet touched a fish: flash, hit report, net, bullet back to the pool.
    void FishCollider(Fish* fishCollider, Bullet* bullet);
    // A bullet fired here: its shot goes to the server (15 for an AI seat, else 5) while the
    // connection is up; velocities in the shared frame, on screen scale.
    void ReportShot(bool isAI, int32_t sittingId, float velocityX, float velocityY, int32_t gunId,
                    const std::string& bulletId);
    void RemoveBullet(Bullet* bullet);
    // Unlists the fish and shows its reward; a fish not animated here is sent off instead.
    void RemoveFish(int32_t fishId, const std::string& userId, int64_t money, bool isSpecialFish);
    void RemoveFishToList(Fish* fish);
    bool CheckBigFishType(int32_t fishType) const;
    void CreateBoomEffect(Platform::Vector3 at, int32_t fishType);
    int32_t GetIndexJackpot() const;
    Fish* CreateFishByFishType(int32_t fishType);
    void CreateNormalFish(const FishProperty& fishProperty, int64_t curTimeServer);
    void SetGameState(GAME_STATE state);
    void OnSpecialTurn();
    // The three parts of the jackpot sound, each after the one before has (nearly) played.
    static Platform::Routine StartAudiojackPot();
    void OnNormalTurn() {}
    void CreatFishValue(Platform::Vector3 at, int32_t fishValue, FISH_REWARD_TYPE reward);
    void CreateSnare(Platform::Vector3 at, int32_t gunId = 0);

    std::vector<Platform::Handle<Fish>> listFish;
    std::vector<Platform::Handle<Bullet>> listBullet;
    Platform::Handle<Platform::GameObject> fishParent;
    Platform::Handle<Platform::GameObject> jackpotPack;
    IEffectMaker* effectManager = nullptr;
    ITweenService* tweens = nullptr;
    Platform::Handle<EffectTreasure> effectTreasure;
    InGameControl* inGameControl = nullptr;
    IInGameUI* inGameUI = nullptr;
    PrefabsControl* prefabs = nullptr;
    const PathStore* pathStore = nullptr;  // the store of the open table
    ActorCollection* actors = nullptr;
    // Sends a shot: the table handler's sender (tests record instead).
    std::function<void(bool isAI, int32_t sittingId, float vx, float vy, int32_t gunId, const std::string& bulletId)>
        sendShot;
    // The fish server's connection is up; unset: the scene's connection says.
    std::function<bool()> isConnected;
    // What this client sent, for the table's text: shots and AI shots, hit reports.
    int64_t shotsSent = 0, aiShotsSent = 0, hitsSent = 0;
    std::string lastKill;
    // Sends a hit report: the table handler's sender of `code` (tests record instead).
    std::function<void(REQUEST_CODE code, int32_t fishId, int32_t gunType, const std::string& bulletId,
                       int32_t fishType)>
        sendHit;

    std::string Describe() const override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Marks a fish as running off after the server dropped it (`notFound`: it did not know it).
    static void SendOff(Fish* fish, bool notFound);
    std::vector<Fish*> FishOnLayer() const;
    void SendHit(REQUEST_CODE code, int32_t fishId, int32_t gunType, const std::string& bulletId, int32_t fishType);
    void Redraw();

    Platform::Handle<Platform::Text> swimText_, poolText_, shotText_;
};

}  // namespace Vurev
