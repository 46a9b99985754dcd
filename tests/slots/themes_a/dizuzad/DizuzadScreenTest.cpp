// The Dizuzad screen over an in-memory hub peer on the manual clock: the join and what it resumes,
// the reel timeline of a spin, time-out, refused and malformed results, ticket and trial spins,
// the error dialog and bad input.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "DizuzadScreenFixture.h"
#include "platform/engine/assets/Resources.h"
#include "platform/look/Layouts.h"
#include "support/WindowTaps.h"

namespace {

using namespace DizuzadTest;

TEST_F(DizuzadScreenTest, JoinShowsTheAccountAndResumesWhatTheServerSays) {
    EXPECT_FALSE(c->BtnStartSpin->Interactable());  // nothing to play before the join
    MarkSubGame bonus;
    root->SetBonusGame(&bonus);
    struct Case {
        int status;
        bool spinEnabled, bonusDue, x2;
    };
    for (const Case& k : {Case{0, true, false, false}, Case{2, true, false, true}, Case{3, false, true, false}}) {
        c->DisablePlayButtons();
        c->PanelX2Game->SetActive(false);
        root->PlayNormalSpin();
        Join(Player(k.status));
        EXPECT_EQ(c->BtnStartSpin->Interactable(), k.spinEnabled) << k.status;
        EXPECT_EQ(view->CanPlayBonus, k.bonusDue) << k.status;
        // A double-up left open opens its panel, which takes the offer.
        EXPECT_EQ(c->PanelX2Game->ActiveSelf(), k.x2) << k.status;
        EXPECT_FALSE(view->CanPlayX2Game) << k.status;
        EXPECT_EQ(bonus.playing, k.bonusDue) << k.status;
        EXPECT_TRUE(reels->IsSpinDone);
    }
    ASSERT_TRUE(root->GamePlayer);
    EXPECT_EQ(root->GamePlayer->RoomID, 1);
    EXPECT_EQ(root->AccountInfo->GoldBalance, 2500000);
    EXPECT_EQ(view->Header->TxtBalance->GetText(), "2.500.000");
    EXPECT_FALSE(loading->ActiveSelf());

    // The jackpot counts up to a positive value; zero and negative values change nothing.
    for (int64_t value : {5000000, 0, -3}) Push("UpdateJackpot", value);
    RunFor(1.2, Dt);
    EXPECT_EQ(view->Header->TxtJackpot->GetValue(), 5000000);
}

TEST_F(DizuzadScreenTest, ReelsStopInTurnOnTheResultWhenItComesEarlyOrLate) {
    Join();
    struct Case {
        double resultAt, firstStop;
        bool quick;
    };
    const std::vector<std::pair<std::string, Ids>> windows = {
        {WinText, Win},
        {"2,2,2,2,2,1,1,1,1,1,3,3,3,3,3", {2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 3, 3, 3, 3, 3}},
        {"11,10,9,8,7,6,5,4,3,2,1,11,10,9,8", {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 11, 10, 9, 8}}};
    size_t round = 0;
    for (const Case& k : {Case{0.1, 2.0, false}, Case{1.6, 4.0, false}, Case{0.1, 2.0, true}}) {
        const auto& [text, window] = windows[round++];
        if (k.quick) view->QuickSpin();  // the reel speed changes no timing
        Spin();
        At(0.15);
        EXPECT_EQ(ReelStates(), "RRRRR");
        At(0.25);
        EXPECT_EQ(ReelStates(), "TRRRR");
        At(k.resultAt);
        Push("ResultSpin", Result(41, text));
        EXPECT_EQ(c->TxtMaphien->GetText(), "#41");
        At(k.firstStop - 0.55);
        EXPECT_NE(reels->Shown(), window) << k.resultAt;  // drawn 0.5 s before the first stop
        At(k.firstStop - 0.45);
        EXPECT_EQ(reels->Shown(), window) << k.resultAt;
        At(k.firstStop - 0.03);
        EXPECT_EQ(ReelStates(), "TTTTT") << k.resultAt;
        At(k.firstStop + 0.03);
        EXPECT_EQ(ReelStates(), "RTTTT") << k.resultAt;
        At(k.firstStop + 0.33);
        EXPECT_EQ(ReelStates(), "RRTTT") << k.resultAt;
        At(k.firstStop + 1.23);
        EXPECT_EQ(ReelStates(), "RRRRR") << k.resultAt;
        At(k.firstStop + 1.47);
        EXPECT_FALSE(reels->IsSpinDone);
        EXPECT_FALSE(c->BtnStartSpin->Interactable());
        At(k.firstStop + 1.53);
        EXPECT_TRUE(reels->IsSpinDone) << k.resultAt;
        EXPECT_TRUE(c->BtnStartSpin->Interactable());
    }
    EXPECT_EQ(Sent("Spin").size(), 3u);
    EXPECT_EQ(Sent("Spin")[0][0]["TotalLine"], 20);
    EXPECT_EQ(Popup(), "");
}

TEST_F(DizuzadScreenTest, ShowingAllStillColumnsAtOnceLeavesTheSpinAlone) {
    Join();
    Spin();
    At(1.0);
    reels->StopSpinImediate();
    EXPECT_EQ(ReelStates(), "RRRRR");
    Push("ResultSpin", Result(7, WinText));
    At(1.95);
    EXPECT_FALSE(reels->IsSpinDone);
    At(3.55);
    EXPECT_TRUE(reels->IsSpinDone);
    EXPECT_EQ(reels->Shown(), Win);
}

TEST_F(DizuzadScreenTest, ASpinWithoutAnswerGivesUpAtTheTimeOutOnTheDefaultSymbols) {
    Join();
    PlayTo(WinText);  // a window unlike the defaults
    EXPECT_EQ(reels->Shown(), Win);
    Spin();
    At(9.9);
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(ReelStates(), "TTTTT");
    At(10.1);
    EXPECT_EQ(Popup(), Phrase("me12"));
    At(11.55);
    EXPECT_EQ(reels->Shown(), Defaults);
    At(13.45);
    EXPECT_FALSE(reels->IsSpinDone);
    At(13.55);
    EXPECT_TRUE(reels->IsSpinDone);
    EXPECT_TRUE(c->BtnStartSpin->Interactable());
}

// The time-out's notice opens in front of a panel the player left open.
TEST_F(DizuzadScreenTest, TheTimeOutNoticeOpensInFrontOfTheSettings) {
    Join();
    c->BtnSetting->OnClick().Invoke();
    ASSERT_TRUE(c->PanelSetting->ActiveSelf());
    Spin();
    At(10.1);
    EXPECT_EQ(Popup(), Phrase("me12"));
    EXPECT_EQ(SlotTest::ShownInFrontOf(c->PopupConfirm->GetGameObject()), Strings{});
}

// A window opened from the header shows in front of a sub-game's board open under it.
TEST_F(DizuzadScreenTest, TheHeadersWindowsOpenInFrontOfTheBoards) {
    Join();
    c->PanelBonusGame->SetActive(true);
    c->PanelX2Game->SetActive(true);
    for (Platform::GameObject* window : {c->PanelStatistic.Get(), c->PanelSetting.Get(), c->PanelGuide.Get()}) {
        window->SetActive(true);
        EXPECT_EQ(SlotTest::ShownInFrontOf(window), Strings{}) << window->Name();
        window->SetActive(false);
    }
}

// Each board or window that covers the reels takes the taps on its ground: a tap on a blank part
// reaches neither the reels nor the buttons under it.
TEST_F(DizuzadScreenTest, EachBoardOverTheReelsTakesTheTapsOnItsGround) {
    ApplyLayout("DizuzadScene");
    std::string out;
    for (Platform::GameObject* board :
         {c->PanelX2Game.Get(), c->PanelBonusGame.Get(), c->PanelSetting.Get(), c->PanelStatistic.Get()})
        out += Platform::Testing::TapsOnTheGroundStay(engine, board);
    EXPECT_EQ(out, "");
}

// The guide opens from its button on its first page, takes a tap in the frame it opens, pages on
// and back round, stands on a ground that takes the taps, draws each pay line as the reel window
// with the cells the line passes lit (line 1's path names only its two ends), and closes.
TEST_F(DizuzadScreenTest, TheGuidePagesOnAGroundThatTakesTheTapsAndShowsEachLinesCells) {
    Platform::GameObject* slot = c->GetGameObject();
    Platform::GameObject* guide = c->PanelGuide.Get();
    Platform::GameObject* ground = guide->Find("Guide");
    ASSERT_TRUE(ground);
    ApplyLayout("DizuzadScene");
    auto shown = [ground] {
        std::string out;
        for (const char* page : {"PageLines", "PageRules", "PageGames"})
            if (ground->Find(page)->ActiveSelf()) out += page;
        return out;
    };
    EXPECT_EQ(Platform::Testing::TapInTheFrameItOpens(engine, slot, "BtnGuide", "PanelGuide", "Guide/BtnNext",
                                                      [&] { return shown() == "PageRules"; }),
              "");
    auto& events = engine.Service<Platform::EventSystem>();
    for (const char* expected : {"PageGames", "PageLines", "PageRules"}) {
        events.ClickObject(ground->Find("BtnNext"));
        EXPECT_EQ(shown(), expected);
    }
    for (const char* expected : {"PageLines", "PageGames"}) {
        events.ClickObject(ground->Find("BtnPrev"));
        EXPECT_EQ(shown(), expected);
    }
    events.ClickObject(ground->Find("BtnClose"));
    EXPECT_FALSE(guide->ActiveSelf());
    events.ClickObject(c->BtnGuide->GetGameObject());
    EXPECT_EQ(shown(), "PageLines") << "each showing starts on the first page";
    EXPECT_EQ(Platform::Testing::TapsOnTheGroundStay(engine, guide), "");

    // The lit cells of a line, row by row (1 to 5 the top row), as the reels number them.
    auto lit = [ground](int line) {
        std::vector<int> cells;
        const auto& board = ground->Find("PageLines/Lines/Line" + std::to_string(line) + "/Cells")->Children();
        for (size_t i = 0; i < board.size(); ++i)
            if (board[i]->Name() == "On") cells.push_back(static_cast<int>(i) + 1);
        return cells;
    };
    EXPECT_EQ(ground->Find("PageLines/Lines")->Children().size(), 25u);
    const std::vector<std::pair<int, std::vector<int>>> lines = {
        {1, {6, 7, 8, 9, 10}},   // M M M M M
        {4, {3, 7, 9, 11, 15}},  // B M T M B
        {8, {1, 2, 8, 14, 15}},  // T T M B B
        {16, {3, 6, 7, 9}},      // M M T M on reels 1 to 4
        {25, {2, 4, 11, 13, 15}} // B T B T B
    };
    for (const auto& [line, cells] : lines) EXPECT_EQ(lit(line), cells) << line;
}

TEST_F(DizuzadScreenTest, RefusedAndMalformedResultsStillBringTheReelsToRest) {
    Join();
    // Refused: the reels stop at the next check on the default symbols, with the mapped text.
    peer->results["Spin"] = Json{{"c", -51}};
    Spin();
    At(0.1);
    EXPECT_EQ(Popup(), Phrase("sl67"));
    At(3.55);
    EXPECT_TRUE(reels->IsSpinDone);
    EXPECT_EQ(reels->Shown(), Defaults);
    c->PopupConfirm->Hide();

    // A result whose window is short, or holds an id outside 1..11: "me-999002" and the defaults.
    peer->results["Spin"] = Json{{"c", 0}};
    for (const char* slots : {"1,2,3", "1,8,11,4,5,6,7,8,9,10,2,5,9,4,12", "a,b"}) {
        PlayTo(WinText);  // a good window first, to see the defaults come back
        Spin();
        At(0.1);
        Push("ResultSpin", Result(42, slots));
        EXPECT_EQ(Popup(), Phrase("me-999002")) << slots;
        At(3.55);
        EXPECT_TRUE(reels->IsSpinDone) << slots;
        EXPECT_EQ(reels->Shown(), Defaults) << slots;
        EXPECT_EQ(c->TxtMaphien->GetText(), "#42");
        c->PopupConfirm->Hide();
    }
}

TEST_F(DizuzadScreenTest, TicketSpinsPlayEveryLineAndSpendATicketOnlyWhenAccepted) {
    Join();
    menu->SetNumberLine(9);
    view->FreeTickets = 1;
    view->ShowTicketBadge(1, " free");
    peer->results["SpinForTicket"] = Json{{"c", 0}};
    Spin();
    Step(Dt);
    ASSERT_EQ(Sent("SpinForTicket").size(), 1u);
    EXPECT_EQ(Sent("SpinForTicket")[0][0]["TotalLine"], 25);
    EXPECT_TRUE(Sent("Spin").empty());
    EXPECT_EQ(view->FreeTickets, 0);
    EXPECT_FALSE(c->ImgVefree->GetGameObject()->ActiveSelf());
    At(0.1);
    Push("ResultSpin", Result(3, WinText));
    At(3.6);

    // Refused: the text only; the tickets stay and the reels turn on until the time-out.
    view->FreeTickets = 2;
    peer->results["SpinForTicket"] = Json{{"c", -40004}};
    Spin();
    Step(Dt);
    EXPECT_EQ(Popup(), Phrase("sl69"));
    EXPECT_EQ(view->FreeTickets, 2);
    At(5);
    EXPECT_FALSE(reels->IsSpinDone);
    At(13.55);
    EXPECT_TRUE(reels->IsSpinDone);

    // Without tickets the spin is an ordinary one of the chosen lines.
    view->FreeTickets = 0;
    c->PopupConfirm->Hide();
    Spin();
    Step(Dt);
    ASSERT_EQ(Sent("Spin").size(), 1u);
    EXPECT_EQ(Sent("Spin")[0][0]["TotalLine"], 9);
}

TEST_F(DizuzadScreenTest, TheTicketBalanceComesFromTheTicketServiceOnJoiningRoomOne) {
    std::vector<int> balances = {2, 0};
    size_t asked = 0;
    rest.ClearHandlers();
    rest.AddRoute("GET", "/api/GameAPI/GetAccountTicket", [&](const Sandbox::SandboxRequest&) {
        const int balance = balances[std::min(asked++, balances.size() - 1)];
        return Sandbox::SandboxAnswer::Text(
            200, Json{{"c", 0}, {"d", Json::array({{{"RoomID", 1}, {"Balance", balance}}})}}.dump(), "application/json");
    });
    Join();
    ASSERT_TRUE(RunUntilReal([&] { return view->FreeTickets == 2; }));
    EXPECT_EQ(c->TxtVefree->GetText(), "+2 free");
    EXPECT_TRUE(c->ImgVefree->GetGameObject()->ActiveSelf());
    Join(Player(1, 2));  // room 2 does not ask
    Join();
    ASSERT_TRUE(RunUntilReal([&] { return view->FreeTickets == 0; }));
    EXPECT_FALSE(c->ImgVefree->GetGameObject()->ActiveSelf());
    EXPECT_EQ(asked, 2u);
}

TEST_F(DizuzadScreenTest, TrialSpinsPlayCannedResultsAndSendNothing) {
    Join();
    Platform::Random::Seed(7);
    ASSERT_TRUE(menu->PlayTry());
    EXPECT_FALSE(Dizuzad::Managers::MenuManager::IsPlayReal);
    EXPECT_EQ(Dizuzad::DizuzadTrialManager::Instance->ListTrial.size(), 3u);
    for (int i = 0; i < 4; ++i) {
        Spin();
        At(3.55);
        EXPECT_TRUE(reels->IsSpinDone);
        const auto& played = Dizuzad::DizuzadTrialManager::Instance->PlayerData();
        ASSERT_TRUE(played);
        EXPECT_EQ(c->TxtMaphien->GetText(), "#" + std::to_string(played->SpinData.SpinID));
        EXPECT_EQ(reels->Shown(), root->GamePlayer->SpinData.Slots);
        EXPECT_EQ(root->GamePlayer->SpinData.SpinID, played->SpinData.SpinID);
    }
    EXPECT_TRUE(Sent("Spin").empty());
    EXPECT_TRUE(Sent("SpinForTicket").empty());
    EXPECT_EQ(root->AccountInfo->GoldBalance, 2500000);  // the shown account is left alone
}

TEST_F(DizuzadScreenTest, TrialTextKeepsOnlyTheLinesThatReadAsResults) {
    auto* trial = Dizuzad::DizuzadTrialManager::Instance.Get();
    const std::string good = R"({"SpinData":{"SpinID":1,"SlotsData":"1,8,11,4,5,6,7,8,9,10,2,5,9,4,3"}})";
    struct Case {
        const char* name;
        std::string text;
        size_t kept;
    };
    for (const Case& k : {Case{"CRLF and a trailing newline", good + "\r\n" + good + "\r\n", 2},
                          Case{"blank lines", "\n\n  " + good + "  \n\t\n", 1},
                          Case{"a broken line", good + "\n{\"SpinData\":\n" + good, 2},
                          Case{"nothing usable", "\r\n{oops}\n[1,2]\n", 0}}) {
        trial->TrialTextFileRoom = std::make_shared<Platform::TextAsset>(Platform::TextAsset{"t", k.text});
        EXPECT_EQ(trial->StartTrial(), k.kept > 0) << k.name;
        EXPECT_EQ(trial->ListTrial.size(), k.kept) << k.name;
    }
    // Nothing left: trial play is refused with a message and real play goes on.
    EXPECT_FALSE(menu->PlayTry());
    EXPECT_TRUE(Dizuzad::Managers::MenuManager::IsPlayReal);
    EXPECT_EQ(Popup(), Phrase("me-999002"));
}

TEST_F(DizuzadScreenTest, ConnectionFromAnotherDeviceReturnsToTheLobbyByEitherButton) {
    Join();
    for (const char* button : {"BtnOK", "BtnClose"}) {
        gm->IsInLobby = false;
        Push("MessageError", -40005);
        EXPECT_EQ(Popup(), Phrase("sl66"));
        c->PopupConfirm->GetGameObject()->Find(button)->GetComponent<Platform::Button>()->OnClick().Invoke();
        Step(Dt);
        EXPECT_TRUE(gm->IsInLobby) << button;
        // Leaving closes the game's connection; the next round connects again.
        EXPECT_FALSE(root->Hub->IsInit) << button;
        const size_t joins = Sent("PlayNow").size();
        root->Hub->Init(*LoadedConfig::Domain()->DizuzadHubUrl);
        ASSERT_TRUE(RunUntil([&] { return Sent("PlayNow").size() > joins; }, 2));
    }
    // Any other code only shows its text; a message stops a client auto spin.
    gm->IsInLobby = false;
    view->Normal->IsAutoSpin = true;
    Push("MessageError", -51);
    EXPECT_EQ(Popup(), Phrase("sl67"));
    EXPECT_FALSE(view->Normal->IsAutoSpin);
    c->PopupConfirm->GetGameObject()->Find("BtnOK")->GetComponent<Platform::Button>()->OnClick().Invoke();
    EXPECT_FALSE(gm->IsInLobby);
    view->Normal->IsAutoSpin = true;
    root->ShowMessage("x", 3);
    EXPECT_FALSE(view->Normal->IsAutoSpin);
}

TEST_F(DizuzadScreenTest, PushesThatDoNotReadAreSkippedAndPlayGoesOn) {
    Join();
    for (Json bad : {Json("not a record"), Json{{"SlotInfo", {{"GameStatus", "open"}}}}, Json{{"SpinData", 3}}}) {
        Push("JoinGame", bad);
        Push("ResultSpin", bad);
    }
    Push("ResultX2Game", "not a record");
    EXPECT_EQ(root->GamePlayer->SlotInfo.RoomId, 1);
    EXPECT_EQ(root->AccountInfo->GoldBalance, 2500000);
    EXPECT_TRUE(root->Hub->IsInit);
    // The double-up step's balance reaches the account and header; a negative one does not.
    Push("ResultX2Game", Json{{"StartBetValue", 500}, {"Balance", 2600000}});
    Push("ResultX2Game", Json{{"StartBetValue", 500}, {"Balance", -1}});
    EXPECT_EQ(root->AccountInfo->GoldBalance, 2600000);
    EXPECT_EQ(view->Header->TxtBalance->GetText(), "2.600.000");
    Spin();
    At(0.1);
    Push("ResultSpin", Result(8, WinText));
    At(3.55);
    EXPECT_TRUE(reels->IsSpinDone);
    EXPECT_EQ(reels->Shown(), Win);
}

TEST_F(DizuzadScreenTest, TheRestartReloadsTheSceneWithAFreshRootThatJoinsAgain) {
    Join();
    DizuzadScene::Register(Platform::SceneManager::Current());
    // Told apart by the engine's object id, taken while the old root lives (the restart frees it):
    // the allocator may give the fresh root the old address.
    const uint64_t old = root->InstanceId();
    Platform::GameObject::Create("Restart")->AddComponent<AutoRestart>()->RestartGame();
    ASSERT_TRUE(RunUntil([&] { return Sent("PlayNow").size() == 2; }, 2));
    Dizuzad::DizuzadManager* fresh = Dizuzad::DizuzadManager::Current();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->InstanceId(), old);
    EXPECT_FALSE(fresh->GamePlayer);  // nothing kept from the scene before
}

