#pragma once
// OfflineInGameControl: the offline table's controller, which plays the part the server's
// messages play online. It keeps the queue of fish to put on the table, runs the waves (a wave
// ends when at most 3 fish swim and at most 3 wait; the ordinary fish then leave and the next
// wave comes after a 4 s pause, the computer taking a new gun), applies the kill step's win,
// changes guns and clears the table when the player leaves.

#include <cstdint>
#include <string>
#include <vector>

#include "fish_a/core/protocol/ActorProperty.h"
#include "fish_a/offline/OfflineFishProperty.h"
#include "platform/engine/core/Component.h"

namespace Vurev {

class OfflineLogic;

class OfflineInGameControl : public Platform::Component {
public:
    static constexpr float kNewTurnSeconds = 4.0f;
    static constexpr int32_t kWaveEndFish = 3, kWaveEndWaiting = 3;

    // The offline room record.
    struct Room {
        std::string nameId = "test";
        int32_t roomId = 27039;
        int64_t money = 0;
        bool isCanJoin = true;
        int32_t typeGame = 1;
        int32_t multiBaseMoney = 1;
    };

    // Pools on the first set-up only; every time the table's object is shown.
    void Init();
    // Milliseconds since 0001-01-01: the start date plus the engine's time, so the engine's clock
    // drives every offline time.
    double GetCurrentTimeClient() const;
    void HandleOnJoinRoomOffline(const ActorProperty& record, const std::vector<OfflineFishProperty>& fish);
    void SetInfoRoom(const std::vector<OfflineFishProperty>& fish);
    void HandleResponseOtherPlayerJoinBoard(const ActorProperty& record);
    void HandleResponseOtherExitRoom(const std::string& peerId);
    void HandleCreateFishOffline(const std::vector<OfflineFishProperty>& fish);
    void HandleUpdateFish(const OfflineFishProperty& fish);
    // The kill step: the coin sound, the win, the kill and the shooter's pay.
    void HandleFishHeadShotOffline(int32_t fishId, const std::string& playerId, const std::string& bulletId,
                                   int32_t fishValue, int64_t moneyGun, bool isJackpot);
    void HandleChangeTypeGunOffline(int32_t newGunId, int32_t sittingId);
    void HandleResponseClearFish();
    void HandleResponseLeaveRoom();
    void ClearInfoOffline();
    void ChangeTypeGun(int32_t gunId);
    // The local panel's gun buttons: guns cycle through 1 to 7.
    void ChangeGunButtonClickOff(bool isAdd);
    static int32_t NextGun(int32_t gunId, bool isAdd);

    OfflineLogic* offlineLogic = nullptr;
    std::vector<OfflineFishProperty> listCreateFish;
    bool isNewTurn = false;
    float timeNewTurn = 0;
    bool hasRoom = false;
    Room roomProperty;
    bool poolsMade = false;  // the first set-up made the pools
    int32_t waves = 1;

protected:
    void Update() override;

private:
    void Queue(const OfflineFishProperty& fish);
    double startDateMs_ = 0;
};

}  // namespace Vurev
