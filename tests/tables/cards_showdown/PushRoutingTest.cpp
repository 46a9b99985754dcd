// The three card hubs' pushes: each reaches its controller operation with its arguments in
// order, the shared notifications follow the lobby flag, bad pushes are dropped whole, and a new
// scene's controller replaces the old one.
#include <functional>

#include "CardsShowdownFixture.h"

namespace CardsShowdownTest {
namespace {

// Adds nothing to the shared fixture; the separate type only gives these tests their own suite
// name.
class CardHubPushTest : public CardsShowdownFixture {};

// One row of a push table. The argument text is a whole JSON list, so its elements line up by
// position with the parameters of the operation.
struct PushCase {
    const char* event;
    std::string arguments;  // the JSON argument list
    // The exact lines the push must leave, in order. An empty list is a demand too: nothing may
    // have been recorded.
    Strings journal;
};

const Json kTimer = Json::parse(R"({"TotalTime": 20, "Time": 15})");

// Each push of a game with its arguments as the server writes them, and the journal it leaves.
void RunPushes(CardHubPushTest& t, Journal& journal, const std::vector<PushCase>& cases,
               const std::function<void(const std::string&, Json)>& push) {
    // Rows run in order against the same table. The journal is emptied after each push, so a line
    // written late or twice turns up as a mismatch instead of being credited to another event. A
    // failing row names its event and the remaining rows still run.
    for (const auto& c : cases) {
        push(c.event, Json::parse(c.arguments));
        EXPECT_EQ(journal.Take(), c.journal) << c.event;
    }
    (void)t;
}

TEST_F(CardHubPushTest, EveryPokerPushReachesItsOperation) {
    auto* table = AddTable<RecordingPoker>("poker");
    Enter(PokerClient(), *table);
    // The loop id is text here, and the pot of 5000000000 is too big for 32 bits, so an amount
    // narrowed on the way would change the journal line. There is no player list, hence "players
    // 0" in the joinGame row.
    const std::string session = R"({"CurrentGameLoopId": "77", "Name": "P", "GameLoop": {"TempPot": 5000000000}})";
    // Neighbouring arguments get different values so that a swap is visible: refund carries
    // 3000000000, 4000000000 and 5000000000 and must print them in that order. The updateAccount
    // row writes its key as "accountid", which must still fill AccountID. List arguments are
    // journaled as a count, such as the final 1 for the single action of notifyStartActions.
    const std::vector<PushCase> cases = {
        {"joinGame", "[" + session + R"(, {"TotalTime": 20, "Time": 15}])", {"poker JoinGame 77 P players 0 pot 5000000000 timer 15"}},
        {"playerJoin", R"([{"AccountId": "11:1", "Chips": 3000000000}])", {"poker PlayerJoin 11:1 3000000000"}},
        {"updateConnectionStatus", R"(["11:1", 2])", {"poker UpdateConnectionStatus 11:1 2"}},
        {"updateAccount", R"([{"accountid": "10:1"}, 100, 200])", {"poker UpdateAccount 10:1 100 200"}},
        {"notifyChangePhrase", "[" + session + ", 9]", {"poker NotifyChangePhrase 77 9"}},
        {"notifyStartActions", R"([12, {"Account": "11:1", "Actions": [{"Action": 3}]}])", {"poker NotifyStartActions 12 11:1 1"}},
        {"notifyFinishActions", R"(["11:1", {"Action": 4, "Amount": 4000}, 9000, {"AccountId": "11:1"}])",
         {"poker NotifyFinishActions 11:1 4 4000 9000 11:1"}},
        {"refund", R"(["11:1", 3000000000, 4000000000, 5000000000])", {"poker Refund 11:1 3000000000 4000000000 5000000000"}},
        {"playerCheckAuto", "[3]", {"poker PlayerCheckAuto 3"}},
        {"playerFlipCards", R"(["11:1", [{"OrdinalValue": 12}, {"OrdinalValue": -1}]])", {"poker PlayerFlipCards 11:1 12,-1"}},
        {"error", R"(["oops", 1, 2])", {"poker Error oops 1 2"}},
        {"recieveMessage", R"(["11:1", "bob", "hi"])", {"poker RecieveMessage 11:1 bob hi"}},
        {"stopHub", R"(["maintenance"])", {"poker StopHub maintenance"}},
        {"forceLogout", R"(["elsewhere"])", {"poker ForceLogout elsewhere"}},
        {"someFuturePush", "[1]", {}},  // unknown: ignored
    };
    // The lambda lends the fixture's own Push to a free function that is not a member of the test
    // class.
    RunPushes(*this, journal, cases, [this](const std::string& e, Json a) { Push(e, std::move(a)); });
    // The rows end with stopHub, forceLogout and an unknown event; none of them may leave the
    // client uninitialised.
    EXPECT_TRUE(PokerClient()->IsInit);
}

TEST_F(CardHubPushTest, EveryMauBinhPushReachesItsOperation) {
    auto* table = AddTable<RecordingMauBinh>("maubinh");
    Enter(MauBinhClient(), *table);
    // This game's loop id is a number, and 9000000002 needs 64 bits to survive the trip into the
    // journal.
    const std::string session = R"({"CurrentGameLoopId": 9000000002, "Name": "M"})";
    // Event and operation names are not always the same: showResult must arrive as ShowAllResult.
    // The checkSortChi row has five arguments of mixed shape, and its two integer lists (the
    // results 1,2 and the card values 4,9) are kept different so that one cannot pass for the
    // other.
    const std::vector<PushCase> cases = {
        {"joinGame", "[" + session + R"(, {"TotalTime": 20, "Time": 15}])", {"maubinh JoinGame 9000000002 M players 0 timer 15"}},
        {"playerJoin", R"([{"AccountId": "21:1"}])", {"maubinh PlayerJoin 21:1"}},
        {"updateConnectionStatus", R"(["21:1", 0])", {"maubinh UpdateConnectionStatus 21:1 0"}},
        {"startGame", "[" + session + "]", {"maubinh StartGame 9000000002"}},
        {"haBai", "[" + session + "]", {"maubinh HaBai 9000000002"}},
        {"startActionTimer", R"(["20:1", 60, [1000, 1, 7]])", {"maubinh StartActionTimer 20:1 60 1000,1,7"}},
        {"showResult", "[" + session + "]", {"maubinh ShowAllResult 9000000002"}},
        {"stopActionTimer", "[]", {"maubinh StopActionTimer"}},
        {"checkSortChi", R"(["20:1", ["Doi", "Thu", "SamCo"], [1, 2], 0, [{"OrdinalValue": 4}, {"OrdinalValue": 9}]])",
         {"maubinh CheckSortChi 20:1 Doi,Thu,SamCo 1,2 0 4,9"}},
        {"ketThuc", R"(["21:1", )" + session + "]", {"maubinh KetThuc 21:1 9000000002"}},
        {"updateGameSession", R"(["21:1", )" + session + "]", {"maubinh UpdateGameSession 21:1 9000000002"}},
        {"updateAccount", R"([{"AccountID": "10:1"}])", {"maubinh UpdateAccount 10:1"}},
        {"error", R"(["oops", 3, 4])", {"maubinh Error oops 3 4"}},
        {"recieveMessage", R"(["21:1", "ann", "yo"])", {"maubinh ReceiveMessage 21:1 ann yo"}},
        {"stopHub", R"(["x"])", {"maubinh StopHub x"}},
        {"forceLogout", R"(["y"])", {"maubinh ForceLogout y"}},
    };
    RunPushes(*this, journal, cases, [this](const std::string& e, Json a) { Push(e, std::move(a)); });
}

TEST_F(CardHubPushTest, EveryBaCayPushReachesItsOperationWithFromAndToInPlace) {
    auto* table = AddTable<RecordingBaCay>("bacay");
    Enter(BaCayClient(), *table);
    // The id is sent as a number although this game's record holds it as text; the journal must
    // show the same digits.
    const std::string session = R"({"CurrentGameLoopId": 9000000003, "Name": "B"})";
    const std::string timer = R"({"TotalTime": 20, "Time": 15})";
    // Session and timer together, the argument list shared by joinGame and the phase changes. Only
    // the JoinGame line prints the timer, so the other rows check the session alone.
    const std::string st = "[" + session + ", " + timer + "]";
    // The two bet pushes name their accounts in opposite order: betOther sends the giver first,
    // acceptedBet the receiver first. The from= and to= labels in the journal keep a swap from
    // going unnoticed. In showPrize only the result list is sent, so the line reads "1 absent". In
    // playerMessage the coded object must arrive as finished text, with 5000 written as 5.000.
    const std::vector<PushCase> cases = {
        {"joinGame", st, {"bacay JoinGame 9000000003 B players 0 timer 15"}},
        {"playerJoin", R"([{"AccountId": "31:1"}])", {"bacay PlayerJoin 31:1"}},
        {"updateConnectionStatus", R"(["31:1", 1])", {"bacay UpdateConnectionStatus 31:1 1"}},
        {"startGame", st, {"bacay StartGame 9000000003"}},
        {"startBettingTime", st, {"bacay StartBettingTime 9000000003"}},
        {"updateBetting", R"([{"AccountID": "10:1"}, 2000])", {"bacay UpdateBetting 10:1 2000"}},
        {"startAnimationTime", st, {"bacay StartAnimationTime 9000000003"}},
        {"showAllResult", st, {"bacay ShowAllResult 9000000003"}},
        {"showPrize", R"([{"ResultList": [{"AccountID": "31:1", "Change": -2000}]}])", {"bacay ShowPrize 1 absent"}},
        {"askToSell", "[" + timer + "]", {"bacay AskToSell 15"}},
        {"askOtherToBuy", "[" + timer + R"(, "carol", 50000])", {"bacay AskOtherToBuy 15 carol 50000"}},
        {"changeOwner", R"(["31:1"])", {"bacay ChangeOwner 31:1"}},
        {"updateSession", "[" + session + "]", {"bacay UpdateSession 9000000003"}},
        {"updateAccount", R"([{"AccountID": "10:1"}])", {"bacay UpdateAccount 10:1"}},
        {"betOther", R"(["31:1", "10:1", 2000])", {"bacay BetOther from=31:1 to=10:1 2000"}},
        {"acceptedBet", R"(["10:1", "31:1", true, 2000])", {"bacay AcceptedBet to=10:1 from=31:1 true 2000"}},
        {"feedChicken", R"(["31:1", 6000])", {"bacay FeedChicken 31:1 6000"}},
        {"flipCards", R"(["31:1", {"HandCards": [{"OrdinalValue": -1}, {"OrdinalValue": 8}]}])", {"bacay FlipCards 31:1 -1,8"}},
        {"playerMessage", R"([{"Code": 11014, "Prms": [5000, 1]}, 4])", {"bacay PlayerMessage Room 5.000 ZUL is full. 4"}},
        {"error", R"(["oops", 5, 6])", {"bacay Error oops 5 6"}},
        {"recieveMessage", R"(["31:1", "dan", "hey"])", {"bacay RecieveMessage 31:1 dan hey"}},
        {"stopHub", R"(["x"])", {"bacay StopHub x"}},
        {"forceLogout", R"(["y"])", {"bacay ForceLogout y"}},
    };
    RunPushes(*this, journal, cases, [this](const std::string& e, Json a) { Push(e, std::move(a)); });
}

// "message", "playerLeave" and "playerMessage" at the table and in the lobby.
TEST_F(CardHubPushTest, NotificationsFollowTheLobbyFlag) {
    auto* table = AddTable<RecordingBaCay>("bacay");
    Enter(BaCayClient(), *table);
    const Json object = Json::parse(R"({"Code": 11014, "Prms": [5000, 1]})");
    // A coded reason, which the lobby rows expect to see as the toast "You left the table."
    const Json reason = Json::parse(R"({"Code": -99})");
    const std::string mapped = "Room 5.000 ZUL is full.";
    // Each row checks both outlets, the controller's journal and the toast, so a notification that
    // goes to the wrong one, or to both, fails.
    struct Case {
        const char* label;
        bool inLobby;
        const char* event;
        Json arguments;
        Strings journal;
        // Empty means that no toast text may be showing.
        std::string toast;
    };
    // Only "message" switches outlet with the flag: the controller at the table, a toast in the
    // lobby. "playerLeave" reaches the controller either way and adds a toast only in the lobby
    // and only with a reason. "playerMessage" goes to the controller even in the lobby. A null
    // message at the table becomes empty text, which is why "bacay Message  4" has two spaces.
    const std::vector<Case> cases = {
        {"message text at table", false, "message", Json::array({"Plain words", 4}), {"bacay Message Plain words 4"}, ""},
        {"message object at table", false, "message", Json::array({object, 4}), {"bacay Message " + mapped + " 4"}, ""},
        {"message null at table", false, "message", Json::array({nullptr, 4}), {"bacay Message  4"}, ""},
        {"message text in lobby", true, "message", Json::array({"Plain words", 4}), {}, "Plain words"},
        {"message object in lobby", true, "message", Json::array({object, 4}), {}, mapped},
        {"message null in lobby", true, "message", Json::array({nullptr, 4}), {}, ""},
        {"leave with reason at table", false, "playerLeave", Json::array({"31:1", reason}), {"bacay PlayerLeave 31:1"}, ""},
        {"leave without reason at table", false, "playerLeave", Json::array({"31:1", nullptr}), {"bacay PlayerLeave 31:1"}, ""},
        {"leave with reason in lobby", true, "playerLeave", Json::array({"10:1", reason}), {"bacay PlayerLeave 10:1"},
         "You left the table."},
        {"leave without reason in lobby", true, "playerLeave", Json::array({"10:1", nullptr}), {"bacay PlayerLeave 10:1"}, ""},
        {"player message in lobby", true, "playerMessage", Json::array({object, 4}), {"bacay PlayerMessage " + mapped + " 4"}, ""},
    };
    for (const auto& c : cases) {
        gm->IsInLobby = c.inLobby;
        // Shown again before each push, so that finding it hidden afterwards proves this very push
        // hid it.
        loading->SetActive(true);
        Push(c.event, c.arguments);
        EXPECT_EQ(journal.Take(), c.journal) << c.label;
        EXPECT_EQ(ToastText(), c.toast) << c.label;
        // Holds for all three lobby messages, the null one included, although that one shows no
        // toast. The other rows make no claim about the loading display.
        if (c.inLobby && std::string(c.event) == "message") EXPECT_FALSE(loading->ActiveSelf()) << c.label;
        // Without this wait the toast of one row would still be up when the next row reads the
        // text.
        RunFor(5);  // every toast gone
    }
}

TEST_F(CardHubPushTest, ALeaveToastShowsForThreeAndAHalfSeconds) {
    auto* table = AddTable<RecordingPoker>("poker");
    Enter(PokerClient(), *table);
    gm->IsInLobby = true;
    Push("playerLeave", Json::parse(R"(["10:1", {"Code": -99}])"));
    // The two readings close in on the limit from both sides: at 3.2 seconds the text is still
    // there, and at 3.2 + 0.5 = 3.7 seconds it is gone.
    RunFor(3.2);
    EXPECT_EQ(ToastText(), "You left the table.");
    RunFor(0.5);
    EXPECT_EQ(ToastText(), "");
}

TEST_F(CardHubPushTest, AMalformedPushIsDroppedWholeAndTheLinkGoesOn) {
    auto* table = AddTable<RecordingMauBinh>("maubinh");
    Enter(MauBinhClient(), *table);
    // A valid push sent before and after each bad one. The first shows the route worked
    // beforehand, the second that the bad push did not break it.
    const Json good = Json::array({"21:1", 1});
    struct Bad {
        const char* label;
        const char* event;
        Json arguments;
    };
    // The damage sits at different depths: a wrong argument type, a list cut short, a bad card
    // value deep inside a session, and notifications whose payload has the wrong shape. In the
    // leave row the account id is readable, yet no PlayerLeave line may appear, because a push is
    // not delivered in part.
    const std::vector<Bad> bad = {
        {"wrong type", "updateConnectionStatus", Json::array({"21:1", "one"})},
        {"too few", "checkSortChi", Json::parse(R"(["20:1", ["Doi"]])")},
        {"broken record", "joinGame",
         Json::parse(R"([{"Players": {"20:1": {"BaiRac": [{"OrdinalValue": "x"}]}}}, {"Time": 1}])")},
        {"broken leave reason", "playerLeave", Json::array({"21:1", 5})},
        {"broken message", "message", Json::array({true, 3})},
    };
    for (const auto& b : bad) {
        // Created anew for each row, so an event name found in it comes from this row's push and
        // not from an earlier one.
        Platform::LogCapture log;
        Push("updateConnectionStatus", good);
        Push(b.event, b.arguments);
        Push("updateConnectionStatus", good);
        // Exactly the two good pushes; a third line would mean that the bad one got through with
        // some of its arguments.
        EXPECT_EQ(journal.Take(), (Strings{"maubinh UpdateConnectionStatus 21:1 1", "maubinh UpdateConnectionStatus 21:1 1"}))
            << b.label;
        EXPECT_TRUE(log.Contains(b.event)) << b.label << ": " << log.Joined();
        EXPECT_TRUE(MauBinhClient()->IsInit) << b.label;
    }
    // Checked once after the loop: neither the broken message nor the broken leave reason may have
    // put up a toast.
    EXPECT_EQ(ToastText(), "");
}

TEST_F(CardHubPushTest, ANewSceneControllerReplacesTheOldOneAndHandlersAreNotDoubled) {
    auto* first = AddTable<RecordingPoker>("old");
    Enter(PokerClient(), *first);
    // The scene ends: its controller goes; nothing reaches it.
    Platform::Destroy(first->GetGameObject());
    // Comes between the destruction and the push, so that the push meets a hub whose controller is
    // already gone.
    Step();
    Push("playerJoin", Json::parse(R"([{"AccountId": "11:1"}])"));
    EXPECT_TRUE(journal.Take().empty());

    // The next scene binds its own controller on the same hub, twice over.
    auto* second = AddTable<RecordingPoker>("new");
    // Binding the same controller twice must not register the handlers twice; if it did, the
    // journal would hold "new PlayerJoin" two times.
    PokerClient()->ClientListener(*second);
    PokerClient()->ClientListener(*second);
    Push("playerJoin", Json::parse(R"([{"AccountId": "11:1"}])"));
    // Sent with the lobby flag as the fixture left it, and it leaves no line. The same push after
    // the flag is cleared does, so two messages give one "new Message hello 2".
    Push("message", Json::array({"hello", 2}));
    gm->IsInLobby = false;
    Push("message", Json::array({"hello", 2}));
    EXPECT_EQ(journal.Take(), (Strings{"new PlayerJoin 11:1 0", "new Message hello 2"}));
    EXPECT_EQ(PokerClient()->Manager(), second);
}

TEST_F(CardHubPushTest, PokerJoinGameGoesToTheSceneControllerAsItIsNow) {
    auto* bound = AddTable<RecordingPoker>("bound");
    Enter(PokerClient(), *bound);
    Platform::Destroy(bound->GetGameObject());
    Step();
    // joinGame has to find this controller in the scene by itself, since the one given to the
    // client has been destroyed.
    AddTable<RecordingPoker>("scene");  // not bound through ClientListener
    Push("joinGame", Json::parse(R"([{"CurrentGameLoopId": "5"}, {"Time": 15}])"));
    // The missing name leaves two spaces after the id 5, and pot -1 is the recorder's mark for a
    // session without a game loop.
    EXPECT_EQ(journal.Take(), (Strings{"scene JoinGame 5  players 0 pot -1 timer 15"}));
}

TEST_F(CardHubPushTest, TheOtherDeviceRoutineRunsUnderTheHubAndOutlivesTheScene) {
    auto* table = AddTable<RecordingBaCay>("bacay");
    Enter(BaCayClient(), *table);
    Push("playerOtherDevice", Json::array({nullptr}));
    EXPECT_EQ(journal.Take(), (Strings{"bacay PlayerOtherDevice start"}));
    // Destroyed while the routine is still in its one-second wait. The "end" line after 1.2
    // seconds shows that the routine does not stop with the table that started it.
    Platform::Destroy(table->GetGameObject());
    RunFor(1.2);
    EXPECT_EQ(journal.Take(), (Strings{"bacay PlayerOtherDevice end"}));
}

}  // namespace
}  // namespace CardsShowdownTest
