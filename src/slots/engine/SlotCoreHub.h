#pragma once
// SlotCoreHub<Root, View>: what the four slot hub clients share (one SignalR Core connection a theme,
// opened by the theme root when its scene starts and reset when the root goes). Root is the
// theme's root (SlotManager<Root>), View the face of its view manager.
//
// Calls: every call sends one SlotRequest and handles the reply, a ClientMessage, by its kind:
//   message  a negative code's text (SlotManagerBase::MapMessageErrorCode) through the root's
//            message shower for 3 s;
//   spin     a negative code first stops the reels (View::ForceStopSpin), then the message step;
//            success does nothing (the result comes as "ResultSpin");
//   callback a code of 0 or more runs the caller's callback with true; otherwise the message step;
//   spin+callback  a negative code as the spin kind, success as the callback kind;
//   logged   a debug line with the code's name, then the message step;
//   one-way  sent without asking for a reply.
// A call while not connected sends nothing ("Hub error: <method>" in the log) and is never a
// silent drop: after the connection closed by itself the player gets the lost connection's way
// (below); otherwise (still connecting, or none open) the player is told "me11" for 3 s, a spin's
// reels stopping first. Only the join and the one-way asks wait for a connection being opened.
//
// Pushes reach the theme through Root::Instance()->View. Join, spin result and jackpot first
// raise the hub's static events (the multi-slot screen follows minimised themes through them),
// then reach the view; the spin result and the jackpot only while the root's object is active
// in the hierarchy. With subscribers to the result event, a positive GoldBalance of the result is
// copied to the app core's account, which is told to redraw. A push that does not read as its
// record is logged and dropped; the connection stays up. A spin result that comes again (the
// id of the one before) is dropped before anything sees it.
//
// Spins: every spin sent is the spin the root waits for (SlotManagerBase::SpinAsked). A result
// that comes after the theme gave that spin up at its time-out is late: its balance reaches the
// app core's account and the theme's header, and its win is told (View::ShowLateResult), since
// the reels have already stopped. Results come in the order their spins went: one that comes
// while a spin asked after its own waits (a theme left mid-spin, its tile's background spin sent
// since) is the earlier spin's, told so too, and never taken as the later spin's outcome. A
// refused spin awaits no result.
//
// Joins: asking to play (PlayNow) awaits the "JoinGame" push with a deadline
// (SlotManagerBase::JoinAsked); the push ends the wait. A room asked while the connection is
// still being opened is held (a later ask replaces it; so are one-way asks) and sent once it is
// up, the shared spinner shown until the join; its deadline counts from the ask, and a join held
// past it is not sent. Dancing's and Dizuzad's own join of room 1 on connecting gives way to it.
//
// No reconnection: a connection that closes by itself (not by Reset) stops the reels and tells
// the app core (GameManager::OnGameClosed: the failed reconnect panel, its OK to the lobby), as
// the card hubs do; so does any call after it, a spin at once instead of turning until its
// time-out. A connection that fails to open, with a join held, ends that join's wait the same way.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "net/hubs/BSignalRCore.h"
#include "net/rest/ClientMessage.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/json/Raw.h"
#include "slots/engine/SlotManagerBase.h"
#include "slots/engine/SlotRequest.h"
#include "slots/engine/SlotThemeModels.h"

// The name of a slot error code for debug lines ("SlotSpinTooFast"), or the number.
std::string SlotErrorName(int32_t code);
// A spin result's id (0 when it has none): the record's own, or the one in the record as sent.
int64_t SlotSpinId(const SlotModel::LineListPlayer& result);
int64_t SlotSpinId(const SlotModel::LineCountPlayer& result);

template <class Root, class View>
class SlotCoreHub : public BSignalRCore {
public:
    using Player = typename View::GamePlayer;
    using PlayerEvent = Platform::Event<const Player&>;
    using JackpotEvent = Platform::Event<int64_t>;

    // The theme's view manager while the theme root lives; with `activeOnly` only while the
    // root's object is active in the hierarchy (on screen).
    static View* ViewOf(bool activeOnly) {
        Root* root = Root::Instance().Get();
        if (!root || (activeOnly && !root->GetGameObject()->ActiveInHierarchy())) return nullptr;
        return root->View.Get();
    }
    // The message step of every reply kind.
    static void ShowCode(int32_t code) {
        if (code >= 0) return;
        if (Root* root = Root::Instance().Get()) root->ShowMessage(SlotManagerBase::MapMessageErrorCode(code), 3);
    }

