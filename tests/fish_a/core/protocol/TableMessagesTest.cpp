// The fish table's messages about entering, watching, reconnecting, kills, notices, chat and
// money, as scripted answers on the stand-in table.
#include <gtest/gtest.h>

#include <functional>

#include "TableFixture.h"
#include "fish_a/core/protocol/SendRequest.h"
#include "platform/engine/core/Log.h"

namespace {

using namespace Vurev;
using namespace FishTesting;
using Platform::Realtime::Int32Array;

// The clock is left unset in this fixture, so the scheduler releases nothing and fish 1 stays in
// listCreateFish, though its stamp is a second past. Checks that count one pending fish build on
// that.
class FishTableMessages : public TableFixture {
protected:
    FishTableMessages() { OpenWith(Join({Fish(1, 3, -1000)})); }
};

// One loop drives the whole table: it opens a fresh normal room, runs the case's optional setup,
// sends its answers through the handlers listed further down, then checks. The handler list is
// matched by position alone, so a case added, moved or removed here needs the same change there.
TEST_F(FishTableMessages, ScriptedAnswersSetTheTableAsTheServerSays) {
    struct Case {
        const char* name;
        // May be nullptr, which makes an empty std::function; the loop tests for that before
        // calling it.
        std::function<void()> before;  // on the open normal room
        std::vector<OperationResponse> answers;
        std::function<void()> check;
    };
    // The seats are numbered 1 to 4, so an entry with sittingId 11 names the player without giving
    // a place at the table.
    const std::string me11 = Seat(kMe, 11, 0, 1, "Tester");
    const Case cases[] = {
        {"a join whose own entry is seat 11 leaves the player watching", nullptr,
         {Join({}, {me11, Seat(kOther, 2, 1)})},
         [this] {
             // The flag alone would not be enough: the buttons, the gun buttons and the chat have
             // to change with it.
             EXPECT_TRUE(table->isViewer);
             EXPECT_EQ(table->buttons, TABLE_BUTTONS::VIEWER);
             EXPECT_FALSE(table->gunButtonsShown);
             EXPECT_FALSE(table->chatShown);
         }},
        {"the same entry in a reconnect answer clears the viewer flag", nullptr,
         {Join({}, {me11}), Answer({{1, int32_t{3}}, {11, StringArray{me11}}})},
         [this] { EXPECT_FALSE(table->isViewer); }},
        {"and in a watching answer", nullptr,
         {Answer({{2, StringArray{me11}}, {3, StringArray{}}, {4, int32_t{0}}, {5, Room()}})},
         [this] { EXPECT_FALSE(table->isViewer); }},
        {"a bad viewer is marked in a normal room", nullptr,
         {[&] {
             // Join() has no argument for key 6, so the entry with viewerType 2 is added to a
             // finished join, in a lambda called on the spot.
             auto join = Join();
             join.parameters.Set(6, Seat(kMe, 11, 0, 1, "Tester", 2));
             return join;
         }()},
         [this] { EXPECT_TRUE(table->isBadViewer); }},
        {"but not in a battle",
         [this] { table->gameType = 2; },
         {Answer({{1, StringArray{Seat(kMe, 1, 0)}}, {2, StringArray{}}, {3, int32_t{60}}, {4, Room()},
                  {6, Seat(kMe, 11, 0, 1, "Tester", 2)}})},
         [this] {
             // Key 6 holds the same entry that marked a bad viewer in the normal room; with
             // gameType 2 it is passed over, while the seconds under key 3 are still taken.
             EXPECT_FALSE(table->isBadViewer);
             EXPECT_EQ(table->battleSeconds, 60);
         }},
        {"a join without gun rates and a jackpot fund", nullptr,
         {Answer({{1, StringArray{Seat(kMe, 1, 10)}}, {2, StringArray{Fish(4, 1, 0)}}, {3, Room()}})},
         [this] {
             // Fish 1 was pending and the answer brings fish 4. Had the join added to the list
             // instead of starting it anew, the count would be 2.
             EXPECT_EQ(control->listCreateFish.size(), 1u);
             EXPECT_EQ(TableText("TxtJackpot"), "1.250.000");  // from the first join
         }},
        {"a reconnect without key 13 keeps the fish", nullptr,
         {Answer({{1, int32_t{3}}, {11, StringArray{Seat(kMe, 1, 5)}}})},
         [this] {
             // A fatal check, because the next line indexes the list.
             ASSERT_EQ(control->listCreateFish.size(), 1u);
             EXPECT_EQ(control->listCreateFish[0].fishId, 1);
         }},
        {"with key 13 it replaces them", nullptr,
         {Answer({{1, int32_t{3}}, {11, StringArray{Seat(kMe, 1, 5)}}, {13, StringArray{Fish(8, 2, 0), Fish(9, 2, 0)}}})},
         [this] { EXPECT_EQ(control->listCreateFish.size(), 2u); }},
        {"an OUT_GAME reconnect changes nothing", nullptr,
         {Answer({{1, int32_t{1}}, {2, int64_t{5}}, {11, StringArray{}}, {13, StringArray{}}})},
         [this] {
             // The answer also carries a balance of 5 and empty seat and fish lists. Had they been
             // applied, the gem would be 5, Shark's seat would be blank and the pending fish gone.
             EXPECT_EQ(control->listCreateFish.size(), 1u);
             EXPECT_NE(SeatText(2).find("Shark"), std::string::npos);
             EXPECT_EQ(MainPlayerInfo::Instance().gem, 0);
         }},
        {"a head shot without key 7 leaves the jackpot label", nullptr,
         {Answer({{1, int32_t{99}}, {2, std::string(kOther)}, {3, int64_t{310000}}, {5, int32_t{20}}})},
         [this] {
             // Only the jackpot part depends on key 7: the shooter's new money, key 3, reaches the
             // label of the seat whose player key 2 names.
             EXPECT_EQ(TableText("TxtJackpot"), "1.250.000");
             EXPECT_NE(SeatText(2).find("310.000"), std::string::npos);
         }},
        {"with key 7 it counts the label", nullptr,
         {Answer({{1, int32_t{99}}, {2, std::string(kOther)}, {3, int64_t{1}}, {5, int32_t{1}}, {7, int64_t{1300000}}})},
         [this] { EXPECT_EQ(TableText("TxtJackpot"), "1.300.000"); }},
        {"a START_SPECIAL_TURN notice reads key 12", nullptr,
         {Answer({{1, int32_t{100}}, {4, int32_t{3}}, {12, int64_t{7001}}})},
         [this] { EXPECT_EQ(table->noticeText, "free fish 100 #7001"); }},
        {"a big-fish notice names the player, escaped", nullptr,
         {Answer({{1, int32_t{100}}, {2, int32_t{5000}}, {3, std::string("<b>Max")}, {4, int32_t{1}}})},
         [this] { EXPECT_NE(table->noticeText.find("<\u200Bb>Max"), std::string::npos); }},
        {"a battle end with key 3 is a draw",
         [this] { table->gameType = 2; },
         {Answer({{1, StringArray{"A,10,500,1001:7", "B,10,500,2002:7"}}, {2, int64_t{42}}, {3, int32_t{1}}})},
         [this] {
             // The end text takes the first two fields of a row, and the balance under key 2 is
             // stored in the same step. Both rows have score 10, but it is key 3 that this case
             // adds to get "draw".
             EXPECT_EQ(table->endGameText, "draw: A 10 B 10");
             EXPECT_EQ(MainPlayerInfo::Instance().gem, 42);
         }},
        {"a battle end row without its four fields is skipped, not the end",
         [this] { table->gameType = 2; },
         {Answer({{1, StringArray{"A,10,500", "B,20,-500,2002:7"}}, {2, int64_t{43}}})},
         [this] {
             // A's row has three fields and drops out; B's row is still shown, and the balance of
             // 43 is taken despite the bad row.
             EXPECT_EQ(table->endGameText, "result: B 20");
             EXPECT_EQ(MainPlayerInfo::Instance().gem, 43);
         }},
        {"a chat line shows the seat's nickname escaped", nullptr,
         {Answer({{1, std::string(kOther)}, {2, std::string("hi <i>you</i>")}}),
          Answer({{1, std::string("9:9")}, {2, std::string("no seat, no line")}})},
         [this] {
             // The second answer comes from "9:9", who has no seat and so no nickname to show,
             // which leaves one line. The colour tags are the table's own and stay live, while the
             // tags in the player's text are broken up.
             ASSERT_EQ(table->chatLines.size(), 1u);
             EXPECT_EQ(table->chatLines[0], "<color=#ffff00>Shark</color>: hi <\u200Bi>you<\u200B/i>");
         }},
        {"another player joins and leaves", nullptr,
         {Answer({{1, Seat("3003:7", 3, 7000, 2, "<Crab>")}, {2, 0.5f}}), Answer({{1, Seat("4004:7", 12, 1)}, {2, 0.5f}})},
         [this] {
             // The nickname is escaped on the seat label just as in chat, so "<Crab>" cannot act
             // as a tag.
             EXPECT_NE(SeatText(3).find("<\u200BCrab>"), std::string::npos);
             EXPECT_EQ(table->GetActorById("4004:7"), nullptr);  // seat 12 is not a seat
             // The exit is sent from within the check because the seat must first be seen filled;
             // as a third answer it would have emptied the seat before the line above looked.
             control->HandleResponseOtherExitRoom(Answer({{1, Seat("3003:7", 3, 0)}}));
             EXPECT_EQ(SeatText(3), "");
         }},
        {"the special turn ends with the guns it names", nullptr,
         {Answer({{1, StringArray{kMe, "9:9"}}, {2, Int32Array{5, 6}}})},
         [this] {
             // The two arrays are read in pairs: the player gets gun 5, and gun 6 belongs to
             // "9:9", who is not at the table and is passed over.
             EXPECT_EQ(table->GetActorById(kMe)->Property().currentGunID, 5);
             EXPECT_TRUE(control->listCreateFish.empty());
             EXPECT_EQ(table->gameState, GAME_STATE::NORMAL);
         }},
        {"a malformed seat list in a join shows the error and keeps the connection", nullptr,
         {Answer({{1, StringArray{"{not json"}}, {2, StringArray{}}, {3, Room()}})},
         [this] {
             // The seat text is not valid JSON. The handler must turn that into an error popup and
             // not let the failure escape into the code that delivered the message.
             EXPECT_EQ(screens->Command(), COMMAND_SERVER::BLOCK_USER);
             EXPECT_FALSE(screens->IsCommandPopupIdle());
         }},
    };
    // Which handler each case's answers go to, in order.
    using Handler = void (InGameControl::*)(const GameControl::Response&);
    // Row i belongs to case i, and entry k in a row takes that case's answer k. The second case
    // needs two handlers, since a join first makes the player a viewer and the reconnect answer
    // then clears the flag.
    const std::vector<std::vector<Handler>> handlers = {
        {&InGameControl::HandleResponseOnJoinRoom},
        {&InGameControl::HandleResponseOnJoinRoom, &InGameControl::ReturnGame},
        {&InGameControl::HandleResponseViewBattle},
        {&InGameControl::HandleResponseOnJoinRoom},
        {&InGameControl::HandleStartBattleGame},
        {&InGameControl::HandleResponseOnJoinRoom},
        {&InGameControl::ReturnGame},
        {&InGameControl::ReturnGame},
        {&InGameControl::ReturnGame},
        {&InGameControl::HandleResponseFishHeadShot},
        {&InGameControl::HandleResponseFishHeadShot},
        {&InGameControl::HandleResponseShowNotify},
        {&InGameControl::HandleResponseShowNotify},
        {&InGameControl::HandleEndGameBattle},
        {&InGameControl::HandleEndGameBattle},
        {&InGameControl::HandleResponseChatInGame, &InGameControl::HandleResponseChatInGame},
        {&InGameControl::HandleResponseOtherPlayerJoinBoard, &InGameControl::HandleResponseOtherPlayerJoinBoard},
        {&InGameControl::HandleResponseFinishSpecialTurn},
        {&InGameControl::HandleResponseOnJoinRoom},
    };
    // Equal lengths are required before the loop uses one index for both tables; this catches a
    // missing row, but not two rows in the wrong order.
    ASSERT_EQ(handlers.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        // The cases share one fixture, so popups, the screen and the balance are put back by hand.
        // Going through the menu makes the table open again and replay the cached join, which
        // restores the seats, the pending fish and the jackpot label.
        screens->HideAllPopup();
        screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
        MainPlayerInfo::Instance().gem = 0;
        OpenWith(Join({Fish(1, 3, -1000)}));
        // The setup runs after the table has opened, as the opening would otherwise put gameType
        // back to a normal room's.
        if (cases[i].before) cases[i].before();
        ASSERT_EQ(handlers[i].size(), cases[i].answers.size());
        // The handlers are pointers to members, so they are called on control with ->*, in the
        // order listed.
        for (size_t k = 0; k < handlers[i].size(); ++k) (control->*handlers[i][k])(cases[i].answers[k]);
        cases[i].check();
    }
}

// Answers that carry the player's gem balance never leave it below zero, nor the lobby's label.
TEST_F(FishTableMessages, ANegativeGemBalanceIsKeptAndShownAsZero) {
    using Handler = void (InGameControl::*)(const GameControl::Response&);
    const struct {
        const char* name;
        Handler handler;
        OperationResponse answer;
    } cases[] = {
        {"balance push", &InGameControl::HandleUpdateMoney, Answer({{1, int64_t{-5}}})},
        {"not enough money", &InGameControl::HandleResponseNotEnoughtMoney, Answer({{1, int64_t{-5}}})},
        {"leave answer", &InGameControl::HandleResponseLeaveRoom, Answer({{1, int64_t{-5}}, {2, int64_t{0}}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from 100 shows that the 0 comes from the answer and was not simply left there.
        MainPlayerInfo::Instance().gem = 100;
        (control->*c.handler)(c.answer);
        EXPECT_EQ(MainPlayerInfo::Instance().gem, 0);
    }
    // The lobby is shown only after the pushes, so its label is filled from the stored balance.
    screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NORMAL);
    auto* label = screens->GetGameObject()->Find("Lobby/TopBar/TxtGem");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetComponent<Platform::Text>()->GetText(), "0");
    ASSERT_TRUE(MainPlayerInfo::topBar);
    // The label has its own lower bound: SetGem is called directly here, past the handlers that
    // already raise a negative balance to 0.
    MainPlayerInfo::topBar->SetGem(-5);
    EXPECT_EQ(label->GetComponent<Platform::Text>()->GetText(), "0");
}

TEST_F(FishTableMessages, NotEnoughMoneyLeavesTheRoomAfterTenSeconds) {
    // RunFor moves the manual clock by seconds while the server replies in real time. With a short
    // timeout the peer could take that gap for a dead link.
    photon->peerSettings.disconnectTimeout = 60;  // the manual clock runs ahead of the acknowledgements
    ASSERT_TRUE(Connect());
    // The table becomes the reader's target when it opens on a live connection.
    screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
    OpenWith(Join());
    // Key 1 is the gem balance, shown on the player's seat, and key 2 the mox.
    control->HandleResponseNotEnoughtMoney(Answer({{1, int64_t{20}}, {2, int64_t{777}}}));
    EXPECT_EQ(screens->OnlineText(), "NOT_ENOUGH_MONEY [BUTTON_BUY]");
    EXPECT_NE(SeatText(1).find("| 20 |"), std::string::npos) << SeatText(1);
    EXPECT_EQ(MainPlayerInfo::Instance().mox, 777);
    // 9.5 s is just short of the ten-second wait, so no leave request (operation 4) may have gone;
    // one more second makes 10.5 and passes it.
    RunFor(9.5);
    EXPECT_TRUE(Requests(4).empty());
    RunFor(1);
    EXPECT_EQ(screens->OnlineText(), "");
    // The request has to travel to the sandbox server, which takes real time that the manual clock
    // cannot supply.
    ASSERT_TRUE(RunUntilReal([&] { return !Requests(4).empty(); }));
    // The server's answer takes the player back to the normal page with the new balances.
    ASSERT_TRUE(RunUntil([&] { return screens->GetCurrentScreenCode() == SCREEN_CODE::MENU_SCREEN; }));
    EXPECT_EQ(screens->GetLobbyType(), LOBBY_TYPE::NORMAL);
    // These balances come with the leave answer and replace the 20 and 777 pushed earlier.
    EXPECT_EQ(MainPlayerInfo::Instance().gem, 124000);
    EXPECT_EQ(MainPlayerInfo::Instance().mox, 2500500);
    // Leaving must also drop the shared actor, or it would go on pointing to a seat of a table
    // that is closed.
    EXPECT_FALSE(table->IsOpen());
    EXPECT_FALSE(table->startGame);
    EXPECT_EQ(MainPlayerInfo::Instance().actor, nullptr);
}

}  // namespace

namespace {

using namespace Vurev;
using namespace FishTesting;

// Unlike the fixture above it opens no table: here a join request to the sandbox server has to do
// that.
class FishSandboxTable : public TableFixture {};

TEST_F(FishSandboxTable, TheJoinAnswerCarriesFishStampedWithTheServerClock) {
    ASSERT_TRUE(Connect());
    screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
    SendRequest::MST_Client_JoinRoom({{1, int32_t{0}}, {2, int32_t{1}}, {3, int32_t{1}}});
    // The lobby caches the answer and opens the table, which replays it in the same frame.
    ASSERT_TRUE(RunUntilReal([&] { return table->IsOpen(); }));
    // All the fish are still pending, even the two already due, because the table has only just
    // opened and no ping has set its clock.
    ASSERT_EQ(control->listCreateFish.size(), 3u);
    // The sandbox stamps fish with the real time of day, not the fixture's fixed T0, so the
    // comparison uses the wall clock. The offsets are in milliseconds, with a second's allowance
    // for the time the join takes.
    const double now = FishTime::WallClockNow();
    const double offsets[] = {-2000, -1000, 500};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(control->listCreateFish[i].startTimeCreated - now, offsets[i], 1000) << i;
    ASSERT_NE(table->GetActorById(kOther), nullptr);
    // The name is kept as the server sent it; escaping belongs to the places that display it.
    EXPECT_EQ(table->GetActorById(kOther)->Property().nickName, "<b>Shark</b>");
    EXPECT_EQ(MainPlayerInfo::Instance().actor, table->GetActorById(kMe));
}

// A server whose clock runs an hour ahead of the device's and that drops the table's first ping:
// the table pings again until it is answered, the clock lands an hour ahead, and the join's fish,
// stamped on that clock, are released on time.
class FishLostPingTable : public TableFixture {
protected:
    // Replaces the fixture's server with one that has its own rules, and does so before a test
    // connects.
    FishLostPingTable() {
        std::string error;
        // The rule matches the first request 121 only (nth 1) and drops its answer, so the second
        // ping gets through. clockOffset is in seconds: 3600 is the hour that the test later reads
        // as 3600000 ms.
        auto own = Sandbox::FishScenario::Parse(R"({"applications": ["ServerApplication"], "clockOffset": 3600,
            "rules": [{"operation": 100, "request": 121, "nth": 1,
                       "respond": [{"operation": 100, "drop": true, "parameters": {"200": {"int32": 121}}}]}]})",
                                                &error);
        // EXPECT with a plain return, since ASSERT cannot be used in a constructor.
        EXPECT_TRUE(own) << error;
        if (!own) return;
        // The rules above cover only the ping; the common scenario is merged in so that this
        // server can answer the rest, the join among it.
        own->Merge(scenario);
        Sandbox::FishServer::Options options;
        options.clock = &Clock();
        server = std::make_unique<Sandbox::FishServer>(*own, options);
        EXPECT_TRUE(server->Start(&error)) << error;
        // The new server has its own key, and the client must hold it before Connect, or it would
        // still look for the old one.
        photon->peerSettings.serverKey = server->ServerKey();
    }
};

