#pragma once
// ModeController: the play-mode strategy that holds what differs between the ordinary build and
// the bot build (a client that plays unattended as a bot player): login, connecting, room joins,
// the automatic-shot cadence and the idle question. ModeBot is the bot build's; with the build
// switch Config::isBuildBoot off it acts exactly as ModeController except that it never asks
// whether the player is still there.

#include <functional>

#include "platform/engine/core/Component.h"
#include "platform/realtime/Operation.h"

namespace Vurev {

struct ResponseData;

class ModeController : public Platform::Component {
public:
    using Action = std::function<void()>;
    using Response = Platform::Realtime::OperationResponse;

    // The scene's strategy (the last created); null when the scene has none.
    static inline ModeController* instance = nullptr;
    // The scene's strategy, else an ordinary one that lives for the process.
    static ModeController& Current();

    // Leaves for the portal's sign-in (the ordinary build); the bot build runs the fish start-up.
    virtual void Login(std::function<void(const ResponseData&)> callBackUrlApi, int32_t merchant);
    virtual void SetFakeInfo(const Response& response);
    // Loading panel with `connectFail` as its time-out; `callback` becomes the connection's
    // one-shot action unless one is pending; then a game server is asked for.
    virtual void ConnectToServerLogic(Action connectFail, Action callback, Action requestBot);
    virtual void DisconnectServerLogic();
    // The local seat's automatic-shot cadence: the counter after this frame.
    virtual float ShotAuto(float timeCount, const Action& shotNormal, const Action& shotSuitable);
    // The "are you online" question after 120 s idle; `callBack` leaves the room.
    virtual void ShowOnlinePopupInGame(Action callBack);
    virtual void JoinRoomNormal(int32_t roomType, int32_t gameType, int32_t levelRoom);
    virtual void JoinRoomBattle(int32_t battleRoomType, int32_t gameType, int32_t roomType);

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

class ModeBot : public ModeController {
public:
    void Login(std::function<void(const ResponseData&)> callBackUrlApi, int32_t merchant) override;
    void SetFakeInfo(const Response& response) override;
    void ConnectToServerLogic(Action connectFail, Action callback, Action requestBot) override;
    void DisconnectServerLogic() override;
    float ShotAuto(float timeCount, const Action& shotNormal, const Action& shotSuitable) override;
    void ShowOnlinePopupInGame(Action) override {}
    void JoinRoomNormal(int32_t roomType, int32_t gameType, int32_t levelRoom) override;
    void JoinRoomBattle(int32_t battleRoomType, int32_t gameType, int32_t roomType) override;
};

}  // namespace Vurev
