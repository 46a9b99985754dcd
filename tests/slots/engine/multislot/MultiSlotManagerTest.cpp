// The multi-slot screen's follow-up of the themes: the result decision per theme as one table
// (100x and 8000x the bet and one unit more, jackpots, bonus and crazy games, free spins, the
// first family's auto-spin count), the shown theme, joins, the one waiting background spin per
// theme on the manual clock, and the theme interface.

#include <gtest/gtest.h>

#include <algorithm>

#include "../SlotThemes.h"
#include "MultiSlotFixture.h"
#include "core/MessageConfirm.h"
#include "core/TextNumberHelper.h"
#include "core/VerrinLocalization.h"
#include "lobby/LobbyNeighbours.h"
#include "platform/engine/ui/Text.h"
#include "support/ToldNotices.h"

namespace MultiSlotTest {
namespace {

class MultiSlotManagerTest : public MultiSlotFixture {
protected:
    std::string ShownEffect(SlotGame game) {
        const std::string d = Tile(game).Describe();
        const size_t at = d.find("effect=");
        return at == std::string::npos ? "" : d.substr(at + 7);
    }
};

std::string LineList(int64_t bet, int64_t prize, bool jackpot = false, const std::string& bonus = "", int freeSpins = 0) {
    return R"({"BetValue":)" + std::to_string(bet) + R"(,"RoomID":1,"CurrencyID":1,"Lines":"1,2,3","AutoSpin":true,)" +
           R"("Account":{"GoldBalance":5000},"SpinData":{"PaylinePrizeValue":)" + std::to_string(prize) +
           R"(,"IsJackpot":)" + (jackpot ? "true" : "false") + R"(,"BonusGameData":")" + bonus +
           R"(","TotalFreeSpin":)" + std::to_string(freeSpins) + "}}";
}

// `lines`: the prize lines' ids as JSON ("" leaves the list out).
std::string LineCount(int64_t bet, int64_t prize, bool autoSpin, int totalAuto, const std::string& lines = "[]",
                      int gameStatus = 1, int freeSpins = 0) {
    return R"({"BetValue":)" + std::to_string(bet) + R"(,"RoomID":2,"CurrencyID":1,"TotalLine":25,"AutoSpin":)" +
           (autoSpin ? "true" : "false") + R"(,"TotalAutoSpin":)" + std::to_string(totalAuto) +
           R"(,"Account":{"GoldBalance":5000},"SlotInfo":{"GameStatus":)" + std::to_string(gameStatus) +
           R"(,"FreeSpins":)" + std::to_string(freeSpins) + R"(},"SpinData":{"PayLinePrizeValue":)" +
           std::to_string(prize) + (lines.empty() ? "" : R"(,"PrizeLines":)" + lines) + "}}";
}

