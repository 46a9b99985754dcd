// The four slot hubs over an in-memory peer: what each sends on connecting, every call's request
// as its wire text, the reply kinds, and where each push goes.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "SlotThemes.h"
#include "core/MessageContext.h"
#include "core/VerrinLocalization.h"
#include "platform/engine/core/Log.h"
#include "support/ToldNotices.h"

namespace SlotTest {
namespace {

using Platform::SignalR::Json;

// Runs the four theme roots and their hubs against FakeHubPeer and checks both directions of the
// traffic. Requests are read back as wire text through Sent, while pushes go in through
// Socket(path).Push and come out as journal lines written by the fake views. Taking the journal
// empties it, so each expectation covers what happened since the last Take. SetUp only builds the
// roots; the first Step starts them and their connections, which leaves room to hold connections
// back or to call a hub too early. Replies are chosen by method name in peer->results, and a
// method without an entry there gets no reply.
class SlotHubTest : public SlotFixture {
protected:
    // The base SetUp creates gm, so it runs before the currency is set. The 3 set here is the
    // "CurrencyID":3 found in every expected request.
    void SetUp() override {
        SlotFixture::SetUp();
        gm->CurrencyId = 3;
        dizuzad = MakeTheme<DizuzadManager>("dizuzad", journal);
        dancing = MakeTheme<DancingManager>("dancing", journal);
        kingdom = MakeTheme<KingdomManager>("kingdom", journal);
        ocean = MakeTheme<OceanManager>("ocean", journal);
        hubs = {dizuzad->Hub.Get(), dancing->Hub.Get(), kingdom->Hub.Get(), ocean->Hub.Get()};
    }
    // Starts the four roots (each connects its hub) and waits for the four connections.
    void Connect() {
        // The first Step starts the roots, the last one gives work that follows the connection a
        // frame to run. A failed ASSERT here leaves only this helper, not the calling test.
        Step();
        ASSERT_TRUE(RunUntil([&] { return hubs.dizuzad->IsInit && hubs.dancing->IsInit && hubs.kingdom->IsInit && hubs.ocean->IsInit; }, 2));
        Step();
    }
    // The socket of the hub at `path`.
    Platform::Testing::FakeHubPeer::FakeSocket& Socket(const std::string& path) {
        // Returns the first socket whose address contains the path, in the order they were opened.
        // When a second hub opens the same path, this still finds the older one; LastSocket()
        // gives the newer. An unknown path throws, which fails the test at once.
        for (auto& s : peer->sockets)
            if (s->url.find(path) != std::string::npos) return *s;
        throw std::runtime_error("no socket for " + path);
    }
    // The invocations sent on the hub at `path`, as "Target(args)".
    Strings Sent(const std::string& path) {
        // The peer keeps the messages of all hubs in one list, each with the index of its socket;
        // that index leads to the address the message was sent to.
        Strings out;
        for (auto& m : peer->messages)
            if (peer->sockets.at(m.socket)->url.find(path) != std::string::npos) out.push_back(m.Text());
        return out;
    }
    // Only the fields most tests need: Player(500, 2) gives
    // {"Account":{"GoldBalance":500},"RoomID":2}. There is no SpinData and so no spin id, and
    // several such results in a row are each applied.
    static std::string Player(int64_t balance, int room = 1) {
        return R"({"Account":{"GoldBalance":)" + std::to_string(balance) + R"(},"RoomID":)" + std::to_string(room) + "}";
    }