    void OnClosed(HubConnection& connection) override {
        BSignalRCore::OnClosed(connection);
        LostConnection();
    }
    // Leaving on purpose: nothing held goes out on a later connection.
    void Reset() override {
        held_.clear();
        BSignalRCore::Reset();
    }

protected:
    SlotCoreHub(PlayerEvent& joined, PlayerEvent& result, JackpotEvent& jackpot, const char* jackpotPush)
        : joined_(&joined), result_(&result), jackpot_(&jackpot), jackpotPush_(jackpotPush) {}

    // Asking to play ("PlayNow"): the join it brings is awaited from now (SlotManagerBase::JoinAsked);
    // a refusal ends the wait with its message, success runs `callback` with true. While the
    // connection is being opened the ask is held (see the class comment).
    void CallJoin(const SlotRequest& request, std::function<void(bool)> callback) {
        const bool held = !this->IsInit && this->IsConnecting();
        if (Root* root = Root::Instance().Get()) root->JoinAsked(held);
        auto send = [this, request, callback = std::move(callback)]() mutable {
            Reply("PlayNow", request, false, [callback = std::move(callback)](int32_t code) {
                if (code < 0) {
                    if (Root* root = Root::Instance().Get()) root->Joined();
                    return ShowCode(code);
                }
                if (callback) callback(true);
            });
        };
        if (held) return Hold(JoinMethod, std::move(send));
        send();
    }
    // The derived hub's connected step ends with this: what was held goes out. True when a join
    // was held (the hub's own join on connecting is not wanted then).
    bool SendHeld() {
        lost_ = false;
        bool join = false;
        for (auto& [method, send] : std::exchange(held_, {})) {
            if (method == JoinMethod) {
                join = true;
                Root* root = Root::Instance().Get();
                if (!root || !root->JoinAwaited()) continue;  // given up at its deadline: told already
                root->ShowLoading();
            }
            send();
        }
        return join;
    }
    void CallMessage(const char* method, const SlotRequest& request) {
        Reply(method, request, false, [](int32_t code) { ShowCode(code); });
    }
    // The same, and `refused` runs on a refusal (a negative code) before the code is told.
    void CallMessage(const char* method, const SlotRequest& request, std::function<void()> refused) {
        Reply(method, request, false, [refused = std::move(refused)](int32_t code) {
            if (code < 0 && refused) refused();
            ShowCode(code);
        });
    }
    // `logCode`: the code goes to the debug log before the reels stop.
    void CallSpin(const char* method, const SlotRequest& request, bool logCode = false) {
        MarkSpin();
        Reply(method, request, true, [logCode, method](int32_t code) {
            if (logCode) Platform::Log::Debug(std::string(method) + " code: " + std::to_string(code));
            if (code >= 0) return;
            if (Root* root = Root::Instance().Get()) root->SpinWithoutResult();
            if (View* view = ViewOf(false)) view->ForceStopSpin();
            ShowCode(code);
        });
    }
    void CallBack(const char* method, const SlotRequest& request, std::function<void(bool)> callback) {
        Reply(method, request, false, [callback = std::move(callback)](int32_t code) {
            if (code < 0) return ShowCode(code);
            if (callback) callback(true);
        });
    }
    // A spin that also reports its acceptance: a negative code as the spin kind, success as the
    // callback kind.
    void CallSpinBack(const char* method, const SlotRequest& request, std::function<void(bool)> callback) {
        MarkSpin();
        Reply(method, request, true, [callback = std::move(callback)](int32_t code) {
            if (code < 0) {
                if (Root* root = Root::Instance().Get()) root->SpinWithoutResult();
                if (View* view = ViewOf(false)) view->ForceStopSpin();
                return ShowCode(code);
            }
            if (callback) callback(true);
        });
    }
    void CallLogged(const char* method, const SlotRequest& request, const char* prefix) {
        Reply(method, request, false, [prefix = std::string(prefix)](int32_t code) {
            Platform::Log::Debug(prefix + SlotErrorName(code));
            ShowCode(code);
        });
    }
    void SendOneWay(const char* method, const SlotRequest& request) {
        if (!this->IsInit && this->IsConnecting()) {
            return Hold(method, [this, method, request] { SendOneWay(method, request); });
        }
        if (!this->Call(method, {}, request)) NotSent(false);
    }