TEST_F(MultiSlotManagerTest, ResultDecisionPerTheme) {
    struct Case {
        const char* name;
        SlotGame game;
        int64_t bet;
        std::string json;
        bool spinsOn;           // a background spin follows 3 s later
        std::string effect;     // the effect shown ("" none)
        Strings callsAtOnce;    // bonus or crazy games sent with the result
    };
    const std::string big = std::to_string(8000LL * 3000000000LL);
    const Case cases[] = {
        {"kingdom 8000x spins on", SlotGame::KINGDOM, 100, LineList(100, 800000), true, "bigwin", {}},
        {"kingdom one more stops", SlotGame::KINGDOM, 100, LineList(100, 800001), false, "bigwin", {}},
        {"kingdom 100x is a big win", SlotGame::KINGDOM, 100, LineList(100, 10000), true, "bigwin", {}},
        {"kingdom just below 100x", SlotGame::KINGDOM, 100, LineList(100, 9999), true, "", {}},
        {"kingdom jackpot never big win, stops", SlotGame::KINGDOM, 100, LineList(100, 50000, true), false, "jackpot", {}},
        {"ocean bonus", SlotGame::OCEAN, 100, LineList(100, 0, false, "1,2"), true, "bonus", {}},
        {"ocean free spins", SlotGame::OCEAN, 100, LineList(100, 0, false, "", 3), true, "freespin", {}},
        {"ocean bets beyond 32 bits", SlotGame::OCEAN, 3000000000LL, LineList(3000000000LL, 8000LL * 3000000000LL), true, "bigwin", {}},
        {"ocean zero bet, no prize", SlotGame::OCEAN, 0, LineList(0, 0), true, "bigwin", {}},
        {"ocean zero bet, a prize stops", SlotGame::OCEAN, 0, LineList(0, 5), false, "bigwin", {}},
        {"dancing 8000x with spins left", SlotGame::DANCING, 100, LineCount(100, 800000, true, 5), true, "bigwin", {}},
        {"dancing one more stops", SlotGame::DANCING, 100, LineCount(100, 800001, true, 5), false, "bigwin", {}},
        {"dancing no spins left stops", SlotGame::DANCING, 100, LineCount(100, 0, true, 0), false, "", {}},
        {"dancing AutoSpin off stops", SlotGame::DANCING, 100, LineCount(100, 0, false, 5), false, "", {}},
        {"dancing jackpot line 1", SlotGame::DANCING, 100, LineCount(100, 0, true, 5, R"([{"PrizeID":3},{"PrizeID":1}])"), false, "jackpot", {}},
        {"dancing bonus waits", SlotGame::DANCING, 100, LineCount(100, 0, true, 5, "[]", 3), true, "bonus", {"dancing.PlayBonusGameAll room=2"}},
        {"dancing crazy game waits", SlotGame::DANCING, 100, LineCount(100, 0, true, 5, "[]", 4), true, "", {"dancing.PlayCrazyGameAll room=2"}},
        {"dizuzad line 1 is no jackpot", SlotGame::DIZUZAD, 100, LineCount(100, 0, true, 5, R"([{"PrizeID":1}])"), true, "", {}},
        {"dizuzad jackpot line 4", SlotGame::DIZUZAD, 100, LineCount(100, 0, true, 5, R"([{"PrizeID":4}])"), false, "jackpot", {}},
        {"dizuzad bonus waits", SlotGame::DIZUZAD, 100, LineCount(100, 0, true, 5, "[]", 3), true, "bonus", {"dizuzad.PlayBonusGameAll room=2"}},
        {"dizuzad free spins", SlotGame::DIZUZAD, 100, LineCount(100, 0, true, 5, "[]", 1, 4), true, "freespin", {}},
        {"dizuzad without prize lines skips the effects", SlotGame::DIZUZAD, 100, LineCount(100, 0, true, 5, "", 3, 4), true, "", {}},
        {"dizuzad without prize lines still stops", SlotGame::DIZUZAD, 100, LineCount(100, 800001, true, 5, ""), false, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hidden(c.game, c.bet, true);
        RunFor(3.1);
        calls->Take();  // the first background spin after hiding
        Result(c.game, c.json);
        EXPECT_EQ(calls->Take(), c.callsAtOnce);
        EXPECT_EQ(ShownEffect(c.game), c.effect);
        EXPECT_EQ(Tile(c.game).Status, c.spinsOn ? ESlotState::MinimizeAuto : ESlotState::Minimize);
        if (!c.spinsOn) {
            EXPECT_FALSE(StoredAutoSpin(c.game));
            EXPECT_EQ(Tile(c.game).StatusFace(), ScriptButtonSlot::Face::Stop);
        }
        RunFor(2.9);
        EXPECT_TRUE(calls->Take().empty());
        RunFor(0.2);
        EXPECT_EQ(calls->Take().size(), c.spinsOn ? 1u : 0u);
        // Leave the tile idle for the next case.
        Tile(c.game).Status = ESlotState::Minimize;
        RunFor(3.5);
        calls->Take();
    }
}

TEST_F(MultiSlotManagerTest, AResultOfTheShownThemeUpdatesOnlyBetFlagsAndBalance) {
    Join(SlotGame::DIZUZAD, 100);
    Tile(SlotGame::DIZUZAD).Show();
    auto* balance = Platform::GameObject::Create("Balance")->AddComponent<TextNumberHelper>();
    balance->number = Platform::GameObject::Create("Text", balance->GetGameObject())->AddComponent<Platform::Text>();
    screen->TextBalance = balance;
    Result(SlotGame::DIZUZAD, LineCount(200, 900000, true, 5, R"([{"PrizeID":4}])", 3));
    ScriptButtonSlot& tile = Tile(SlotGame::DIZUZAD);
    EXPECT_EQ(tile.BetText(), "200");
    EXPECT_TRUE(tile.IsJackpot);
    EXPECT_FALSE(tile.IsBigWin);
    EXPECT_EQ(tile.PrizeText(), "");
    EXPECT_EQ(ShownEffect(SlotGame::DIZUZAD), "");
    RunFor(1.9);
    EXPECT_EQ(balance->number->GetText(), "");  // the balance label moves 2 s later
    RunFor(2);
    EXPECT_EQ(balance->number->GetText(), "5.000");
    EXPECT_TRUE(calls->Take().empty());    // no bonus game and no spin from the screen
}

TEST_F(MultiSlotManagerTest, JoinsStoreTheRecordAndSetTheBet) {
    Join(SlotGame::KINGDOM, 3000);
    ASSERT_TRUE(screen->KmxData);
    EXPECT_EQ(screen->KmxData->BetValue, 3000);
    EXPECT_TRUE(Tile(SlotGame::KINGDOM).IsJoinGame);
    EXPECT_EQ(Tile(SlotGame::KINGDOM).BetText(), "3K");
    // The other tiles stay untouched.
    EXPECT_EQ(Tile(SlotGame::OCEAN).BetText(), "");
    EXPECT_FALSE(Tile(SlotGame::OCEAN).IsJoinGame);
}

TEST_F(MultiSlotManagerTest, OneWaitingBackgroundSpinPerThemeEvenWithAResultInFlight) {
    Join(SlotGame::DANCING, 100);
    Tile(SlotGame::DANCING).Show();
    // Hidden while auto-spinning: the first background spin goes 3 s later...
    screen->SetBtnChoseSlotState(SlotGame::DANCING, true);
    EXPECT_TRUE(screen->SpinWaiting(SlotGame::DANCING));
    RunFor(1);
    // ...but the result of the spin sent while it was shown arrives now and replaces the wait.
    Result(SlotGame::DANCING, LineCount(100, 0, true, 5));
    RunFor(2.1);
    EXPECT_TRUE(calls->Take().empty());  // the first wait was replaced, not doubled
    RunFor(1);
    EXPECT_EQ(calls->Take(), (Strings{"dancing.Spin room=2 lines=25 merchant=999"}));
    RunFor(SlotManagerBase::SpinSeconds(SlotGame::DANCING) - 1);
    EXPECT_TRUE(calls->Take().empty());  // no result yet, no further spin
    // Every following spin goes 3 s after its result; another theme's loop runs beside it.
    Hidden(SlotGame::OCEAN, 100, true);
    Result(SlotGame::DANCING, LineCount(100, 0, true, 5));
    RunFor(3.1);
    Strings sent = calls->Take();
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent, (Strings{"dancing.Spin room=2 lines=25 merchant=999", "ocean.Spin room=1 lines=1,2,3 merchant=999"}));
    // A tap that stops the tile leaves the waiting routine with nothing to send.
    Result(SlotGame::DANCING, LineCount(100, 0, true, 5));
    Tile(SlotGame::DANCING).OnClickBtnStatus();
    RunFor(3.5);
    EXPECT_TRUE(calls->Take().empty());
}