    // Not owned: the engine's objects hold the roots, and the fixture's TearDown destroys those
    // objects.
    DizuzadManager* dizuzad = nullptr;
    DancingManager* dancing = nullptr;
    KingdomManager* kingdom = nullptr;
    OceanManager* ocean = nullptr;
    Themes hubs;
};

TEST_F(SlotHubTest, OnConnectTheFirstFamilyJoinsRoomOneKingdomShowsItsStartPanelOceanWaits) {
    // One step starts the connections but does not finish them, so the spinner is up and no
    // request has gone out.
    Step();
    // Each root started: loading shown while the hubs connect, with the bearer token of the connector.
    EXPECT_TRUE(loading->ActiveSelf());
    EXPECT_TRUE(peer->messages.empty());
    Connect();
    // The whole record is compared as text, zero fields included, so a field added, dropped or
    // moved changes the result.
    const std::string joinRoomOne =
        R"(PlayNow({"AccountID":0,"RoomID":1,"CurrencyID":3,"MerchantID":0,"AutoSpin":false,"TotalAutoSpin":0,"ItemID":0,"BetValue":0,"TotalLine":0,"LocationID":0,"BetType":0}))";
    EXPECT_EQ(Sent("/oracle/gamehub"), (Strings{joinRoomOne}));
    EXPECT_EQ(Sent("/dancing/gamehub"), (Strings{joinRoomOne}));
    EXPECT_TRUE(Sent("/kingdom/gamehub").empty());
    EXPECT_TRUE(Sent("/ocean/gamehub").empty());
    EXPECT_EQ(journal.Take(), (Strings{"kingdom start panel"}));
    // The spinner goes although no JoinGame has been pushed: here the rooms were asked for by the
    // themes themselves on connecting, not by a caller during the connection.
    EXPECT_FALSE(loading->ActiveSelf());
    EXPECT_FALSE(gm->IsInLobby);
    EXPECT_EQ(dizuzad->MerchantId, 0);
}

TEST_F(SlotHubTest, EveryCallSendsOneRequestWithTheAppCurrencyAndItsOwnFields) {
    Connect();
    // Drops the two room 1 joins that Dizuzad and Dancing send on connecting.
    peer->ClearMessages();
    struct Row {
        const char* hub;
        std::function<void()> call;
        std::string wire;
    };
    // The 7 given to most calls is the caller's currency, and it never reaches the wire: each
    // request carries the app core's 3 instead. GetJackpot takes its two arguments the other way
    // round, so GetJackpot(7, 2) still asks for room 2. "Lines" appears only where a line list is
    // passed, while a line count goes into TotalLine. PlayCrazyGame and PlayCrazyGameAll are sent
    // under the names PlayCrazyBonus and PlayCrazyBonusAll.
    const std::vector<Row> table = {
        {"dizuzad", [&] { hubs.dizuzad->PlayNow(2, 7); }, R"(PlayNow({"AccountID":0,"RoomID":2,"CurrencyID":3,"MerchantID":0,"AutoSpin":false,"TotalAutoSpin":0,"ItemID":0,"BetValue":0,"TotalLine":0,"LocationID":0,"BetType":0}))"},
        {"dizuzad", [&] { hubs.dizuzad->Spin(2, 7, 25, 999); }, R"(Spin({"AccountID":0,"RoomID":2,"CurrencyID":3,"MerchantID":999,"AutoSpin":false,"TotalAutoSpin":0,"ItemID":0,"BetValue":0,"TotalLine":25,"LocationID":0,"BetType":0}))"},
        {"dizuzad", [&] { hubs.dizuzad->SpinForTicket(2, 7, 25, 0, {}); }, R"(SpinForTicket({"AccountID":0,"RoomID":2,"CurrencyID":3,"MerchantID":0,"AutoSpin":false,"TotalAutoSpin":0,"ItemID":0,"BetValue":0,"TotalLine":25,"LocationID":0,"BetType":0}))"},
        {"dizuzad", [&] { hubs.dizuzad->SetAutoSpin(2, 7, 25, 10, true); }, R"(SetAutoSpin({"AccountID":0,"RoomID":2,"CurrencyID":3,"MerchantID":0,"AutoSpin":true,"TotalAutoSpin":10,"ItemID":0,"BetValue":0,"TotalLine":25,"LocationID":0,"BetType":0}))"},
        {"dizuzad", [&] { hubs.dizuzad->PlayX2Game(2, 7, 999); }, R"(PlayX2Game({"AccountID":0,"RoomID":2,"CurrencyID":3,"MerchantID":999,"AutoSpin":false,"TotalAutoSpin":0,"ItemID":0,"BetValue":0,"TotalLine":0,"LocationID":0,"BetType":0}))"},
        {"dizuzad", [&] { hubs.dizuzad->StopX2Game(2, 7, 999); }, R"(StopX2Game({"AccountID":0,"RoomID":2,"CurrencyID":3,"MerchantID":999,"AutoSpin":false,"TotalAutoSpin":0,"ItemID":0,"BetValue":0,"TotalLine":0,"LocationID":0,"BetType":0}))"},
        {"dizuzad", [&] { hubs.dizuzad->PlayBonusGame(2, 7, 4); }, R"(PlayBonusGame({"AccountID":0,"RoomID":2,"CurrencyID":3,"MerchantID":0,"AutoSpin":false,"TotalAutoSpin":0,"ItemID":4,"BetValue":0,"TotalLine":0,"LocationID":0,"BetType":0}))"},
        {"dizuzad", [&] { hubs.dizuzad->PlayBonusGameAll(2, 7); }, R"(PlayBonusGameAll({"AccountID":0,"RoomID":2,"CurrencyID":3,"MerchantID":0,"AutoSpin":false,"TotalAutoSpin":0,"ItemID":0,"BetValue":0,"TotalLine":0,"LocationID":0,"BetType":0}))"},
        {"dancing", [&] { hubs.dancing->Spin(2, 7, 25, 0); }, R"(Spin({"AccountID":0,"RoomID":2,"CurrencyID":3,"MerchantID":0,"AutoSpin":false,"TotalAutoSpin":0,"ItemID":0,"BetValue":0,"TotalLine":25,"LocationID":0,"BetType":0}))"},
        {"dancing", [&] { hubs.dancing->PlayBonusGame(2, 7, 4); }, R"(PlayBonusGame({"AccountID":0,"RoomID":2,"CurrencyID":3,"MerchantID":0,"AutoSpin":false,"TotalAutoSpin":0,"ItemID":4,"BetValue":0,"TotalLine":0,"LocationID":0,"BetType":0}))"},
        {"dancing", [&] { hubs.dancing->PlayCrazyGame(2, 7, 5); }, R"(PlayCrazyBonus({"AccountID":0,"RoomID":2,"CurrencyID":3,"MerchantID":0,"AutoSpin":false,"TotalAutoSpin":0,"ItemID":5,"BetValue":0,"TotalLine":0,"LocationID":0,"BetType":0}))"},
        {"dancing", [&] { hubs.dancing->PlayCrazyGameAll(2, 7); }, R"(PlayCrazyBonusAll({"AccountID":0,"RoomID":2,"CurrencyID":3,"MerchantID":0,"AutoSpin":false,"TotalAutoSpin":0,"ItemID":0,"BetValue":0,"TotalLine":0,"LocationID":0,"BetType":0}))"},
        {"kingdom", [&] { hubs.kingdom->PlayNow(2, 7, {}); }, R"(PlayNow({"AccountID":0,"RoomID":2,"CurrencyID":3,"MerchantID":0,"AutoSpin":false,"TotalAutoSpin":0,"ItemID":0,"BetValue":0,"TotalLine":0,"LocationID":0,"BetType":0}))"},
        {"kingdom", [&] { hubs.kingdom->Spin(2, 7, "1,2,3", 999); }, R"(Spin({"AccountID":0,"RoomID":2,"CurrencyID":3,"MerchantID":999,"Lines":"1,2,3","AutoSpin":false,"TotalAutoSpin":0,"ItemID":0,"BetValue":0,"TotalLine":0,"LocationID":0,"BetType":0}))"},
        {"kingdom", [&] { hubs.kingdom->SpinForTicket(2, 7, "1,2,3", 0, {}); }, R"(SpinForTicket({"AccountID":0,"RoomID":2,"CurrencyID":3,"MerchantID":0,"Lines":"1,2,3","AutoSpin":false,"TotalAutoSpin":0,"ItemID":0,"BetValue":0,"TotalLine":0,"LocationID":0,"BetType":0}))"},
        {"kingdom", [&] { hubs.kingdom->PlayBonusGame(2, 7); }, R"(PlayBonusGame({"AccountID":0,"RoomID":2,"CurrencyID":3,"MerchantID":0,"AutoSpin":false,"TotalAutoSpin":0,"ItemID":0,"BetValue":0,"TotalLine":0,"LocationID":0,"BetType":0}))"},
        {"kingdom", [&] { hubs.kingdom->GetJackpot(7, 2); }, R"(GetJackpot({"AccountID":0,"RoomID":2,"CurrencyID":3,"MerchantID":0,"AutoSpin":false,"TotalAutoSpin":0,"ItemID":0,"BetValue":0,"TotalLine":0,"LocationID":0,"BetType":0}))"},
        {"ocean", [&] { hubs.ocean->Spin(2, 7, "1,2", 0); }, R"(Spin({"AccountID":0,"RoomID":2,"CurrencyID":3,"MerchantID":0,"Lines":"1,2","AutoSpin":false,"TotalAutoSpin":0,"ItemID":0,"BetValue":0,"TotalLine":0,"LocationID":0,"BetType":0}))"},
        {"ocean", [&] { hubs.ocean->SpinForTicket(2, 7, 999, {}); }, R"(SpinForTicket({"AccountID":0,"RoomID":2,"CurrencyID":3,"MerchantID":999,"AutoSpin":false,"TotalAutoSpin":0,"ItemID":0,"BetValue":0,"TotalLine":0,"LocationID":0,"BetType":0}))"},
        {"ocean", [&] { hubs.ocean->GetJackpot(7, 2); }, R"(GetJackpot({"AccountID":0,"RoomID":2,"CurrencyID":3,"MerchantID":0,"AutoSpin":false,"TotalAutoSpin":0,"ItemID":0,"BetValue":0,"TotalLine":0,"LocationID":0,"BetType":0}))"},
    };
    const std::map<std::string, std::string> paths = {
        {"dizuzad", "/oracle/gamehub"}, {"dancing", "/dancing/gamehub"}, {"kingdom", "/kingdom/gamehub"}, {"ocean", "/ocean/gamehub"}};
    for (const Row& row : table) {
        peer->ClearMessages();
        row.call();
        Step();
        EXPECT_EQ(Sent(paths.at(row.hub)), (Strings{row.wire})) << row.hub;
        // Sent looks at one hub only; the total of one shows that no other hub sent anything for
        // the same call.
        ASSERT_EQ(peer->messages.size(), 1u) << row.wire;
        // GetJackpot is one-way; every other call waits for its reply.
        EXPECT_EQ(peer->messages[0].invocationId.has_value(), peer->messages[0].target != "GetJackpot") << row.wire;
    }
}

TEST_F(SlotHubTest, RepliesByKind) {
    Connect();
    // Discards the line Kingdom's start panel wrote on connecting.
    journal.Take();
    auto phrase = [](const char* key) { return VerrinLocalization::GetTranslationText(key); };
    std::vector<std::string> callbacks;
    // Makes a callback that records its label and the answer, such as "ticket true". The label
    // pointer is copied into the callback and points at a literal, so it outlives this call.
    auto note = [&](const char* what) { return [&callbacks, what](bool ok) { callbacks.push_back(std::string(what) + (ok ? " true" : " false")); }; };
    // Rows are filled by position: the expected journal comes before the expected callbacks, and a
    // row without a log text skips the log check.
    struct Row {
        const char* label;
        const char* method;
        int code;
        std::function<void()> call;
        Strings journal, callbacks;
        const char* log = nullptr;
    };
    // Success is 0 for the spins and the bonus calls, and 1 for PlayNow. A refused Spin stops the
    // reels before its message, while a refused SpinForTicket gives only the message. The refusal
    // codes pass through a text table, and a code it does not know, like -7, ends in the general
    // text.
    const std::vector<Row> table = {
        {"a refused spin stops the reels, then the text for 3 s", "Spin", -51, [&] { hubs.dizuzad->Spin(1, 1, 20, 0); },
         {"dizuzad reels stopped", "dizuzad message " + phrase("sl67") + " 3"}, {}},
        {"a spin that goes through waits for its push", "Spin", 0, [&] { hubs.kingdom->Spin(1, 1, "1", 0); }, {}, {}},
        {"Dancing logs the spin code first", "Spin", -40004, [&] { hubs.dancing->Spin(1, 1, 20, 0); },
         {"dancing reels stopped", "dancing message " + phrase("sl69") + " 3"}, {}, "Spin code: -40004"},
        {"a refused ticket spin skips its callback", "SpinForTicket", -40004,
         [&] { hubs.dizuzad->SpinForTicket(1, 1, 20, 0, note("ticket")); }, {"dizuzad message " + phrase("sl69") + " 3"}, {}},
        {"a ticket spin that goes through calls back", "SpinForTicket", 0,
         [&] { hubs.ocean->SpinForTicket(1, 1, 0, note("ticket")); }, {}, {"ticket true"}},
        {"a joined room calls back", "PlayNow", 1, [&] { hubs.kingdom->PlayNow(1, 1, note("joined")); }, {}, {"joined true"}},
        {"a message call shows a refusal", "SetAutoSpin", -40001, [&] { hubs.dancing->SetAutoSpin(1, 1, 20, 5, true); },
         {"dancing message " + phrase("me-20002") + " 3"}, {}},
        {"a message call that goes through shows nothing", "PlayBonusGame", 0, [&] { hubs.ocean->PlayBonusGame(1, 1); }, {}, {}},
        {"the X2 stop is logged by the code's name", "StopX2Game", -40002, [&] { hubs.dizuzad->StopX2Game(1, 1, 0); },
         {"dizuzad message Bonus is stoped! 3"}, {}, "X2Stop:SlotHaveNotBonus"},
        {"Dancing's bonus pick is logged", "PlayBonusGame", 0, [&] { hubs.dancing->PlayBonusGame(1, 1, 3); }, {}, {},
         "bonus code:0"},
        {"an unknown code gives the general text", "PlayCrazyBonus", -7, [&] { hubs.dancing->PlayCrazyGame(1, 1, 2); },
         {"dancing message " + phrase("me-999002") + " 3"}, {}},
    };
    for (const Row& row : table) {
        // Results are kept by method name for all hubs, so an earlier row's answer has to go
        // before the next row sets its own.
        peer->results.clear();
        peer->results[row.method] = Json{{"c", row.code}};
        callbacks.clear();
        // Created anew for each row, so a line logged by an earlier row cannot satisfy this one.
        Platform::LogCapture log;
        row.call();
        RunFor(0.2);
        EXPECT_EQ(journal.Take(), row.journal) << row.label;
        EXPECT_EQ(callbacks, row.callbacks) << row.label;
        if (row.log) {
            EXPECT_TRUE(log.Contains(row.log)) << row.label << "\n" << log.Joined();
        }
    }
    // A reply that never comes runs nothing.
    peer->results.clear();
    hubs.dizuzad->SpinForTicket(1, 1, 20, 0, note("late"));
    RunFor(1);
    // The loop clears callbacks only at the start of a row, and its last row runs none. A row
    // added at the end must do the same for this check to hold.
    EXPECT_TRUE(callbacks.empty());
    EXPECT_TRUE(journal.Take().empty());
}

TEST_F(SlotHubTest, ACallWithoutAConnectionIsToldAndOneWayAsksWaitForTheConnectionBeingOpened) {
    const std::string me11 = VerrinLocalization::GetTranslationText("me11");
    Platform::LogCapture log;
    // No connection open yet: nothing is sent, and the player is told (a spin's reels stop first).
    hubs.dizuzad->Spin(1, 1, 20, 0);
    hubs.kingdom->GetJackpot(1, 1);
    EXPECT_TRUE(log.Contains("Hub error: Spin"));
    EXPECT_TRUE(log.Contains("Hub error: GetJackpot"));
    EXPECT_EQ(journal.Take(), (Strings{"dizuzad reels stopped", "dizuzad message " + me11 + " 3", "kingdom message " + me11 + " 3"}));
    // Being opened: a spin and a message call are told the same way; a one-way ask waits (a
    // second replaces the first) and goes out once the connection is up.
    peer->acceptAtOnce = false;
    Step();
    RunFor(0.2);
    ASSERT_TRUE(hubs.kingdom->IsConnecting() && hubs.ocean->IsConnecting());
    hubs.ocean->Spin(1, 1, "1", 0);
    hubs.ocean->PlayBonusGame(1, 1);
    // The second argument is the room: the ask for room 1 is replaced by the one for room 2, and
    // the single request seen after the connection has "RoomID":2. Neither ask leaves a line in
    // the journal.
    hubs.kingdom->GetJackpot(1, 1);
    hubs.kingdom->GetJackpot(1, 2);
    EXPECT_EQ(journal.Take(), (Strings{"ocean reels stopped", "ocean message " + me11 + " 3", "ocean message " + me11 + " 3"}));
    for (auto& socket : peer->sockets) socket->Accept();
    ASSERT_TRUE(RunUntil([&] { return hubs.kingdom->IsInit && hubs.ocean->IsInit; }, 2));
    Step();
    EXPECT_EQ(Sent("/kingdom/gamehub"),
              (Strings{R"(GetJackpot({"AccountID":0,"RoomID":2,"CurrencyID":3,"MerchantID":0,"AutoSpin":false,"TotalAutoSpin":0,"ItemID":0,"BetValue":0,"TotalLine":0,"LocationID":0,"BetType":0}))"}));
    // The spin and the bonus call were already told as failed, so they must not go out later; the
    // player would otherwise pay for a spin reported as not made.
    EXPECT_TRUE(Sent("/ocean/gamehub").empty());
}

// A room asked while the theme's hub is still being opened, for the four themes.
class SlotHubJoinWhileConnectingTest : public SlotHubTest {
protected:
    // One theme as the tests below loop over it: its name for messages, its path for the socket,
    // its root for the awaited join, and a way to ask it for a room.
    struct Theme {
        const char* name;
        const char* path;
        SlotManagerBase* root;
        std::function<void(int32_t room)> ask;
    };
    // Only Kingdom's and Ocean's PlayNow are given a callback here, so a round of asks to all four
    // themes can record two answers at most.
    std::vector<Theme> Themes() {
        return {
            {"dizuzad", "/oracle/gamehub", dizuzad, [this](int32_t room) { hubs.dizuzad->PlayNow(room, 7); }},
            {"dancing", "/dancing/gamehub", dancing, [this](int32_t room) { hubs.dancing->PlayNow(room, 7); }},
            {"kingdom", "/kingdom/gamehub", kingdom, [this](int32_t room) { hubs.kingdom->PlayNow(room, 7, note(room)); }},
            {"ocean", "/ocean/gamehub", ocean, [this](int32_t room) { hubs.ocean->PlayNow(room, 7, note(room)); }},
        };
    }
    // The roots started, their connections held back.
    void StartConnecting() {
        // Holding the peer back comes before the Step that starts the roots. The check then makes
        // sure each hub is truly between the two states, not connected but connecting, since the
        // asks that follow mean something else in either of the others.
        peer->acceptAtOnce = false;
        Step();
        RunFor(0.2);
        for (const Theme& t : Themes()) ASSERT_TRUE(t.root && !HubOf(t)->IsInit && HubOf(t)->IsConnecting()) << t.name;
    }
    // Gives the four hub types through their common base, which is enough to read IsInit and
    // IsConnecting. A name outside the four throws.
    BSignalRCore* HubOf(const Theme& t) {
        const std::map<std::string, BSignalRCore*> byName = {
            {"dizuzad", hubs.dizuzad}, {"dancing", hubs.dancing}, {"kingdom", hubs.kingdom}, {"ocean", hubs.ocean}};
        return byName.at(t.name);
    }
    // Records answers with their room, such as "room 2 true", so a callback kept from a replaced
    // ask would show by its number.
    std::function<void(bool)> note(int32_t room) {
        return [this, room](bool ok) { answered.push_back("room " + std::to_string(room) + (ok ? " true" : " false")); };
    }
    static std::string JoinOf(int32_t room) {
        return R"(PlayNow({"AccountID":0,"RoomID":)" + std::to_string(room) +
               R"(,"CurrencyID":3,"MerchantID":0,"AutoSpin":false,"TotalAutoSpin":0,"ItemID":0,"BetValue":0,"TotalLine":0,"LocationID":0,"BetType":0}))";
    }
    Strings answered;
};

TEST_F(SlotHubJoinWhileConnectingTest, IsSentOnceWhenTheConnectionIsUpWithTheSpinnerShownUntilTheJoin) {
    Platform::Testing::ToldNotices notices;
    StartConnecting();
    Platform::LogCapture log;
    // A first ask, then the room the player settles on (the one sent) 2 s later.
    for (const Theme& t : Themes()) t.ask(3);
    RunFor(2);
    for (const Theme& t : Themes()) t.ask(2);
    Step();
    // Unlike a spin, a join asked while connecting is no error: it is kept, with the spinner shown
    // and JoinAwaited() true, and nothing is sent yet.
    EXPECT_FALSE(log.Contains("Hub error: PlayNow"));
    EXPECT_TRUE(peer->messages.empty());
    EXPECT_TRUE(loading->ActiveSelf());
    for (const Theme& t : Themes()) EXPECT_TRUE(t.root->JoinAwaited()) << t.name;

    // Set before the sockets are accepted, because the kept joins go out as soon as the connection
    // is up and need their answer ready.
    peer->results["PlayNow"] = Json{{"c", 1}};
    for (auto& socket : peer->sockets) socket->Accept();
    ASSERT_TRUE(RunUntil([&] { return hubs.dizuzad->IsInit && hubs.dancing->IsInit && hubs.kingdom->IsInit && hubs.ocean->IsInit; }, 2));
    RunFor(0.2);
    // One join each, of the room asked last (Dancing and Dizuzad not their own room 1 as well);
    // the answers call back, the spinner stays until the joins come.
    for (const Theme& t : Themes()) EXPECT_EQ(Sent(t.path), (Strings{JoinOf(2)})) << t.name;
    // Two answers for four themes, as only Kingdom and Ocean passed a callback. The callbacks of
    // the first ask, for room 3, went with it and never run.
    EXPECT_EQ(answered, (Strings{"room 2 true", "room 2 true"}));
    EXPECT_TRUE(loading->ActiveSelf());
    // The reply to PlayNow does not end the wait; the JoinGame push does, and separately for each
    // root. The spinner is therefore checked only after the fourth push.
    for (const Theme& t : Themes()) {
        Socket(t.path).Push("JoinGame", Json::array({Json::parse(Player(500, 2))}));
        RunFor(0.1);
        EXPECT_FALSE(t.root->JoinAwaited()) << t.name;
    }
    EXPECT_FALSE(loading->ActiveSelf());
    // Runs past the whole deadline: a timer that the join had failed to stop would put up its
    // notice in this time.
    RunFor(SlotManagerBase::JoinSeconds);
    EXPECT_TRUE(notices.texts.empty());
}

TEST_F(SlotHubJoinWhileConnectingTest, IsToldAtTheDeadlineFromTheAskWhenTheConnectionNeverComesAndAtOnceWhenItFails) {
    // The panel starts hidden and is handed to gm before anything connects, so its being active
    // later can only come from the hubs' handling of a failure.
    auto* reconnecting = Platform::GameObject::Create("Reconnecting");
    reconnecting->SetActive(false);
    gm->Reconnecting = reconnecting;
    Platform::Testing::ToldNotices notices;
    StartConnecting();
    for (const Theme& t : Themes()) t.ask(2);
    // Dizuzad's connection fails: the reconnect panel at once, its join no longer awaited.
    Socket("/oracle/gamehub").Drop();
    RunFor(0.2);
    EXPECT_TRUE(reconnecting->ActiveSelf());
    EXPECT_FALSE(dizuzad->JoinAwaited());
    // Hidden again by hand, so that the next check sees whether the deadline raises it, not the
    // failure just handled.
    reconnecting->SetActive(false);
    // The other three never connect: told at the join's deadline counted from the ask.
    RunFor(SlotManagerBase::JoinSeconds - 0.5);
    EXPECT_TRUE(notices.texts.empty());
    EXPECT_FALSE(reconnecting->ActiveSelf());
    RunFor(1);
    // Three notices for four themes: Dizuzad's wait ended with its failed connection, which showed
    // the panel without a notice.
    EXPECT_EQ(notices.texts, Strings(3, VerrinLocalization::GetTranslationText("me12")));
    EXPECT_TRUE(reconnecting->ActiveSelf());
    EXPECT_FALSE(loading->ActiveSelf());
    // A connection that comes after that sends no join the player was told about.
    for (auto& socket : peer->sockets)
        if (!socket->ended) socket->Accept();
    ASSERT_TRUE(RunUntil([&] { return hubs.dancing->IsInit && hubs.kingdom->IsInit && hubs.ocean->IsInit; }, 2));
    RunFor(0.2);
    // Other requests may still go out on these connections; only a join is ruled out, as the
    // player has been told it failed.
    for (const auto& m : peer->messages) EXPECT_NE(m.target, "PlayNow") << m.Text();
}

TEST_F(SlotHubTest, PushesRaiseTheStaticEventsFirstThenReachTheViewWhileOnScreen) {
    Connect();
    journal.Take();
    // The multi-slot screen's part: subscribers bound to an owner, dropped with it.
    auto owner = std::make_unique<Platform::Object>();
    DizuzadHub::DizuzadJoingame.Subscribe(owner.get(), [&](const DizuzadHub::Player& g) { journal.Add("event join " + std::to_string(g.RoomID)); });
    DizuzadHub::DizuzadResult.Subscribe(owner.get(), [&](const DizuzadHub::Player& g) {
        journal.Add("event result " + std::to_string(g.Account.GoldBalance));
    });
    DizuzadHub::DizuzadJackpot.Subscribe(owner.get(), [&](int64_t v) { journal.Add("event jackpot " + std::to_string(v)); });
    int redraws = 0;
    Platform::Object header;
    GameManager::OnGetAccountInfo.Subscribe(&header, [&] { ++redraws; });
    auto& oracle = Socket("/oracle/gamehub");
    // Pushes one message, runs long enough for it to be handled, and returns the lines it caused
    // in order, which is how the event is shown to come before the view.
    auto push = [&](auto& socket, const char* target, const std::string& argument) {
        socket.Push(target, Json::array({Json::parse(argument)}));
        RunFor(0.1);
        return journal.Take();
    };

    // On screen: the event, then the view; a positive balance goes to the app core's account.
    EXPECT_EQ(push(oracle, "JoinGame", Player(500, 2)), (Strings{"event join 2", "dizuzad join room 2 balance 500"}));
    EXPECT_EQ(push(oracle, "ResultSpin", Player(777)), (Strings{"event result 777", "dizuzad result balance 777"}));
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 777);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(push(oracle, "UpdateJackpot", "123"), (Strings{"event jackpot 123", "dizuzad jackpot 123"}));
    // A zero balance is not copied.
    EXPECT_EQ(push(oracle, "ResultSpin", Player(0)), (Strings{"event result 0", "dizuzad result balance 0"}));
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 777);