    // The pushes every theme has: "JoinGame", "ResultSpin", "ResultBonusGame", the jackpot under
    // this hub's spelling and "MessageError".
    void ListenCommon() {
        On<Player>("JoinGame", [this](Player data) {
            if (Root* root = Root::Instance().Get()) root->Joined();
            if (joined_->HasSubscribers()) joined_->Raise(data);
            if (View* view = ViewOf(false)) view->JoinGame(data);
        });
        On<Player>("ResultSpin", [this](Player data) {
            // The same result again (the last one's id, no spin asked since) is applied once.
            Root* root = Root::Instance().Get();
            const int64_t id = SlotSpinId(data);
            if (id > 0 && id == lastResult_ && !(root && root->SpinAwaited())) {
                Platform::Log::Debug("slot: a spin result that came again was dropped: #" + std::to_string(id));
                return;
            }
            lastResult_ = id;
            if (root && root->TakeEarlierResult()) {
                // Its balance, and its win told; the later spin still waits for its own. The
                // multi-slot screen takes its balance only: a background spin's wait goes on.
                if (result_->HasSubscribers()) result_->Raise(data);
                CopyBalance(data.Account.GoldBalance);
                if (View* view = ViewOf(true)) view->ShowLateResult(data);
                return;
            }
            const bool late = root && root->TakeLateResult();
            if (result_->HasSubscribers()) {
                result_->Raise(data);
                CopyBalance(data.Account.GoldBalance);
            }
            View* view = ViewOf(true);
            if (view && late) {
                CopyBalance(data.Account.GoldBalance);
                view->ShowLateResult(data);
                return;
            }
            if (view) view->ResultSpin(data);
        });
        ListenDirect("ResultBonusGame", &View::ResultBonusGame);
        On<int64_t>(jackpotPush_, [this](int64_t value) {
            if (jackpot_->HasSubscribers()) jackpot_->Raise(value);
            if (View* view = ViewOf(true)) view->UpdateJackpot(value);
        });
        On<int64_t>("MessageError", [](int64_t code) {
            if (View* view = ViewOf(false)) view->HandleMessage(static_cast<ESlotErrorCode>(static_cast<int32_t>(code)));
        });
    }
    // A push handed to the view at once, on screen or not; `logged` writes it to the debug log first.
    template <class V>
    void ListenDirect(const char* push, void (V::*op)(const Platform::Json::Raw&), bool logged = false) {
        On<Platform::Json::Raw>(push, [op, logged, push](Platform::Json::Raw data) {
            if (logged) Platform::Log::Debug(std::string(push) + ": " + data.Text());
            if (View* view = ViewOf(false)) (view->*op)(data);
        });
    }

private:
    static constexpr const char* JoinMethod = "PlayNow";

    // A spin sent is the one the root waits for; one not sent is told by Reply (NotSent).
    void MarkSpin() {
        if (!IsInit) return;
        if (Root* root = Root::Instance().Get()) root->SpinAsked();
    }
    void LostConnection() {
        lost_ = true;
        held_.clear();
        if (Root* root = Root::Instance().Get()) {
            root->SpinEnded();
            if (root->JoinAwaited()) root->Joined();  // the reconnect panel below tells it
        }
        if (View* view = ViewOf(false)) view->ForceStopSpin();
        if (auto gm = GameManager::Instance()) gm->OnGameClosed();
    }
    // Waits for the connection being opened; a later ask of `method` replaces the one held.
    void Hold(const char* method, std::function<void()> send) {
        Platform::Log::Info(std::string("slot hub: ") + method + " waits for the connection");
        for (auto& entry : held_)
            if (entry.first == method) return void(entry.second = std::move(send));
        held_.emplace_back(method, std::move(send));
    }
    // A call that did not go out (see the class comment); `spin`: its reels stop first.
    void NotSent(bool spin) {
        if (lost_) return LostConnection();
        if (spin)
            if (View* view = ViewOf(false)) view->ForceStopSpin();
        if (Root* root = Root::Instance().Get()) root->ShowMessage(VerrinLocalization::GetTranslationText("me11"), 3);
    }
    template <class Handle>
    void Reply(const char* method, const SlotRequest& request, bool spin, Handle handle) {
        const bool sent = this->template Call<ClientMessage<>>(method, [handle = std::move(handle)](ClientMessage<> reply) {
            handle(static_cast<int32_t>(reply.Code));
        }, request);
        if (!sent) NotSent(spin);
    }
    static void CopyBalance(int64_t balance) {
        if (balance <= 0) return;
        auto gm = GameManager::Instance();
        if (!gm || !gm->AccountInfo) return;
        gm->AccountInfo->GoldBalance = balance;
        gm->Balances.Pushed();
        gm->UpdateAccountInfo();
    }

    PlayerEvent* joined_;
    PlayerEvent* result_;
    JackpotEvent* jackpot_;
    const char* jackpotPush_;
    bool lost_ = false;  // the connection closed by itself (not by Reset)
    std::vector<std::pair<std::string, std::function<void()>>> held_;  // asks waiting for the connection
    int64_t lastResult_ = 0;
};