TEST_F(FishLostPingTable, TheFirstPingLostGoesAgainAndTheClockIsTheServers) {
    ASSERT_TRUE(Connect());
    screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
    SendRequest::MST_Client_JoinRoom({{1, int32_t{0}}, {2, int32_t{1}}, {3, int32_t{1}}});
    ASSERT_TRUE(RunUntilReal([&] { return table->IsOpen(); }));
    ASSERT_EQ(control->listCreateFish.size(), 3u);
    // The first ping went and nothing came back: nothing is released.
    ASSERT_TRUE(RunUntilReal([&] { return !Requests(121).empty(); }));
    // Half a second is less than the wait between pings, so the count must still be 1. The 0.55 s
    // further down brings the total to 1.05 s, just past the second after which the ping is
    // repeated.
    RunFor(0.5);
    EXPECT_EQ(Requests(121).size(), 1u);
    EXPECT_FALSE(clock->IsUpdateTime());
    EXPECT_EQ(control->listCreateFish.size(), 3u);
    // A second later the ping goes again, unreliably, and its answer sets the clock.
    RunFor(0.55);
    ASSERT_TRUE(RunUntilReal([&] { return clock->IsUpdateTime(); }, 3));
    const auto pings = Requests(121);
    // Exactly two: the one that was dropped and the one that was answered.
    ASSERT_EQ(pings.size(), 2u);
    EXPECT_FALSE(pings[1].reliable);
    // The answer carries the server's time, an hour ahead; 5 s of tolerance covers the travel time
    // and the manual clock's lead over the real one.
    EXPECT_NEAR(clock->GetCurrentTimeServer() - FishTime::WallClockNow(), 3600000, 5000);
    // The fish due by then swim, the one half a second later follows; no further ping goes.
    ASSERT_TRUE(RunUntil([&] { return control->listCreateFish.empty(); }, 2));
    for (int id : {1, 2, 3}) EXPECT_TRUE(table->IsExistFish(id)) << id;
    RunFor(2);
    // RunUntilReal returns false when its time runs out, so this waits the full 0.3 s for a third
    // ping and passes if none shows up.
    EXPECT_FALSE(RunUntilReal([&] { return Requests(121).size() > 2; }, 0.3));
}

}  // namespace