TEST_F(DizuzadScreenTest, ServerDrivenAutoSpinsTurnTheReelsOnTheirOwnWithoutATimeOut) {
    Join();
    view->IsAutoServer = true;
    Json result = Result(77, "");
    result["AutoSpin"] = true;
    result["IsAutoSpinServer"] = true;
    result["TotalAutoSpin"] = 5;
    result["SpinData"]["Slots"] = Win;  // taken as the record brings it
    spinStart = engine.Time();
    Push("ResultSpin", result);
    EXPECT_EQ(menu->AutoSpinTime, 5);
    EXPECT_FALSE(c->BtnStartSpin->Interactable());
    At(1.0);
    EXPECT_EQ(ReelStates(), "TTTRR");
    At(3.55);
    EXPECT_TRUE(reels->IsSpinDone);
    EXPECT_EQ(reels->Shown(), Win);
    EXPECT_TRUE(Sent("Spin").empty());

    // Started by the server, the reels wait for their symbols without giving up.
    reels->OnStartSpinAutoServer();
    RunFor(15, Dt);
    EXPECT_FALSE(reels->IsSpinDone);
    EXPECT_EQ(Popup(), "");
    // A result that says the server stopped ends the server-driven mode.
    result["IsAutoSpinServer"] = false;
    result["AutoSpin"] = false;
    result["SpinData"]["SpinID"] = 78;  // the next result (the same one again is dropped)
    Push("ResultSpin", result);
    EXPECT_FALSE(view->IsAutoServer);
    EXPECT_EQ(menu->AutoSpinTime, 0);
}

}  // namespace