    // Minimised (the root's object hidden): the events still fire, the view sees only the join
    // and the pushes handed on directly.
    dizuzad->GetGameObject()->SetActive(false);
    EXPECT_EQ(push(oracle, "ResultSpin", Player(900)), (Strings{"event result 900"}));
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 900);
    EXPECT_EQ(push(oracle, "UpdateJackpot", "124"), (Strings{"event jackpot 124"}));
    EXPECT_EQ(push(oracle, "JoinGame", Player(900)), (Strings{"event join 1", "dizuzad join room 1 balance 900"}));
    EXPECT_EQ(push(oracle, "ResultX2Game", R"({"Step":1})"), (Strings{R"(dizuzad x2 {"Step":1})"}));
    EXPECT_EQ(push(oracle, "MessageError", "-40005"), (Strings{"dizuzad error -40005"}));
    dizuzad->GetGameObject()->SetActive(true);

    // Without subscribers the app core's balance is the view's business.
    owner.reset();
    EXPECT_EQ(push(oracle, "ResultSpin", Player(1500)), (Strings{"dizuzad result balance 1500"}));
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 900);
    // Matches the two balances copied to the account, 777 and 900; the zero balance and the 1500
    // without subscribers add none.
    EXPECT_EQ(redraws, 2);
}

TEST_F(SlotHubTest, AConnectionThatClosesStopsTheReelsAndShowsTheReconnectPanelAndSoDoesALaterSpin) {
    auto* reconnecting = Platform::GameObject::Create("Reconnecting");
    reconnecting->SetActive(false);
    gm->Reconnecting = reconnecting;
    Connect();
    journal.Take();
    struct Row {
        const char* theme;
        const char* path;
        std::function<void()> spin;
    };
    // The spins differ in their third argument: Dizuzad and Dancing take a number of lines,
    // Kingdom and Ocean a line list.
    const std::vector<Row> table = {
        {"dizuzad", "/oracle/gamehub", [&] { hubs.dizuzad->Spin(1, 1, 20, 0); }},
        {"dancing", "/dancing/gamehub", [&] { hubs.dancing->Spin(1, 1, 20, 0); }},
        {"kingdom", "/kingdom/gamehub", [&] { hubs.kingdom->Spin(1, 1, "1", 0); }},
        {"ocean", "/ocean/gamehub", [&] { hubs.ocean->Spin(1, 1, "1", 0); }},
    };
    for (const Row& row : table) {
        // Closes an established connection. The panel is hidden again after each check, so each
        // theme, and then each later spin, has to raise it anew.
        Socket(row.path).Drop();
        RunFor(0.2);
        EXPECT_EQ(journal.Take(), (Strings{std::string(row.theme) + " reels stopped"})) << row.theme;
        EXPECT_TRUE(reconnecting->ActiveSelf()) << row.theme;
        reconnecting->SetActive(false);
        // A spin afterwards sends nothing and does not turn until its time-out.
        Platform::LogCapture log;
        // A spin before the first connection gives a message; after a lost connection it gives
        // none, only stopped reels and the reconnect panel.
        row.spin();
        Step();
        EXPECT_TRUE(log.Contains("Hub error: Spin")) << row.theme;
        EXPECT_EQ(journal.Take(), (Strings{std::string(row.theme) + " reels stopped"})) << row.theme;
        EXPECT_TRUE(reconnecting->ActiveSelf()) << row.theme;
        reconnecting->SetActive(false);
    }
}

