/*
 * Builds the whole theme scene once per test and lets the test play the server by hand. SetUp
 * points the configuration at a local REST sandbox, builds the scene, waits for its hub socket and
 * then collects pointers to the screens. A test acts through Join, Tap and SpinTo, and server
 * messages arrive through Push on the latest socket. Time moves by RunFor and RunUntil, so
 * timelines are measured in engine seconds. AfterRest measures from spinDone, which SpinTo
 * records, so it needs a finished spin first.
 */
#pragma once
// The Gold Kingdom screens' fixture: the real scene (room screen, menu, normal game, header, pay
// lines, trial play) over the in-memory hub peer on the manual clock, with a REST sandbox for the
// jackpot list and the tickets, and helpers to join, spin and read what is shown.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/VerrinLocalization.h"
#include "net/config/LoadedConfig.h"
#include "platform/engine/ui/EventSystem.h"
#include "sandbox/http/HttpSandbox.h"
#include "slots/engine/IMultiSlotScreen.h"
#include "slots/engine/KingdomManager.h"
#include "slots/engine/SlotFixture.h"
#include "slots/themes_b/kingdom/DrawLine.h"
#include "slots/themes_b/kingdom/KingdomScene.h"
#include "slots/themes_b/kingdom/KingdomTrialManager.h"
#include "slots/themes_b/kingdom/MenuManager.h"
#include "slots/themes_b/kingdom/NormalGameManager.h"
#include "slots/themes_b/kingdom/SelectRoomManager.h"
#include "slots/themes_b/kingdom/SpinManager.h"
#include "slots/themes_b/kingdom/TopHeaderManager.h"
#include "slots/themes_b/kingdom/ViewManager.h"

namespace KingdomTest {

using namespace RoruDozadodOvo;
using Platform::SignalR::Json;

class KingdomScreenTest : public SlotTest::SlotFixture {
protected:
    static constexpr const char* JackpotPath = "/kingdom/api/game/JackpotGetAll";
    static constexpr double Dt = 0.02;

    void SetUp() override {
        SlotFixture::SetUp();
        ASSERT_TRUE(rest.Start());
        // Both addresses are set before the scene is built, because its screens start asking for
        // jackpots as soon as they show.
        LoadedConfig::Domain()->GetAccountTicket = rest.BaseUrl() + "/api/GameAPI/GetAccountTicket";
        LoadedConfig::Domain()->Kingdom_GetJackPotAll = rest.BaseUrl() + JackpotPath;
        rest.AddRoute("GET", "/api/GameAPI/GetAccountTicket", [](const Sandbox::SandboxRequest&) {
            return Sandbox::SandboxAnswer::Text(200, R"({"c":0,"d":[]})", "application/json");
        });
        // The body is read when a request arrives, so a test can assign jackpotBody midway and the
        // next poll gets the new list.
        rest.AddRoute("GET", JackpotPath, [this](const Sandbox::SandboxRequest&) {
            return Sandbox::SandboxAnswer::Text(200, jackpotBody, "application/json");
        });
        // These answers say only that the call was accepted; the room record and the spin result
        // come separately, through Push.
        peer->results["PlayNow"] = Json{{"c", 0}};
        peer->results["Spin"] = Json{{"c", 0}};
        // Play mode and the current multi-slot screen are static state that outlives a test, so
        // they are set here and again in TearDown.
        IKingdomMenu::IsPlayReal = true;
        IMultiSlotScreen::SetCurrent(nullptr);
        KingdomScene::Build();
        ASSERT_TRUE(RunUntil([&] { return !peer->sockets.empty(); }, 2));
        RunFor(0.2, Dt);
        root = KingdomManager::Instance().Get();
        view = engine.FindObjectOfType<ViewManager>(true);
        c = view->Container.Get();
        reels = view->Reels.Get();
        normal = NormalGameManager::Instance.Get();
        menu = MenuManager::Instance.Get();
        rooms = SelectRoomManager::Instance.Get();
        header = TopHeaderManager::Instance.Get();
        lines = DrawLine::Instance.Get();
        trial = KingdomTrialManager::Instance.Get();
        ASSERT_TRUE(root && view && normal && menu && rooms && header && lines && trial);
    }
    void TearDown() override {
        IMultiSlotScreen::SetCurrent(nullptr);
        IKingdomMenu::IsPlayReal = true;
        SlotFixture::TearDown();
        rest.Stop();
    }

