/*
 * Drives the scene as a client would be driven: canned hub answers are set first, the scene is
 * built, and a test then pushes hub messages and reads what the views show. Nothing is joined
 * after the set-up; a test calls Join before it spins. Time moves only when a helper steps the
 * clock, and At counts from the spinStart that Spin records, so its calls within one spin go in
 * rising order.
 */
#pragma once
// The Dancing screen's test fixture: the scene over an in-memory hub peer on the manual clock,
// with helpers to join, push results, spin and read the screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/VerrinLocalization.h"
#include "platform/engine/ui/EventSystem.h"
#include "slots/engine/SlotFixture.h"
#include "slots/themes_a/dancing/DancingManager.h"
#include "slots/themes_a/dancing/DancingSlotScene.h"
#include "slots/themes_a/dancing/MenuManager.h"
#include "slots/themes_a/dancing/NormalGameManager.h"
#include "slots/themes_a/dancing/SpinManager.h"
#include "slots/themes_a/dancing/BonusGameView.h"
#include "slots/themes_a/dancing/FreeSpinView.h"
#include "slots/themes_a/dancing/SubGameSeam.h"
#include "slots/themes_a/dancing/TopHeaderManager.h"
#include "slots/themes_a/dancing/ViewContainer.h"
#include "slots/themes_a/dancing/ViewManager.h"

namespace DancingTest {

using Platform::SignalR::Json;
using Ids = std::vector<int32_t>;

class DancingScreenTest : public SlotTest::SlotFixture {
protected:
    void SetUp() override {
        SlotFixture::SetUp();
        // The answers must be in place before Build, because the scene sends PlayNow by itself
        // while the clock runs below.
        peer->results["PlayNow"] = Json{{"c", 0}};
        peer->results["Spin"] = Json{{"c", 0}};
        peer->results["SetAutoSpin"] = Json{{"c", 0}};
        Dancing::Managers::MenuManager::IsPlayReal = false;  // a scene always starts in real play
        DancingSlotScene::Build();
        ASSERT_TRUE(RunUntil([&] { return !Sent("PlayNow").empty(); }, 2));
        root = Dancing::DancingManager::Current();
        ASSERT_NE(root, nullptr);
        view = root->ViewMain.Get();
        c = root->Container.Get();
        reels = view->Reels.Get();
        menu = view->Menu.Get();
        normal = view->Normal.Get();
        EXPECT_TRUE(Dancing::Managers::MenuManager::IsPlayReal);
    }

    // Each entry is one message's argument array, so the first argument is entry[0]. The copy is a
    // snapshot: compare sizes taken before and after an action.
    std::vector<Json> Sent(const std::string& method) const {
        std::vector<Json> out;
        for (auto& m : peer->messages)
            if (m.target == method) out.push_back(m.arguments);
        return out;
    }
    // Room 2 asks for no free tickets.
    static Json Player(int room = 2, int status = 1, int freeSpins = 0) {
        // Any room other than 1 and 2 gets the 10,000 bet.
        const int bet = room == 1 ? 100 : room == 2 ? 1000 : 10000;
        return {{"Account", {{"GoldBalance", 2500000}}}, {"CurrencyID", 1}, {"TotalLine", 25}, {"RoomID", room},
                {"SlotInfo", {{"GameStatus", status}, {"BetValue", bet}, {"RoomID", room}, {"FreeSpins", freeSpins}}}};
    }
    static Json Result(int64_t id, const std::string& slots, int64_t prize = 0, const std::string& prizes = "",
                       const std::string& positions = "") {
        Json player = Player();
        // The stake is not taken off: a prize of 5,000 gives 2,505,000.
        player["Account"]["GoldBalance"] = 2500000 + prize;
        player["SpinData"] = {{"SpinID", id},       {"SlotsData", slots},          {"PrizesData", prizes},
                              {"PositionData", positions}, {"PayLinePrizeValue", prize}, {"TotalBetValue", 25000}};
        return player;
    }
    // Wraps the argument as the one-element list a hub call carries, then steps one tick, so a
    // push at 0.1 s ends at 0.11 s.
    void Push(const std::string& target, Json argument) {
        peer->LastSocket().Push(target, Json::array({std::move(argument)}));
        Step(Dt);
    }
    void Join(Json player = Player()) {
        Push("JoinGame", std::move(player));
        Step(Dt);
    }
    // Runs the clock to `seconds` after the spin started.
    void At(double seconds) { RunFor(seconds - (engine.Time() - spinStart), Dt); }
    // Presses the real button through the event system, so it fails while the controls are locked.
    // A failed ASSERT leaves only this helper, not the test.
    void Spin() {
        spinStart = engine.Time();
        Platform::Button* spin = c->BtnStartSpin.Get();
        ASSERT_TRUE(spin->Interactable());
        engine.Service<Platform::EventSystem>().ClickObject(spin->GetGameObject());
    }
    // A spin whose result arrives 0.1 s in; the reels rest 3.6 s in.
    void PlayTo(Json result) {
        Spin();
        At(0.1);
        Push("ResultSpin", std::move(result));
        At(3.6);
        ASSERT_TRUE(reels->IsSpinDone);
    }
    // Empty when the pop-up is hidden, whatever text it last held.
    std::string Popup() const {
        const MessageConfirm* popup = c->PopupConfirm.Get();
        return popup->GetGameObject()->ActiveSelf() ? popup->TxtMessage->GetText() : std::string();
    }
    template <class V>
    Dancing::SubGameSeam& Seam(const Platform::Handle<V>& seam) const { return *seam.Get(); }
    // The bonus, free-spin and crazy views, in that order.
    std::vector<Dancing::SubGameSeam*> SubViews() const {
        return {view->ViewBonus.Get(), view->ViewFree.Get(), view->ViewTichLuy.Get()};
    }
    static std::string Phrase(const char* key) { return VerrinLocalization::GetTranslationText(key); }

    // Fine enough for checks 0.05 s either side of a timing boundary.
    static constexpr double Dt = 0.01;
    // Borrowed pointers into the built scene, filled by SetUp.
    Dancing::DancingManager* root = nullptr;
    Dancing::View::ViewManager* view = nullptr;
    Dancing::View::ViewContainer* c = nullptr;
    Dancing::SpinManager* reels = nullptr;
    Dancing::Managers::MenuManager* menu = nullptr;
    Dancing::Managers::NormalGameManager* normal = nullptr;
    // Spins started by a join, auto spin or a free-spin series bypass Spin(), so those tests set
    // this themselves before calling At.
    double spinStart = 0;
};

}  // namespace DancingTest