TEST_F(SlotHubTest, AJoinThatNeverComesEndsAtItsDeadlineWithTheReconnectPanel) {
    auto* reconnecting = Platform::GameObject::Create("Reconnecting");
    reconnecting->SetActive(false);
    gm->Reconnecting = reconnecting;
    Platform::Testing::ToldNotices notices;
    auto& told = notices.texts;
    Connect();  // Dizuzad and Dancing ask to play room 1 on connecting
    // Set after Connect, so the two joins sent on connecting have no reply at all, while Kingdom's
    // is answered with success. All three are still awaited: neither silence nor a good reply
    // stands in for the JoinGame push.
    peer->results["PlayNow"] = Json{{"c", 1}};
    hubs.kingdom->PlayNow(1, 1, nullptr);
    RunFor(0.1);
    EXPECT_TRUE(dizuzad->JoinAwaited() && dancing->JoinAwaited() && kingdom->JoinAwaited());
    // Dancing's join comes; a refused room ends Ocean's wait with its own message.
    Socket("/dancing/gamehub").Push("JoinGame", Json::array({Json::parse(Player(500))}));
    // Replaces the good answer just for Ocean's call, as Kingdom's request was answered during the
    // run above.
    peer->results["PlayNow"] = Json{{"c", -51}};
    hubs.ocean->PlayNow(1, 1, nullptr);
    RunFor(0.1);
    EXPECT_FALSE(dancing->JoinAwaited());
    EXPECT_FALSE(ocean->JoinAwaited());
    // About 0.2 s has passed since the joins were asked, so this ends shortly before their
    // deadline and the next second carries both remaining themes over it.
    RunFor(SlotManagerBase::JoinSeconds - 0.5);
    EXPECT_TRUE(told.empty());
    EXPECT_FALSE(reconnecting->ActiveSelf());
    // The other two: the message and the reconnect panel, its OK to the lobby.
    RunFor(1);
    EXPECT_EQ(told, Strings(2, VerrinLocalization::GetTranslationText("me12")));
    EXPECT_TRUE(reconnecting->ActiveSelf());
    EXPECT_FALSE(dizuzad->JoinAwaited() || kingdom->JoinAwaited());
}