    // Gives the argument arrays of the calls to one method, in sending order: Sent("Spin")[0][0]
    // is the first argument of the first spin.
    std::vector<Json> Sent(const std::string& method) const {
        std::vector<Json> out;
        for (auto& m : peer->messages)
            if (m.target == method) out.push_back(m.arguments);
        return out;
    }
    void Push(const std::string& target, Json argument) {
        peer->LastSocket().Push(target, Json::array({std::move(argument)}));
        RunFor(0.05, Dt);
    }
    // The join record of a room; a number other than 1 or 2 gets the bet of 10000.
    static Json Player(int room = 2) {
        const int bet = room == 1 ? 100 : room == 2 ? 1000 : 10000;
        return {{"Account", {{"GoldBalance", 2500000}}}, {"BetValue", bet}, {"RoomID", room},
                {"SlotInfo", {{"FreeSpins", 0}, {"LastLinesData", ""}}}};
    }
    // A result of room 2 on `prizes` ("line,kind,amount;...") and `positions`.
    static Json Result(int64_t id, const std::string& prizes, const std::string& positions, int64_t prize, int64_t balance = 2510000) {
        // The stake is fixed at 20 lines of 1000. The default balance fits a prize of 30000:
        // 2500000 - 20000 + 30000 = 2510000. It is not recalculated for another prize, so a test
        // that checks the balance passes its own.
        Json player = Player();
        player["Account"]["GoldBalance"] = balance;
        player["SpinData"] = {{"SpinID", id},           {"SlotsData", "3,3,3,5,6,2,2,2,2,1,7,4,5,6,7"},
                              {"PrizesData", prizes},    {"PositionData", positions},
                              {"TotalBetValue", 20000},  {"PaylinePrizeValue", prize}};
        return player;
    }
    void Join(int room = 2) {
        // The pick sends the ask, and its answer needs a moment of clock before the join record is
        // pushed, the order the screens expect in normal play.
        rooms->OnSelectRoom(room);
        RunFor(0.05, Dt);
        Push("JoinGame", Player(room));
    }
    void Tap(const Platform::Handle<Platform::Button>& button) {
        engine.Service<Platform::EventSystem>().ClickObject(button->GetGameObject());
        RunFor(Dt, Dt);
    }
    // Spins with the spin button; the result comes 0.1 s later; runs until the reels rest.
    // Without a result (trial play) nothing is pushed.
    void SpinTo(std::optional<Json> result) {
        Tap(c->BtnStartSpin);
        if (result) Push("ResultSpin", std::move(*result));
        ASSERT_TRUE(RunUntil([&] { return view->IsSpinDone; }, 6, Dt));
        // The base for AfterRest, whose argument is a point in time and not a step: AfterRest(1.0)
        // followed by AfterRest(2.0) runs one more second.
        spinDone = engine.Time();
    }
    // Runs the clock to `seconds` after the reels came to rest.
    void AfterRest(double seconds) { RunFor(seconds - (engine.Time() - spinDone), Dt); }
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (int n = 1; n <= 20; ++n)
            if (lines->IsShown(n)) out.push_back(n);
        return out;
    }
    // An empty string means that the popup is hidden, so comparing with "" checks that no message
    // came up.
    std::string Dialog() const {
        auto* dialog = c->PopupConfirm.Get();
        return dialog->GetGameObject()->ActiveSelf() ? dialog->TxtMessage->GetText() : "";
    }
    static std::string Phrase(const char* key) { return VerrinLocalization::GetTranslationText(key); }
    // A missing handle reads as "?", which fails the comparison instead of crashing the test.
    static std::string Text(const Platform::Handle<Platform::Text>& t) { return t ? t->GetText() : "?"; }
    // Reads the digits on the label, not the target value, so a test must first let the count-up
    // finish.
    static std::string Number(const Platform::Handle<TextNumberHelper>& n) { return n ? n->number->GetText() : "?"; }

    Sandbox::HttpSandbox rest;
    std::string jackpotBody = R"({"c":0,"d":[{"RoomID":1,"JackpotFund":1000000},{"RoomID":2,"JackpotFund":2000000},{"RoomID":3,"JackpotFund":3000000}]})";
    double spinDone = 0;
    // Borrowed from the scene and filled in SetUp after the build; the fixture does not delete
    // them.
    KingdomManager* root = nullptr;
    ViewManager* view = nullptr;
    View::ViewContainer* c = nullptr;
    SpinManager* reels = nullptr;
    NormalGameManager* normal = nullptr;
    MenuManager* menu = nullptr;
    SelectRoomManager* rooms = nullptr;
    TopHeaderManager* header = nullptr;
    DrawLine* lines = nullptr;
    KingdomTrialManager* trial = nullptr;
};

}  // namespace KingdomTest
