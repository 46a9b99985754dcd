/*
 * A test starts from a scene that SetUp has built and connected to the hub peer, with raw pointers
 * into that scene cached in the members at the bottom of the class. The usual path is Join, a
 * spin, then Push to deliver the hub's message, and after that Shown, Frames, Dialog or Column to
 * read the effect. Join and Push advance the clock themselves, so a time that a test measures has
 * to start after them. Player and Result build the payloads, so the balances and prizes that tests
 * expect come from there.
 */
#pragma once
// The Ocean screens' fixture: the real scene over the in-memory hub peer on the manual clock, with
// helpers to join room 1, spin, time what the reels do and read what is shown. REST answers are
// not part of it: the ticker's and the statistics' rows are handed in directly.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/VerrinLocalization.h"
#include "slots/engine/IMultiSlotScreen.h"
#include "slots/engine/OceanManager.h"
#include "slots/engine/SlotFixture.h"
#include "slots/themes_b/KMXVinhdanhManager.h"
#include "slots/themes_b/ocean/BonusManager.h"
#include "slots/themes_b/ocean/DrawLine.h"
#include "slots/themes_b/ocean/MenuManager.h"
#include "slots/themes_b/ocean/NormalGameManager.h"
#include "slots/themes_b/ocean/OceanScene.h"
#include "slots/themes_b/ocean/SpinManager.h"
#include "slots/themes_b/ocean/StatisticManager.h"
#include "slots/themes_b/ocean/ViewManager.h"

namespace OceanTest {

using namespace Ocean;
using Platform::SignalR::Json;

class OceanScreenTest : public SlotTest::SlotFixture {
protected:
    // The clock step in seconds. State is looked at once a step, so a measured time is only good
    // to about one or two of them.
    static constexpr double Dt = 0.01;
    // Fifteen symbols, row after row, five to a row. Cells 6, 7 and 8 hold 1,1,1, which is what
    // the positions "6,7,8" point at.
    static constexpr const char* Cells = "2,3,4,6,5,1,1,1,4,2,7,6,1,3,2";

    void SetUp() override {
        SlotFixture::SetUp();
        peer->results["PlayNow"] = Json{{"c", 0}};
        peer->results["Spin"] = Json{{"c", 0}};
        // Both of these are static and outlive a test, so they are reset here and again in
        // TearDown; a test that ends in trial play would otherwise change the next one.
        Managers::MenuManager::IsPlayReal = true;
        IMultiSlotScreen::SetCurrent(nullptr);
        OceanScene::Build();
        // Push sends on the last socket, so no test can begin before the scene has opened one.
        ASSERT_TRUE(RunUntil([&] { return !peer->sockets.empty(); }, 2));
        RunFor(0.2, Dt);
        root = OceanManager::Instance().Get();
        view = engine.FindObjectOfType<View::ViewManager>(true);
        ASSERT_TRUE(root && view);
        c = view->Container.Get();
        reels = view->Reels.Get();
        normal = view->NormalGame.Get();
        menu = view->Menu.Get();
        lines = Ocean::Utils::DrawLine::Instance.Get();
        ticker = KMXVinhdanhManager::Instance().Get();
        // A fatal failure in SetUp keeps gtest from running the test body, so tests use these
        // pointers without checking them.
        ASSERT_TRUE(c && reels && normal && menu && lines && ticker);
    }
    void TearDown() override {
        IMultiSlotScreen::SetCurrent(nullptr);
        Managers::MenuManager::IsPlayReal = true;
        SlotFixture::TearDown();
    }

    // Each entry is the whole argument list of one call, so the first argument of the first call
    // is Sent(...)[0][0].
    std::vector<Json> Sent(const std::string& method) const {
        std::vector<Json> out;
        for (auto& m : peer->messages)
            if (m.target == method) out.push_back(m.arguments);
        return out;
    }
    // Hub arguments travel as an array, hence the wrapping. The 0.05 s lets the screen handle the
    // message before the caller looks at it.
    void Push(const std::string& target, Json argument) {
        peer->LastSocket().Push(target, Json::array({std::move(argument)}));
        RunFor(0.05, Dt);
    }
    static Json Player() {
        return {{"Account", {{"GoldBalance", 2500000}}}, {"BetValue", 100}, {"RoomID", 2},
                {"SlotInfo", {{"FreeSpins", 0}, {"LastLinesData", ""}}}};
    }
    // A result on `prizes` ("line,kind,amount;...") and `positions`.
    static Json Result(int64_t id, const std::string& prizes, const std::string& positions, int64_t prize,
                       const std::string& slots = Cells) {
        Json player = Player();
        // Differs from the 2,500,000 of the join, so a test can tell that a result's balance was
        // taken over.
        player["Account"]["GoldBalance"] = 2510000;
        player["SpinData"] = {{"SpinID", id},          {"SlotsData", slots},    {"PrizesData", prizes},
                              {"PositionData", positions}, {"TotalBetValue", 2000}, {"PaylinePrizeValue", prize}};
        return player;
    }
    static View::ViewManager::GamePlayer Record(const Json& json) {
        return Platform::Json::Read<View::ViewManager::GamePlayer>(json.dump()).value();
    }
    // Room 2 (its bet 1.000 a line), joined; the play screen is up 0.5 s after the accepted pick.
    void Join() {
        // The pick comes first because the pushed join is the answer to it; both name room 2.
        menu->SelectRoom(2);
        RunFor(0.05, Dt);
        Push("JoinGame", Player());
        RunFor(Managers::MenuManager::StartPlaySeconds, Dt);
    }
    // Seconds from now until `done` holds (-1 when it does not within `limit`).
    double Until(const std::function<bool()>& done, double limit = 20) {
        // A condition that already holds gives 0. Callers that only need it to hold within the
        // limit therefore compare with > -1, and those that expect a wait with > 0.
        const double start = engine.Time();
        if (!RunUntil(done, limit, Dt)) return -1;
        return engine.Time() - start;
    }
    std::string Column(int c) const { return reels->Column[static_cast<size_t>(c)]->CurrentState(); }
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (int n = 1; n <= 20; ++n)
            if (lines->IsShown(n)) out.push_back(n);
        return out;
    }
    // A hidden popup reads as empty, so a message left over from an earlier one is not counted.
    std::string Dialog() const {
        auto* dialog = c->PopupConfirm.Get();
        return dialog->GetGameObject()->ActiveSelf() ? dialog->TxtMessage->GetText() : "";
    }
    bool RoomScreen() const { return c->PanelSelectRoom->ActiveSelf(); }
    // The lit win frames, by cell.
    std::vector<int> Frames() const {
        std::vector<int> out;
        // Cells count from 1, as in the prize positions: index 5 is reported as 6.
        for (size_t k = 0; k < normal->ObjWinSlots.size(); ++k)
            if (normal->ObjWinSlots[k]->ActiveSelf()) out.push_back(static_cast<int>(k + 1));
        return out;
    }
    static std::string Phrase(const char* key) { return VerrinLocalization::GetTranslationText(key); }

    // These point into the scene, which owns the objects; they are of no use after TearDown.
    OceanManager* root = nullptr;
    View::ViewManager* view = nullptr;
    View::ViewContainer* c = nullptr;
    SpinManager* reels = nullptr;
    Managers::NormalGameManager* normal = nullptr;
    Managers::MenuManager* menu = nullptr;
    Ocean::Utils::DrawLine* lines = nullptr;
    KMXVinhdanhManager* ticker = nullptr;
};

}  // namespace OceanTest