TEST_F(SlotHubTest, AResultAfterTheSpinsTimeOutOrOfAnEarlierSpinShowsItsBalanceAndWinNotTheLaterSpins) {
    Connect();
    journal.Take();
    // Accepts the spins without a result, which leaves each of them waiting for a ResultSpin push
    // that the test sends when it chooses.
    peer->results["Spin"] = Json{{"c", 0}};
    auto& oracle = Socket("/oracle/gamehub");
    // Pushes a result with the given balance and returns what it caused. The balance serves as the
    // mark that tells one result from another.
    auto result = [&](int64_t balance) {
        oracle.Push("ResultSpin", Json::array({Json::parse(Player(balance))}));
        RunFor(0.1);
        return journal.Take();
    };
    const std::string me12 = "dizuzad message " + VerrinLocalization::GetTranslationText("me12") + " 3";
    // In time: the view's result.
    hubs.dizuzad->Spin(1, 1, 20, 0);
    RunFor(0.1);
    EXPECT_EQ(result(600), (Strings{"dizuzad result balance 600"}));
    // Given up at the time-out: the result after it is late, its balance reaches the app core.
    hubs.dizuzad->Spin(1, 1, 20, 0);
    RunFor(0.1);
    // The time-out is raised by calling it, not by running the clock through the fixture's
    // SpinTimeout of 10.
    dizuzad->SpinTimedOut();
    EXPECT_EQ(journal.Take(), (Strings{me12}));
    EXPECT_EQ(result(700), (Strings{"dizuzad late result balance 700"}));
    // Nobody follows the results here, and an ordinary result would then leave the account to the
    // view. A late one is not shown as the current spin's, so its balance is copied directly.
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 700);
    // Once: a result with no spin asked (the server's own auto spins) is the view's again.
    EXPECT_EQ(result(800), (Strings{"dizuzad result balance 800"}));
    // A new spin after a time-out waits for its own result.
    hubs.dizuzad->Spin(1, 1, 20, 0);
    RunFor(0.1);
    dizuzad->SpinTimedOut();
    journal.Take();
    // The time-out followed by a new spin differs from two spins left open: the spin given up is
    // no longer counted, so the first result to come, 900, belongs to the new one.
    hubs.dizuzad->Spin(1, 1, 20, 0);
    RunFor(0.1);
    EXPECT_EQ(result(900), (Strings{"dizuzad result balance 900"}));
    // Two spins unanswered (a theme left mid-spin, its tile's background spin sent since): results
    // come in the order the spins went, so the first is the earlier spin's, told as late; the
    // later spin still waits for its own.
    // The multi-slot screen, which waits for its tile's background spin, follows both results.
    auto screen = std::make_unique<Platform::Object>();
    DizuzadHub::DizuzadResult.Subscribe(screen.get(), [&](const DizuzadHub::Player& g) {
        journal.Add("event result " + std::to_string(g.Account.GoldBalance));
    });
    // Neither spin has timed out, so two results are owed. The first push, 1000, settles the
    // earlier spin and is told as late; SpinAwaited() stays true until the second, 1100, which the
    // view shows as its own.
    hubs.dizuzad->Spin(1, 1, 20, 0);
    hubs.dizuzad->Spin(1, 1, 20, 0);
    RunFor(0.1);
    EXPECT_EQ(result(1000), (Strings{"event result 1000", "dizuzad late result balance 1000"}));
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 1000);
    EXPECT_TRUE(dizuzad->SpinAwaited());
    EXPECT_EQ(result(1100), (Strings{"event result 1100", "dizuzad result balance 1100"}));
    // Ends the subscription, so the expectation below has no "event result" line.
    screen.reset();
    // A refused spin awaits no result: the next spin's result is that spin's own.
    peer->results["Spin"] = Json{{"c", -1}};
    hubs.dizuzad->Spin(1, 1, 20, 0);
    RunFor(0.1);
    journal.Take();
    peer->results["Spin"] = Json{{"c", 0}};
    hubs.dizuzad->Spin(1, 1, 20, 0);
    RunFor(0.1);
    EXPECT_EQ(result(1200), (Strings{"dizuzad result balance 1200"}));
}

