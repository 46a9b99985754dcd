// The Oan Tu Ti window: entering and leaving its mode on the wire, the mode switch, the room-list
// routing, the match phases of the shown and of the other mode, the result-code and server-message
// tables, and unreadable pushes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OanTuTiFixture.h"
#include "core/MessageContext.h"
#include "support/ToldNotices.h"

namespace MiniGameTest {
namespace {

class OanTuTiWindowTest : public OanTuTiFixture {};

TEST_F(OanTuTiWindowTest, ShowingEntersTheModeHidingLeavesItAndEveryCallCarriesTheAccountCurrency) {
    window->SetActive(false);
    Settle();
    EXPECT_EQ(Calls(), (Strings{"OttExitMode(5,1,1)"}));
    peer->ClearMessages();
    gm->AccountInfo->CurrencyID = 9;
    gm->CurrencyId = 2;  // the app's playing currency is not this game's
    window->SetActive(true);
    Settle();
    EXPECT_EQ(Calls(), (Strings{"OttEnterMode(9,1,1)"}));
}

TEST_F(OanTuTiWindowTest, TheModeButtonSwitchesTheLabelAndTheListAndEntersTheNewModeWithoutLeavingTheOld) {
    w->btnTournament->OnClick().Invoke();
    Settle();
    EXPECT_EQ(Text(w->txtMode), "SOLO");
    EXPECT_EQ(w->ModeGame(), OTT_MODE::ARENA);
    EXPECT_TRUE(Shown(w->arenaRoomManager));
    EXPECT_FALSE(Shown(w->soloRoomManager));
    w->soloRoomManager->RoomID = 4;
    w->soloRoomManager->BetType = BET_TYPE::COIN;
    w->passTurn->SetActive(true);
    w->btnTournament->OnClick().Invoke();
    Settle();
    EXPECT_EQ(Text(w->txtMode), "ott28");
    EXPECT_EQ(w->ModeGame(), OTT_MODE::P2P);
    EXPECT_EQ(w->BetType(), BET_TYPE::COIN);
    EXPECT_EQ(w->RoomID, 4);
    EXPECT_FALSE(Shown(w->passTurn));
    EXPECT_TRUE(Shown(w->soloRoomManager));
    EXPECT_EQ(Calls(), (Strings{"OttEnterMode(5,2,1)", "OttEnterMode(5,1,2)"}));
}

TEST_F(OanTuTiWindowTest, RoomListsGoToTheListOfTheShownModeOnly) {
    auto rooms = [](int mode, int64_t stake) {
        return json::array({{{"Mode", mode}, {"RoomID", 1}, {"BetType", 1}, {"BetValue", stake}, {"TotalPlayers", 3}}});
    };
    Push("ottUpdateRooms", rooms(2, 5000));  // an arena list while the rooms are shown
    EXPECT_EQ(w->soloRoomManager->ConvertRoomValue(1), 0);
    Push("ottUpdateRooms", json::array());
    Push("ottUpdateRooms", rooms(1, 5000));
    EXPECT_EQ(w->soloRoomManager->ConvertRoomValue(1), 5000);
    EXPECT_EQ(Text(w->soloRoomManager->lsRoom[0]->txtRoomValue), "5K");
    EXPECT_EQ(Text(w->soloRoomManager->lsRoom[0]->txtTotalPlayer), "3");
}

// A room list that does not come after entering a mode: at each deadline the player is told and
// the mode is entered again; the list of the shown mode ends the wait, one of the other mode does
// not, and hiding the window ends it too.
TEST_F(OanTuTiWindowTest, ARoomListThatNeverComesIsToldAndAskedAgain) {
    Platform::Testing::ToldNotices notices;
    auto& told = notices.texts;
    const double deadline = OanTuTiManager::RoomListSeconds;
    w->btnTournament->OnClick().Invoke();
    Settle();
    peer->ClearMessages();
    RunFor(deadline - 1);
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(CallsOf("OttEnterMode").empty());
    RunFor(2);
    EXPECT_EQ(told, std::vector<std::string>{"me12"});
    EXPECT_EQ(CallsOf("OttEnterMode"), (Strings{"OttEnterMode(5,2,1)"}));
    auto rooms = [](int mode) {
        return json::array({{{"Mode", mode}, {"RoomID", 1}, {"BetType", 1}, {"BetValue", 10000}, {"TotalPlayers", 3}}});
    };
    Push("ottUpdateRooms", rooms(1));  // the solo list: not what the arena waits for
    RunFor(deadline);
    EXPECT_EQ(told.size(), 2u);
    Push("ottUpdateRooms", rooms(2));
    peer->ClearMessages();
    RunFor(deadline * 2);
    EXPECT_EQ(told.size(), 2u);
    EXPECT_TRUE(CallsOf("OttEnterMode").empty());
    // Entered again on showing, hidden before its list: the wait ends with the window.
    window->SetActive(false);
    window->SetActive(true);
    window->SetActive(false);
    RunFor(deadline * 2);
    EXPECT_EQ(told.size(), 2u);
}

// Which panel each phase of a match of the shown mode brings up.
TEST_F(OanTuTiWindowTest, EveryPhaseOfTheShownModeShowsItsPanel) {
    enum Panel { Rooms, Arena, Matching, Start, Round, Coin, End };
    struct Row {
        int shownMode, matchMode, phase, round;
        std::optional<Panel> panel;
        bool header;
    };
    const std::vector<Row> table = {
        {1, 1, -1, 3, Rooms, false}, {1, 1, 0, 0, Matching, false}, {1, 1, 1, 1, Start, true},
        {1, 1, 2, 1, Round, true},   {1, 1, 3, 4, Coin, true},      {1, 1, 4, 3, Round, true},
        {1, 1, 4, 4, Coin, true},    {1, 1, 5, 4, End, true},       {1, 1, 9, 1, std::nullopt, true},
        {2, 2, -1, 1, Arena, false}, {2, 2, 1, 1, Start, true},     {2, 2, 4, 1, Round, true},
        {2, 2, 4, 2, Coin, true},    {2, 2, 5, 2, End, true},
    };
    int64_t session = 1000;  // each row a match of its own: a match's records only move on
    for (const Row& row : table) {
        SCOPED_TRACE("shown " + std::to_string(row.shownMode) + ", match " + std::to_string(row.matchMode) + ", phase " +
                     std::to_string(row.phase) + ", round " + std::to_string(row.round));
        w->SetModeGame(static_cast<OTT_MODE>(row.shownMode));
        auto match = Match(row.matchMode, row.phase, row.round);
        match["GameSessionID"] = ++session;
        PushMatch(match);
        const bool panels[] = {Shown(w->soloRoomManager),  Shown(w->arenaRoomManager), Shown(w->matchingManager),
                               Shown(w->startBattleManager), Shown(w->roundManager),  Shown(w->randomGameManager),
                               Shown(w->endGameManager)};
        for (int p = Rooms; p <= End; ++p) EXPECT_EQ(panels[p], row.panel && *row.panel == p) << "panel " << p;
        EXPECT_EQ(Shown(w->battleManager), row.header);
    }
}

TEST_F(OanTuTiWindowTest, APushedMatchMovesTheRoomOfItsListExceptWhenItLeaves) {
    PushMatch(Match(1, 0, 0));
    EXPECT_EQ(w->soloRoomManager->RoomID, 2);
    auto leave = Match(1, -1, 3);
    leave["RoomID"] = 5;
    PushMatch(leave);
    EXPECT_EQ(w->soloRoomManager->RoomID, 2);
    auto arena = Match(2, 1, 1);
    arena["RoomID"] = 8;
    PushMatch(arena);  // another mode: no panel changes, its room is kept
    EXPECT_EQ(w->arenaRoomManager->RoomID, 8);
    EXPECT_TRUE(Shown(w->soloRoomManager));
}

// Result codes to toasts; 0 and the next-arena code show none.
TEST_F(OanTuTiWindowTest, ResultCodesShowTheirTexts) {
    const std::vector<std::pair<int32_t, std::string>> table = {
        {-99, "me-10029"}, {-48, "mn8"},      {-50, "me-100017"}, {-51, "me-51"},   {-201, "me-201"},
        {-207, "me-20001"}, {-208, "me-20001"}, {-210, "me-213"}, {-211, "ott26"},  {-212, "me-2014"},
        {-213, "me-20001"}, {-232, "me-600"}, {-400, "me-102"},   {-5000, "me11"},  {-5001, "me11"},
        {-5002, "ott25"},  {-68401, "me10005"}, {-115101, "ott46"}, {-777, Utils::MappingMessage(int32_t{-777})},
    };
    for (const auto& [code, text] : table) {
        SCOPED_TRACE(code);
        w->toast->Hide();
        w->ShowMessenger(code);
        EXPECT_EQ(ToastText(), text);
    }
    w->toast->Hide();
    w->ShowMessenger(0);
    EXPECT_EQ(ToastText(), "");
    w->ShowMessenger(-68501);
    EXPECT_EQ(ToastText(), "");
    EXPECT_TRUE(Shown(w->nextRegisterManager));
}

TEST_F(OanTuTiWindowTest, ServerMessagesAreTestedInOrder) {
    struct Row {
        int shownMode, messageMode;
        int64_t code;
        std::string toast;
        bool passTurn;
    };
    const std::vector<Row> table = {
        {2, 2, 115001, "", true},      {2, 1, 115001, "", true},         {1, 1, 115001, "a text", false},
        {1, 2, 115001, "", false},     {2, 1, 115002, "me37", false},    {2, 2, -51, "me-51", false},
        {1, 2, -51, "me-51", false},   {1, 1, 42, "a text", false},      {2, 1, 42, "", false},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(std::to_string(row.shownMode) + " " + std::to_string(row.messageMode) + " " + std::to_string(row.code));
        w->toast->Hide();
        w->passTurn->SetActive(false);
        w->SetModeGame(static_cast<OTT_MODE>(row.shownMode));
        Push("ottMessage", {{"Mode", row.messageMode}, {"Message", {{"Code", row.code}, {"Text", "a text"}}}});
        EXPECT_EQ(ToastText(), row.toast);
        EXPECT_EQ(Shown(w->passTurn), row.passTurn);
    }
}

TEST_F(OanTuTiWindowTest, UnreadablePushesAreDroppedAndTheWindowGoesOn) {
    PushMatch({{"Mode", 1}, {"Round", 300}, {"PhraseStatus", 1}});  // the round is one byte
    PushMatch(json("not a match"));
    Push("ottUpdateRooms", json("rooms?"));
    Push("ottChatMessage", json::array());
    Push("ottMessage", {{"Message", {{"Code", "x"}}}});
    EXPECT_TRUE(Shown(w->soloRoomManager));
    EXPECT_FALSE(Shown(w->startBattleManager));
    EXPECT_EQ(Gold(), 1000000);
    PushMatch(Match(1, 0, 0));
    EXPECT_TRUE(Shown(w->matchingManager));
}

TEST_F(OanTuTiWindowTest, LeaveAcknowledgedWithZeroShowsNothingAndKeepsTheEndPanel) {
    PushMatch(Match(1, 5, 4));
    peer->results["OttLeaveRoom"] = 0;
    w->endGameManager->btnEnd->OnClick().Invoke();
    Settle();
    EXPECT_EQ(ToastText(), "");
    EXPECT_TRUE(Shown(w->endGameManager));
    peer->results["OttLeaveRoom"] = 1;
    w->endGameManager->btnEnd->OnClick().Invoke();
    Settle();
    EXPECT_FALSE(Shown(w->endGameManager));
    EXPECT_TRUE(Shown(w->soloRoomManager));
    EXPECT_EQ(CallsOf("OttLeaveRoom"), (Strings{"OttLeaveRoom(5,1,1,2)", "OttLeaveRoom(5,1,1,2)"}));
}

}  // namespace
}  // namespace MiniGameTest
