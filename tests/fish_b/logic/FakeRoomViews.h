/*
 * One object plays the in-game panel, the seat view factory, the popups and the message
 * controller, and is installed in RoomViews while it lives. Calls that change the HUD or popups
 * become short text lines in one list, which the gun views write to as well, so their order can be
 * checked together. A seat panel writes to a record it shares with the fake, so a test can still
 * read it once the logic has let the panel go.
 */
#pragma once
// Recording stand-ins of the room's views: the HUD's calls in order, the seat views made with
// the seat and mirroring seat they were placed for, the popups.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fish_b/logic/Actor.h"
#include "fish_b/logic/Fish.h"
#include "fish_b/logic/IRoomViews.h"

namespace Vantora::Testing {

struct FakeRoomViews : IInGamePanel, ISeatViewFactory, IRoomPopups, IMessageController {
    // One live seat panel: whose, where, what it last showed.
    struct Seat {
        std::string peerId;
        int32_t seat = 0, mirror = 0;
        // Stays -1 until the actor's change action first runs, which tells "never shown" from a
        // balance of zero.
        int64_t shownMoney = -1;
        bool target = false;
        bool disposed = false;
        int32_t locked = -1;  // the fish the seat's lock marker is on
    };
    struct ActorUI : IActorUI {
        std::shared_ptr<Seat> seat = std::make_shared<Seat>();
        void Setup(Actor& actor, int32_t mirrorSeat) override {
            seat->peerId = actor.Properties().peerId;
            seat->seat = actor.Properties().sittingId;
            seat->mirror = mirrorSeat;
            // The action holds the record and not the panel, so it can run after the panel is
            // gone. The money is read when the action runs, not at Setup.
            actor.RegisterActionWhenChangeInfo([s = seat, &actor] { s->shownMoney = actor.Properties().money; });
        }
        void UpdatePriceShot() override {}
        void EffectTargetInUser(bool on) override { seat->target = on; }
        void OnShowHightScore(int64_t) override {}
        // Only marks the record, which stays in `seats`; Live() leaves it out.
        void Dispose() override { seat->disposed = true; }
        // Nothing else writes `locked`, so it keeps the last fish given, even after the turn has
        // ended.
        void LockFishTargetUI(Fish& fish) override { seat->locked = fish.fishProperties.fishId; }
    };
    struct GunUI : IGunUI {
        // Points at the fake's own `calls`, so a gun view must not be used after the fake is gone.
        std::vector<std::string>* log;
        std::string peer;
        explicit GunUI(std::vector<std::string>* l) : log(l) {}
        void Setup(Actor& actor, int32_t) override { peer = actor.Properties().peerId; }
        void ChangeGunUI() override { log->push_back("gun " + peer); }
        void EffectShot() override { log->push_back("shot " + peer); }
        void GunLookAt(float dx, float dy) override {
            // Hundredths, cut toward zero: a dx of 0.707 is logged as 70.
            log->push_back("look " + peer + " " + std::to_string(int(dx * 100)) + " " + std::to_string(int(dy * 100)));
        }
        void Dispose() override {}
    };

    std::vector<std::shared_ptr<Seat>> seats;  // every panel ever made
    std::vector<std::string> calls;            // the HUD's and popups' calls in order
    bool shopViewer = false;
    std::function<void()> confirmYes;

    // The slots are the panel, seats, popups and message controller, in that order. The fish view
    // and effect slots are not named here; BodyRoomTest installs its own for them and passes these
    // four again.
    FakeRoomViews() { RoomViews::Install({this, this, this, this}); }
    ~FakeRoomViews() override { RoomViews::Uninstall({this, this, this, this}); }

    // The live panels.
    std::vector<Seat> Live() const {
        // Returns copies in the order the panels were made, so a result held by a test does not
        // follow later changes; call it again after each step.
        std::vector<Seat> out;
        for (const auto& s : seats)
            if (!s->disposed) out.push_back(*s);
        return out;
    }