TEST_F(SlotHubTest, AResultThatComesAgainIsAppliedOnce) {
    Connect();
    journal.Take();
    // Adds a SpinID to the usual player record, since the id is what marks a result as one already
    // applied.
    auto result = [&](const char* path, int64_t id, int64_t balance) {
        Json player = Json::parse(Player(balance));
        player["SpinData"] = {{"SpinID", id}};
        Socket(path).Push("ResultSpin", Json::array({player}));
        RunFor(0.1);
        return journal.Take();
    };
    for (const std::string theme : {"dizuzad", "kingdom"}) {
        const char* path = theme == "dizuzad" ? "/oracle/gamehub" : "/kingdom/gamehub";
        // Only the id of the last applied result matters, not its order: for 41, 41, 42, 41 the
        // second is dropped and the last is applied. A test for "not greater than the last" would
        // lose that final spin.
        EXPECT_EQ(result(path, 41, 500), (Strings{theme + " result balance 500"}));
        EXPECT_TRUE(result(path, 41, 500).empty()) << theme;
        EXPECT_EQ(result(path, 42, 600), (Strings{theme + " result balance 600"}));
        // A later result with an earlier id is another spin (a served series starting over).
        EXPECT_EQ(result(path, 41, 700), (Strings{theme + " result balance 700"}));
    }
}

