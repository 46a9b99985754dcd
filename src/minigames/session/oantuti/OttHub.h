#pragma once
// OttHub: the Oan Tu Ti client of the classic SignalR hub "minigamehub" (host and path from the
// configuration's OttHubUrl, "/signalr" added by the base). It carries the same calls and pushes
// as the Oan Tu Ti face of the shared mini-game hub, without the currency in front, and hands them
// to the same window. Every connect and reconnect enters the window's mode and then the solo gold
// rooms; a closed connection tells the window and hides it 4 s later; a reconnect shows the
// reconnect overlay. Live traffic goes over the shared mini-game hub: nothing in the program makes
// this client yet, so it stays unattached until an owner adds it and calls Init.
//
// Calls are dropped while not connected. Main thread.

#include <cstdint>
#include <functional>
#include <string>

#include "minigames/frame/OanTuTiTypes.h"
#include "net/hubs/BaseHub.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"

class OttHub : public Platform::Component, public BaseHub {
public:
    static constexpr const char* Name = "minigamehub";
    static constexpr float CloseSeconds = 4;

    OttHub() : BaseHub(Name) {}

    // The app was paused while the window was open.
    bool _isPause = false;
    // Where calls go instead of the connection (tests): method, arguments, what the reply does.
    std::function<void(const std::string&, const Json&, std::function<void(int32_t)>)> sendOverride;

    void Init() override;
    void OnMessageServer(const MessageObj& messageObj, int32_t timeOut) override;
    void InitDone() override;
    void OnStateChanged(ConnectionState oldState, ConnectionState newState) override;
    void OnReconnected() override;
    void OnConnected() override;
    // The app going to the background (true) or coming back (false).
    void OnApplicationPause(bool paused);

    void OttEnterMode(OTT_MODE mode, BET_TYPE betType);
    void OttExitMode(OTT_MODE mode, BET_TYPE betType);
    void OttJoinRoom(OTT_MODE mode, BET_TYPE betType, int32_t roomId);
    void OttLeaveRoom(OTT_MODE mode, BET_TYPE betType, int32_t roomId);
    void OttPlay(OTT_MODE mode, OTT_PLAY_RESULT playResult);
    void OttChatMessage(OTT_MODE mode, const std::string& content);
    void OttJoinNextArena(BET_TYPE betType, int32_t roomId);

    // The integer code of a reply (its text read as a number; 0 when it is none).
    static int32_t ReplyCode(const Json& result);

    std::string Describe() const override;
    std::string TypeName() const override { return "OttHub"; }

private:
    template <class... A>
    void CallOtt(const char* method, std::function<void(int32_t)> onCode, const A&... args);
    // "OttEnterMode" with the window's mode and kind, then with the solo gold rooms.
    void EnterTwice();
    void RegisterEvents();
    Platform::Routine AutoClose();
};
