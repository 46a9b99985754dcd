#pragma once
// The Dizuzad screen's test fixture: the scene over an in-memory hub peer on the manual clock, with
// a ticket service that answers no tickets, and helpers to join, spin and read the dialog.

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "core/AutoRestart.h"
#include "core/VerrinLocalization.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SceneManager.h"
#include "net/config/LoadedConfig.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/ui/EventSystem.h"
#include "sandbox/http/HttpSandbox.h"
#include "slots/engine/DizuzadHub.h"
#include "slots/engine/SlotFixture.h"
#include "slots/themes_a/dizuzad/DizuzadManager.h"
#include "slots/themes_a/dizuzad/DizuzadScene.h"
#include "slots/themes_a/dizuzad/DizuzadTrialManager.h"
#include "slots/themes_a/dizuzad/MenuManager.h"
#include "slots/themes_a/dizuzad/NormalGameManager.h"
#include "slots/themes_a/dizuzad/SpinManager.h"
#include "slots/themes_a/dizuzad/TopHeaderManager.h"
#include "slots/themes_a/dizuzad/ViewContainer.h"
#include "slots/themes_a/dizuzad/ViewManager.h"
#include "support/ShippedLayout.h"

namespace DizuzadTest {

using Platform::SignalR::Json;
using Ids = std::vector<int32_t>;
using SlotTest::Strings;

const Ids Defaults(Dizuzad::SpinManager::DefaultSymbols.begin(), Dizuzad::SpinManager::DefaultSymbols.end());
const Ids Win = {3, 3, 3, 7, 9, 1, 5, 8, 2, 6, 10, 4, 11, 7, 2};
constexpr const char* WinText = "3,3,3,7,9,1,5,8,2,6,10,4,11,7,2";

// A sub-game that only says whether it was started, for the sub-games this screen does not own.
struct MarkSubGame : ISubGame {
    bool playing = false;
    ISubGame* last = nullptr;
    void PlayStart() override { playing = true; }
    void PlayPause() override { playing = false; }
    void PlayResume() override { playing = true; }
    void PlayOne() override {}
    void PlayFast() override {}
    void PlayReset() override { playing = false; }
    void PlayLostConnect() override {}
    bool IsPlaying() const override { return playing; }
    void SetLastGame(ISubGame* g) override { last = g; }
    ISubGame* GetLastGame() const override { return last; }
};

class DizuzadScreenTest : public SlotTest::SlotFixture {
protected:
    void SetUp() override {
        SlotFixture::SetUp();
        ASSERT_TRUE(rest.Start());
        LoadedConfig::Domain()->GetAccountTicket = rest.BaseUrl() + "/api/GameAPI/GetAccountTicket";
        rest.AddRoute("GET", "/api/GameAPI/GetAccountTicket", [](const Sandbox::SandboxRequest&) {
            return Sandbox::SandboxAnswer::Text(200, R"({"c":0,"d":[]})", "application/json");
        });
        peer->results["PlayNow"] = Json{{"c", 0}};
        peer->results["Spin"] = Json{{"c", 0}};
        Dizuzad::Managers::MenuManager::IsPlayReal = false;  // a scene always starts in real play
        // The guide's look file (and the theme's styles it uses) are there when the scene is
        // built, as in the program: the builder lays the guide out with it.
        ASSERT_NO_FATAL_FAILURE(Platform::Testing::AddShippedLayouts(engine, {"Theme", "Slots/DizuzadGuide"}));
        DizuzadScene::Build();
        ASSERT_TRUE(RunUntil([&] { return !Sent("PlayNow").empty(); }, 2));
        root = Dizuzad::DizuzadManager::Current();
        ASSERT_NE(root, nullptr);
        view = root->ViewMain.Get();
        c = root->Container.Get();
        reels = view->Reels.Get();
        menu = view->Menu.Get();
        EXPECT_TRUE(Dizuzad::Managers::MenuManager::IsPlayReal);
    }
    void TearDown() override {
        SlotFixture::TearDown();
        rest.Stop();
    }

    std::vector<Json> Sent(const std::string& method) const {
        std::vector<Json> out;
        for (auto& m : peer->messages)
            if (m.target == method) out.push_back(m.arguments);
        return out;
    }
    static Json Player(int status = 1, int room = 1) {
        return {{"Account", {{"GoldBalance", 2500000}}}, {"CurrencyID", 1}, {"TotalLine", 20}, {"RoomID", room},
                {"SlotInfo", {{"GameStatus", status}, {"BetValue", 100}, {"RoomId", room}}}};
    }
    static Json Result(int64_t id, const std::string& slots, int64_t balance = 2510000) {
        Json player = Player();
        player["Account"]["GoldBalance"] = balance;
        player["SpinData"] = {{"SpinID", id}, {"SlotsData", slots}, {"PrizesData", "1,1,12000;"},
                              {"PositionData", "1,2,3;"}, {"PayLinePrizeValue", 12000}};
        return player;
    }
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
    void Spin() {
        spinStart = engine.Time();
        Platform::Button* spin = c->BtnStartSpin.Get();
        ASSERT_TRUE(spin->Interactable());
        // A tap: the press and the release at once.
        engine.Service<Platform::EventSystem>().ClickObject(spin->GetGameObject());
    }
    // One whole spin that rests on `slots`.
    void PlayTo(const std::string& slots, int64_t id = 1) {
        Spin();
        At(0.1);
        Push("ResultSpin", Result(id, slots));
        At(3.6);
        ASSERT_TRUE(reels->IsSpinDone);
    }
    // Which reels are at rest ("R") or turning ("T"), left to right.
    std::string ReelStates() const {
        std::string out;
        for (const auto& still : reels->PrimaryObj) out += still->ActiveSelf() ? 'R' : 'T';
        return out;
    }
    std::string Popup() const {
        const MessageConfirm* popup = c->PopupConfirm.Get();
        return popup->GetGameObject()->ActiveSelf() ? popup->TxtMessage->GetText() : std::string();
    }
    static std::string Phrase(const char* key) { return VerrinLocalization::GetTranslationText(key); }

    static constexpr double Dt = 0.01;
    Sandbox::HttpSandbox rest;
    Dizuzad::DizuzadManager* root = nullptr;
    Dizuzad::View::ViewManager* view = nullptr;
    Dizuzad::View::ViewContainer* c = nullptr;
    Dizuzad::SpinManager* reels = nullptr;
    Dizuzad::Managers::MenuManager* menu = nullptr;
    double spinStart = 0;
};

}  // namespace DizuzadTest