namespace {

// A chat line or emoticon without its keys, an emoticon outside 1..8 and a notice of no known
// kind are skipped with a log line; the table and the link stay.
TEST_F(FishTableMessages, BadChatAndNoticePushesAreSkippedAndLogged) {
    using Handler = void (InGameControl::*)(const GameControl::Response&);
    struct Case {
        const char* name;
        Handler handler;
        OperationResponse answer;
        const char* logged;  // none: the push is taken
    };
    // The emoticon rows sit on the edges of the range: 0 and 9 lie just outside, and 8 is the last
    // one taken. The notices fail on the type in key 4 alone; types 1 and 3 are accepted in the
    // scripted answers further up.
    const Case cases[] = {
        {"a chat line without its text", &InGameControl::HandleResponseChatInGame,
         Answer({{1, std::string(kOther)}}), "without its sender or text"},
        {"a chat line without its sender", &InGameControl::HandleResponseChatInGame,
         Answer({{2, std::string("hi")}}), "without its sender or text"},
        {"an emoticon without its number", &InGameControl::HandleResponseChatEmoticon,
         Answer({{1, std::string(kOther)}}), "without its sender or number"},
        {"emoticon 0", &InGameControl::HandleResponseChatEmoticon,
         Answer({{1, std::string(kOther)}, {2, int32_t{0}}}), "emoticon 0 is not one of 1..8"},
        {"emoticon 9", &InGameControl::HandleResponseChatEmoticon,
         Answer({{1, std::string(kOther)}, {2, int32_t{9}}}), "emoticon 9 is not one of 1..8"},
        {"emoticon 8", &InGameControl::HandleResponseChatEmoticon,
         Answer({{1, std::string(kOther)}, {2, int32_t{8}}}), nullptr},
        {"a notice of type 5", &InGameControl::HandleResponseShowNotify,
         Answer({{1, int32_t{100}}, {4, int32_t{5}}, {12, int64_t{7001}}}), "notice of unknown type 5"},
        {"a notice of type -1", &InGameControl::HandleResponseShowNotify,
         Answer({{1, int32_t{100}}, {2, int32_t{10}}, {3, std::string("Max")}, {4, int32_t{-1}}}),
         "notice of unknown type -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same table serves all the rows, so the text of one must not be left for the next to
        // find.
        table->chatLines.clear();
        table->noticeText.clear();
        // A new capture for each row, begun before the push, so a warning from an earlier row
        // cannot satisfy this one.
        Platform::LogCapture log;
        (control->*c.handler)(c.answer);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << log.Joined();
        } else {
            // An accepted push must be silent as well: a warning here would mean that emoticon 8
            // was turned away.
            EXPECT_EQ(log.Count(Platform::LogLevel::Warning), 0u) << log.Joined();
        }
        // This holds for the accepted emoticon too, which adds neither a chat line nor a notice.
        EXPECT_TRUE(table->chatLines.empty());
        EXPECT_EQ(table->noticeText, "");
        EXPECT_TRUE(table->IsOpen());
    }
}

}  // namespace
