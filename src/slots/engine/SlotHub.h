#pragma once
// SlotHub: the older slot client for servers that speak classic SignalR: a hub proxy ("gameHub"
// unless named) whose calls carry positional arguments, on the classic base hub. No screen
// connects it (the slot themes use their SignalR Core hubs); a screen would call InitClient. A
// merchant id other than 0 selects the method of the same name with "Multi" appended, the id as
// its last argument. Calls while not connected are dropped.

#include <cstdint>
#include <functional>
#include <string>

#include "net/hubs/BaseHub.h"

class SlotHub : public BaseHub {
public:
    using BoolCallback = std::function<void(bool)>;

    SlotHub() : SlotHub("gameHub") {}
    explicit SlotHub(std::string hubName) : BaseHub(std::move(hubName)) {}

    void PlayNow();
    void PlayNow(int32_t roomId, BoolCallback callback);
    void PlayNow(int32_t moneyType, int32_t roomId, bool isPlayTry, BoolCallback callback);
    void GetJackpot(int32_t moneyType, int32_t roomID);
    void Spin(int32_t lines, int64_t betvalue, int64_t merchantId);
    void Spin(const std::string& lines, int64_t merchantId);
    void SetAutoSpin(bool isAutoSpin, int32_t totalAutoSpins, int32_t lines, int32_t moneyType, int64_t betValue);
    void SetAutoSpin(bool isAutoSpin, const std::string& lines);
    void UnRegisterAuto();
    void SpinForTicket(int32_t roomId, int64_t merchantId);
    void SpinTicket(int64_t merchantId);
    void PlayX2Game(int32_t itemID, int64_t merchantId);
    void StopX2Game();
    void PlayBonusGame(int32_t itemID);
    void PlayBonusGameAll();

    // The text of a server code.
    static std::string MapMessageServer(int32_t id);

    void OnMessageServer(const MessageObj& messageObj, int32_t timeOut) override;
    void OnStateChanged(ConnectionState oldState, ConnectionState newState) override;
    void OnReconnecting() override;
    void OnReconnected() override;

private:
    // A PlayNow reply as the callback's flag; an unreadable reply is logged and dropped.
    static ResultCallback AsBool(BoolCallback callback);
};