    std::unique_ptr<IActorUI> CreateActorUI() override {
        auto ui = std::make_unique<ActorUI>();
        // The record is shared before the panel is handed over, as the caller alone owns the panel
        // from then on.
        seats.push_back(ui->seat);
        return ui;
    }
    std::unique_ptr<IGunUI> CreateGunUI() override { return std::make_unique<GunUI>(&calls); }

    void SetRoomInfo(const RoomProperties& room) override { calls.push_back("room #" + std::to_string(room.roomId)); }
    void SetupButtonInGame() override { calls.push_back("buttons"); }
    void SetupShowVersion() override { calls.push_back("version"); }
    void SetupUIViewer(bool v) override { calls.push_back(std::string("viewer ") + (v ? "on" : "off")); }
    void SetupUIViewerIsBuy(bool v) override { calls.push_back(std::string("bought ") + (v ? "on" : "off")); }
    void ShowRoomNotify(const std::string& text) override { calls.push_back("notify " + text); }
    void ShowMessengerChat(const std::string& name, const std::string& text, bool own) override {
        calls.push_back("chat " + name + ": " + text + (own ? " (own)" : ""));
    }
    void ShowMessengerServerNotify(const std::string& name, int32_t reward, NOTIFICATION_TYPE type) override {
        calls.push_back("notice " + name + " " + std::to_string(reward) + " " + std::to_string(int(type)));
    }
    void UpdateRatiusJackpot(int32_t gun) override { calls.push_back("ratio " + std::to_string(gun)); }
    void UpdateValueJackpot(int64_t total) override { calls.push_back("jackpot " + std::to_string(total)); }
    void UpdateNumberItemTargetInGame(int32_t n) override { calls.push_back("items " + std::to_string(n)); }
    void ShowEffectCooldownItemTarget() override { calls.push_back("cooldown"); }
    void ChangeEndTargetTurnInGame() override { calls.push_back("end target"); }
    // Logged as a whole percentage: 0.5 gives "energy 50".
    void UpdateEnergyX2(float e) override { calls.push_back("energy " + std::to_string(int(e * 100))); }
    void ChangeNumberItemText(ITEM_TYPE t, int32_t n) override {
        calls.push_back("item " + std::to_string(int(t)) + " " + std::to_string(n));
    }
    void ShowBoxX2(int32_t s) override { calls.push_back("box x2 " + std::to_string(s)); }
    void HideBoxX2() override { calls.push_back("hide box x2"); }
    // Only the number of bets is logged; the amounts and the flags are ignored.
    void ShowDoubleBetPopup(const std::vector<int64_t>& bets, const std::vector<bool>&) override {
        calls.push_back("bets " + std::to_string(bets.size()));
    }
    void ActiveShiningEffect(bool on) override { calls.push_back(std::string("shine ") + (on ? "on" : "off")); }
    bool HideDoubleRewardPopup() override {
        calls.push_back("hide double popup");
        // Always false, as in HideAllPopup, whatever was shown before.
        return false;
    }
    void ShowDoubleRewardResult(bool won, int64_t bet) override {
        calls.push_back((won ? "won " : "lost ") + std::to_string(bet));
    }
    bool HideAllPopup() override {
        calls.push_back("hide popups");
        return false;
    }
    // The test sets the answer in `shopViewer`; being asked leaves no line in `calls`.
    bool CheckShopOpenViewer() const override { return shopViewer; }
    void ShowShopPopup(SHOP_STATE state) override { calls.push_back("shop " + std::to_string(int(state))); }
    void ShowConfirmPopup(const std::string& text, std::function<void()> yes, std::function<void()>,
                          POPUP_LEVEL_PRIORITY, const std::string& key) override {
        calls.push_back("confirm " + text + " " + key);
        // Only the yes action is kept, for the test to call; the second action is dropped, and a
        // later popup replaces the first one's yes.
        confirmYes = std::move(yes);
    }
    // The response's content is not looked at, only that it arrived here.
    void HandleProcess(const Platform::Realtime::OperationResponse&) override { calls.push_back("confirm message"); }
};

}  // namespace Vantora::Testing