TEST_F(SlotHubTest, ALateWinIsToldWithItsAmount) {
    Connect();
    journal.Take();
    // A spin that won nothing is not worth a message, so an amount of 0 writes no line.
    dizuzad->TellLateWin(0);
    EXPECT_TRUE(journal.Take().empty());
    // The amount is shown with dots between thousands, 125000 as "125.000", and the message stays
    // for 4 s where the hub's refusals stay for 3.
    dizuzad->TellLateWin(125000);
    EXPECT_EQ(journal.Take(), (Strings{"dizuzad message " + VerrinLocalization::GetTranslationText("sl77") + " 125.000 4"}));
}

TEST_F(SlotHubTest, EachHubListensToItsOwnPushesAndJackpotSpelling) {
    Connect();
    journal.Take();
    struct Row {
        const char* path;
        const char* target;
        std::string argument;
        Strings journal;
    };
    // A row with an empty journal is a push that hub does not handle: it must pass without
    // reaching any view. Results such as bonus and accumulate arrive at the view as the JSON text
    // that was pushed.
    const std::vector<Row> table = {
        // Each hub's own jackpot spelling (the hub client matches names without regard to case,
        // so the other spelling cannot be told apart on this client).
        {"/oracle/gamehub", "UpdateJackpot", "5", {"dizuzad jackpot 5"}},
        {"/dancing/gamehub", "UpdateJackpot", "6", {"dancing jackpot 6"}},
        {"/kingdom/gamehub", "UpdateJackPot", "7", {"kingdom jackpot 7"}},
        {"/ocean/gamehub", "UpdateJackPot", "8", {"ocean jackpot 8"}},
        {"/oracle/gamehub", "ResultAccumulateGame", "{\"A\":1}", {"dizuzad accumulate {\"A\":1}"}},
        {"/dancing/gamehub", "ResultAccumulateGame", "{\"B\":2}", {"dancing accumulate {\"B\":2}"}},
        {"/kingdom/gamehub", "ResultAccumulateGame", "{}", {}},
        {"/dancing/gamehub", "UpdateSlotAccountInfo", "{\"C\":3}", {"dancing account {\"C\":3}"}},
        {"/ocean/gamehub", "UpdateSlotAccountInfo", "{\"D\":4}", {"ocean account {\"D\":4}"}},
        {"/oracle/gamehub", "UpdateSlotAccountInfo", "{}", {}},
        {"/kingdom/gamehub", "ResultX2Game", "{}", {}},
        {"/kingdom/gamehub", "ResultBonusGame", "{\"E\":5}", {"kingdom bonus {\"E\":5}"}},
        {"/ocean/gamehub", "JoinGame", Player(42, 3), {"ocean join room 3 balance 42"}},
        {"/kingdom/gamehub", "ResultSpin", Player(43), {"kingdom result balance 43"}},
        {"/dancing/gamehub", "MessageError", "-40005", {"dancing error -40005"}},
        {"/kingdom/gamehub", "MessageError", "-51", {"kingdom error -51"}},
    };
    for (const Row& row : table) {
        // The argument is parsed first, so "5" is pushed as a number and the braces as an object,
        // not as strings.
        Socket(row.path).Push(row.target, Json::array({Json::parse(row.argument)}));
        RunFor(0.1);
        EXPECT_EQ(journal.Take(), row.journal) << row.path << " " << row.target;
    }
}

