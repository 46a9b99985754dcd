/*
 * Builds the real scene, then puts one fake normal game and one fake menu where its view manager,
 * reels and four sub-game views look for them. Calls the scene makes on the fakes land in one
 * shared journal in the order they happen, and a test compares that order. `Player` and `Result`
 * build the models a test feeds in. The play mode and the current multi-slot screen are static, so
 * they are reset both before and after each test.
 */
#pragma once
// The Gold Kingdom tests' fixture: the slot framework's engine on a manual clock with its
// in-memory hub peer, the real Gold Kingdom scene, and fakes in place of the menu and the normal
// game (the screens the view manager drives), which write what they are asked into the journal.

#include <memory>
#include <string>

#include "platform/engine/core/GameObject.h"
#include "slots/engine/KingdomManager.h"
#include "slots/engine/SlotFixture.h"
#include "slots/engine/IMultiSlotScreen.h"
#include "slots/themes_b/kingdom/KingdomScene.h"
#include "slots/themes_b/kingdom/SpinManager.h"
#include "slots/themes_b/kingdom/ViewManager.h"

namespace KingdomTest {

using namespace RoruDozadodOvo;
using SlotTest::Strings;

// Methods with empty bodies leave no trace in the journal, so a test cannot tell whether they were
// called. `journal` and `View` are borrowed and used unchecked; both must be set before the scene
// calls in.
class FakeNormalGame : public Platform::Component, public INormalGame {
public:
    SlotTest::Journal* journal = nullptr;
    Platform::Handle<ViewManager> View;

    void StartGame() override {}
    void StopGame() override {}
    void EnableSpin() override { journal->Add("enable spin"); }
    // As the normal game does: a new spin clears the last one's flags and the reels turn.
    void StartSpin() override {
        journal->Add("spin");
        View->ResetAtNewSpin();
        // Set after the reset, so a spin counts as running whatever the reset did to the flag.
        View->IsSpinDone = false;
    }
    void SetListLines(const std::string& lines) override { journal->Add("lines " + lines); }
    void GetData(const SlotModel::LineListSpinData& spin) override { journal->Add("result #" + std::to_string(spin.SpinID)); }
    void StopShowLineWin() override {}
    void ShowEffectAfterSpinDone() override {}
    void ShowWinPrize() override { journal->Add("win display"); }
    void ShowPrizeValues() override {}
};

// The bet and the auto-spin count are plain values a test can set or read directly; changing them
// writes nothing to the journal. Calls that would switch screens or restart auto spin are only
// recorded, not carried out.
class FakeMenu : public Platform::Component, public IKingdomMenu {
public:
    SlotTest::Journal* journal = nullptr;
    int32_t bet = 100;
    int32_t autoSpins = 0;

    void Show() override {}
    int32_t BetValue() const override { return bet; }
    void SetBetValue(int32_t value) override { bet = value; }
    void SetNumberLine(int32_t count) override { journal->Add("line count " + std::to_string(count)); }
    int32_t AutoSpinTime() const override { return autoSpins; }
    void SetAutoSpinTime(int32_t count) override { autoSpins = count; }
    void SetFixedAutoSpinTime() override { autoSpins = 10; }
    void BackToSelectRoom() override { journal->Add("room screen"); }
    void ReturnLobby() override { journal->Add("lobby"); }
    void UpdateJackpot(int64_t value) override { journal->Add("jackpot " + std::to_string(value)); }
    void IESetAutoSpin() override { journal->Add("auto restart"); }
};

// Has no effect until a test makes it current, since the set-up leaves no multi-slot screen. It
// reports auto play for this game only, and only while `autoTile` is true.
class FakeMultiSlot : public IMultiSlotScreen {
public:
    bool autoTile = false;
    int stopped = 0;
    bool CheckIsGameAuto(SlotGame game) override { return game == SlotGame::KINGDOM && autoTile; }
    void SetDataStopAuto(SlotGame) override { ++stopped; }
};

class KingdomFixture : public SlotTest::SlotFixture {
protected:
    void SetUp() override {
        SlotFixture::SetUp();
        IKingdomMenu::IsPlayReal = true;
        IMultiSlotScreen::SetCurrent(nullptr);
        // The scene must exist before the lookups below, and the fakes must be wired before the
        // first frame runs.
        KingdomScene::Build();
        view = engine.FindObjectOfType<ViewManager>(true);
        root = KingdomManager::Instance().Get();
        reels = view->Reels.Get();
        auto* fakes = Platform::GameObject::Create("Fakes");
        normal = fakes->AddComponent<FakeNormalGame>();
        normal->journal = &journal;
        normal->View = view;
        menu = fakes->AddComponent<FakeMenu>();
        menu->journal = &journal;
        view->NormalGame = normal;
        view->Menu = menu;
        reels->Menu = menu;
        // The list type is spelled out because the four views have different types, which could
        // not be deduced as one; each converts to the shared base.
        for (View::KingdomSubGameView* v : std::initializer_list<View::KingdomSubGameView*>{
                 view->ViewSpin.Get(), view->ViewAuto.Get(), view->ViewFree.Get(), view->ViewBonus.Get()})
            v->NormalGame = normal;
        Step();
        // Throws away what building and the first frame wrote, so a test's journal starts empty.
        journal.Take();
    }
    void TearDown() override {
        // `multiSlot` dies with the fixture, so the static must not keep pointing to it.
        IMultiSlotScreen::SetCurrent(nullptr);
        IKingdomMenu::IsPlayReal = true;
        SlotFixture::TearDown();
    }

    static Model::GamePlayer Player(int64_t bet = 100, int32_t room = 1, int32_t freeSpins = 0, std::string lines = "") {
        Model::GamePlayer game;
        game.Account.GoldBalance = 5000;
        game.BetValue = bet;
        game.RoomID = room;
        game.SlotInfo.FreeSpins = freeSpins;
        game.SlotInfo.LastLinesData = std::move(lines);
        return game;
    }
    // The balance of 7000 differs from the 5000 of `Player`, so a test can see when a result's
    // balance has been taken over.
    static Model::GamePlayer Result(int64_t prize = 0, std::string slots = "1,2,3,4,5,6,7,1,2,3,4,5,6,7,1") {
        Model::GamePlayer game = Player();
        game.Account.GoldBalance = 7000;
        game.SpinData.SpinID = 123456789;
        game.SpinData.SlotsData = std::move(slots);
        game.SpinData.PaylinePrizeValue = prize;
        return game;
    }
    // An empty string means that no dialog is shown.
    std::string Dialog() const {
        auto* dialog = view->Container->PopupConfirm.Get();
        return dialog->GetGameObject()->ActiveSelf() ? dialog->TxtMessage->GetText() : "";
    }
    ISubGame* Current() const { return root->CurSubGame.Get(); }

    // These point to objects the scene owns and are valid only between set-up and tear-down.
    ViewManager* view = nullptr;
    KingdomManager* root = nullptr;
    SpinManager* reels = nullptr;
    FakeNormalGame* normal = nullptr;
    FakeMenu* menu = nullptr;
    FakeMultiSlot multiSlot;
};

}  // namespace KingdomTest