// A background spin waits for its result as long as the theme's reels would (the configuration's
// 10 s here): without one the player is told once and the tile's series stops; a result in time
// ends the wait, so the series goes on untold. Every theme alike.
TEST_F(MultiSlotManagerTest, ABackgroundSpinWithoutAResultTellsThePlayerOnceAndStopsTheSeries) {
    struct Case {
        SlotGame game;
        std::string result;
        std::string sent;
    };
    const Case cases[] = {
        {SlotGame::KINGDOM, LineList(100, 0), "kingdom.Spin room=1 lines=1,2,3 merchant=999"},
        {SlotGame::OCEAN, LineList(100, 0), "ocean.Spin room=1 lines=1,2,3 merchant=999"},
        {SlotGame::DANCING, LineCount(100, 0, true, 5), "dancing.Spin room=2 lines=25 merchant=999"},
        {SlotGame::DIZUZAD, LineCount(100, 0, true, 5), "dizuzad.Spin room=2 lines=25 merchant=999"},
    };
    const std::vector<std::string> me12{VerrinLocalization::GetTranslationText("me12")};
    ASSERT_EQ(SlotManagerBase::SpinSeconds(SlotGame::DIZUZAD), 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(RecordingCalls::Name(c.game));
        Platform::Testing::ToldNotices notices;
        Hidden(c.game, 100, true);
        RunFor(MultiSlotManager::SpinDelay + 0.1);
        ASSERT_EQ(calls->Take(), Strings{c.sent});
        EXPECT_TRUE(screen->ResultAwaited(c.game));
        // A result in time: no notice, the next spin 3 s later and its own wait.
        RunFor(5);
        Result(c.game, c.result);
        EXPECT_FALSE(screen->ResultAwaited(c.game));
        RunFor(MultiSlotManager::SpinDelay + 0.1);
        ASSERT_EQ(calls->Take(), Strings{c.sent});
        EXPECT_TRUE(notices.texts.empty());
        // None: told at the deadline, once; the series stops.
        RunFor(10 - 0.3);
        EXPECT_TRUE(notices.texts.empty());
        EXPECT_TRUE(screen->CheckIsGameAuto(c.game));
        RunFor(0.4);
        EXPECT_EQ(notices.texts, me12);
        EXPECT_FALSE(screen->CheckIsGameAuto(c.game));
        EXPECT_FALSE(StoredAutoSpin(c.game));
        EXPECT_FALSE(screen->ResultAwaited(c.game));
        // The result after it still counts on the tile, but starts no spin and nothing is told again.
        Result(c.game, c.result);
        RunFor(30);
        EXPECT_TRUE(calls->Take().empty());
        EXPECT_EQ(notices.texts, me12);
    }
}

