#pragma once
// VantoraGetGameData: the game's start-up chain, once per start of the scene. It copies the
// portal balance (and follows the portal's account event), then asks the game's REST service in
// a row for the endpoint table, the game configuration and the real-time server's address, each
// from the answer before, under the loading popup whose 15 s time-out ends in "VTR_NOT_LOAD_CONFIG"
// (step F); then it connects, sends the login once connected and waits for its answer.
//
// An answer that comes after the chain gave up (the loading deadline) or twice is dropped: it
// neither carries the chain on nor shows an error. The login's answer is one more step of the
// same gate: every handler of a login answer asks `TakeLoginAnswer` or `LoggedIn` first.
//
// A game configuration answer without a body stops the chain like an unreadable one (the
// loading time-out then runs step F), so the game never runs on an empty configuration.

#include <string>

#include "core/MessageContext.h"
#include "fish_b/logic/Darorud2Api.h"
#include "fish_b/logic/ResponseData.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"

namespace Vantora {

class VantoraGetGameData : public Platform::Component {
public:
    enum class Step { Idle, Config, GameData, Address, Connecting, LoggingIn, Done, Failed, Stopped };

    Step step() const { return step_; }
    void GetConfigFail();
    // Whether the login answer being handled may fill the lobby: true once, for the answer to the
    // chain's own login while the chain waits for it; never after the chain gave up (its deadline
    // told the player), before it sent the login, or for the same answer again. With no chain in
    // the scene (a login sent by hand) every answer may.
    static bool TakeLoginAnswer();
    // Whether the scene's session is logged in (the chain's login answered, or the scene started
    // connected): only then may a later login message take the player out of a room.
    static bool LoggedIn();
    std::string Describe() const override;
    std::string TypeName() const override { return "VantoraGetGameData"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CopyBalance();
    void OnConfig(const ResponseData& answer);
    void OnGameData(const ResponseData& answer);
    void OnAddress(const ResponseData& answer);
    void Login();
    // The callback of the step's request, handled only while that request is the chain's latest.
    template <class F>
    Darorud2Api::Callback Asked(F member);

    Step step_ = Step::Idle;
    RequestGate asked_{"fish b start-up"};
    RequestGate::Ticket login_;
    static inline Platform::Handle<VantoraGetGameData> current_;
    Platform::SubscriptionId accountSubscription_ = 0;
};

}  // namespace Vantora