TEST_F(SlotHubTest, AnUnreadablePushIsLoggedAndDroppedAndTheHubStaysUp) {
    Connect();
    journal.Take();
    auto& oracle = Socket("/oracle/gamehub");
    Platform::LogCapture log;
    // Three ways to be unreadable: text in place of the record, a record whose Account has the
    // wrong type, and no argument at all. Each goes to both targets that expect a player record.
    for (const Json& bad : {Json::array({"not a record"}), Json::array({Json{{"Account", "x"}}}), Json::array()}) {
        oracle.Push("ResultSpin", bad);
        oracle.Push("JoinGame", bad);
    }
    oracle.Push("UpdateJackpot", Json::array({"lots"}));
    oracle.Push("MessageError", Json::array({Json::object()}));
    RunFor(0.2);
    EXPECT_TRUE(journal.Take().empty());
    // Asks for at least one warning over all the bad pushes, not one for each.
    EXPECT_GE(log.Count(Platform::LogLevel::Warning), 1u);
    EXPECT_TRUE(hubs.dizuzad->IsInit);
    // A readable push on the same socket shows that the handlers still run after the bad ones.
    oracle.Push("ResultSpin", Json::array({Json::parse(Player(10))}));
    RunFor(0.1);
    EXPECT_EQ(journal.Take(), (Strings{"dizuzad result balance 10"}));
}

TEST_F(SlotHubTest, ADestroyedRootReadsAsNoneAndItsHubIsReset) {
    Connect();
    journal.Take();
    // A hub that outlives its theme's root (on an object of its own) hands pushes to nobody.
    Platform::GameObject* spare = Platform::GameObject::Create("SpareHub");
    // This hub sits on its own object, so destroying Dizuzad's root leaves it alive with no root
    // to report to.
    auto* orphan = spare->AddComponent<DizuzadHub>();
    // Destroy only marks the object; ProcessDestroys carries it out. From there on the dizuzad and
    // hubs.dizuzad pointers must not be used.
    Platform::Destroy(dizuzad->GetGameObject());
    engine.ProcessDestroys();
    EXPECT_EQ(DizuzadManager::Instance().Get(), nullptr);
    Step();
    orphan->Init("http://slots.test/oracle/gamehub");
    ASSERT_TRUE(RunUntil([&] { return orphan->IsInit; }, 2));
    RunFor(0.1);
    // The orphan opened the newest socket, so LastSocket() is its own; Socket(path) would find the
    // destroyed root's, which has the same path.
    peer->LastSocket().Push("JoinGame", Json::array({Json::parse(Player(5))}));
    peer->LastSocket().Push("ResultSpin", Json::array({Json::parse(Player(5))}));
    // Makes the spin a refused one, whose handling would stop the reels and show a text. Without a
    // root there is nobody to do either, and the journal must stay empty.
    peer->results["Spin"] = Json{{"c", -51}};
    orphan->Spin(1, 1, 20, 0);
    RunFor(0.2);
    EXPECT_TRUE(journal.Take().empty());
    // The destroyed root reset its hub: the connection closed.
    EXPECT_TRUE(Socket("/oracle/gamehub").closedByClient);

    // A new root of the theme replaces it.
    DizuzadManager* fresh = MakeTheme<DizuzadManager>("dizuzad2", journal);
    Step();
    // Instance() follows the living root: null after the destruction above, and the new object
    // once it has started.
    EXPECT_EQ(DizuzadManager::Instance().Get(), fresh);
}

}  // namespace
}  // namespace SlotTest