// A background spin sent while the spin asked on the theme's own screen is still unanswered: the
// first result to come is that earlier spin's (its hub counts it off so), so it neither ends the
// background spin's wait nor steers the series by its record (no auto spin there); the
// background spin's own result does.
TEST_F(MultiSlotManagerTest, AnEarlierSpinsResultNeitherEndsTheBackgroundWaitNorStopsTheSeries) {
    SlotTest::Journal journal;
    DizuzadManager* root = SlotTest::MakeTheme<DizuzadManager>("dizuzad", journal);
    Platform::Testing::ToldNotices notices;
    const Strings sent{"dizuzad.Spin room=2 lines=25 merchant=999"};
    root->SpinAsked();  // the spin of the theme's own screen, left unanswered
    Hidden(SlotGame::DIZUZAD, 100, true);
    RunFor(MultiSlotManager::SpinDelay + 0.1);
    ASSERT_EQ(calls->Take(), sent);
    root->SpinAsked();  // as the theme's hub marks the background spin it sends
    ASSERT_TRUE(root->TakeEarlierResult());  // as the hub takes the first result to come
    Result(SlotGame::DIZUZAD, LineCount(100, 0, false, 0));
    EXPECT_TRUE(screen->ResultAwaited(SlotGame::DIZUZAD));
    EXPECT_TRUE(screen->CheckIsGameAuto(SlotGame::DIZUZAD));
    // The background spin's own result ends the wait; the series goes on 3 s later.
    EXPECT_FALSE(root->TakeLateResult());
    Result(SlotGame::DIZUZAD, LineCount(100, 0, true, 5));
    EXPECT_FALSE(screen->ResultAwaited(SlotGame::DIZUZAD));
    RunFor(MultiSlotManager::SpinDelay + 0.1);
    EXPECT_EQ(calls->Take(), sent);
    EXPECT_TRUE(notices.texts.empty());
}

TEST_F(MultiSlotManagerTest, ThemeInterfaceAndPresence) {
    EXPECT_EQ(IMultiSlotScreen::Current(), screen);
    ASSERT_TRUE(LobbyNeighbours::MultiSlotScreenExists);
    EXPECT_TRUE(LobbyNeighbours::MultiSlotScreenExists());
    EXPECT_FALSE(screen->CheckIsGameAuto(SlotGame::NONE));
    screen->SetDataStopAuto(SlotGame::OCEAN);  // no record: nothing
    Hidden(SlotGame::OCEAN, 100, true);
    EXPECT_TRUE(screen->CheckIsGameAuto(SlotGame::OCEAN));
    EXPECT_TRUE(StoredAutoSpin(SlotGame::OCEAN));
    screen->SetDataStopAuto(SlotGame::OCEAN);
    EXPECT_FALSE(StoredAutoSpin(SlotGame::OCEAN));
    EXPECT_EQ(MultiSlotManager::ConvertGameType("DancingCanvas"), MultiSlotManager::GameType::Dancing);
    EXPECT_EQ(MultiSlotManager::ConvertGameType("other"), MultiSlotManager::GameType::Kingdom);
    Platform::Destroy(screen->GetGameObject());
    engine.ProcessDestroys();
    EXPECT_EQ(IMultiSlotScreen::Current(), nullptr);
    EXPECT_FALSE(LobbyNeighbours::MultiSlotScreenExists);
    // Unsubscribed: a push after the screen is gone reaches nobody.
    EXPECT_FALSE(DizuzadHub::DizuzadResult.HasSubscribers());
}

}  // namespace
}  // namespace MultiSlotTest

namespace MultiSlotTest {
namespace {

TEST_F(MultiSlotManagerTest, LeavingAsksFirstAndOnlyOkCloses) {
    auto* dialogObject = Platform::GameObject::Create("PopupConfirm");
    auto* dialog = dialogObject->AddComponent<MessageConfirm>();
    dialog->TxtMessage = Platform::GameObject::Create("Text", dialogObject)->AddComponent<Platform::Text>();
    dialog->BtnOK = Platform::GameObject::Create("BtnOK", dialogObject)->AddComponent<Platform::Button>();
    dialog->BtnClose = Platform::GameObject::Create("BtnClose", dialogObject)->AddComponent<Platform::Button>();
    screen->PopupConfirm = dialog;
    gm->IsInLobby = false;
    screen->OnClickLobby();
    EXPECT_EQ(dialog->TxtMessage->GetText(), VerrinLocalization::GetTranslationText("sl64"));
    dialog->BtnClose->OnClick().Invoke();
    EXPECT_FALSE(gm->IsInLobby);
    screen->OnClickLobby();
    dialog->BtnOK->OnClick().Invoke();
    EXPECT_TRUE(gm->IsInLobby);  // the game is closed, back to the lobby
}

}  // namespace
}  // namespace MultiSlotTest
